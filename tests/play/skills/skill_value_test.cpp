// The damaging skills against a real monster, and the numbers on all cards.
#include "battle/skills/skill_manager_base.h"
#include "play/skills/skill_play_test.h"
#include "shell/forms/texts.h"
#include "shell/game_entry.h"
#include "shell/tables/battle_rows.h"

namespace Kavren {
namespace {

using testing::ElementsAre;

struct Damaging {
    int Skill;
    /// How far ahead of the hero a monster must stand to be hit.
    float Distance;
};

class DamagingSkillTest : public SkillPlayTest, public testing::WithParamInterface<Damaging> {
protected:
    /// Shoots until the skill has struck, and tells what each of its blows cost the monster.
    double MeasureBlow(MonsterLogic& dummy) {
        const std::int64_t before = Lost(dummy);
        int bullets = 0;
        int blows = 0;
        // Every call empties the list of floated texts and sorts this monster's by colour, white
        // for bullets and the rest for blows. It runs again after the five seconds, or late blows
        // would be in the HP lost but not in the count.
        const auto count = [&] {
            for (const OnHpChangeEvent& text : TakeFloated())
                if (text.UserData == dummy.m_MonsterData)
                    ++(text.Color == kWhite ? bullets : blows);
            return blows > 0;
        };
        // The HP total and the texts must start from the same moment, so older texts are thrown
        // away.
        TakeFloated();
        OpenFire();
        WaitFor(count, 60 * kSecond);
        // Poison and strikes run their course, so that they do not reach into the next measurement.
        OpenFire(false);
        Seconds(5);
        count();
        // Bullets cost 100 each: 380 lost with 3 bullets and 2 blows gives (380 - 300) / 2 = 40 a
        // blow.
        return static_cast<double>(Lost(dummy) - before - bullets * 100) / blows;
    }

    double OnCard() { return std::stod(Skills().CalcSkillValue(Data(), GetParam().Skill).at(0)); }
};

TEST_P(DamagingSkillTest, DealsWhatItsCardSaysWhenLearnedUpgradedDoubledAndResumed) {
    const int skill = GetParam().Skill;
    Enter();
    const DRSkill& row = GameEntry::Table<DRSkill>().Get(skill);
    const double step = std::round(row.ValueBase * row.ValueUpGradeBase / 100);
    MonsterLogic& dummy = Dummy(0, GetParam().Distance);

    EXPECT_EQ(OnCard(), row.ValueBase);
    Learn(skill);
    EXPECT_EQ(MeasureBlow(dummy), row.ValueBase);

    // A skill that can be taken only once is not asked for the card of a second level, but its
    // second learning is still measured below.
    if (row.LimitTime != 1) {
        EXPECT_EQ(OnCard(), row.ValueBase + step);
    }
    Learn(skill);
    EXPECT_EQ(MeasureBlow(dummy), row.ValueBase + step);

    Learn(skill, true);
    // The second choice adds one step and the doubled third two more: a base of 40 and a step of
    // 10 give 40, 50 and 70.
    EXPECT_EQ(MeasureBlow(dummy), row.ValueBase + 3 * step);

    // An equal count after the run is continued shows that no handler was registered twice.
    const std::size_t handlers = Hero().SkillActionList.size();
    EXPECT_LE(handlers, 2u);
    LeaveAndContinue();
    EXPECT_EQ(MeasureBlow(Dummy(0, GetParam().Distance)), row.ValueBase + 3 * step);
    EXPECT_EQ(Hero().SkillActionList.size(), handlers);
}

// Each skill gets a distance at which it strikes: 2 for the blades of 27 and 28, which circle at
// that radius, and 3.7 for the grenades of 24.
INSTANTIATE_TEST_SUITE_P(All, DamagingSkillTest,
                         testing::Values(Damaging{6, 5}, Damaging{10, 5}, Damaging{12, 5}, Damaging{14, 5},
                                         Damaging{16, 5}, Damaging{22, 5}, Damaging{24, 3.7f},
                                         Damaging{26, 3}, Damaging{27, 2}, Damaging{28, 2}),
                         [](const auto& each) { return "Skill" + std::to_string(each.param.Skill); });

using SkillCardTest = SkillPlayTest;

TEST_F(SkillCardTest, EveryCardHasANumberForEachSlot) {
    Enter();
    // In the first pass each card is read just before its skill is learned, in the second with all
    // of them learned, so both first and upgraded numbers are seen.
    for (const bool learned : {false, true}) {
        for (const DRSkill& row : GameEntry::Table<DRSkill>().All()) {
            SCOPED_TRACE(row.Title);
            const std::vector<std::string> values = Skills().CalcSkillValue(Data(), row.Id);
            const auto slots = std::ranges::count(Translate(row.DescriptionInGame), '$');
            // ASSERT stops the test here, since the loop below would read past the end of a
            // shorter list.
            ASSERT_LE(slots, std::ssize(values));
            for (int i = 0; i < slots; ++i)
                EXPECT_GT(std::stoi(values[i]), 0);
            if (!learned)
                Learn(row.Id);
        }
    }
}

TEST_F(SkillCardTest, StatCardsTellWhatTheChoiceChanges) {
    Enter();
    const auto card = [&](int skill) { return Skills().CalcSkillValue(Data(), skill); };
    const auto change = [&](int skill, std::int64_t PlayerData::*stat) {
        const std::int64_t before = Data().*stat;
        Learn(skill);
        Frames(1);
        return std::to_string(Data().*stat - before);
    };
    const std::pair<int, std::int64_t PlayerData::*> kStats[] = {{1, &PlayerData::AttackValue},
                                                                 {2, &PlayerData::AttackValue},
                                                                 {3, &PlayerData::maxHpValue},
                                                                 {25, &PlayerData::FullPowerExtraAtkValue}};
    for (const auto& [skill, stat] : kStats) {
        for (const char* time : {"first", "again"}) {
            const std::vector<std::string> shown = card(skill);
            EXPECT_THAT(shown, ElementsAre(change(skill, stat))) << skill << ' ' << time;
        }
    }
    for (const int skill : {19, 23}) {
        const std::vector<std::string> shown = card(skill);
        const std::int64_t maxHp = Data().maxHpValue;
        // The gain is worked out before the check, because the new maximum may be read only once
        // change has learned the skill.
        const std::string gain = change(skill, &PlayerData::AttackValue);
        EXPECT_THAT(shown, ElementsAre(std::to_string(maxHp - Data().maxHpValue), gain)) << skill;
    }
    for (const char* time : {"first", "again"}) {
        const std::string shown = card(13).at(0);
        Learn(13);
        // The bonus depends on the missing HP, and with 100 missing it equals the percentage on
        // the card.
        Data().HpValue = Data().maxHpValue - 100;
        Frames(1);
        EXPECT_EQ(shown, std::to_string(Data().AngerExtraAtkValue) + "%") << time;
    }
}

} // namespace
} // namespace Kavren
