/*
 * Checks the Vorbis reader and the audio devices with a real sound file, made anew for each test.
 * SetUp creates a folder, has sox write a short beep and selects OpenAL's null output, which must
 * happen before a device is opened. The playback tests then work in real time: EndsWithin sleeps
 * and calls Update until a voice ends or the time is up.
 */
#include "platform/audio/openal_audio_device.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/audio/vorbis_reader.h"
#include "platform/core/errors.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace Kavren {
namespace {

struct AudioDeviceTest : testing::Test {
    void SetUp() override {
        // Replaces the X characters of the folder's name in place, so the path of the beep can
        // only be built afterwards.
        ASSERT_TRUE(mkdtemp(folder.data()));
        beep = folder + "/beep.ogg";
        // 0.05 seconds at 44100 frames a second are 2205 frames. The tone rises from 300 to 900
        // Hz, so a slice that starts at the wrong sample does not go unnoticed.
        ASSERT_EQ(std::system(("sox -r 44100 -c 2 -n " + beep + " synth 0.05 sine 300:900 vol 0.5").c_str()),
                  0);
        // OpenAL Soft's null output mixes in real time and needs no sound card.
        setenv("ALSOFT_DRIVERS", "null", 1);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string folder = testing::TempDir() + "kavren-audio-XXXXXX";
    std::string beep;
};

/// Updates the device until the voice ends, for that many hundredths of a second at most.
bool EndsWithin(AudioDevice& device, VoiceId voice, int hundredths) {
    for (; hundredths > 0 && device.IsPlaying(voice); --hundredths) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        device.Update();
    }
    // Asks again, because the last update may have ended the voice just as the count ran out.
    return !device.IsPlaying(voice);
}

TEST_F(AudioDeviceTest, SlicesOfALoopJoinSampleForSample) {
    VorbisReader reader(beep);
    ASSERT_EQ(reader.FrameCount(), 2205u);
    const std::vector<std::int16_t> whole = VorbisReader(beep).Read(2205);
    std::size_t position = 0;
    // Seven slices of 1000 frames run past the end of the 2205 three times, at 2205, 4410 and
    // 6615, each time in the middle of a slice.
    for (int slice = 0; slice < 7; ++slice) {
        for (const std::int16_t sample : reader.Read(1000))
            ASSERT_EQ(sample, whole[position++ % whole.size()]) << "sample " << position;
    }
}

TEST_F(AudioDeviceTest, ASoundWaitsWhileSuspendedThenEndsWhileALoopGoesOn) {
    const std::unique_ptr<AudioDevice> device = OpenAudioDevice();
    const VoiceId loop = device->Start(beep, true, 1, 1);
    device->SetSuspended(true);
    const VoiceId sound = device->Start(beep, false, 1, 1);
    // Waits 0.15 seconds, three times the length of the beep, so it would have ended had it been
    // playing.
    EXPECT_FALSE(EndsWithin(*device, sound, 15));

    device->SetSuspended(false);
    // The limit of 10 seconds is only for a slow machine; the wait stops as soon as the sound
    // ends.
    EXPECT_TRUE(EndsWithin(*device, sound, 1000));
    EXPECT_FALSE(EndsWithin(*device, loop, 30));
    device->Stop(loop);
    EXPECT_FALSE(device->IsPlaying(loop));
}

TEST_F(AudioDeviceTest, AMissingOrBrokenFileIsNamedWithAndWithoutASoundCard) {
    std::ofstream(folder + "/broken.ogg") << "not a sound";
    // The silent device must refuse a bad file too, so that a fault in the content also shows on a
    // machine without sound.
    const std::unique_ptr<AudioDevice> devices[] = {OpenAudioDevice(), std::make_unique<SilentAudioDevice>()};
    for (const auto& device : devices) {
        for (const std::string& file : {folder + "/missing.ogg", folder + "/broken.ogg"}) {
            for (const bool loop : {false, true}) {
                EXPECT_THAT([&] { device->Start(file, loop, 1, 1); },
                            testing::ThrowsMessage<AssetError>(testing::HasSubstr(file)));
            }
        }
    }
}

} // namespace
} // namespace Kavren
