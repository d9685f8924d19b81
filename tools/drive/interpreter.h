#pragma once

#include "drive/bot/bot.h"
#include "drive/driver.h"
#include "drive/monkey.h"

namespace Kavren {

/// The driver's line protocol: one command in, one line of JSON out.
class Interpreter {
public:
    Interpreter(Driver& driver, std::uint64_t seed, BotOptions bot = {})
        : m_Driver(driver), m_Monkey(driver, seed), m_Bot(driver, seed, bot) {}

    /// A command that is wrong or cannot be done is answered with a failure. What the game throws is let
    /// through, since it cannot go on.
    std::string Execute(std::string_view line);
    bool HasQuit() const { return m_Quit; }

    static std::string Failure(std::string_view error);
    /// The commands, for `--help`.
    static std::string Usage();

private:
    struct Command;

    static const std::vector<Command>& Commands();

    Driver& m_Driver;
    Monkey m_Monkey;
    Bot m_Bot;
    bool m_Quit = false;
};

} // namespace Kavren
