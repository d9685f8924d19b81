/*
 * Reads the command line and starts the game on the desktop with the chosen save folder.
 */
#include "platform/host/desktop/desktop_host.h"
#include "platform/host/folders.h"
#include "shell/game_entry.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app("Kavren: steer with a finger or the mouse, and stand still to fire.", "kavren");
    app.set_version_flag("--version", "Kavren " KAVREN_VERSION);
    std::string saveFolder = Kavren::DefaultSaveFolder().string();
    app.add_option("--save-dir", saveFolder, "The folder of save.json")
        ->type_name("DIR")
        ->capture_default_str();
    // Returns from `main` after `--help`, `--version` or a bad argument, before the game starts.
    CLI11_PARSE(app, argc, argv);

    return Kavren::RunOnDesktop(saveFolder, Kavren::GameEntry::Boot);
}
