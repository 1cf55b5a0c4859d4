#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/Android.h"
#include "foundation/Game.h"
#include "foundation/GameTypes.h"
#include "platform/OnlinePlayers.h"
#include "platform/ProcFlow.h"

namespace game {

/// Currency that a video pays.
struct VideoAward {
    AwardType type{};
    int amount = 0;
};

/// A video, a purchase or a product list that waits for its answer, and the screen that asked.
struct PendingRequest {
    bool isOpen = false;
    Ref<Component> callbackClass;  ///< May be empty, as for the game-over video, or die meanwhile.
    bool hadAsker = false;         ///< It was asked for by a screen, which may since have gone.
    SDKEventType purpose = SDKEventType::endSdkProc;
    std::string product;  ///< A purchase's store id: what its "1" delivers.
    /// A video's offer, as its screen numbered it when asking. A screen that makes one offer after another
    /// hears only the answers meant for the one it makes now.
    int offer = 0;
    /// The currency that a video pays, which arrives even when its screen has gone. Rewards that belong to
    /// a moment, such as arrows for a match, go with their screen.
    std::vector<VideoAward> reward;
};

/// The bridge: the game's only door to advertisements, purchases, sign-in and leaderboards. Requests leave as
/// calls to the Java helper, and answers come back to the `OnMessage...` handlers. With
/// `GameConfig::isUseSDK` off nothing leaves, and each request is answered before it returns.
///
/// A board index of 0 means the classic leaderboard, any other the rush one.
class GameSDKManager : public Component {
public:
    /// The name of the persistent object that carries the bridge; Java addresses its replies to it.
    static constexpr const char* kObjectName = "GameStaticController";
    static constexpr const char* kHelperClass = "com.brenwick.archery.marlinvex.GameJavaHelper";

    static inline Ref<GameSDKManager> s_instance;

    // One video and one purchase: a new video replaces only a video, and the first answer of its kind ends
    // each. Stores and advertisers repeat themselves, and an answer names nothing, so nothing else is safe
    // to pay. A purchase is ended by nothing but the store's answer, however late. Product lists pay
    // nothing: every one goes to the screen that asked last.
    static inline PendingRequest pendingVideo, pendingPurchase, pendingProducts;
    /// A product list has come since the shops were last filled.
    static inline bool areProductsNew = false;

    // The running flow's step, and the purpose of the last video asked for.
    static inline SDKStatus status = SDKStatus::idle;
    static inline SDKEventType eventType = SDKEventType::endSdkProc;

    // What the services have told us
    std::vector<FacebookUserInfo> facebookRankList;
    FacebookUserInfo selfInfo;
    std::vector<GooglePlayScoreInfo> GGPLBList;  ///< The last leaderboard page, or the matched opponent.
    GooglePlayScoreInfo selfGGPLB;
    bool isFacebookLogin = false;
    bool isGoogleLogin = false;
    bool isFindOpponent = false;

    // Kept here for the screens, which fill and clear them
    Sprite headTexture;
    bool isLoadTexture = false;
    Sprite OpponentTexture;

    /// Makes the bridge and its persistent object, unless they exist already.
    static Ref<GameSDKManager> Create();

    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;

    const std::vector<FacebookUserInfo>& GetFacebookRankList() const { return facebookRankList; }
    const std::vector<GooglePlayScoreInfo>& GetGGPLBList() const { return GGPLBList; }
    bool GetFacebookLoginStatus() const { return isFacebookLogin; }
    /// The player's rank on the loaded page; -1 if not on it.
    int GetSelfRank() const;

    // Calls that expect no answer
    void ShowBannerToTop(bool isTop);
    void HideBanner();
    void ShowInterstitial();
    void ShowNativeAds(int x, int y, int w, int h);
    void HideNativeAds();
    /// Asks for the exit prompt.
    void ExitGame();
    /// Opens the store's rating page.
    void GoogleLike();
    void GoogleShare();
    void ShowGoogleLB(int index);
    void googleUploadLB(int data, int index);
    /// Leaves `isGoogleLogin` for the caller to clear.
    void GoogleLogout();

    // Videos and purchases. ReplyRoutes.cpp says which method of `obj` hears the answer.
    /// The kind of video on offer, to be passed to `ShowVideo`: 1 full, 2 short, 0 none.
    int CanShowVideo();
    bool HasVideo() { return CanShowVideo() != 0; }
    void ShowVideo(SDKEventType purpose, Ref<Component> obj, int videoType);
    /// `ShowVideo` with whatever kind is on offer now.
    void AskForVideo(SDKEventType purpose, Ref<Component> obj) { ShowVideo(purpose, obj, CanShowVideo()); }
    void RequestProducts(Ref<Component> obj, int eid, int product, int val);
    /// False, asking nothing, while another purchase waits for its answer or the game cannot be saved. Its
    /// "1" delivers the product `iapStr` once, whatever screen is open by then; `obj`, if still shown, only
    /// shows it.
    bool DoBilling(std::string_view iapStr, Ref<Component> obj, int eid, int val);
    /// A purchase waits for the store's answer, however long it takes: the store has the player's money,
    /// or is about to. No purchase starts meanwhile, since the answer would not say which it is for. A
    /// restart forgets it.
    static bool IsPurchasePending() { return pendingPurchase.isOpen; }
    /// The analytics label of the pending video.
    static std::string_view GetViewVideoType();

