/*
 * Checks the bridge between the game and its Android side in both directions. Calls going out are
 * kept by a recording Android, and replies are posted by method name and take effect when frames
 * run. A request may start a flow of steps, of which GameSDKManager holds the current one. The
 * right reply moves it on, some steps give up after about a minute, and at the end the status is
 * idle again. The steps are read back from the log, and TearDown accepts no logged error, so
 * unreadable replies have to be absorbed quietly.
 */
#include <gmock/gmock.h>

#include "economy/equipment/EquipDataManager.h"
#include "economy/store/RechargeDataManager.h"
#include "engine/storage/Settings.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "platform/GameSDKManager.h"
#include "platform/SDKListenner.h"
#include "platform/UmengTrack.h"
#include "support/Harness.h"
#include "support/RecordingAndroid.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

// The score is text on purpose and must still be read as 9. There is no rank, which therefore
// stays 0.
constexpr const char* kEntry =
    R"({"user": {"id": "g1", "name": "Ann"}, "score": "9", "headUri": "http://a/b"})";
// These cover no text, JSON that breaks off, a web page, valid JSON of the wrong kind, and bytes
// that can't occur in UTF-8.
const Texts kRubbish = {"", "{", "<html>", "42", "[1]", "null", "\xff\xfe"};

std::string Data(const std::string& json) {
    return R"({"data": )" + json + "}";
}

class BridgeTest : public testing::Test {
protected:
    void SetUp() override {
        // The switch is turned on before the first frames run, so that the bridge created with the
        // fixture starts up with it.
        GameConfig::isUseSDK = true;
        test::RunFrames();
    }
    void TearDown() override { EXPECT_THAT(log.errors, IsEmpty()); }

    /// Delivers a reply the way Java's arrive.
    static void Reply(const std::string& method, const std::string& text) {
        // The reply is only queued here. It reaches the bridge when the next line runs the frames,
        // so tests may check its effect as soon as Reply returns.
        Android::PostReply(GameSDKManager::kObjectName, "OnMessage" + method, text);
        test::RunFrames();
    }

    /// The steps that ran since the last time.
    Texts TakeSteps() {
        Texts steps;
        // The exchange empties the log, so each call reports only what is new. Lines that aren't
        // steps are dropped too, but the errors are kept separately for TearDown.
        for (const std::string& line : std::exchange(log.lines, {})) {
            if (line.starts_with("step ")) steps.push_back(line.substr(line.find(':') + 1));
        }
        return steps;
    }

    void SearchUpToTheOpponentStep() {
        // Answers sign-in and the player's own entry, so that the opponent is what the flow waits
        // for next. The steps up to there are thrown away.
        bridge->BeginMatchOneOppentProc(screen, 1);
        Reply("GoogleLogin", "true");
        Reply("LoadSelfGGPLB", Data(kEntry));
        TakeSteps();
    }

    void LoadFriends(const std::string& scores) {
        // Setting the flag skips the sign-in. The steps are emptied before the reply, so a test
        // sees only what the list of scores sets off.
        bridge->isFacebookLogin = true;
        bridge->BeginGetFBRankProc(screen);
        TakeSteps();
        Reply("FacebookGetScore", scores);
    }

    static bool IsIdle() { return GameSDKManager::status == SDKStatus::idle; }

    // The order of these members matters. The log must listen and the recording Android be in
    // place before the bridge is created, and they are destroyed in reverse.
    test::LogCapture log;
    const std::shared_ptr<test::RecordingAndroid> android = test::RecordingAndroid::Install();
    const Ref<GameSDKManager> bridge = GameSDKManager::Create();
    /// Of no class that any answer is meant for, under a name that one is.
    const Ref<Component> screen = Object::Create("palRechargeGift")->Add<Component>();
};

