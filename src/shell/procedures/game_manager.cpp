/*
 * Builds the matching pair of game and skill manager for a battle's mode, and stores the flag that
 * marks a run as started.
 */
#include "shell/procedures/game_manager.h"

#include "battle/skills/skill_manager.h"
#include "levels/chapter/survival_game.h"
#include "levels/endless/endless_game.h"

namespace Kavren {

GameManager::GameManager(ProcedureMain& procedure, GameMode mode) {
    if (mode == GameMode::Endless) {
        m_CurrentGame = std::make_unique<EndlessGame>(procedure);
        m_CurrentSkillManager = std::make_unique<EndlessSkillManager>();
    } else {
        // Every mode other than Endless gets the survival pair.
        m_CurrentGame = std::make_unique<SurvivalGame>(procedure);
        m_CurrentSkillManager = std::make_unique<SkillManager>();
    }
}

// Defined here because the header only declares the two owned classes, and unique_ptr needs the
// complete types to delete them.
GameManager::~GameManager() = default;

void GameManager::SetGameDataOnEnterGame() {
    GameEntry::Setting().SetBool(Constant::Game::GameStarted, true);
}

void GameManager::ResetGameDataOnQuitGame() {
    GameEntry::Setting().SetBool(Constant::Game::GameStarted, false);
}

} // namespace Kavren
