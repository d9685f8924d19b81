/*
 * Turns the packed texts of a chapter's row into numbers, reward pairs and a map from room to
 * question. The lists of single numbers go through PraseLeveDataString, and the pairs are split
 * here. A text that cannot be read ends in Refuse, which throws with the whole text quoted, so
 * callers get a complete list or none. Apart from parsing, the constructor's subscription stores
 * the chosen menu page as the chapter to play.
 */
#include "levels/chapter/chapter_manager.h"

#include "platform/core/errors.h"
#include "shell/assets/asset_utility.h"
#include "shell/events/menu_events.h"
#include "shell/profile/profile.h"
#include "shell/tables/level_rows.h"

namespace Kavren {

namespace {

const std::vector<int> QuestionStatic0Level{4, 9, 14, 19};
const std::vector<int> QuestionStatic1Level{4, 9, 14, 19, 29, 39};

[[noreturn]] void Refuse(std::string_view text) {
    throw AssetError(AssetUtility::GetDataTableAsset(DRLevelData::kTable),
                     "cannot read the list \"" + std::string(text) + "\"");
}

// Fractions are cut off, not rounded, so "7.9" gives 7.
std::vector<int> WholeNumbers(std::string_view text) {
    std::vector<int> numbers;
    for (const float number : ChapterManager::PraseLeveDataString(text))
        numbers.push_back(SaturateToInt(Truncate(number)));
    return numbers;
}

} // namespace

ChapterManager::ChapterManager() {
    GameEntry::Event().Subscribe<OnPageChangeEvent>(this, [](const OnPageChangeEvent& event) {
        // Pages count from 0 and chapters from 1, so page 0 selects chapter 1.
        ProfileSaver::SaveGlobalData(Constant::Game::CurrentPlayingGameChapter, event.CurrentPageIndex + 1);
    });
}

const DRLevelData& ChapterManager::Row(int chapter) {
    return GameEntry::Table<DRLevelData>().Get(chapter);
}

const DRLevelData& ChapterManager::Playing() {
    return Row(ProfileReader::PlayingChapter());
}

std::vector<float> ChapterManager::PraseLeveDataString(std::string_view data) {
    std::vector<float> numbers;
    for (const std::string& piece : Split(data, ' ')) {
        const std::optional<float> number = ParseFloat(piece);
        // Skipping a bad piece would shift the later numbers to the wrong rooms, since callers go
        // by position.
        if (!number)
            Refuse(data);
        numbers.push_back(*number);
    }
    return numbers;
}

std::vector<int> ChapterManager::ItemRewards(const DRLevelData& chapter) {
    return WholeNumbers(chapter.ItemReward);
}

std::vector<ChapterManager::FragmentReward> ChapterManager::ParesItemReward(const DRLevelData& chapter) {
    std::vector<FragmentReward> rewards;
    for (const std::string& pair : Split(chapter.ItemRewardFirstPass, ',')) {
        const std::vector<std::string> halves = Split(pair, ':');
        // A text such as "3:10,7:5" gives 10 fragments of row 3 and 5 of row 7.
        if (halves.size() != 2 || !ParseInt(halves[0]) || !ParseInt(halves[1]))
            Refuse(chapter.ItemRewardFirstPass);
        rewards.push_back({*ParseInt(halves[0]), *ParseInt(halves[1])});
    }
    return rewards;
}

std::map<int, int> ChapterManager::InitQuestionDic(const DRLevelData& chapter) {
    const std::vector<int>& rooms = chapter.MaxLevel == 30 ? QuestionStatic0Level : QuestionStatic1Level;
    const std::vector<int> questions = WholeNumbers(chapter.Questions);
    // Surplus questions are ignored, but too few would leave a room without one. The order pairs
    // them: the third number belongs to room 14.
    if (questions.size() < rooms.size())
        Refuse(chapter.Questions);
    std::map<int, int> byRoom;
    for (std::size_t i = 0; i < rooms.size(); ++i)
        byRoom[rooms[i]] = questions[i];
    return byRoom;
}

} // namespace Kavren
