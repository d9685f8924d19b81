/*
 * Turns the state of the running game into JSON, one function for each kind of question. The
 * answers are gathered afresh at each call, from the driver and from global state such as
 * Framework::Get(), Battle::Hero() and the counters of Scene and Tween. Ui, World and Setting only
 * read, while Log and Stats take what the driver has collected, so a second call does not repeat
 * the first.
 */
#include "drive/reports.h"

#include "battle/battle_manager.h"
#include "drive/battle.h"
#include "drive/driver.h"
#include "levels/game/game_base.h"
#include "monsters/monster_logic.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "shell/profile/serialize_tools.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <fstream>

namespace Kavren {

namespace {

// Keeps three decimals, so 1.23456 becomes 1.235 and the answers stay short.
double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

Report::Json PositionOf(const Component& component) {
    const Vec3 position = component.GetNode().Position();
    return {Rounded(position.x), Rounded(position.y), Rounded(position.z)};
}

Report::Json Describe(const EntityLogic& logic) {
    // Logic that is not an Entity has no entity data to read, so its type is given as 0.
    const auto* entity = dynamic_cast<const Entity*>(&logic);
    Report::Json json = {{"id", logic.Id()},
                         {"class", logic.ClassName()},
                         {"type", entity ? entity->m_EntityData->m_TypeId : 0},
                         {"position", PositionOf(logic)}};
    if (const auto* monster = dynamic_cast<const MonsterLogic*>(&logic))
        json["hp"] = monster->m_MonsterData->Hp;
    return json;
}

Report::Json DescribeHero(const PlayerLogic& hero) {
    // The hero's data goes through its own serializer and is parsed back, so a field added there
    // shows up here without a change. The position is not part of that text and is added after it.
    Report::Json json = Report::Json::parse(SerializeTools::ToJson(*hero.m_PlayerData));
    json["position"] = PositionOf(hero);
    return json;
}

} // namespace

Report::Json Report::Ui(const Driver& driver) {
    Json elements = Json::array();
    for (const Element& element : driver.Elements()) {
        const glm::ivec2 corner = glm::round(element.Area.Min);
        // The size is the difference of the rounded corners, not the rounded size, so that
        // elements sharing an edge still meet. From 10.4 to 20.6 the corners are 10 and 21 and the
        // size is 11, though the true width is 10.2.
        const glm::ivec2 size = glm::ivec2(glm::round(element.Area.Max)) - corner;
        elements.push_back({{"path", element.Path},
                            {"rect", {corner.x, corner.y, size.x, size.y}},
                            {"text", element.Text},
                            {"tappable", element.Tappable}});
    }
    return {{"elements", elements}};
}

Report::Json Report::World(const Driver& driver) {
    const PlayerLogic* hero = Battle::Hero();
    Json entities = Json::array();
    for (const EntityLogic* entity : Framework::Get().Entities.All())
        entities.push_back(Describe(*entity));
    // Without a hero, room and hero are null, and GamePause is not looked at; a showing ad counts
    // as a pause either way.
    return {{"procedure", driver.Procedure()},
            {"forms", driver.Forms()},
            {"paused", Framework::Get().Ads.IsShowing() || (hero && BattleManager::GamePause)},
            {"room", hero ? Json(GameBase::Level) : Json()},
            {"hero", hero ? DescribeHero(*hero) : Json()},
            {"entities", entities}};
}

Report::Json Report::Setting(std::string_view key) {
    const Settings::Values& values = Framework::Get().Settings.All();
    const auto found = values.find(key);
    if (found == values.end())
        return {{"value", nullptr}};
    // The visitor hands over the value in its stored type, so a number stays a number and a text a
    // text.
    return {{"value", std::visit([](const auto& value) { return Json(value); }, found->second)}};
}

Report::Json Report::Log(Driver& driver) {
    // Indexed by the number of line.Kind, so the order here has to follow that enum.
    constexpr std::array kKinds = {"debug", "event", "sound", "analytics", "toast", "error"};
    Json lines = Json::array();
    for (const LogLine& line : driver.Log().Take())
        lines.push_back(
            {{"frame", line.Frame}, {"kind", kKinds[static_cast<int>(line.Kind)]}, {"text", line.Text}});
    return {{"lines", lines}};
}

Report::Json Report::Stats(Driver& driver) {
    // Times and memory are taken before the two drawings below, so that these do not count in
    // them.
    const FrameTimes logic = driver.TakeFrameTimes();
    const double megabytes = ResidentMegabytes();
    // The first drawing of anything pays for its shaders and uploads.
    driver.Host().Draw();
    const auto start = std::chrono::steady_clock::now();
    const DrawStats drawn = driver.Host().Draw();
    const std::chrono::duration<double, std::milli> drawing = std::chrono::steady_clock::now() - start;
    return {{"logic_ms",
             {{"mean", Rounded(logic.Mean)}, {"p99", Rounded(logic.P99)}, {"max", Rounded(logic.Max)}}},
            {"draw_ms", Rounded(drawing.count())},
            {"draw_calls", drawn.DrawCalls},
            {"triangles", drawn.Triangles},
            {"nodes", Scene::NodeCount()},
            {"tweens", Tween::Count()},
            {"subscriptions", Framework::Get().Events.SubscriptionCount()},
            {"rss_mb", Rounded(megabytes)}};
}

double ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    // The first two fields are the total and the resident size, both in pages. If the file cannot
    // be opened, both stay 0 and so does the result.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    // With pages of 4096 bytes, 25600 resident pages give 100.
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

} // namespace Kavren