    // Flows: several calls in a row, each waiting for its reply. A new one replaces the one that is running.
    /// Social sign-in, profile and score; nothing when signed in already.
    void BeginLoginWithUsrInfoProc(Ref<Component> callbackClss);
    /// Friends' scores and pictures; nothing unless signed in to the social network.
    void BeginGetFBRankProc(Ref<Component> callbackClssRank);
    /// Game-service sign-in and the player's own entry.
    void BeginGGPLoginWithUsrInfoProc(Ref<Component> callbackClss);
    /// The same, unless signed in already with the player's picture loaded.
    void BeginGGPLoginUnlessDone(Ref<Component> callbackClss);
    void BeginSumbitGGPScoreProc(int score, int index);
    /// A leaderboard page; nothing unless signed in to the game service.
    void BeginLoadGGPLBProc(Ref<Component> callbackClssRank, int idx);
    /// Game-service sign-in, then the classic leaderboard's page.
    void BeginLoginLoadGGPLBProc(Ref<Component> callbackClssLogin, Ref<Component> callbackClssRank);
    /// Game-service sign-in, then one opponent from a leaderboard.
    void BeginMatchOneOppentProc(Ref<Component> callbackClssRank, int idx);
    /// Ends or abandons the running flow.
    void EndProc();
    static std::string_view GetStepName(SDKEventType type);

    // Replies. Their texts come from outside the game and may be anything.
    void OnMessageGoogleLogin(std::string_view text);
    void OnMessageQueryContry(std::string_view text);
    void OnMessageLoadSelfGGPLB(std::string_view text);
    void OnMessageUpdateSelfGGPLB(std::string_view text);
    void OnMessageLoadGGPLB(std::string_view text);
    void OnMessageLoadGGPOnePlayer(std::string_view text);
    void OnMessageFacebookLogin(std::string_view text);
    void OnMessageFBGetSelfInfo(std::string_view text);
    void OnMessageFacebookGetScore(std::string_view text);
    void OnMessageFacebookGetUserInfo(std::string_view text);
    void OnMessageVideoReward(std::string_view text);
    void OnMessageProducts(std::string_view text);
    void OnMessageBilling(std::string_view text);
    void OnMessageDiamondBilling(std::string_view text);
    void OnMessageOfferReward(std::string_view text);

private:
    /// Logs the call and, on Android, makes it.
    static void CallAndroid(std::string_view method, const Android::Arguments& arguments = {});
    /// Makes `kind` the pending request and calls the helper or, with the bridge off, any `offlineAnswer`.
    static void Request(SDKEventType kind, void (*offlineAnswer)(), std::string_view method,
                        const Android::Arguments& arguments = {});

    // The steps that wait for a reply
    void GoogleLogin();
    void LoadGGPSelfLB();
    void UpdateGGPSelfLB();
    void LoadGGPLB(int idx);
    void MatchOneOppentGGPLB(int idx);
    void FacebookLogin();
    void FBGetSelfInfo();
    void FBGetSelfScore();
    void FacebookGetRankScore();
    void FacebookGetRankUsrInfo();

    // Running a flow
    void BeginProc(std::initializer_list<ProcFlow> steps, int index = 0, int score = 0);
    void ResetSdkProc();
    void SetProcData(std::string id, int score, int idx);
    void AddChildPro(const ProcFlow& step);
    void DoNextSdkProc(bool lastProcRet);
    void RunStep(SDKEventType type);
    void ExecCallback();
    void TimeOut(SDKEventType slowStep);
    /// Delivers what the waiting purchase bought, if the store says it is paid, and lets its shop show it.
    static void EndPurchase(bool isPaid);
    /// A watched video whose offer has passed, with its screen or on a screen that has moved on to another
    /// offer, pays its currency, and drops a reward of a moment that has passed.
    static void PayWithoutOffer(const PendingRequest& video, std::string_view after);
    /// Lets the screen that asked for the products fill its shops, if a list has come.
    static void ShowProducts();
    static bool IsWaitingFor(SDKEventType step) { return status == SDKStatus::waiting && eventType == step; }

    static inline std::vector<ProcFlow> sdkProcess;
    SDKProcessData processData;
    int proStep = 0;         ///< The running step's number; 0 before the first.
    float procLastTime = 0;  ///< Seconds that this flow has waited on its slow steps.
};

}  // namespace game
