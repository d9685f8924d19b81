#pragma once

#include "platform/scene/component.h"

#include <map>
#include <string>

namespace Kavren {

class Image;
class Text;
struct DRStore;
struct Sprite;

/// One side of an exchange: so many of a currency, or of an equipment row's fragments.
struct StoreGoods {
    static StoreGoods CostOf(const DRStore& offer);
    static StoreGoods RewardOf(const DRStore& offer);
    static StoreGoods Fragments(int equipmentId, int count) { return {"weapon", count, equipmentId}; }
    /// What the store pays for the whole stack of that row.
    static StoreGoods SalePrice(int equipmentId);

    bool IsFragments() const { return Type == "weapon"; }
    int Owned() const;
    /// Changes what the player owns, and tells the screens.
    void Add(int change) const;
    /// False, and nothing is taken, when the player has too few.
    bool Pay() const;
    void Grant() const { Add(Count); }
    std::string Name() const;

    /// A type word of the Store table.
    std::string Type;
    int Count = 0;
    int EquipmentId = 0;
};

/// Shows goods on a card or in a popup, with as many of its parts as its template binds.
class StoreGoodsView final : public Component {
public:
    void Bind(Fields& fields) override;

    void Show(const StoreGoods& goods, const std::string& countPrefix = {});

private:
    /// The currencies' icons by type word.
    std::map<std::string, const Sprite*> m_Sprites;
    Image* m_SlotIcon = nullptr;
    Text* m_NumText = nullptr;
    Image* m_SlotBg = nullptr;
    Node* m_jiaobiaoObj = nullptr;
    Text* m_NameText = nullptr;
    /// Gold is always shortened; parts only where this is set.
    bool m_ShortenMaterial = false;
};

} // namespace Kavren
