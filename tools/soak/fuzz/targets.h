#pragma once

#include <string_view>

namespace Kavren {

/// A reader of untrusted bytes. It returns after an error or a recovery; anything else ends the program.
struct FuzzTarget {
    std::string_view Name;
    void (*Feed)(std::string_view bytes);
    bool TakesJson = false;
};

/// The one that KAVREN_FUZZ_TARGET names, since the command line belongs to libFuzzer.
const FuzzTarget& ChosenFuzzTarget();

/// Starts the game on this save, looks through the menu and plays on in the run, or in a new one.
void FeedSave(std::string_view bytes);

/// Reads this save as a start does, and checks that what the game writes back is read without a change.
void FeedProfile(std::string_view bytes);

} // namespace Kavren
