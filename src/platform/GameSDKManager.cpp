// The bridge's life and its calls to the Java helper. Flows and replies have a file each.
#include "platform/GameSDKManager.h"

#include "engine/App.h"
#include "engine/storage/Json.h"
#include "engine/storage/Settings.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "platform/ReplyRoutes.h"
#include "platform/SDKTestCaseManager.h"
#include "screens/SaveAlertUi.h"

namespace game {
namespace {

// The helper's codes, by the method that takes them.
enum AdControlEvent { kBannerAtBottom = 1, kBannerAtTop = 2, kHideBanner = 3 };
enum AdEvent { kInterstitial = 0, kExitPrompt = 5, kShowNativeAd = 6, kHideNativeAd = 7, kRatingPage = 11 };
// The values count up from kSignIn, so kFindOpponent is 17. The helper receives these numbers, and
// an entry inserted in the middle would shift the meaning of all that follow it.
enum PlayEvent {
    kSignIn = 10,
    kSignOut,
    kShowBoard,
    kSubmitScore,
    kUpdateOwnEntry,
    kLoadOwnEntry,
    kLoadPage,
    kFindOpponent,
};
// These values are both the result of CanShowVideo and the code sent with onVideoAdsEvent, so
// their order matters.
enum VideoType { kNoVideo, kFullVideo, kShortVideo };

bool ShowsAds() {
    return GameDataManager::isAdvOn && GameConfig::isUseSDK;
}

const char* BoardName(int index) {
    return index == 0 ? "classic" : "timemode";
}

// Packs the request into one JSON array whose numbers travel as text: eid 3, product "gems" and
// val 1 become ["3","gems","1"].
std::string StoreRequest(int eid, std::string_view productId, int val) {
    return Json::Array({ToText(eid), productId, ToText(val)}).Dump();
}

}  // namespace

COMPONENT(GameSDKManager, Component) {
    HANDLERS(OnMessageGoogleLogin, OnMessageQueryContry, OnMessageLoadSelfGGPLB, OnMessageUpdateSelfGGPLB,
             OnMessageLoadGGPLB, OnMessageLoadGGPOnePlayer, OnMessageFacebookLogin, OnMessageFBGetSelfInfo,
             OnMessageFacebookGetScore, OnMessageFacebookGetUserInfo, OnMessageVideoReward, OnMessageProducts,
             OnMessageBilling, OnMessageDiamondBilling, OnMessageOfferReward);
}

Ref<GameSDKManager> GameSDKManager::Create() {
    // OnCreated sets s_instance, so a later call returns the same bridge and makes no second
    // persistent object.
    if (s_instance) return s_instance;
    const Ref<Object> holder = Object::Create(kObjectName);
    holder->MakePersistent();
    return holder->Add<GameSDKManager>();
}

void GameSDKManager::OnCreated() {
    s_instance = this;
}

void GameSDKManager::OnStart() {
    status = SDKStatus::idle;
    procLastTime = 0;
}

// Product lists are handed out here, a frame's work at a time, and the two slow flow steps are
// timed, so that a reply that fails to come does not hold their flow for good.
void GameSDKManager::OnUpdate() {
    ShowProducts();
    TimeOut(SDKEventType::achieveRankUsrInfo);
    TimeOut(SDKEventType::loadGGPCenterLB);
}

int GameSDKManager::GetSelfRank() const {
    // Looks for the player's id in GGPLBList as it stands now, so the answer is -1 while that list
    // is empty.
    const auto own = std::ranges::find(GGPLBList, selfGGPLB.id, &GooglePlayScoreInfo::id);
    return own != GGPLBList.end() ? own->rank : -1;
}

void GameSDKManager::CallAndroid(std::string_view method, const Android::Arguments& arguments) {
    Log::Info("CallAndroid:{}({})", method, Android::Describe(arguments));
    if (Android::IsAndroid()) Android::Call(kHelperClass, method, arguments);
}

void GameSDKManager::Request(SDKEventType kind, void (*offlineAnswer)(), std::string_view method,
                             const Android::Arguments& arguments) {
    // Set before the request goes out. An offline answer runs inside this function and can move
    // the flow on to its next step, whose own Request sets eventType again; setting it afterwards
    // would put the older step back.
    eventType = kind;
    if (GameConfig::isUseSDK) {
        CallAndroid(method, arguments);
    } else if (offlineAnswer) {
        // Requests without an offline answer, such as a score upload, simply do nothing when the
        // bridge is off.
        offlineAnswer();
    }
}

// Advertisements and prompts

void GameSDKManager::ShowBannerToTop(bool isTop) {
    if (ShowsAds()) CallAndroid("onAdControlEvent", {isTop ? kBannerAtTop : kBannerAtBottom});
}

void GameSDKManager::HideBanner() {
    // Unlike showing, hiding does not ask for isAdvOn, so a banner that is already up can still be
    // removed after advertisements have been turned off.
    if (GameConfig::isUseSDK) CallAndroid("onAdControlEvent", {kHideBanner});
}

void GameSDKManager::ShowInterstitial() {
    if (GameDataManager::isAdvOn) CallAndroid("onAdEvent", {kInterstitial});
}

void GameSDKManager::ShowNativeAds(int x, int y, int w, int h) {
    if (ShowsAds()) CallAndroid("onAdEvent", {kShowNativeAd, x, y, w, h});
}

void GameSDKManager::HideNativeAds() {
    if (ShowsAds()) CallAndroid("onAdEvent", {kHideNativeAd, 0, 0, 0, 0});
}

void GameSDKManager::ExitGame() {
    CallAndroid("onAdEvent", {kExitPrompt});
}

void GameSDKManager::GoogleLike() {
    if (GameConfig::isUseSDK) CallAndroid("onAdEvent", {kRatingPage});
}

void GameSDKManager::GoogleShare() {
    CallAndroid("googleShare");
}

// Videos and purchases

int GameSDKManager::CanShowVideo() {
    // With the bridge off a video is always on offer, so that the screens' video paths can be
    // walked through without the helper.
    if (!GameConfig::isUseSDK) return kShortVideo;
    // A full video is asked for first; a short one is offered only when there is no full one.
    if (Android::Query(kHelperClass, "canShowVideo")) return kFullVideo;
    return Android::Query(kHelperClass, "CanShowShortVideo") ? kShortVideo : kNoVideo;
}

void GameSDKManager::ShowVideo(SDKEventType purpose, Ref<Component> obj, int videoType) {
    // Leaves before pendingVideo is touched, so an earlier video that still waits keeps its claim
    // to the next answer.
    if (videoType == kNoVideo) return;
    // Replies already waiting belong to the earlier video. Read after pendingVideo is replaced,
    // they would be taken for answers to the new one.
    App::ReadAllReplies();
    // The offer number and the reward are fixed now, while the screen surely exists, because it
    // may be gone when the answer comes. hadAsker then tells a screen that has gone from a request
    // that had none. Without a screen the offer is 0.
    pendingVideo = {.isOpen = true,
                    .callbackClass = obj,
                    .hadAsker = static_cast<bool>(obj),
                    .purpose = purpose,
                    .offer = obj ? ReplyRoutes::VideoOffer(purpose, *obj) : 0,
                    .reward = ReplyRoutes::VideoReward(purpose, obj.Get())};
    // Comes after pendingVideo is filled, since the offline answer arrives during this call and
    // needs it.
    Request(purpose, SDKTestCaseManager::TestViewAdvSuccess, "onVideoAdsEvent", {videoType});
}

void GameSDKManager::RequestProducts(Ref<Component> obj, int eid, int /*product*/, int val) {
    App::ReadAllReplies();
    pendingProducts = {.isOpen = true, .callbackClass = obj, .hadAsker = static_cast<bool>(obj)};
    if (GameConfig::isUseSDK) {
        CallAndroid("onIAPEvent", {StoreRequest(eid, "", val)});
    } else {
        // The sample list takes the same way as a reply from the store, through the handler, so
        // pendingProducts has to be set by now.
        OnMessageProducts(SDKTestCaseManager::ProductList());
    }
}

bool GameSDKManager::DoBilling(std::string_view iapStr, Ref<Component> obj, int eid, int val) {
    // An answer that came in a busy frame and waits for its turn belongs to the request before this one.
    App::ReadAllReplies();
    // Checked after the replies are read, because one of them may be the answer that ends the
    // earlier purchase and lets this one start.
    if (IsPurchasePending()) {
        Log::Warning("a purchase of {} was asked for while another waits for the store", iapStr);
        return false;
    }
    // While the game cannot be saved, a kill would lose what was paid for, and the money with it.
    if (!Settings::TryWrite()) {
        Log::Warning("No purchase of {} while the game cannot be saved", iapStr);
        SaveAlertUi::Insist();
        return false;
    }
    // Filled only when both checks have passed, so a refused request leaves a waiting purchase as
    // it was. It must also be filled before the store is asked, as the answer itself does not name
    // the product.
    pendingPurchase = {.isOpen = true,
                       .callbackClass = obj,
                       .hadAsker = static_cast<bool>(obj),
                       .product = std::string(iapStr)};
    const std::string request = StoreRequest(eid, iapStr, val);
    Log::Info("{}", request);
    if (GameConfig::isUseSDK) {
        CallAndroid("onIAPEvent", {request});
    } else {
        // Offline the purchase is paid at once, and the product is delivered before this function
        // returns.
        OnMessageBilling("1");
    }
    // True means that the store was asked, not that the player has paid.
    return true;
}

// The game service

void GameSDKManager::ShowGoogleLB(int index) {
    Request(SDKEventType::showGGPLB, nullptr, "onPlayEvent", {kShowBoard, BoardName(index), 0});
}

void GameSDKManager::googleUploadLB(int data, int index) {
    // There is no offline answer to wait for: in a flow, RunStep goes on by itself after the
    // upload.
    Request(SDKEventType::sumbitScoreToGGP, nullptr, "onPlayEvent", {kSubmitScore, BoardName(index), data});
}

void GameSDKManager::GoogleLogout() {
    Request(SDKEventType::googleplusLogOut, nullptr, "onPlayEvent", {kSignOut, "", 0});
}

void GameSDKManager::GoogleLogin() {
    Request(SDKEventType::googleplusLogin, SDKTestCaseManager::TestGGPLoginSuccess, "onPlayEvent",
            {kSignIn, "", 0});
}

void GameSDKManager::UpdateGGPSelfLB() {
    Request(SDKEventType::updateGGPSelfLB, SDKTestCaseManager::TestUpdateGGPSelfLBSuccess, "onPlayEvent",
            {kUpdateOwnEntry, "", 0});
}

void GameSDKManager::LoadGGPSelfLB() {
    Request(SDKEventType::loadGGPSelfLB, SDKTestCaseManager::TestLoadGGPSelfLBSuccess, "onPlayEvent",
            {kLoadOwnEntry, "", 0});
}

void GameSDKManager::LoadGGPLB(int idx) {
    Request(SDKEventType::loadGGPCenterLB, SDKTestCaseManager::TestLoadGGPLBSuccess, "onPlayEvent",
            {kLoadPage, BoardName(idx), 0});
}

void GameSDKManager::MatchOneOppentGGPLB(int idx) {
    Request(SDKEventType::matchOneOppent, SDKTestCaseManager::TestLoadGGPOneSuccess, "onPlayEvent",
            {kFindOpponent, BoardName(idx), 0});
}

// The social network

void GameSDKManager::FacebookLogin() {
    Request(SDKEventType::faceBookLogin, SDKTestCaseManager::TestFBLoginSuccess, "facebookLogin");
}

void GameSDKManager::FBGetSelfInfo() {
    Request(SDKEventType::refreshMyFBInfo, SDKTestCaseManager::TestFBGetSelfInfoSuccess, "facebookSelfInfo");
}

void GameSDKManager::FBGetSelfScore() {
    Request(SDKEventType::refreshMyScore, SDKTestCaseManager::TestFBGetSelfScoreSuccess, "facebookGetScore");
}

// Calls the same helper method as FBGetSelfScore; on this side the two differ in the eventType
// that Request records and in their offline answer.
void GameSDKManager::FacebookGetRankScore() {
    Request(SDKEventType::achieveRankScore, SDKTestCaseManager::TestFBGetRankScoreSuccess,
            "facebookGetScore");
}

void GameSDKManager::FacebookGetRankUsrInfo() {
    // Set here because this step skips Request: it makes one call for each friend, and all of them
    // belong to the one step.
    eventType = SDKEventType::achieveRankUsrInfo;
    // A copy: the last offline answer runs the rest of the flow, whose screen may ask for a new list.
    const std::vector<FacebookUserInfo> friends = facebookRankList;
    // With no friends the loop below makes no call and no reply would come, so the handler is told
    // "none" directly to keep the flow from waiting for nothing.
    if (friends.empty()) OnMessageFacebookGetUserInfo("none");
    for (int i = 0; i < std::ssize(friends); ++i) {
        if (GameConfig::isUseSDK) {
            CallAndroid("facebookGetUserInfo", {friends[i].id});
        } else {
            SDKTestCaseManager::TestFBGetRankUsrInfoSuccess(i);
        }
    }
}

}  // namespace game
