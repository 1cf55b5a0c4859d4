#pragma once

#include <array>
#include <string_view>

#include "foundation/Game.h"
#include "foundation/GameTypes.h"

namespace game {

/// Every tuning constant. Times are in seconds, angles in degrees and distances in metres.
struct GameConfig {
    // Identity and display
    static constexpr int dataVersion = 1;
    /// The edition: the folder that holds its templates and sprites.
    static constexpr std::string_view gameName = "Veradintide";
    /// By scene number - 1.
    static constexpr std::array<std::string_view, 6> senceName{
        "Training Center", "Archery Club", "Wild Forest", "Summer Flowers", "Maple Grove", "Ice Castle"};
    static inline const Vec2 designResolution{640, 1136};

    // The shooting camera and the shooters' places
    static constexpr float viewOfShootCamare = 55;
    static constexpr float aimViewOfShootCamare = 40;  ///< Before the sight's zoom is taken off.
    static constexpr float maxAimView = 15;            ///< With the zoom prop.
    static inline const Vec3 ClassicStartPos{-3.5f, 1.759471f, 1.5f};
    static inline const Vec3 SingelModeStartPos{-4, 3, 25};
    static constexpr float timeTurnToPlayer = 2;
    static inline const Vec3 ClassicViewOtherOffset{-0.12f, 0.1f, -0.2f};
    static inline const Vec3 distBtwSghtAndCame{0, 0, -0.75f};
    static inline const Vec3 bowOffset{0.0379609f, -0.123041f, 0.7239507f};
    static constexpr float distGoAheadToBridle = 2;
    static inline const Vec3 offsetViewAfterHitBridle{-0.02f, 0.02f, -1.61f};
    static inline const Vec3 offsetCameraForStartShoot{-0.5f, 0.2f, -0.15f};
    static constexpr float distLastBtwCameraAndArrow = 6;
    static constexpr float timeCameraGoAhead = 0.2f;

    // The cycle of a shot
    static constexpr float drawDistance = 0.5f;
    static constexpr float timeDrawArrow = 0.5f;
    static constexpr float shootForestTime = 0.05f;  ///< The forecast, between release and flight.
    static constexpr float arrowFlyTime = 0.5f;
    static constexpr float arrowFlyAddTimeWithDist = 0.075f;
    static constexpr float otherArrowFlyTime = 0.8f;
    static constexpr float maxAimTime = 15;
    static constexpr float aimTimeOutPromptTime = 2;
    static constexpr float otherMinAimTime = 2;
    static constexpr float otherMaxAimTime = 5;
    static constexpr float timeWhenshowResult = 0.3f;
    static constexpr float timeWaitWhenOutBridle = 0.7f;
    static constexpr float timeWhenMoveCnt = 1;
    static constexpr float timeAfterMoveCnt = 0.6f;
    static constexpr float timeBtwRound = 0.8f;
    static constexpr float timeDestoyOutArrow = 2;
    static constexpr float judgeWhoWinTime = 3;
    static constexpr float judgeWhoWinOverTime = 1.5f;

    // Scoring, wind and the limits of the aim. An angle above 180 stands for that angle - 360.
    static constexpr float radiusPerRing = 0.06f;
    static constexpr float minBullEye = 10.5f;
    static constexpr float outTargetBuffer = 0.2f;
    static constexpr float maxWindEulerAngle = 45;
    static constexpr float windCoefficient = 0.1f;
    static constexpr float minAttenuation = 0.1f;
    static constexpr float standardStability = 100;
    static constexpr int aimViewMode = 1;  ///< 1: the camera follows the bow.
    static constexpr float maxUpAimRotation = 341;
    static constexpr float maxDownAimRotation = 9;
    static constexpr float maxLeftRotation = 345;
    static constexpr float maxRightAimRotation = 18;
    static constexpr float maxUpAimStaticRotation = 357;
    static constexpr float maxDownAimStaticRotation = 3;
    static constexpr float maxLeftStaticRotation = 357;
    static constexpr float maxRightAimStaticRotation = 3;
    static constexpr float bottleScale = 1500;

    // Rush races and rivals
    static constexpr float rushTotalTime = 45;
    static constexpr float rushReadyTime = 2.2f;
    static constexpr float rushRefreshWindTime = 15;
    static constexpr float rushBridleRestoreTime = 0.5f;
    static constexpr int avgEvaluateTotal = 3;
    static constexpr int rushAiEvaAdjust = 100;
    static constexpr float winRateWhenOverThreshold = 0.38f;

