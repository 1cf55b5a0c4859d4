#pragma once

#include <string_view>

namespace game {

enum class GamePropType;

/// Sends analytics events, each at once. On Android they leave whether or not the bridge is on; elsewhere
/// they are only logged.
class UmengTrack {
public:
    enum class TRACK_ID {
        Level = 1,
        levup,
        gameScore,
        Missions,
        MissionsRound,
        BuyItem,
        UseProp,
        WatchVedio,
        Iap,
        Bonus,
        dailyTask,
        achievement,
        BonusItem,
        sign,
        tutorial,
        tryEquip,
        miniGame,
    };
    using enum TRACK_ID;

    static void Track(TRACK_ID id, int para1, std::string_view spara1 = {}, std::string_view spara2 = {},
                      float fpara1 = 0, float fpara2 = 0);

    static void SendBuyPropToUmeng(GamePropType type, int count);
    static void SendUsePropToUmeng(GamePropType type);
    /// Props won in the prize draw.
    static void SendBonusPropToUmeng(GamePropType type, int count);
};

}  // namespace game
