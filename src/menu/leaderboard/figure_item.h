#pragma once

#include "shell/forms/ui_base.h"

#include <vector>

namespace Kavren {

class Image;
class Text;
struct PlayerRankData;
struct Sprite;

/// One place on the leaderboard. The top five have a banner and a portrait, and the first three a medal.
class FigureItem final : public UIBase {
public:
    void Bind(Fields& fields) override;

    void Initialize(const PlayerRankData& data);

private:
    Node* Top5Trs = nullptr;
    Node* OtherTrs = nullptr;
    /// Marks the player's own row.
    Node* m_Highlight = nullptr;
    Image* m_Top5Bg = nullptr;
    Image* m_Top5SlotBg = nullptr;
    Image* m_Top5PortraitIcon = nullptr;
    std::vector<const Sprite*> TopBGSprites;
    std::vector<const Sprite*> Top5SlotBGSprites;
    std::vector<const Sprite*> Top5PortraitIconSprites;
    const Sprite* m_PlayerPortrait = nullptr;
};

/// The player's own standing, always in view under the list.
class PlayerFigureItem final : public UIBase {
public:
    void Bind(Fields& fields) override;

    void Initialize(const PlayerRankData& data);

private:
    Image* m_SlotBg = nullptr;
    Text* m_NumText = nullptr;
    Text* m_NameText = nullptr;
    Text* m_PassedLevelText = nullptr;
    std::vector<const Sprite*> slotBGSprites;
};

} // namespace Kavren
