#pragma once

#include "platform/core/handle.h"

#include <map>
#include <string_view>
#include <vector>

namespace Kavren {

struct DRLevelData;

/// Reads the lists that the LevelData table packs into texts. An instance, which lives for a visit to the
/// menu, makes the carousel's page the chapter being played.
class ChapterManager final : public Object {
public:
    struct FragmentReward {
        int EquipmentId;
        int Amount;
    };

    ChapterManager();

    static const DRLevelData& Row(int chapter);
    static const DRLevelData& Playing();
    /// Numbers separated by blanks. Throws `AssetError`.
    static std::vector<float> PraseLeveDataString(std::string_view data);
    /// The equipment rows whose fragments may drop; a list of one means none.
    static std::vector<int> ItemRewards(const DRLevelData& chapter);
    /// The fragments of the first clear.
    static std::vector<FragmentReward> ParesItemReward(const DRLevelData& chapter);
    /// The question that follows each room which has one.
    static std::map<int, int> InitQuestionDic(const DRLevelData& chapter);
};

} // namespace Kavren
