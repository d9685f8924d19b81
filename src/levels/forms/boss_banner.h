#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace Kavren {

class Graphic;

/// A boss's entrance: its picture, its title and two bands rush in from the sides, drift and rush out. It
/// plays by itself on real time, under the game's pause, and removes its node when it is over.
class BossBanner : public Component {
public:
    void Bind(Fields& fields) override;
    void Awake() override;

protected:
    enum Side { Left = -1, Right = 1 };

    /// The picture and the bands come from `side`, the title from the other.
    explicit BossBanner(Side side) : m_Side(side) {}

private:
    /// One of the four things that move.
    struct Piece {
        /// Starts a move to the anchored `x` after `from` seconds, to arrive at `to`.
        Tween Slide(float x, float from, float to) const;
        void Fade(float alpha, float from, float to) const;
        /// Where it waits on that side.
        float Off(float side) const;
        void Hide(float side);

        Graphic* Look = nullptr;
        float DesignedX = 0;
    };

    void Move();

    float m_Side;
    Piece ButcherImage;
    Piece ButcherTxtImage;
    Piece ButcherLayerOneImage;
    Piece ButcherLayerTwoImage;
};

struct QueenTween final : BossBanner {
    QueenTween() : BossBanner(Left) {}
};

struct ThornsTween final : BossBanner {
    ThornsTween() : BossBanner(Left) {}
};

struct TitanTween final : BossBanner {
    TitanTween() : BossBanner(Right) {}
};

struct ButcherTween final : BossBanner {
    ButcherTween() : BossBanner(Right) {}
};

} // namespace Kavren
