#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace Kavren {

class Driver;

/// The driver's answers that describe the game.
namespace Report {
using Json = nlohmann::ordered_json;

Json Ui(const Driver& driver);
Json World(const Driver& driver);
Json Setting(std::string_view key);
/// Empties the log.
Json Log(Driver& driver);
/// Draws a frame.
Json Stats(Driver& driver);
} // namespace Report

/// The resident memory of this process.
double ResidentMegabytes();

} // namespace Kavren
