#pragma once

#include <string_view>

#include "foundation/Game.h"

namespace game {

enum class SoundEvent {
    back = 1,
    clickBtn,
    classicMatchFinish,
    classicMatching,
    classicMatchBegin,
    borderFlyIn,
    borderFlyOut,
    reward,
    finishAndWin,
    finish,
    finishAndLose,
    compeleteOnmeMission,
    compeleteAllMissions,
    winTrainCup,
    classicCupAppear,
    classicCupCollect,
    getArrowPoints,
    classicWin,
    classicLose,
    collectACoin,
    goNextSence,
    backNextSence,
    sliderItem,
    ready,
    go,
    arrowShot,
    arrowShotPerf,
    clickPanel,
    clickItem,
    sale,
    speedUp,
    niceShoot,
    missTarget,
    failfinish,
    applause,
    huanhu,
    heartbeat,
    cutdown,
    unlock,
    excting,
    hitBalloon,
    hitError,
    hitBoli,
    changegift,
    hitGround,
};

/// The looping music and the sound effects, each behind a saved switch.
class MusicManager {
public:
    static inline bool isSoundEnable = true;
    static inline bool isMusicEnable = true;
    /// The piece last chosen while the music was on.
    static inline int curClipIndex = 0;

    /// Reads the switches and starts the menu's music.
    static void InitSoundInfo();

    /// The music of a scene number, 0 being the menus. It starts over even if it is playing.
    static void PlayBGM(int senceid);
    static void PlayMusic(int index);
    static void StopMusic();
    /// Stops whatever plays, also with the music off, and starts the menus' piece.
    static void PlayMenuMusic();

    static void PlaySound(std::string_view soundPath);
    /// `condData` is the points that `getArrowPoints` calls out.
    static void PlaySoundWithEvent(SoundEvent type, int condData = 0);
    /// For the caller to run.
    static Routine PlaySoundWithEvent(float delay, SoundEvent type, int condData = 0);
    static void StopSound();

    static void ChangeSoundEnable();
    static void ChangeMusicEnable();
};

}  // namespace game
