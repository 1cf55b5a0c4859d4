/*
 * Turns game events into one JSON array of six texts and hands it to the Java helper. The array
 * has no keys, so the order of its elements is the contract with the Java side. The prop methods
 * look up a label and unit value, then go through Track.
 */
#include "platform/UmengTrack.h"

#include "engine/storage/Json.h"
#include "foundation/GameTypes.h"
#include "platform/GameSDKManager.h"

namespace game {
namespace {

struct TrackedProp {
    const char* label;
    float unitValue;
};

TrackedProp Describe(GamePropType type) {
    switch (type) {
        case GamePropType::bullseye: return {"aimeye", 5};
        case GamePropType::nowind: return {"removewind", 3};
        // Every other prop type is reported as "zoomin".
        default: return {"zoomin", 3};
    }
}

}  // namespace

void UmengTrack::Track(TRACK_ID id, int para1, std::string_view spara1, std::string_view spara2, float fpara1,
                       float fpara2) {
    Log::Info("CallAndroid track:onUmengEvent");
    if (!Android::IsAndroid()) return;
    const Json event = Json::Array(
        {ToText(static_cast<int>(id)), ToText(para1), spara1, spara2, ToText(fpara1), ToText(fpara2)});
    Android::Call(GameSDKManager::kHelperClass, "onUmengEvent", {event.Dump()});
}

// Sends the total value: three bullseyes give 3 * 5 = 15.
void UmengTrack::SendBuyPropToUmeng(GamePropType type, int count) {
    const TrackedProp prop = Describe(type);
    Track(BuyItem, 1, prop.label, "", count * prop.unitValue, 0);
}

void UmengTrack::SendUsePropToUmeng(GamePropType type) {
    const TrackedProp prop = Describe(type);
    Track(UseProp, 1, prop.label, "", prop.unitValue, 0);
}

// Sends the plain count, not a value, with 1 as the last number.
void UmengTrack::SendBonusPropToUmeng(GamePropType type, int count) {
    Track(miniGame, 0, Describe(type).label, "", count, 1);
}

}  // namespace game
