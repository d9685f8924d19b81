// The bars over the actors and the numbers that float up from them.
#include "battle/hud/hp_bar_component.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/skills/skill_play_test.h"
#include "shell/game_entry.h"

namespace Kavren {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HPBarTest : public SkillPlayTest {
protected:
    void SetUp() override { Enter(); }

    static Node& Bar(const Entity& owner) { return GameEntry::HPBar().GetHPBar(owner.Id())->GetNode(); }
    static float Fill(const Entity& owner) { return Bar(owner).Require("Fill").Require<Image>().FillAmount; }
    static std::string Shown(const Entity& owner) {
        return Bar(owner).Require("Value").Require<Text>().GetText();
    }

    /// The numbers floating over the actors now, newest first.
    std::vector<std::string> Floating() {
        std::vector<std::string> texts;
        for (const Node* node : Bar(Hero()).Parent()->Children())
            if (!node->Get<HPBarItem>())
                texts.push_back(node->Require<Text>().GetText());
        return texts;
    }
    /// Until the last fill has had its half second, and the numbers have gone.
    void Settle() { Seconds(0.7); }
};

TEST_F(HPBarTest, TheHerosBarShowsItsHpAndFillsTowardItButANumberOnlyWhileItLives) {
    EXPECT_EQ(Shown(Hero()), "400");
    Suffer(100);
    EXPECT_EQ(Shown(Hero()), "300");
    EXPECT_THAT(Floating(), ElementsAre("-100"));
    Seconds(0.25);
    EXPECT_GT(Fill(Hero()), 0.75f);
    EXPECT_LT(Fill(Hero()), 1);
    Settle();
    EXPECT_FLOAT_EQ(Fill(Hero()), 0.75f);
    EXPECT_THAT(Floating(), IsEmpty());

    // A lethal hit is announced before the death sets the HP to 0.
    Data().HpValue = -600;
    Hero().AnnounceHp("-1000", HpChange::Hurt, kWhite);
    Frames(1);
    EXPECT_EQ(Shown(Hero()), "0");
    EXPECT_THAT(Floating(), IsEmpty());
    Settle();
    EXPECT_FLOAT_EQ(Fill(Hero()), 0);
}

TEST_F(HPBarTest, AMonstersBarAnswersOnlyItsOwnChangesAndShowsTheKillingHit) {
    MonsterLogic& struck = Dummy();
    MonsterLogic& other = Dummy(3, 12);
    struck.m_MonsterData->Hp = struck.m_MonsterData->MaxHp = 400;
    // A bullet's own damage floats without a sign.
    Hit(struck);
    EXPECT_THAT(Floating(), ElementsAre("100"));
    Settle();
    EXPECT_FLOAT_EQ(Fill(struck), 0.75f);
    EXPECT_FLOAT_EQ(Fill(other), 1);
    EXPECT_FLOAT_EQ(Fill(Hero()), 1);

    Suffer(100);
    Settle();
    EXPECT_FLOAT_EQ(Fill(struck), 0.75f);
    EXPECT_FLOAT_EQ(Fill(other), 1);

    struck.m_MonsterData->Hp = 50;
    Hit(struck);
    EXPECT_THAT(Floating(), ElementsAre("100"));
    EXPECT_EQ(Shown(Hero()), "300");
}

} // namespace
} // namespace Kavren
