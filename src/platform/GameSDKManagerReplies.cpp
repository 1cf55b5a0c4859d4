// What the bridge does with each reply of the Java helper. A text that is not the JSON object it should be
// changes no data, and takes the path that its reply has for "nothing found".
#include "economy/equipment/EquipDataManager.h"
#include "economy/rewards/Awards.h"
#include "economy/store/RechargeDataManager.h"
#include "engine/storage/Json.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "platform/GameSDKManager.h"
#include "platform/ReplyRoutes.h"
#include "platform/UmengTrack.h"

namespace game {

using enum SDKEventType;

namespace {

/// Logs a reply's text and parses it. The result exists only if it is an object.
Json ReadReply(std::string_view text) {
    Log::Info("{}", text);
    Json reply = Json::Parse(text).value_or(Json());
    return reply.IsObject() ? reply : Json();
}

void RefuseOutOfTurn(std::string_view handler) {
    Log::Warning("receive invalid message in {}!", handler);
}

GooglePlayScoreInfo ReadBoardEntry(const Json& entry) {
    return {.id = entry["user"]["id"].AsString(),
            .name = entry["user"]["name"].AsString(),
            .score = entry["score"].AsInt(),
            .rank = entry["rank"].AsInt(),
            .headUri = entry["headUri"].AsString()};
}

FacebookUserInfo ReadScoreEntry(const Json& entry) {
    return {.id = entry["user"]["id"].AsString(),
            .name = entry["user"]["name"].AsString(),
            .score = entry["score"].AsInt()};
}

FacebookUserInfo ReadUser(const Json& user) {
    return {.id = user["id"].AsString(),
            .name = user["name"].AsString(),
            .imageSource = user["picture"]["data"]["url"].AsString()};
}

std::string_view LabelOf(SDKEventType purpose) {
    switch (purpose) {
        case viewAdvForGold: return "AddGold";
        case viewAdvForMoreArrow: return "ForMoreArrow";
        case viewAdvForReflushMissionPool:
        case viewAdvForChallengeCD: return "ReflushMissions";
        case viewAdvForDoubleChest: return "DoubleChestAwards";
        case viewAdvForDoubleArchieve: return "DoubleAchieveAwards";
        case viewAdvForDoubleDaily: return "DoubleDailyAwards";
        case viewAdvForDoubleSign: return "DoubleSignAwards";
        case viewAdvForTryEquip: return "TryEquip";
        case viewAdvForTrain: return "ForTrain";
        case viewAdvForSkipMission: return "SkipMission";
        case viewAdvForTryUnlockEquip: return "TryUnlockEquip";
        case viewAdvForDrawPrize: return "video_refreshchallenge";
        default: return "other";
    }
}

template <class Record>
std::vector<Record> ReadEntries(const Json& reply, Record (*read)(const Json&)) {
    std::vector<Record> records;
    for (const Json& entry : reply["data"].Elements()) records.push_back(read(entry));
    return records;
}

}  // namespace

// The game service. Its sign-in, country and own-entry replies advance whichever flow is running.

void GameSDKManager::OnMessageGoogleLogin(std::string_view text) {
    isGoogleLogin = text == "true";
    Log::Info("login google play {}!", isGoogleLogin ? "successfully" : "failed");
    DoNextSdkProc(isGoogleLogin);
}

void GameSDKManager::OnMessageQueryContry(std::string_view) {
    DoNextSdkProc(isGoogleLogin);
}

void GameSDKManager::OnMessageLoadSelfGGPLB(std::string_view text) {
    if (const Json reply = ReadReply(text); reply.Exists()) selfGGPLB = ReadBoardEntry(reply["data"]);
    DoNextSdkProc(true);
}

void GameSDKManager::OnMessageUpdateSelfGGPLB(std::string_view text) {
    OnMessageLoadSelfGGPLB(text);
}

void GameSDKManager::OnMessageLoadGGPLB(std::string_view text) {
    if (!IsWaitingFor(loadGGPCenterLB)) return RefuseOutOfTurn(__func__);
    if (const Json reply = ReadReply(text); reply.Exists()) {
        GGPLBList = ReadEntries(reply, ReadBoardEntry);
        Log::Info("parse json for OnMessageLoadGGPLB ok:");
    } else {
        Log::Info("there is no data");
    }
    DoNextSdkProc(true);
}

void GameSDKManager::OnMessageLoadGGPOnePlayer(std::string_view text) {
    isFindOpponent = false;
    if (!IsWaitingFor(matchOneOppent)) return RefuseOutOfTurn(__func__);
    std::vector<GooglePlayScoreInfo> found = ReadEntries(ReadReply(text), ReadBoardEntry);
    if (found.empty()) {
        Log::Info("there is no data");
        return EndProc();
    }
    GGPLBList = std::move(found);
    Log::Info("parse json for OnMessageLoadGGPOnePlayer ok:");
    isFindOpponent = true;
    DoNextSdkProc(true);
}

// The social network

void GameSDKManager::OnMessageFacebookLogin(std::string_view text) {
    if (!IsWaitingFor(faceBookLogin)) return RefuseOutOfTurn(__func__);
    isFacebookLogin = text == "true";
    DoNextSdkProc(isFacebookLogin);
}

void GameSDKManager::OnMessageFBGetSelfInfo(std::string_view text) {
    if (!IsWaitingFor(refreshMyFBInfo)) return RefuseOutOfTurn(__func__);
    const Json reply = ReadReply(text);
    if (reply.Exists()) selfInfo = ReadUser(reply);
    DoNextSdkProc(reply.Exists());
}

void GameSDKManager::OnMessageFacebookGetScore(std::string_view text) {
    const bool isOwnScore = IsWaitingFor(refreshMyScore);
    if (!isOwnScore && !IsWaitingFor(achieveRankScore) && !IsWaitingFor(achieveFriendRankScore)) {
        return RefuseOutOfTurn(__func__);
    }
    const Json reply = ReadReply(text);
    if (!reply.Exists()) return DoNextSdkProc(false);

    std::vector<FacebookUserInfo> scores = ReadEntries(reply, ReadScoreEntry);
    if (isOwnScore) {
        for (const FacebookUserInfo& entry : scores) {
            if (entry.id == selfInfo.id) selfInfo.score = entry.score;
        }
    } else {
        facebookRankList = std::move(scores);
        processData.collectCount = static_cast<int>(facebookRankList.size());
        processData.curCollectCount = 0;
    }
    DoNextSdkProc(true);
}

void GameSDKManager::OnMessageFacebookGetUserInfo(std::string_view text) {
    if (!IsWaitingFor(achieveRankUsrInfo)) return RefuseOutOfTurn(__func__);
    const Json reply = ReadReply(text);
    if (text == "none") return DoNextSdkProc(true);

    const FacebookUserInfo user = ReadUser(reply);
    const auto known = std::ranges::find(facebookRankList, user.id, &FacebookUserInfo::id);
    if (reply.Exists() && known != facebookRankList.end()) known->imageSource = user.imageSource;
    if (++processData.curCollectCount == processData.collectCount) DoNextSdkProc(true);
}

// Videos and purchases. Each answer goes to the screen that waits for one of its kind, once.

void GameSDKManager::OnMessageVideoReward(std::string_view text) {
    // Ended first: the screen's handler may ask for another.
    const PendingRequest video = std::exchange(pendingVideo, {});
    const std::string_view label = LabelOf(video.purpose);
    const bool isWatched = text == "1";
    const char* outcome = "error";
    if (const Ref<Component> asker = video.callbackClass) {
        if (isWatched) {
            GameDataManager::NewVideo();
            EquipDataManager::CheckHasUnlockedEquip(EquipUnlockCond::viewVedio);
        }
        if (ReplyRoutes::VideoOffer(video.purpose, *asker) == video.offer) {
            ReplyRoutes::Video(video.purpose, *asker, isWatched);
        } else if (isWatched) {
            // Its screen has since made another offer, which this answer is not for.
            PayWithoutOffer(video, "its screen had made another offer");
        }
        outcome = isWatched ? "finish" : "exit";
    } else if (video.hadAsker && isWatched) {
        // Its currency is paid all the same, but the analytics hear of a video that had no screen to go to,
        // and it is not counted.
        PayWithoutOffer(video, "its screen had gone");
    }
    if (GameConfig::isUseSDK) UmengTrack::Track(UmengTrack::WatchVedio, 0, label, outcome);
}

void GameSDKManager::PayWithoutOffer(const PendingRequest& video, std::string_view after) {
    if (video.reward.empty()) {
        Log::Info("a video for {} was watched after {}: its reward is dropped", LabelOf(video.purpose),
                  after);
        return;
    }
    for (const auto& [type, amount] : video.reward) {
        Awards::Credit(type, amount, Awards::kVideo);
        ReplyRoutes::ShowCredited(type);
    }
    Log::Info("a video for {} was watched after {}, and paid", LabelOf(video.purpose), after);
}

std::string_view GameSDKManager::GetViewVideoType() {
    return LabelOf(pendingVideo.purpose);
}

void GameSDKManager::OnMessageProducts(std::string_view text) {
    RechargeDataManager::ProductsCallback(text);
    // Every list, and not only the first: an empty one may come before the one with the prices. The shops
    // are filled at the frame's update, once however many lists came in it.
    areProductsNew = true;
}

void GameSDKManager::ShowProducts() {
    if (!std::exchange(areProductsNew, false)) return;
    if (const Ref<Component> asker = pendingProducts.callbackClass) ReplyRoutes::Products(*asker);
}

void GameSDKManager::OnMessageBilling(std::string_view text) {
    EndPurchase(text == "1");
}

void GameSDKManager::OnMessageDiamondBilling(std::string_view text) {
    // Meant for diamonds alone: another purchase waits on for its own answer.
    if (pendingPurchase.isOpen && !RechargeDataManager::IsDiamondPack(pendingPurchase.product)) return;
    EndPurchase(text == "1");
}

void GameSDKManager::EndPurchase(bool isPaid) {
    // Ended first: the shop's handler may start another.
    const PendingRequest purchase = std::exchange(pendingPurchase, {});
    if (!purchase.isOpen) {
        Log::Warning("a purchase was answered that no purchase waits for");
        return;
    }
    const RechargeData* delivered = isPaid ? RechargeDataManager::DeliverProduct(purchase.product) : nullptr;
    if (!isPaid) Log::Info("the store refused the purchase of {}", purchase.product);
    ReplyRoutes::Purchase(purchase.callbackClass.Get(), delivered, isPaid);
}

/// The helper may send this, but the game has no offer wall to credit.
void GameSDKManager::OnMessageOfferReward(std::string_view) {}

}  // namespace game
