#include "platform/framework/framework.h"

#include "platform/audio/silent_audio_device.h"
#include "platform/core/files.h"

namespace Kavren {

namespace {
AudioDevice& Silence() {
    static SilentAudioDevice device;
    return device;
}
} // namespace

Framework* Framework::s_Instance = nullptr;

Framework::Framework() : Framework(Silence(), std::make_unique<MemorySaveStore>()) {}

Framework::Framework(AudioDevice& audio, std::unique_ptr<SaveStore> store)
    : Settings(std::move(store)), Sounds(audio, AssetRoot().string()) {
    s_Instance = this;
}

void Framework::Update(float elapseSeconds, float realElapseSeconds) {
    Resources.Update();
    Ads.Update(realElapseSeconds);
    Events.Deliver();
    // With the queue empty, every handler of a purchase has run, so the save never holds half of one.
    Settings.Commit();
    Entities.Update(elapseSeconds, realElapseSeconds);
    Forms.Update(elapseSeconds, realElapseSeconds);
    Procedures.Update(elapseSeconds, realElapseSeconds);
    Sounds.Update(realElapseSeconds);
}

} // namespace Kavren