TEST_F(BridgeTest, EachCallLeavesWithItsArgumentsWhenItsSwitchesAllow) {
    // The values are bits, so that one number can name both switches.
    enum Needs { nothing = 0, ads = 1, sdk = 2 };
    // Besides the switches the rows show how arguments are written: the -1 given to
    // RequestProducts becomes an empty text, and the quote in a product's name is escaped.
    const struct {
        std::function<void()> operation;
        int needs;
        std::string call;
    } cases[] = {
        {[&] { bridge->ShowBannerToTop(true); }, ads | sdk, "onAdControlEvent(2)"},
        {[&] { bridge->ShowBannerToTop(false); }, ads | sdk, "onAdControlEvent(1)"},
        {[&] { bridge->HideBanner(); }, sdk, "onAdControlEvent(3)"},
        {[&] { bridge->ShowInterstitial(); }, ads, "onAdEvent(0)"},
        {[&] { bridge->ShowNativeAds(1, 2, 3, 4); }, ads | sdk, "onAdEvent(6, 1, 2, 3, 4)"},
        {[&] { bridge->HideNativeAds(); }, ads | sdk, "onAdEvent(7, 0, 0, 0, 0)"},
        {[&] { bridge->ExitGame(); }, nothing, "onAdEvent(5)"},
        {[&] { bridge->GoogleLike(); }, sdk, "onAdEvent(11)"},
        {[&] { bridge->GoogleShare(); }, nothing, "googleShare()"},
        {[&] { bridge->ShowGoogleLB(0); }, sdk, "onPlayEvent(12, 'classic', 0)"},
        {[&] { bridge->BeginSumbitGGPScoreProc(250, -1); }, sdk, "onPlayEvent(13, 'timemode', 250)"},
        {[&] { bridge->GoogleLogout(); }, sdk, "onPlayEvent(11, '', 0)"},
        {[&] { bridge->ShowVideo(SDKEventType::viewAdvWhenGameOver, {}, 2); }, sdk, "onVideoAdsEvent(2)"},
        {[&] { bridge->RequestProducts(screen, 1, -1, 0); }, sdk, R"(onIAPEvent('["1","","0"]'))"},
        {[&] {
             // Answered at once, or the next would wait for it.
             if (bridge->DoBilling("a\"b", screen, 2, 0)) bridge->OnMessageBilling("0");
         },
         sdk, R"(onIAPEvent('["2","a\"b","0"]'))"},
        {[] { UmengTrack::Track(UmengTrack::Iap, 1, "id", "", 2, 0.5f); }, nothing,
         R"(onUmengEvent('["9","1","id","","2","0.5"]'))"},
        {[] { UmengTrack::SendBuyPropToUmeng(GamePropType::bullseye, 4); }, nothing,
         R"(onUmengEvent('["6","1","aimeye","","20","0"]'))"},
        {[] { UmengTrack::SendUsePropToUmeng(GamePropType::timestop); }, nothing,
         R"(onUmengEvent('["7","1","zoomin","","3","0"]'))"},
        {[] { UmengTrack::SendBonusPropToUmeng(GamePropType::nowind, 2); }, nothing,
         R"(onUmengEvent('["17","0","removewind","","2","1"]'))"},
    };
    // Runs through all four settings, from both switches off to both on.
    for (int switches = nothing; switches <= (ads | sdk); ++switches) {
        GameDataManager::isAdvOn = switches & ads;
        GameConfig::isUseSDK = switches & sdk;
        for (const auto& [operation, needs, call] : cases) {
            operation();
            // Any bit left over is a needed switch that is off. With needs 3 and switches 1 the
            // rest is 2, so no call may leave; with needs 2 and switches 2 the rest is 0.
            EXPECT_EQ(android->TakeCalls(), (needs & ~switches) ? Texts{} : Texts{call}) << call << switches;
            EXPECT_TRUE(IsIdle()) << call;
        }
    }
}

TEST_F(BridgeTest, TheVideoOnOfferIsTheBestOneAndAskingForNoneChangesNothing) {
    EXPECT_EQ(bridge->CanShowVideo(), 1);
    // Only the queries named here are answered with true. With the short video alone on offer the
    // answer changes from 1 to 2.
    android->trueQueries = {"CanShowShortVideo"};
    EXPECT_EQ(bridge->CanShowVideo(), 2);
    android->trueQueries = {};
    bridge->ShowVideo(SDKEventType::viewAdvForGold, screen, bridge->CanShowVideo());
    EXPECT_THAT(android->TakeCalls(), IsEmpty());
    EXPECT_FALSE(GameSDKManager::pendingVideo.isOpen);
    EXPECT_EQ(GameSDKManager::eventType, SDKEventType::endSdkProc);
    GameConfig::isUseSDK = false;
    // The list of true queries is still empty, so this 2 comes from the game and not from Android.
    EXPECT_EQ(bridge->CanShowVideo(), 2);
}

