#pragma once

namespace game {

/// What the bridge's pending request is for: a rewarded video's purpose, or the kind of a flow's step.
enum class SDKEventType {
    Recharge = 0,
    viewAdvForGold,
    viewAdvForMoreArrow,
    viewAdvForReflushMissionPool,
    viewAdvForDouble,
    viewAdvForDoubleChest,
    viewAdvForDoubleArchieve,
    viewAdvForDoubleDaily,
    viewAdvForDoubleSign,
    viewAdvForTryEquip,
    viewAdvForTrain,
    viewAdvForSkipMission,
    viewRing,
    viewAdvWhenGameOver,
    viewAdvForTryUnlockEquip,
    loadChallengeScoreRank,
    viewAdvForChallengeCD,
    viewAdvForDrawPrize,

    // The game service
    googleplusLogin = 18,
    loadGGPSelfLB,
    updateGGPSelfLB,
    loadGGPCenterLB,
    sumbitScoreToGGP,
    showGGPLB,
    matchOneOppent,
    googleplusLogOut,

    // The social network
    faceBookLogin = 26,
    refreshMyFBInfo,
    refreshMyScore,
    achieveRankScore,
    achieveFriendRankScore,
    achieveRankUsrInfo,
    sumbitScoreToFB,

    // Steps that tell the asking screen the outcome
    callbackLogin = 33,
    callbackFBRankSuc,
    callbackFBRankFail,
    callbackGGPLBSuc,
    callbackGGPLBFail,
    callBackMatchOppentSuc,

    endSdkProc = 39,
};

/// Whether a flow is waiting for a reply.
enum class SDKStatus { idle, waiting, compelete };

/// Chooses one of the bridge's two cached head pictures.
enum class TextrueIndex { selfHead = 1, oppentHead = 2 };

}  // namespace game
