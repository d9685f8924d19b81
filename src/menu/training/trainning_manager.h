#pragma once

#include "shell/tables/menu_rows.h"

namespace Kavren {

class MenuForm;
class SpritesAsset;

/// Training raises the hero's base attack and HP. A row is unlocked with TP and then upgraded with gold; the
/// basic row needs no unlocking and follows a fixed list of steps, one of which gives a skill at the start of
/// every chapter run. An instance ties the rules to the menu's panel for one visit.
class TrainningManager {
public:
    struct Gain {
        int Attack = 0;
        int Hp = 0;
    };
    struct Price {
        bool InTeachPoints = false;
        int Amount = 0;

        bool CanBePaid() const;
    };

    static constexpr int kBasicRow = 1;
    /// The basic row gives the skill on reaching this level.
    static constexpr int kSkillLevel = 4;

    explicit TrainningManager(MenuForm& form);

    /// Reads every row's level from the save, drops the unusable ones and saves the totals that a run reads.
    static void Load();

    /// 0 for a row that is locked or untrained.
    static int LevelOf(const DRTrain& row);
    /// Of the step from `level` to the next.
    static Gain CalculateEnhanceValue(const DRTrain& row, int level);
    static Price CalculateCost(const DRTrain& row, int level);
    /// Of all the steps taken so far, in one row or in all.
    static Gain GetTotalEnhance(const DRTrain& row);
    static Gain CalculateTotoalEnhance();

    /// Pays for the row's next step and takes it, or tells the player what is lacking.
    static void Train(const DRTrain& row);

    static inline const SpritesAsset* m_TrainningSpritesAsset = nullptr;
};

} // namespace Kavren
