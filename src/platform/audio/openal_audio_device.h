#pragma once

#include "platform/audio/audio_device.h"

#include <memory>

namespace Kavren {

/// Opens the default sound card through OpenAL, or gives a silent device when there is none.
std::unique_ptr<AudioDevice> OpenAudioDevice();

} // namespace Kavren
