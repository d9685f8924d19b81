#pragma once

#include <functional>

namespace Kavren {

class Button;

/// Runs `action` at each click, after the button sound.
void OnClickWithSound(Button& button, std::function<void()> action);

} // namespace Kavren