TEST_F(BridgeTest, AVideoIsCountedOnceWhenWatchedForALivingScreen) {
    const auto answer = [&](const char* text, int videoCount, const std::string& outcome) {
        // Removes the call that asked for the video, so that only the event for its outcome
        // remains.
        android->TakeCalls();
        Reply("VideoReward", text);
        EXPECT_EQ(Settings::GetInt("videoCount"), videoCount) << text << outcome;
        EXPECT_THAT(android->TakeCalls(), ElementsAre(R"(onUmengEvent('["8","0",")" + outcome + R"("]'))"));
    };
    bridge->ShowVideo(SDKEventType::viewAdvForTrain, screen, 1);
    // Only "1" stands for a watched video. The text "true", which counts for a sign-in, is booked
    // here as an exit.
    answer("true", 0, R"(ForTrain","exit","0","0)");
    answer("1", 0, R"(other","error","0","0)");  // The store repeats itself.
    // Relies on the order of the enum: the purposes of a video lie between these two values, and
    // one placed elsewhere wouldn't be tested.
    for (SDKEventType purpose = SDKEventType::Recharge; purpose < SDKEventType::googleplusLogin;
         purpose = static_cast<SDKEventType>(static_cast<int>(purpose) + 1)) {
        bridge->ShowVideo(purpose, screen, 1);
        // A flow's step between the ask and the answer neither takes the answer nor changes its label.
        bridge->BeginGGPLoginWithUsrInfoProc(screen);
        const int counted = Settings::GetInt("videoCount") + 1;
        android->TakeCalls();
        Reply("VideoReward", "1");
        EXPECT_EQ(Settings::GetInt("videoCount"), counted);
        EXPECT_THAT(android->TakeCalls(), ElementsAre(testing::HasSubstr(R"(","finish","0","0"]')")));
        // The first answer closed the request, so a second one finds none open: it isn't counted
        // and loses the label.
        answer("1", counted, R"(other","error","0","0)");
    }
    bridge->ShowVideo(SDKEventType::viewAdvForTrain, screen, 1);
    // The screen is gone once the frames have run. The request keeps its label, but a video
    // without a living screen to reward is an error and isn't counted.
    screen->object().Destroy();
    test::RunFrames();
    answer("1", Settings::GetInt("videoCount"), R"(ForTrain","error","0","0)");
}

TEST_F(BridgeTest, OnePurchaseWaitsAtATimeUntilTheStoreItselfAnswers) {
    const Ref<Component> other = Object::Create("CoinShopUiController")->Add<Component>();
    ASSERT_TRUE(bridge->DoBilling("gold_pack_1", screen, 2, 0));
    // The refusal has to come before anything is sent: the check below finds only the first
    // product's call.
    EXPECT_FALSE(bridge->DoBilling("gold_pack_2", other, 2, 0));
    EXPECT_THAT(android->TakeCalls(), ElementsAre(R"(onIAPEvent('["2","gold_pack_1","0"]'))"));

    // Nothing else answers it or takes its place: neither other answers, nor time, paused or not.
    bridge->ShowVideo(SDKEventType::viewAdvForGold, other, 1);
    bridge->RequestProducts(other, 1, -1, 0);
    for (const char* method : {"VideoReward", "Products", "DiamondBilling", "OfferReward"})
        Reply(method, "1");
    test::RunSeconds(600);
    // With the time scale at 0 the game stands still. A purchase must not run out by either kind
    // of time, because the store may answer much later.
    Clock::SetTimeScale(0);
    test::RunSeconds(600);
    Clock::SetTimeScale(1);
    EXPECT_TRUE(GameSDKManager::IsPurchasePending());
    EXPECT_EQ(GameSDKManager::pendingPurchase.product, "gold_pack_1");
    // A refusal frees the place just as a payment does.
    Reply("Billing", "0");
    EXPECT_FALSE(GameSDKManager::IsPurchasePending());

    // The diamond shop's own answer is taken for diamonds alone, and not for a pack paid in the same coin.
    RechargeDataManager::InitRechargeDataList(screen);
    for (const char* product : {"gold_pack_1", "gift_starter", "diamond_pack_1"}) {
        ASSERT_TRUE(bridge->DoBilling(product, screen, 2, 0));
        Reply("DiamondBilling", "1");
        // The std::string makes this a comparison of texts. Between two char pointers it would
        // compare addresses.
        EXPECT_EQ(GameSDKManager::IsPurchasePending(), product != std::string("diamond_pack_1")) << product;
        Reply("Billing", "0");
    }
    // The whole sum comes from the one diamond pack. The refusal that follows it finds nothing
    // pending and takes nothing away.
    EXPECT_EQ(GameDataManager::diamond, 100);
}

TEST_F(BridgeTest, SigningInAndLoadingAPageRunsStepByStep) {
    // Nobody is signed in yet, so this request starts no step, and the rank of -1 below means that
    // there is none.
    bridge->BeginLoadGGPLBProc(screen, 0);
    EXPECT_THAT(TakeSteps(), IsEmpty());
    EXPECT_EQ(bridge->GetSelfRank(), -1);

    bridge->BeginLoginLoadGGPLBProc(screen, screen);
    Reply("LoadGGPLB", Data("[{}]"));  // Out of turn.
    EXPECT_THAT(bridge->GGPLBList, IsEmpty());
    Reply("GoogleLogin", "true");
    Reply("LoadSelfGGPLB", Data(kEntry));
    EXPECT_FALSE(IsIdle());
    Reply("LoadGGPLB", Data(R"([{"user": {"id": "g2"}, "rank": 3}, {"user": {"id": "g1"}, "rank": 4}])"));

    EXPECT_THAT(TakeSteps(), ElementsAre("googleplusLogin", "loadGGPSelfLB", "callbackLogin",
                                         "loadGGPCenterLB", "callbackGGPLBSuc", "endSdkProc"));
    EXPECT_THAT(android->TakeCalls(), ElementsAre("onPlayEvent(10, '', 0)", "onPlayEvent(15, '', 0)",
                                                  "onPlayEvent(16, 'classic', 0)"));
    // The rank in this entry stays 0, since the reply held none. GetSelfRank gives 4 because it
    // looks the player up on the page by the id g1.
    EXPECT_THAT(bridge->selfGGPLB, testing::FieldsAre("g1", "Ann", 9, 0, "http://a/b"));
    EXPECT_EQ(bridge->GetSelfRank(), 4);
    EXPECT_TRUE(IsIdle());
}

TEST_F(BridgeTest, ARefusedSignInEndsItsFlowAndTellsNoScreen) {
    // Only the exact text "true" signs in. Capitals and the "1" of the videos are refused, and the
    // callbackLogin step doesn't run.
    for (const char* refusal : {"TRUE", "1", ""}) {
        bridge->BeginLoginLoadGGPLBProc(screen, screen);
        Reply("GoogleLogin", refusal);
        bridge->BeginLoginWithUsrInfoProc(screen);
        Reply("FacebookLogin", refusal);
        EXPECT_THAT(TakeSteps(), ElementsAre("googleplusLogin", "endSdkProc", "faceBookLogin", "endSdkProc"));
        EXPECT_FALSE(bridge->isGoogleLogin || bridge->isFacebookLogin);
    }
}

TEST_F(BridgeTest, APageThatIsAbsentUnreadableOrLateKeepsTheLastOneAndSucceeds) {
    // Flag, name and list are set by hand, as if a page had been loaded before. They must survive
    // all the unreadable replies.
    bridge->isGoogleLogin = true;
    bridge->selfGGPLB.name = "Ann";
    bridge->GGPLBList.resize(2);
    Texts texts = kRubbish;
    texts.push_back("none");
    for (const std::string& text : texts) {
        bridge->BeginLoadGGPLBProc(screen, 1);
        Reply("UpdateSelfGGPLB", text);
        Reply("LoadGGPLB", text);
        EXPECT_THAT(TakeSteps(),
                    ElementsAre("updateGGPSelfLB", "loadGGPCenterLB", "callbackGGPLBSuc", "endSdkProc"));
        EXPECT_THAT(android->TakeCalls(),
                    ElementsAre("onPlayEvent(14, '', 0)", "onPlayEvent(16, 'timemode', 0)"));
    }

    bridge->BeginLoadGGPLBProc(screen, 1);
    test::RunSeconds(61);  // This step is not a timed one.
    // This reply also moves the flow on from the update step, and only now does the page's own
    // time limit run. Giving up falls between 59 and 61 s from here and still counts as success.
    Reply("QueryContry", "NZ");
    test::RunSeconds(59);
    TakeSteps();
    test::RunSeconds(2);
    EXPECT_THAT(TakeSteps(), ElementsAre("callbackGGPLBSuc", "endSdkProc"));
    EXPECT_EQ(bridge->selfGGPLB.name, "Ann");
    EXPECT_EQ(bridge->GGPLBList.size(), 2u);
}

TEST_F(BridgeTest, AnOpponentIsFoundOnlyInAReplyThatHoldsOneAndComesInTime) {
    const std::string found = Data(std::string("[") + kEntry + "]");
    SearchUpToTheOpponentStep();
    EXPECT_EQ(android->TakeCalls().back(), "onPlayEvent(17, 'timemode', 0)");
    Reply("LoadGGPOnePlayer", found);
    EXPECT_THAT(TakeSteps(), ElementsAre("callBackMatchOppentSuc", "endSdkProc"));
    EXPECT_TRUE(bridge->isFindOpponent);

    Texts nobody = kRubbish;
    // These can be read but hold nobody: no list, an empty list, an entry that isn't in a list,
    // and a foreign key.
    nobody.insert(nobody.end(), {"{}", Data("[]"), Data(kEntry), R"({"other": 1})"});
    for (const std::string& text : nobody) {
        // Raised beforehand, so that the failed search can be seen to lower it.
        bridge->isFindOpponent = true;
        SearchUpToTheOpponentStep();
        Reply("LoadGGPOnePlayer", text);
        // A failed search ends silently, without even the closing step, yet the status must be
        // idle.
        EXPECT_THAT(TakeSteps(), IsEmpty()) << text;
        EXPECT_TRUE(IsIdle() && !bridge->isFindOpponent) << text;
        // The one entry is from the successful search at the top. A failure doesn't empty the
        // list.
        EXPECT_EQ(bridge->GGPLBList.size(), 1u) << text;
    }

    SearchUpToTheOpponentStep();
    bridge->EndProc();
    // After EndProc no search is waiting, so a reply that does hold an opponent is treated as none
    // found and lowers the flag.
    bridge->isFindOpponent = true;
    Reply("LoadGGPOnePlayer", found);
    EXPECT_FALSE(bridge->isFindOpponent);
}

TEST_F(BridgeTest, SocialSignInLoadsTheProfileAndItsOwnScore) {
    for (const std::string& text : kRubbish) {
        bridge->BeginLoginWithUsrInfoProc(screen);
        Reply("FacebookLogin", "true");
        Reply("FBGetSelfInfo", text);
        EXPECT_THAT(TakeSteps(), ElementsAre("faceBookLogin", "refreshMyFBInfo", "endSdkProc")) << text;
        // Signed out again, so that the next round starts with the sign-in step.
        bridge->isFacebookLogin = false;
    }
    android->TakeCalls();

    bridge->BeginLoginWithUsrInfoProc(screen);
    Reply("FacebookLogin", "true");
    Reply("FBGetSelfInfo", R"({"id": "7", "name": "Bo", "picture": {"data": {"url": "u"}}})");
    Reply("FacebookGetScore",
          Data(R"([{"user": {"id": "7"}, "score": 5}, {"user": {"id": "8"}, "score": 6}])"));
    // Asking again when already signed in adds nothing: the checks below find the steps and calls
    // of a single flow.
    bridge->BeginLoginWithUsrInfoProc(screen);
    EXPECT_THAT(TakeSteps(), ElementsAre("faceBookLogin", "refreshMyFBInfo", "refreshMyScore",
                                         "callbackLogin", "endSdkProc"));
    EXPECT_THAT(android->TakeCalls(),
                ElementsAre("facebookLogin()", "facebookSelfInfo()", "facebookGetScore()"));
    // The score of 5 is the one listed under the player's own id 7, not the 6 of the other person.
    EXPECT_THAT(bridge->selfInfo, testing::FieldsAre("7", "Bo", 5, "u"));
}

TEST_F(BridgeTest, FriendsPicturesAreCountedWhateverTheyHoldOrGivenUpOn) {
    const std::string twoFriends = Data(R"([{"user": {"id": "7"}}, {"user": {"id": "8"}}])");
    const std::string picture = R"({"id": "8", "picture": {"data": {"url": "u"}}})";
    const auto success = ElementsAre("achieveRankUsrInfo", "callbackFBRankSuc", "endSdkProc");

    LoadFriends(twoFriends);
    EXPECT_THAT(android->TakeCalls(),
                ElementsAre("facebookGetScore()", "facebookGetUserInfo('7')", "facebookGetUserInfo('8')"));
    // The second friend's picture comes first and must go to the entry with id 8, not to the first
    // in the list.
    Reply("FacebookGetUserInfo", picture);
    EXPECT_FALSE(IsIdle());
    // Unreadable, but still the second of two replies, so the count is full and the flow ends. The
    // first friend just has no picture.
    Reply("FacebookGetUserInfo", "<html>");
    EXPECT_THAT(TakeSteps(), success);
    EXPECT_EQ(bridge->facebookRankList.at(0).imageSource, "");
    EXPECT_EQ(bridge->facebookRankList.at(1).imageSource, "u");

    LoadFriends(twoFriends);
    // No picture arrives at all this time. After a minute the ranking is shown without them.
    test::RunSeconds(61);
    EXPECT_THAT(TakeSteps(), success);

    for (const std::string& text : kRubbish) {
        LoadFriends(text);
        EXPECT_THAT(TakeSteps(), ElementsAre("callbackFBRankFail", "endSdkProc")) << text;
        EXPECT_EQ(bridge->facebookRankList.size(), 2u);
    }

    // With no friends there is no reply to wait for, so success follows at once and doesn't count
    // as a failure.
    LoadFriends(Data("[]"));
    EXPECT_THAT(TakeSteps(), success);
}

TEST_F(BridgeTest, TheWatchdogFreesAFlowWhoseScreenIsGone) {
    // Without this component the test has nothing that looks after a flow left hanging.
    Object::Create("watchdog")->Add<SDKListenner>();
    bridge->BeginGGPLoginWithUsrInfoProc(screen);
    screen->object().Destroy();
    Reply("GoogleLogin", "true");
    Reply("LoadSelfGGPLB", Data(kEntry));
    // The sign-in was answered, but the screen to be told no longer exists, so the flow stays
    // where it is until the limit between 59 and 61 s frees it.
    test::RunSeconds(59);
    EXPECT_FALSE(IsIdle());
    test::RunSeconds(2);
    EXPECT_TRUE(IsIdle());
}

TEST_F(BridgeTest, AnswersForAScreenOfAnotherClassAndRubbishHarmNothing) {
    // Goes through every kind, including the closing one. The screen is a plain component, so an
    // answer meant for a particular screen must check the class before using it.
    for (int kind = 0; kind <= static_cast<int>(SDKEventType::endSdkProc); ++kind) {
        bridge->ShowVideo(static_cast<SDKEventType>(kind), screen, 1);
        for (const char* method : {"VideoReward", "Billing", "DiamondBilling", "Products", "OfferReward"}) {
            Reply(method, "1");
            for (const std::string& text : kRubbish) Reply(method, text);
        }
    }
    EXPECT_FALSE(RechargeDataManager::IsLoadProductsSuc());
    // No gold or diamonds may even be stored, although "1" was among the answers to every method.
    EXPECT_FALSE(Settings::Has("GameGold") || Settings::Has("GameDiamond"));
}

TEST_F(BridgeTest, OfflineEveryRequestIsAnsweredBeforeItReturns) {
    // From here on no frames are run. Each check directly after a request shows that the answer
    // came within the call.
    GameConfig::isUseSDK = false;
    bridge->BeginMatchOneOppentProc(screen, 0);
    EXPECT_TRUE(bridge->isGoogleLogin && bridge->isFindOpponent);
    EXPECT_EQ(bridge->selfGGPLB.rank, 20);
    EXPECT_EQ(bridge->GGPLBList.at(0).score, 77);

    bridge->BeginLoadGGPLBProc(screen, 0);
    EXPECT_EQ(bridge->selfGGPLB.rank, 5);
    EXPECT_EQ(bridge->GGPLBList.size(), 6u);
    // The rank comes from the loaded page, where the player is first, and not from the 5 in the
    // player's own entry.
    EXPECT_EQ(bridge->GetSelfRank(), 1);

    bridge->BeginLoginWithUsrInfoProc(screen);
    bridge->BeginGetFBRankProc(screen);
    EXPECT_EQ(bridge->selfInfo.score, 100);
    EXPECT_EQ(bridge->facebookRankList.size(), 7u);
    for (const FacebookUserInfo& person : bridge->facebookRankList) EXPECT_NE(person.imageSource, "");
    EXPECT_TRUE(IsIdle());

    bridge->ShowVideo(SDKEventType::viewAdvForGold, screen, bridge->CanShowVideo());
    // The video counts as watched within the call.
    EXPECT_EQ(Settings::GetInt("videoCount"), 1);

    RechargeDataManager::InitRechargeDataList(screen);
    const RechargeData& product = RechargeDataManager::GetRechargeDataList().at(0);
    EXPECT_EQ(product.price, "t$" + ToText(product.rmb));
    // Covers the whole test: not one of the requests above was passed on to Android.
    EXPECT_THAT(android->TakeCalls(), IsEmpty());
}

}  // namespace
}  // namespace game
