#pragma once

#include "platform/framework/framework.h"

namespace Kavren {

/// The part of a window that the game fills: all of it from 9:16 to 9:21, and the largest centred rectangle
/// of those shapes otherwise. In whole pixels from the window's lower left corner.
Rect FitViewport(Vec2 windowSize);

/// What all hosts share: the framework and the order of a frame. A host sets the asset root, the screen, the
/// clock and the seeds, makes the engine, boots the game, and then feeds it touches and calls `Frame`.
class Engine {
public:
    /// The device must outlive the engine. Throws `SaveError`.
    Engine(AudioDevice& audio, std::unique_ptr<SaveStore> store);

    /// One sixtieth of a second. Throws `AssetError`, after which the game cannot go on.
    void Frame();
    /// While the window or page is out of sight. Hiding ends the touch and saves, as the program may never
    /// be resumed.
    void SetHidden(bool hidden);
    /// For a normal end: finishes what has been set in motion, and commits it.
    void SaveNow();

private:
    void GameFrame();
    void UpdateAudio();

    AudioDevice& m_Audio;
    Framework m_Framework;
    bool m_Hidden = false;
    bool m_AudioSuspended = false;
};

} // namespace Kavren
