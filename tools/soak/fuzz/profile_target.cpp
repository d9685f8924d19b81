// Reads a save as the launch and a menu visit do, without an engine: a few hundred saves a second where a
// booted game manages one or two.
#include "menu/boxes/treasure_box_manager.h"
#include "menu/inventory/inventory_manager.h"
#include "menu/leaderboard/leader_board_manager.h"
#include "menu/main/procedure_utlity.h"
#include "menu/missions/mission_manager.h"
#include "menu/stamina/main_manager.h"
#include "menu/store/store_manager.h"
#include "menu/training/trainning_manager.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/wall_clock.h"
#include "platform/host/folders.h"
#include "shell/procedures/game_manager.h"
#include "shell/tables/rows.h"
#include "soak/fuzz/targets.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cstdlib>

namespace Kavren {

namespace {

using Json = nlohmann::json;

/// Holds one text and counts the copies that the game sets aside.
class CountingStore final : public SaveStore {
public:
    CountingStore(std::string text, int& setAside) : m_Text(std::move(text)), m_SetAside(setAside) {}

    std::optional<std::string> Read() override { return m_Text; }
    std::optional<std::string> ReadBackup() override { return {}; }
    bool Write(const std::string& text, const std::string&) override {
        m_Text = text;
        return true;
    }
    bool SetAside(const std::string&) override {
        ++m_SetAside;
        return true;
    }

private:
    std::string m_Text;
    int& m_SetAside;
};

Framework& Systems() {
    static Framework* const framework = [] {
        auto* made = new Framework();
        SetAssetRoot(ProgramFolder());
        ForEachTable([made]<class Row>(const Row&) {
            const std::string path = fmt::format("Assets/GameMain/DataTables/{}.bytes", Row::kTable);
            made->Tables.Load<Row>(path, ReadAsset(path));
        });
        // An error is a fault of the code or the content, which no save may bring about.
        Log::SetSink([](LogKind kind, std::string_view text) {
            if (kind == LogKind::Error) {
                fmt::print("logged error: {}\n", text);
                std::abort();
            }
        });
        // The driver's clock, which wrote the saves of the corpus: their stamps are of this day.
        const LocalTime now = std::chrono::local_days(std::chrono::days(21921)) + std::chrono::hours(12);
        WallClock::SetSource([utc = WallClock::ToUtc(now)] { return utc; });
        return made;
    }();
    return *framework;
}

/// In the order of the launch, the menu's entry and its models, and the menu's first frame.
void ReadAsAVisitDoes() {
    MainManager::Init();
    ProcedureUtlity::ResetTotal();
    ProfileReader::InitGlobalGameData();
    LeaderBoardManager::InitPlayerRankData();
    InventoryManager::Load();
    for (const DRMission& row : GameEntry::Table<DRMission>().All())
        MissionManager::StatusOf(row);
    TrainningManager::Load();
    TreasureBoxManager::Load();
    for (const BoxType box : {BoxType::白银, BoxType::黄金})
        TreasureBoxManager::SecondsLeft(box);
    LeaderBoardManager rivals;
    rivals.CheckPlayerCanShowInLeaderBoard();
    StoreManager::ReadMoment(Constant::Game::StoreOpenTime);
    for (int group = 1; group <= StoreManager::kRackCount; ++group)
        StoreManager::GetCurrentGroupItems(group);
    for (const char* stamp :
         {Constant::Game::RackOneTimes, Constant::Game::RackTwoTimes, Constant::Game::RackThreeTimes})
        StoreManager::ReadMoment(stamp);
    MainManager::ResumeVigor();
    GameEntry::Event().Deliver();
}

/// Reads the text and returns what the game then writes back. `setAside` counts the copies of damage.
std::string ReadAndWriteBack(const std::string& text, int& setAside) {
    Framework& framework = Systems();
    auto store = std::make_unique<CountingStore>(text, setAside);
    CountingStore& written = *store;
    framework.Settings = Settings(std::move(store));
    Random::SeedAll(1);
    ReadAsAVisitDoes();
    framework.Settings.Flush();
    return written.Read().value();
}

} // namespace

void FeedProfile(std::string_view bytes) {
    int damaged = 0;
    const std::string mended = ReadAndWriteBack(std::string(bytes), damaged);
    // What the game has mended and written must be whole: reading it again finds nothing to reject and
    // changes nothing.
    int damagedAgain = 0;
    const std::string again = ReadAndWriteBack(mended, damagedAgain);
    if (damagedAgain == 0 && again == mended)
        return;
    fmt::print("the mended save is read with {} values rejected, and changes:\n", damagedAgain);
    const Json before = Json::parse(mended, nullptr, false);
    const Json after = Json::parse(again, nullptr, false);
    for (const auto& [key, value] : before.items())
        if (!after.contains(key) || after[key] != value)
            fmt::print("{}: {} -> {}\n", key, value.dump(), after.value(key, Json()).dump());
    for (const auto& [key, value] : after.items())
        if (!before.contains(key))
            fmt::print("{}: new, {}\n", key, value.dump());
    std::fflush(stdout);
    std::abort();
}

} // namespace Kavren
