/*
 * Starts the game on the web, without any command line options.
 */
#include "platform/host/web/web_host.h"
#include "shell/game_entry.h"

int main() {
    Kavren::RunOnWeb(Kavren::GameEntry::Boot);
}
