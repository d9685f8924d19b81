#pragma once

#include "shell/profile/profile.h"
#include "shell/profile/records.h"

#include <memory>

namespace Kavren {

class GameBase;
class ProcedureMain;
class SkillManagerBase;

/// The game mode and the skill manager of one battle, and the run's snapshot.
class GameManager {
public:
    static inline TempGameData m_TempGameData;

    GameManager(ProcedureMain& procedure, GameMode mode);
    ~GameManager();

    /// From now on the run can be continued after the program has been closed.
    static void SetGameDataOnEnterGame();
    static void ResetGameDataOnQuitGame();

    std::unique_ptr<SkillManagerBase> m_CurrentSkillManager;
    std::unique_ptr<GameBase> m_CurrentGame;
};

} // namespace Kavren
