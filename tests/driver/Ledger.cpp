/*
 * Keeps the books on purchases and videos: how many the game asked for, which first answers
 * promised payment, and what the game reported as paid. `Tally` is fed the calls to the Android
 * side and raises the counts of what was asked and paid, while `NoteAnswer` must run before an
 * answer is delivered, as it reads what is still pending. `Check` compares the totals and can be
 * called at any time after the answers have had their effect.
 */
#include "driver/Ledger.h"

#include "driver/Driver.h"
#include "economy/rewards/Awards.h"
#include "economy/store/RechargeDataManager.h"
#include "foundation/GameDataManager.h"
#include "foundation/Stored.h"
#include "platform/GameSDKManager.h"
#include "platform/UmengTrack.h"

namespace test {

using namespace engine;
using namespace game;

Ledger::Ledger()
    // From the save: before the first frame, the game has not read it yet.
    : asked_{.purchases = GameSDKManager::IsPurchasePending(), .videos = GameSDKManager::pendingVideo.isOpen},
      videosCountedBefore_(Stored::Count("videoCount")) {}

void Ledger::NoteAnswer(std::string_view method, std::string_view text) {
    if (method == "OnMessageVideoReward") {
        // Only the first answer to a request counts. With one video asked for, the first answer
        // moves `answeredVideo_` from 0 to 1, and a doubled copy finds 1 == 1 and is passed over.
        if (!GameSDKManager::pendingVideo.isOpen || answeredVideo_ == asked_.videos) return;
        answeredVideo_ = asked_.videos;
        // The request is used up by now, so a "1" that follows a refusal or rubbish owes nothing.
        if (text != "1") return;
        for (const auto& [type, amount] : GameSDKManager::pendingVideo.reward) {
            if (type == AwardType::gold) owedByVideos_.gold += amount;
            if (type == AwardType::diamond) owedByVideos_.diamonds += amount;
        }
        return;
    }
    if (!GameSDKManager::IsPurchasePending() || answeredPurchase_ == asked_.purchases) return;
    const bool isDiamonds = RechargeDataManager::IsDiamondPack(GameSDKManager::pendingPurchase.product);
    // `OnMessageBilling` settles whatever purchase is pending, the diamond answer only that of a
    // diamond pack. Another method leaves the purchase unanswered.
    if (method != "OnMessageBilling" && !(method == "OnMessageDiamondBilling" && isDiamonds)) return;
    answeredPurchase_ = asked_.purchases;
    if (text == "1") ++owedPurchases_;
}

void Ledger::Tally(std::string_view method, const std::string& arguments) {
    if (method == "onIAPEvent" && arguments.find(R"(["2",)") != std::string::npos) ++asked_.purchases;
    if (method == "onVideoAdsEvent") ++asked_.videos;
    // On an empty text `substr(1)` would throw.
    if (method != "onUmengEvent" || arguments.size() < 2) return;
    // One text, in quotes: the event's array of six texts.
    const Json event =
        Json::Parse(std::string_view(arguments).substr(1, arguments.size() - 2)).value_or(Json());
    const auto text = [&event](int index) { return event[index].AsString(); };
    const auto id = [](UmengTrack::TRACK_ID track) { return ToText(static_cast<int>(track)); };
    const auto video = [](int source) { return ToText(source); };
    // `atoi` gives 0 for a text that does not begin with a number, so such an event adds nothing.
    const int amount = std::atoi(text(4).c_str());
    if (text(0) == id(UmengTrack::Iap)) ++paid_.purchases;
    if (text(0) == id(UmengTrack::WatchVedio) && text(3) == "finish") ++paid_.videos;
    // Bonuses from other sources share this event, so the source has to match as well.
    if (text(0) == id(UmengTrack::Bonus) && text(1) == video(Awards::kVideo.gold))
        paidByVideos_.gold += amount;
    if (text(0) == id(UmengTrack::BonusItem) && text(1) == video(Awards::kVideo.diamond) &&
        text(2) == "diamond")
        paidByVideos_.diamonds += amount;
}

void Ledger::Check() const {
    const int counted = GameDataManager::videoCount - videosCountedBefore_;
    if (paid_.purchases > asked_.purchases)
        throw DriverError(fmt::format("{} purchases paid, {} asked for", paid_.purchases, asked_.purchases));
    if (paid_.purchases < owedPurchases_)
        throw DriverError(
            fmt::format("{} purchases paid, {} answered \"1\"", paid_.purchases, owedPurchases_));
    // The analytics and the save's own counter are two witnesses, and neither may exceed the
    // requests: with 2 asked for, 1 reported and 3 counted, this throws.
    if (std::max(paid_.videos, counted) > asked_.videos)
        throw DriverError(
            fmt::format("{} videos paid and {} counted, {} asked for", paid_.videos, counted, asked_.videos));
    // A lower bound only: more than was owed is let through here.
    if (paidByVideos_.gold < owedByVideos_.gold || paidByVideos_.diamonds < owedByVideos_.diamonds)
        throw DriverError(fmt::format("videos answered \"1\" paid {} gold and {} diamonds of {} and {}",
                                      paidByVideos_.gold, paidByVideos_.diamonds, owedByVideos_.gold,
                                      owedByVideos_.diamonds));
}

}  // namespace test
