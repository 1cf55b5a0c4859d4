#pragma once

#include <array>
#include <string_view>

#include "foundation/Game.h"
#include "foundation/GameTypes.h"

namespace game {

/// Every tuning constant. Times are in seconds, angles in degrees and distances in metres. The values are in
/// GameConfig.cpp, so that tuning one rebuilds that file alone.
struct GameConfig {
    // Identity and display
    static const int dataVersion;
    /// The edition: the folder that holds its templates and sprites.
    static const std::string_view gameName;
    /// By scene number - 1.
    static const std::array<std::string_view, 6> senceName;
    static const Vec2 designResolution;

    // The shooting camera and the shooters' places
    static const float viewOfShootCamare;
    static const float aimViewOfShootCamare;  ///< Before the sight's zoom is taken off.
    static const float maxAimView;            ///< With the zoom prop.
    static const Vec3 ClassicStartPos;
    static const Vec3 SingelModeStartPos;
    static const float timeTurnToPlayer;
    static const Vec3 ClassicViewOtherOffset;
    static const Vec3 distBtwSghtAndCame;
    static const Vec3 bowOffset;
    static const float distGoAheadToBridle;
    static const Vec3 offsetViewAfterHitBridle;
    static const Vec3 offsetCameraForStartShoot;
    static const float distLastBtwCameraAndArrow;
    static const float timeCameraGoAhead;

    // The cycle of a shot
    static const float drawDistance;
    static const float timeDrawArrow;
    static const float shootForestTime;  ///< The forecast, between release and flight.
    static const float arrowFlyTime;
    static const float arrowFlyAddTimeWithDist;
    static const float otherArrowFlyTime;
    static const float maxAimTime;
    static const float aimTimeOutPromptTime;
    static const float otherMinAimTime;
    static const float otherMaxAimTime;
    static const float timeWhenshowResult;
    static const float timeWaitWhenOutBridle;
    static const float timeWhenMoveCnt;
    static const float timeAfterMoveCnt;
    static const float timeBtwRound;
    static const float timeDestoyOutArrow;
    static const float judgeWhoWinTime;
    static const float judgeWhoWinOverTime;

    // Scoring, wind and the limits of the aim. An angle above 180 stands for that angle - 360.
    static const float radiusPerRing;
    static const float minBullEye;
    static const float outTargetBuffer;
    static const float maxWindEulerAngle;
    static const float windCoefficient;
    static const float minAttenuation;
    static const float standardStability;
    static const int aimViewMode;  ///< 1: the camera follows the bow.
    static const float maxUpAimRotation;
    static const float maxDownAimRotation;
    static const float maxLeftRotation;
    static const float maxRightAimRotation;
    static const float maxUpAimStaticRotation;
    static const float maxDownAimStaticRotation;
    static const float maxLeftStaticRotation;
    static const float maxRightAimStaticRotation;
    static const float bottleScale;

    // Rush races and rivals
    static const float rushTotalTime;
    static const float rushReadyTime;
    static const float rushRefreshWindTime;
    static const float rushBridleRestoreTime;
    static const int avgEvaluateTotal;
    static const int rushAiEvaAdjust;
    static const float winRateWhenOverThreshold;

    // Experience, unlocks and prices
    static const int expTrain;
    static const int expMission;
    static const int expMuti;
    static const int baseExp;
    static const int increaseExp;
    static const int multigameUnlock;
    static const int challengeUnlock;
    static const int ticketCount;
    static const int testInitExp;
    static const int castForExtralArrow;  ///< Diamonds.
    static const int skipDimondNeed;      ///< Gold, despite the name.
    static const int goldPerAdv;          ///< Diamonds, despite the name.
    static const int chalengeRefreshPay;
    static const int payTryEquip;
    static const int failtimeToPush;
    static const int payForGiftGameOnce;
    static const int awardDiamPerMissionPool;
    static const int prepMissionCount;
    static const int norandomMissionCOunt;
    static const std::array<int, 19> freeEquipGuid;
    static const int specialPrizeProb;  ///< One chance in this many.
    static const int specialPrizeGold;
    static const int specialPrizecash;
    static const int maxAwardOnceMulti;
    static const int maxAwardMultiplayWinCount;

    // Cool-downs and timers
    static const int advCdTimeForGold;
    static const float strengthRestroreTime;
    static const int maxStrenthRestroeThreshold;
    static const float equipTryTime;
    static const float pushBorderInterval;
    static const float challengeCd;
    static const float refreshOnlineTime;
    static const int minMultiInterval;
    static const int maxFreePrizeTimeEveryDay;
    static const float freePrizeCD;
    static const int waitingTimeForSDK;

    // The challenge ranking and its simulated field
    static const int challengeArrowCount;
    static const int defaultRank;
    static const std::array<int, 7> challegeLevValue;
    static const std::array<int, 7> challegeLevReward;
    static const int minNormPlayProb;  ///< Percent.
    static const int maxNormPlayProb;
    static const int minNormFluctuateRange;
    static const int maxNormFluctuateRange;
    static const int minDiffcultResistance;  ///< Percent.
    static const int maxDiffcultResistance;
    static const int addArrowWhenPerf;
    static const int addArrowWhenGood;

    // The prize draw. The four shares are successive bands of one roll; the rest is gold.
    static const int maxDrawTimesInOneGame;
    static const float drawProbabilityInPrizeMode;
    static const float equipProbabilityInPrizeMode;
    static const float cashProbabilityIn;
    static const float strengthProbabilityInPrizeMode;
    static const float propProbabilityIn;

    // The excitement meter
    static const float maxExcetingTime;
    static const float excetingDescUnit;

    // Switches
    /// Other first-run values, and no network watchdog.
    static const bool isTestData;
    /// Keeps the bridge off on Android too.
    static const bool isTestInAndrior;
    /// Whether requests go to the Android side; decided at start-up.
    static bool isUseSDK;

    // Reserved: no rule reads these at present.
    static const float aimMoveSensibility;
    static const int arrowTotalCount;
    static const int maxStrenth;
    static const bool isDistEffectWind;
    static const int maxChallengeRankScroe;
    static const float arrowImplus;
    static const float timeCameraMoveToSight;
    static const float rushWindChangeTime;
    static const Vec3 ClassicParitlePos;
    static const int rankItemCount;
    static const float minDiffAwardTicket;
    static const int maxWindInChallenge;
    static const float achieveDoubleProbability;
    static const float goldProbabilityInPrizeMode;
    static const float specialEquipProbability;
};

}  // namespace game
