/*
 * Builds a card for each kind of achievement and pays out the level it shows. Reload fixes the
 * order of the kinds; from then on a card's index leads through that order to its kind and current
 * level. A receipt pays the awards and raises the stored level, then either refills the same card
 * with the next level or, after the last one, runs a completion routine. Richer awards may also
 * bring an offer of a video.
 */
#include "economy/rewards/AchieveUi.h"

#include "economy/rewards/AchievementDataManager.h"
#include "economy/rewards/Awards.h"
#include "economy/rewards/ViewAdvForDouble.h"
#include "foundation/DescManager.h"
#include "foundation/ResourceManager.h"
#include "screens/TopUiManager.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

// hitEyeCount has no case of its own and gets the default picture.
std::string_view IconOf(AchievementType type) {
    switch (type) {
        case AchievementType::winTotalGold: return "icons/gold-sack";
        case AchievementType::passTrainCount: return "icons/mode-train";
        case AchievementType::rushPlayCount: return "icons/mode-rush";
        case AchievementType::classicPlayCount: return "icons/mode-classic";
        case AchievementType::playerLev: return "icons/crown";
        case AchievementType::passChallengeCount: return "icons/mode-mission";
        case AchievementType::bestScoreInRush: return "icons/medal-gold";
        case AchievementType::winGameCount: return "icons/trophy";
        case AchievementType::steakWinCount: return "icons/flame";
        default: return "icons/bullseye";
    }
}

const AchievementData& LevelAt(int index) {
    return AchievementDataManager::GetCurLevData(AchievementDataManager::GetTypeInOrder(index));
}

// Range leaves out its upper bound: Chance(2, 5) draws 0 to 4 and succeeds on 0 and 1, which is 40
// percent.
bool Chance(int times, int outOf) {
    return Random::Range(0, outOf) < times;
}

}  // namespace

COMPONENT(AchieveUi, TaskTab) {
    FIELDS(achieveContent);
}

COMPONENT(AchieveItem, TaskItem) {}

void AchieveUi::Reload() {
    // Must come before the cards are loaded, since LevelAt reads this order. A receipt does not
    // sort again, so each card keeps its index.
    AchievementDataManager::ResetDailyShowOrder();
    LoadItems(AchievementDataManager::achieveTypeCount);
}

int AchieveUi::CountToReceive() const {
    return AchievementDataManager::GetCanReceiveCount();
}

void AchieveUi::LoadItem(int index) {
    ResourceManager::CreateUiObj("achieveItem", achieveContent)->Get<AchieveItem>()->index = index;
    // Finds the card as child `index` of the content, so the cards must be created in order from
    // an empty content.
    RefreshItem(index);
}

void AchieveUi::RefreshItem(int index) {
    // Serves new cards and those turning to their next level, so the flag is cleared each time.
    achieveContent->Child(index)->Get<AchieveItem>()->isReceiving = false;
    SetItemShow(LevelAt(index), CardFace(index));
}

void AchieveUi::SetItemShow(const AchievementData& data, Widget itemShow) {
    SetText(itemShow, "txtDesc", DescManager::ParseDescString(data.desc, data.passdata, data.conddata));
    SetSprite(itemShow, "imgKind", IconOf(data.achiev));
    Awards::Show(itemShow, data.awtype, data.award);
    const int progress = AchievementDataManager::GetAchievePercentData(data.achiev);
    ShowProgress(itemShow, progress, data.passdata);
    // Set after ShowProgress, so that for total gold the bare sum is what stays in the text.
    if (data.achiev == AchievementType::winTotalGold) SetText(itemShow, "percent/txtPercent", progress);
    ShowStatus(itemShow, AchievementDataManager::GetAchieveStatus(data.achiev));
}

void AchieveUi::ClickBtnReceive(int index) {
    // Refers to the table's row, so it still means the level being paid after ReceiveProc has
    // raised the stored count.
    const AchievementData& data = LevelAt(index);
    const Ref<Object> itemShow = CardFace(index);
    FadeToReceived(itemShow);
    Awards::Collect(itemShow, data.awtype, data.award, Awards::kTask, topUiManager);
    AchievementDataManager::ReceiveProc(data.achiev);
    RefreshBadges();

    // Asked after ReceiveProc: `received` now means that no level of this kind is left.
    const bool wasLast = AchievementDataManager::GetAchieveStatus(data.achiev) == AchieveStatus::received;
    Run(wasLast ? ShowCompleteDelay(0.3f, itemShow) : ShowRefreshNewItemDelay(0.3f, index));
    if (IsShowVedio(data))
        viewAdvForDouble->CheckHasAdv(data.awtype, data.award, SDKEventType::viewAdvForDoubleArchieve);
}

// Once the wait is over, the fly-out is given 0.1, the refill 0.3 and the fly-in 0.4, so the card
// changes its text between the two flights.
Routine AchieveUi::ShowRefreshNewItemDelay(float delay, int index) {
    co_await Seconds{delay};
    Run(UIBaseManager::FlyOutItemToRightDelay(0.1f, CardFace(index)));
    After(0.3f, [this, index] { RefreshItem(index); });
    Run(UIBaseManager::FlyInItemFromLeftDelay(0.4f, CardFace(index)));
}

// Each award rolls for itself and one hit is enough. Three diamonds have a chance of 1/2, two
// diamonds or 1000 gold 2/5; three diamonds together with 1000 gold come to 1 - 0.5 * 0.6, or 70
// percent.
bool AchieveUi::IsShowVedio(const AchievementData& data) {
    for (int i = 0; i < Awards::Count(data.awtype); ++i) {
        const int diamonds = data.awtype[i] == AwardType::diamond ? data.award[i] : 0;
        const int gold = data.awtype[i] == AwardType::gold ? data.award[i] : 0;
        if (diamonds >= 3 && Chance(1, 2)) return true;
        if ((diamonds == 2 || gold >= 1000) && Chance(2, 5)) return true;
    }
    return false;
}

}  // namespace game
