/*
 * Plays sounds through SoundGroups on a fake device that only records its voices. The groups
 * decide which sounds start, how loud they are and which must give way, and Update moves their
 * fades on. A voice that has been stopped is gone from the device's map, so the tests read what is
 * left there.
 */
#include "platform/framework/sound_groups.h"

#include <gmock/gmock.h>

namespace Kavren {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

struct FakeDevice : AudioDevice {
    struct Voice {
        std::string File;
        bool Loop;
        float Gain;
        float Pitch;
    };

    VoiceId Start(const std::string& file, bool loop, float gain, float pitch) override {
        // Ids only rise and are not used twice, so the order of the map is the order in which the
        // voices started.
        Voices[++LastVoice] = {file, loop, gain, pitch};
        return LastVoice;
    }
    // Throws for a voice that is gone, so a group that still adjusts a stopped voice fails the
    // test.
    void SetGain(VoiceId voice, float gain) override { Voices.at(voice).Gain = gain; }
    void Stop(VoiceId voice) override { Voices.erase(voice); }
    bool IsPlaying(VoiceId voice) const override { return Voices.contains(voice); }
    void Update() override {}
    void SetSuspended(bool) override {}

    /// One field of every playing voice, oldest first.
    template <typename T>
    std::vector<T> All(T Voice::*field) const {
        std::vector<T> values;
        for (const auto& [id, voice] : Voices)
            values.push_back(voice.*field);
        return values;
    }

    std::map<VoiceId, Voice> Voices;
    VoiceId LastVoice = 0;
};

struct SoundGroupsTest : testing::Test {
    SoundGroupsTest() {
        groups.AddGroup("Music", 2);
        groups.AddGroup("Sound", 8);
    }

    std::vector<std::string> Files() const { return device.All(&FakeDevice::Voice::File); }
    std::vector<float> Gains() const { return device.All(&FakeDevice::Voice::Gain); }

    // Must come before the groups, which are built on it and destroyed before it.
    FakeDevice device;
    SoundGroups groups{device, "root"};
};

TEST_F(SoundGroupsTest, VolumeAndMuteReachWhatIsPlayingInThatGroupOnly) {
    groups.SetVolume("Music", 0.5f);
    groups.Play("tune", "Music", {.Loop = true, .Volume = 0.5f});
    groups.Play("shot", "Sound", {.Pitch = 1.25f});
    EXPECT_THAT(Files(), ElementsAre("root/tune", "root/shot"));
    EXPECT_THAT(device.All(&FakeDevice::Voice::Loop), ElementsAre(true, false));
    EXPECT_THAT(device.All(&FakeDevice::Voice::Pitch), ElementsAre(1, 1.25f));
    // The group's 0.5 times the sound's own 0.5 gives 0.25.
    EXPECT_THAT(Gains(), ElementsAre(0.25f, 1));

    groups.SetMuted("Music", true);
    EXPECT_THAT(Gains(), ElementsAre(0, 1));
    // Volumes above 1 are clamped, so the music ends at 1 * 0.5 once it is no longer muted.
    groups.SetVolume("Music", 40);
    groups.SetMuted("Music", false);
    EXPECT_THAT(Gains(), ElementsAre(0.5f, 1));
}

TEST_F(SoundGroupsTest, MusicCrossFadesFromWhereItsFadeInHadGot) {
    const PlayParams music{.Loop = true, .FadeInSeconds = 1};
    const int first = groups.Play("a", "Music", music);
    groups.Update(0.75f);
    // The fade-out starts from the 0.75 reached so far and falls by a full 1 per second: a quarter
    // of a second later it is at 0.5. Starting from full volume would be heard as a jump.
    groups.Stop(first, 1);
    groups.Play("b", "Music", music);
    EXPECT_THAT(Gains(), ElementsAre(FloatEq(0.75f), 0));

    groups.Update(0.25f);
    EXPECT_THAT(Gains(), ElementsAre(FloatEq(0.5f), FloatEq(0.25f)));
    groups.Update(2);
    // This id belongs to a sound that has ended, and stopping it must not touch the one that
    // followed.
    groups.Stop(first);
    EXPECT_THAT(Files(), ElementsAre("root/b"));
    EXPECT_THAT(Gains(), ElementsAre(1));
}

TEST_F(SoundGroupsTest, MusicRestartedInTheSameFrameIsNotTakenForARepeat) {
    // A repeat of a file within one frame is normally dropped, but here the earlier voice is
    // already fading out and must not count.
    groups.Stop(groups.Play("a", "Music", {.Loop = true}), 1);
    groups.Play("a", "Music", {.Loop = true});
    groups.Update(2);
    EXPECT_THAT(Files(), ElementsAre("root/a"));
}

TEST_F(SoundGroupsTest, AFullGroupGivesUpTheSoundThatIsMissedLeast) {
    groups.AddGroup("Small", 3);
    const int high = groups.Play("high", "Small", {.Priority = 9});
    groups.Play("old", "Small", {.Priority = 5});
    groups.Play("young", "Small", {.Priority = 5});

    // Nothing playing has a priority of 1 or less, so the new sound is refused, and stopping the
    // id it returned must do nothing.
    groups.Stop(groups.Play("low", "Small", {.Priority = 1}));
    EXPECT_THAT(Files(), ElementsAre("root/high", "root/old", "root/young"));
    // Among equals the oldest gives way.
    groups.Play("equal", "Small", {.Priority = 5});
    EXPECT_THAT(Files(), ElementsAre("root/high", "root/young", "root/equal"));

    // A sound that is fading out goes first, even with the highest priority.
    groups.Stop(high, 1);
    groups.Play("low", "Small", {.Priority = 1});
    EXPECT_THAT(Files(), ElementsAre("root/young", "root/equal", "root/low"));

    // Stands for a voice that has ended by itself. Its place is free again, so even the lowest
    // priority gets in without pushing anything out.
    device.Voices.erase(device.Voices.begin());
    groups.Update(0.1f);
    groups.Play("lowest", "Small", {.Priority = 0});
    EXPECT_THAT(Files(), ElementsAre("root/equal", "root/low", "root/lowest"));
}

TEST_F(SoundGroupsTest, AHailOfShotsLeavesRoomForTheRest) {
    groups.Play("door", "Sound");
    // Twenty shots in one frame would only add up to one loud shot, so a single voice is started.
    for (int shot = 0; shot < 20; ++shot)
        groups.Play("shot", "Sound");
    EXPECT_THAT(Files(), ElementsAre("root/door", "root/shot"));

    for (int shot = 1; shot <= 20; ++shot) {
        groups.Update(0.05f);
        groups.Play("shot", "Sound", {.Pitch = static_cast<float>(shot)});
    }
    // The 1 is the door. Only the three newest shots remain, although the group has room for
    // eight.
    EXPECT_THAT(device.All(&FakeDevice::Voice::Pitch), ElementsAre(1, 18, 19, 20));
}

} // namespace
} // namespace Kavren