    // Experience, unlocks and prices
    static constexpr int expTrain = 150;
    static constexpr int expMission = 400;
    static constexpr int expMuti = 400;
    static constexpr int baseExp = 300;
    static constexpr int increaseExp = 200;
    static constexpr int multigameUnlock = 5;
    static constexpr int challengeUnlock = 12;
    static constexpr int ticketCount = 3;
    static constexpr int testInitExp = 0;
    static constexpr int castForExtralArrow = 5;  ///< Diamonds.
    static constexpr int skipDimondNeed = 600;    ///< Gold, despite the name.
    static constexpr int goldPerAdv = 2;          ///< Diamonds, despite the name.
    static constexpr int chalengeRefreshPay = 5;
    static constexpr int payTryEquip = 3;
    static constexpr int failtimeToPush = 3;
    static constexpr int payForGiftGameOnce = 5;
    static constexpr int awardDiamPerMissionPool = 5;
    static constexpr int prepMissionCount = 15;
    static constexpr int norandomMissionCOunt = 50;
    static constexpr std::array freeEquipGuid{2,  8,  3,  48, 4,  12, 6,  51, 14, 31,
                                              21, 36, 53, 39, 41, 26, 28, 46, 72};
    static constexpr int specialPrizeProb = 5;  ///< One chance in this many.
    static constexpr int specialPrizeGold = 1000;
    static constexpr int specialPrizecash = 1;
    static constexpr int maxAwardOnceMulti = 750000;
    static constexpr int maxAwardMultiplayWinCount = 5;

    // Cool-downs and timers
    static constexpr int advCdTimeForGold = 300;
    static constexpr float strengthRestroreTime = 1800;
    static constexpr int maxStrenthRestroeThreshold = 5;
    static constexpr float equipTryTime = 360;
    static constexpr float pushBorderInterval = 300;
    static constexpr float challengeCd = 1800;
    static constexpr float refreshOnlineTime = 180;
    static constexpr int minMultiInterval = 30;
    static constexpr int maxFreePrizeTimeEveryDay = 5;
    static constexpr float freePrizeCD = 300;
    static constexpr int waitingTimeForSDK = 60;

    // The challenge ranking and its simulated field
    static constexpr int challengeArrowCount = 5;
    static constexpr int defaultRank = 100;
    static constexpr std::array challegeLevValue{200, 300, 375, 425, 475, 500, 525};
    static constexpr std::array challegeLevReward{800, 1200, 1500, 2000, 3000, 3000, 3000};
    static constexpr int minNormPlayProb = 30;  ///< Percent.
    static constexpr int maxNormPlayProb = 95;
    static constexpr int minNormFluctuateRange = 0;
    static constexpr int maxNormFluctuateRange = 6;
    static constexpr int minDiffcultResistance = 0;  ///< Percent.
    static constexpr int maxDiffcultResistance = 95;
    static constexpr int addArrowWhenPerf = 2;
    static constexpr int addArrowWhenGood = 1;

    // The prize draw. The four shares are successive bands of one roll; the rest is gold.
    static constexpr int maxDrawTimesInOneGame = 5;
    static constexpr float drawProbabilityInPrizeMode = 0.34f;
    static constexpr float equipProbabilityInPrizeMode = 0.1f;
    static constexpr float cashProbabilityIn = 0.2f;
    static constexpr float strengthProbabilityInPrizeMode = 0.2f;
    static constexpr float propProbabilityIn = 0.25f;

    // The excitement meter
    static constexpr float maxExcetingTime = 5;
    static constexpr float excetingDescUnit = 0.2f;

    // Switches
    /// Other first-run values, and no network watchdog.
    static constexpr bool isTestData = false;
    /// Keeps the bridge off on Android too.
    static constexpr bool isTestInAndrior = false;
    /// Whether requests go to the Android side; decided at start-up.
    static inline bool isUseSDK = true;

    // Reserved: no rule reads these at present.
    static constexpr float aimMoveSensibility = 1;
    static constexpr int arrowTotalCount = 5;
    static constexpr int maxStrenth = 999;
    static constexpr bool isDistEffectWind = false;
    static constexpr int maxChallengeRankScroe = 80;
    static constexpr float arrowImplus = 10;
    static constexpr float timeCameraMoveToSight = 0.1f;
    static constexpr float rushWindChangeTime = 15;
    static inline const Vec3 ClassicParitlePos{0, 87.5f, -274.9998f};
    static constexpr int rankItemCount = 10;
    static constexpr float minDiffAwardTicket = 1.8f;
    static constexpr int maxWindInChallenge = 8;
    static constexpr float achieveDoubleProbability = 0.4f;
    static constexpr float goldProbabilityInPrizeMode = 0.25f;
    static constexpr float specialEquipProbability = 0.5f;
};

}  // namespace game
