// Which skills a level-up offers.
#include "battle/skills/skill_manager.h"
#include "levels/game/game_base.h"
#include "play/skills/skill_play_test.h"
#include "shell/tables/battle_rows.h"

#include <set>

namespace Kavren {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class SkillOfferTest : public SkillPlayTest {
protected:
    void SetUp() override { Enter(); }

    SkillManager& Chapter() { return static_cast<SkillManager&>(Skills()); }
    void SetChapter(int chapter) { Save().SetInt("CurrentPlayingGameChapter", chapter); }
    // Offers are random, so 300 draws stand for all: an id not seen in them counts as never
    // offered.
    std::set<int> EverOffered(bool isRefresh = false) {
        std::set<int> seen;
        for (int i = 0; i < 300; ++i)
            for (const int id :
                 isRefresh ? Chapter().GetRandomSkillList_Refresh() : Chapter().GetRandomSkillList_First())
                seen.insert(id);
        return seen;
    }
};

TEST_F(SkillOfferTest, ChaptersUnlockSkillsAndARerollLeavesSomeOut) {
    for (const int chapter : {1, 2, 4, 10}) {
        SetChapter(chapter);
        const std::set<int> first = EverOffered();
        const std::set<int> rerolled = EverOffered(true);
        for (const DRSkill& row : GameEntry::Table<DRSkill>().All()) {
            SCOPED_TRACE(row.Title + " in chapter " + std::to_string(chapter));
            // The comparison is strict: a skill with UnlockLevel 1 is first offered in chapter 2,
            // and chapter 1 has only those below 1.
            EXPECT_EQ(first.contains(row.Id), row.UnlockLevel < chapter);
            EXPECT_EQ(rerolled.contains(row.Id), row.UnlockLevel < chapter && row.NoReselect == 0);
        }
    }
    EXPECT_EQ(EverOffered().size(), 31u);
}

TEST_F(SkillOfferTest, OnlyTheSecondRoomOfChapterOneHasAFixedOffer) {
    GameBase::Level = 2;
    // The fixed offer needs room 2, chapter 1 and a first draw together. Rerolls in that room, and
    // first draws in chapter 2, each bring more than three different ids over many draws.
    EXPECT_THAT(Chapter().GetRandomSkillList_First(), ElementsAre(1, 11, 12));
    EXPECT_GT(EverOffered(true).size(), 3u);
    SetChapter(2);
    EXPECT_GT(EverOffered().size(), 3u);
}

TEST_F(SkillOfferTest, ALimitCountsQuizGiftsAndOutlastsAContinuedRun) {
    constexpr int kTwiceAtMost = 13;
    Learn(kTwiceAtMost);
    SetChapter(10);
    EXPECT_THAT(EverOffered(), Contains(kTwiceAtMost));
    SetChapter(1);
    // One choice and one quiz gift use up the limit of two. Chapter 10, where all 31 skills are
    // unlocked, is set again before the last check so that the limit alone can keep the skill out.
    GameEntry::Event().Fire(OnGetSkillInAnswerQuestion{kTwiceAtMost, false});
    Frames(1);
    LeaveAndContinue();
    SetChapter(10);
    EXPECT_THAT(EverOffered(), Not(Contains(kTwiceAtMost)));
}

TEST_F(SkillOfferTest, TheEndlessGameStillHasNineCardsWhenEveryLimitIsReached) {
    EndlessSkillManager endless;
    // A LimitTime of 0 means no limit, so those rows are skipped here and are all that is left for
    // the nine cards.
    for (const DRSkill& row : GameEntry::Table<DRSkill>().All())
        for (int i = 0; i < row.LimitTime; ++i)
            endless.SelectSkillComplete(row.Id);
    const std::vector<int> cards = endless.Get9RandomSkillIdList();
    EXPECT_EQ(std::set(cards.begin(), cards.end()).size(), 9u);
    for (const int id : cards)
        EXPECT_EQ(GameEntry::Table<DRSkill>().Get(id).LimitTime, 0) << id;
}

} // namespace
} // namespace Kavren
