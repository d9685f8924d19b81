#pragma once

#include <string_view>

namespace Kavren::Bake {

/// The written length of a MIDI file, to the nearest eighth note: where its loop turns round, however long
/// the last notes ring. Throws when its tempo changes.
double MidiSeconds(std::string_view midi);

} // namespace Kavren::Bake
