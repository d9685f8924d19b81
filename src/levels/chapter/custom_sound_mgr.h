/*
 * Plays the background music that belongs to a chapter.
 */
#pragma once

#include "shell/assets/sound_extension.h"
#include "shell/profile/profile.h"

namespace Kavren::CustomSoundMgr {

/// The music of a chapter's theme.
inline void PlayChapterBGMusic(int chapter) {
    constexpr int Chapter2SoundIdDic[kChapterCount] = {10062, 10061, 10062, 10020, 10062,
                                                       11001, 10061, 10062, 10063, 11002};
    // Chapters count from 1, so chapter 1 reads entry 0; the argument must lie between 1 and
    // kChapterCount.
    SoundExtension::PlayMusic(Chapter2SoundIdDic[chapter - 1]);
}

} // namespace Kavren::CustomSoundMgr
