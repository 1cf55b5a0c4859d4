#pragma once

#include <string_view>

#include "engine/core/Strings.h"

namespace game {

/// Where a match stands. The state machine runs one operation of the controller for it in every frame.
enum class ShootStatus {
    showSence,     ///< The opening glide.
    readyForGame,  ///< The countdown of a rush.
    idle,          ///< Before the touch that starts a turn.
    showTarget,    ///< The goal panel is open.
    coursePause,
    nextDrawPrepare,
    drawArrow,
    aiming,
    shootForecast,  ///< The first instant of a flight, in which the camera swings behind the arrow.
    shooting,
    showResult,
    moveToBridleCenter,  ///< The camera closes in on the hit.
    nextArrow,           ///< Both players of a classic match have shot.
    nextRound,           ///< The camera returns to the shooter.
    waitContinue,        ///< Extra arrows are on offer.
    finish,
    pause,
    Fail,
    Sucess,
    waitAiGame,
    waitForOver,
    gameOver,  ///< The menus may take over.
    judgeWhoWin,
    otherTurn,
    otherIdle,
    otherDrawArrow,
    otherAim,
    otherShooting,
    otherShowResult,
    otherMoveToBridleCenter,
    selfTurn,
    aimTimeOut,
    overTimePrepaer,
};

constexpr std::string_view NamesOf(ShootStatus) {
    return "showSence readyForGame idle showTarget coursePause nextDrawPrepare drawArrow aiming "
           "shootForecast "
           "shooting showResult moveToBridleCenter nextArrow nextRound waitContinue finish pause Fail Sucess "
           "waitAiGame waitForOver gameOver judgeWhoWin otherTurn otherIdle otherDrawArrow otherAim "
           "otherShooting otherShowResult otherMoveToBridleCenter selfTurn aimTimeOut overTimePrepaer";
}

inline std::string_view NameOf(ShootStatus status) {
    return engine::Words(NamesOf(status)).at(static_cast<size_t>(status));
}

/// What a release foretells. `perfecet` is any shot that is shown in slow motion.
enum class ShootResult { perfecet, hitBridle, outBridle };

}  // namespace game
