/*
 * Fills the classic search screen through the hooks that MatchingScreen calls: prize, level badges
 * and tips before the search, then the rival's badges once one is introduced. The rival's level is
 * made up from the player's own level and the difference in skill. RushMatchUi changes nothing but
 * the mode.
 */
#include "screens/arena/ClassicMatchUi.h"

#include <algorithm>

#include "foundation/GameDataManager.h"
#include "modes/DuelMode.h"
#include "modes/GameDentargBase.h"
#include "platform/GameSDKManager.h"

namespace game {
namespace {

void ShowBadges(Widget plate, bool isShown) {
    SetShown(plate, "imgLev", isShown);
    SetShown(plate, "imgCountry", isShown);
}

void ShowLevel(Widget plate, int level) {
    ShowBadges(plate, true);
    SetText(plate, "imgLev/txtLev", level);
}

}  // namespace

COMPONENT(ClassicMatchUi, MatchingScreen) {
    FIELDS(txtAward, tips);
}

void ClassicMatchUi::PrepareSearch() {
    SetAward();
    // The base has assigned both plates by now; which one is the player's depends on the shooting
    // order.
    ShowLevel(imgBtmPlayerSelf, GameDataManager::lev);
    ShowBadges(imgBtmPlayerMatch, false);
    GetAiMatch().isSameOppent = false;
    if (GameDataManager::classicPlayCount + GameDataManager::rushPlayCount <= 2) ShowTips();
}

void ClassicMatchUi::SetAward() {
    txtAward->text = std::to_string(2 * GetFee());
}

void ClassicMatchUi::ShowTips() {
    // Before isGameInit is set, the tips stay as they were.
    if (!GameDataManager::isGameInit) return;
    const int chosen = Random::Range(0, tips->ChildCount());
    for (const Ref<Object>& tip : tips->Children()) tip->SetActive(tip->SiblingIndex() == chosen);
}

bool ClassicMatchUi::IsAskingPlatform() const {
    return Random::Between(0, 2) != 0;
}

void ClassicMatchUi::CloseSearch() {
    if (GameDataManager::IsShowNative()) GameSDKManager::s_instance->HideBanner();
}

void ClassicMatchUi::IntroduceRival(const std::string& name) {
    ShowLevel(imgBtmPlayerMatch, CalOppentLev());
    GetAiMatch().GeneralCountry(name);
}

int ClassicMatchUi::CalOppentLev() const {
    // Needs the AI level of this match, so the base resets the AI data before it introduces the
    // rival.
    const int edge = GetAiMatch().GetAiLev() - GetAiMatch().CalPlayAvgLev(Mode().CurLevel());
    const int lead = edge > 0    ? Random::Between(1, 5)
                     : edge == 0 ? Random::Between(-2, 4)
                                 : Random::Between(-6, -1);
    // The lead can pass either end: a player of level 3 with a lead of -6 gives -3, shown as 1.
    return std::clamp(GameDataManager::lev + lead, 1, 999);
}

COMPONENT(RushMatchUi, ClassicMatchUi) {}

const DuelMode& RushMatchUi::Mode() const {
    return DuelMode::Rush();
}

}  // namespace game
