/*
 * Builds a card for each arena whenever the screen is shown, and leads from the centred card to
 * its rules, the coin shop or the matching screen. The slider holds the index of the centred card,
 * counted from 1 with 0 for none, and calls SetItemChange as cards move. Flips and match starts
 * act on that index, and the cards' own buttons merely forward to the screen. RushSelectUi swaps
 * the mode and adds a guide that blocks the back key.
 */
#include "screens/arena/ClassicSleceUI.h"

#include "economy/equipment/EquipPush.h"
#include "foundation/CDManager.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "foundation/ResourceManager.h"
#include "modes/ArenaData.h"
#include "modes/DuelMode.h"
#include "platform/GameSDKManager.h"
#include "screens/TopUiManager.h"
#include "screens/UIBaseManager.h"
#include "screens/arena/SliderControl.h"

namespace game {
namespace {

void ShowSide(Widget card, bool isRules) {
    SetShown(card, "palMap", !isRules);
    SetShown(card, "palRule", isRules);
}

}  // namespace

COMPONENT(ClassicSleceUI, Component) {
    FIELDS(imgContent, sliderControl, topUiManager, palMask, buyEquipPush);
    HANDLERS(ClickRankings);
}

COMPONENT(ClassicSoloItem, Component) {
    HANDLERS(ClickItemBtn, ClickRulesBtn, ClickBackBtn);
}

const DuelMode& ClassicSleceUI::Mode() const {
    return DuelMode::Classic();
}

void ClassicSleceUI::OnShown() {
    // A step back may lead here from another mode's screen.
    GameDataManager::gameMode = Mode().gameMode;
    UIBaseManager::UiInit(palMask);
    isRulling = isClickingShow = false;
    // Cards come first: the particle list passed on below and the delayed routines all work on the
    // newly built ones.
    LoadItems();
    UIBaseManager::SetParticles(particleList);
    UIBaseManager::ShowParticles(false);
    // The exchange returns the old flag, so the slider is set up on the first showing only. It
    // must know the arena count before ScroolToItemDelay runs, since it rejects items beyond that
    // count.
    if (!std::exchange(isInit, true)) sliderControl->InitData(Mode().ArenaCount());

    Run(ScroolToItemDelay());
    Run(DoScrollDelay());
    Run(CheckRefreshOnlilne());
    Run(CheckPushDelay());
}

Routine ClassicSleceUI::CheckPushDelay() {
    co_await Seconds{0.5f};
    buyEquipPush->CheckPush();
}

void ClassicSleceUI::OnUpdate() {
    if (!isBanBack && Input::BackPressed()) UIBaseManager::EspaseProc();
}

// ---- The cards

void ClassicSleceUI::LoadItems() {
    // The vectors are emptied along with the children, or they would keep references to destroyed
    // cards and shift the indices that Card relies on.
    DestroyChildren(imgContent);
    cards.clear();
    particleList.clear();
    for (int index = 1; index <= Mode().ArenaCount(); ++index) LoadItem(index);
}

void ClassicSleceUI::LoadItem(int index) {
    const ArenaData& arena = Mode().Arena(index);
    const Ref<Object> card = cards.emplace_back(ResourceManager::CreateUiObj("ClassicItem", imgContent));
    card->Get<ClassicSoloItem>()->SetSelectUi(this);

    const Ref<Object> front = ChildOf(card, "palMap");
    SetText(front, "txtFee", arena.fee);
    SetText(front, "txtAward", 2 * arena.fee);
    SetText(front, "txtDimond", arena.reward);
    ChildOf<Image>(front, "imgMapBG")->overrideSprite = UiSprite("classicselect/" + arena.mapPath);
    // Scenes count from 1, while the name table counts from 0.
    if (const Ref<Object> plate = front->Find("imgName"))
        SetText(plate, "txtName", std::string(GameConfig::senceName.at(arena.scene - 1)));

    SetText(card, "palRule/Text", std::string(Mode().rule));
    SetText(card, "palRule/txtFeeDesc", "no rental fee");
    ShowSide(card, false);

    const Ref<Object> glow = ResourceManager::CreateGameObjFullPath(
        fmt::format("{}multimode/tx_dzcj_guangxiao{}", ResourceManager::pathParticlePref, index), front);
    glow->SetLocalPosition(arena.partiOffset);
    particleList.push_back(glow);
}

Routine ClassicSleceUI::ScroolToItemDelay() {
    co_await NextFrame{};
    const int last = Mode().LastLevel();
    // A last level outside the arenas, such as 0, falls back to the first card. The forced scroll
    // skips the slider's sound and its check for an unchanged index.
    sliderControl->ScrollToItem(last >= 1 && last <= Mode().ArenaCount() ? last : 1, true);
}

Routine ClassicSleceUI::DoScrollDelay() {
    co_await Seconds{0.1f};
    sliderControl->SetScrollStart();
}

Routine ClassicSleceUI::CheckRefreshOnlilne() {
    co_await Seconds{0.1f};
    for (bool isForce = true;; isForce = false) {
        // The forced first pass fills in new cards even if the counts have not changed. The check
        // stands on the left so that it runs on that pass too. The loop has no exit of its own and
        // looks again every 5 seconds.
        if (CDManager::CheckRefreshOnlineCount() || isForce) {
            for (int i = 0; i < std::ssize(cards); ++i)
                SetText(cards[i], "txtPlayerCount", CDManager::GetOnlineCount(Mode().gameMode, i));
        }
        co_await Seconds{5};
    }
}

void ClassicSleceUI::SetItemChange(int index, float scale, bool isArrive) {
    // The slider's previous index is 0 until its first arrival, and no card belongs to that.
    if (index <= 0) return;
    const Ref<Object> card = Card(index);
    // The side size is 0.8 and the centred size 1; halfway, a scale of 0.5 gives 0.9.
    card->SetLocalScale(0.8f + 0.2f * scale);
    if (!isArrive) return;
    // On arrival this runs for the card that left as well as for the one that came, so a card
    // scrolled away with its rules open is flat and shows its front again.
    Tween::StopAll(card);
    ShowSide(card, false);
    card->SetLocalEuler(Vec3(0));
}

void ClassicSleceUI::Flip(bool toRules) {
    // Until ShowRule clears isClickingShow, further flips and match starts are ignored. Index 0
    // means that no card has been chosen yet.
    if (isClickingShow || sliderControl->index == 0) return;
    MusicManager::PlaySoundWithEvent(SoundEvent::borderFlyOut);
    isRulling = toRules;
    isClickingShow = true;
    // From the other side's resting angle, so that a card turned back in mid-turn still ends up flat.
    const Ref<Object> card = Card(sliderControl->index);
    Tween::StopAll(card);
    UIBaseManager::MakeobjRotate(card, {0, toRules ? 0 : 180, 0}, 0.5f, !toRules);
    // The sides are swapped shortly after the turn begins, not at once, and clicks count again
    // from then on.
    After(0.1f, [this] { ShowRule(); });
}

void ClassicSleceUI::ShowRule() {
    isClickingShow = false;
    ShowSide(Card(sliderControl->index), isRulling);
}

// ---- Ways on

void ClassicSleceUI::ClickItemBtn() {
    const int lev = sliderControl->index;
    if (isClickingShow || lev == 0) return;
    // With the rules open, the main button turns the card back instead of starting a match.
    if (isRulling) return ClickBackBtn();
    // The level is recorded before the gold and bow checks, so the choice stands even if one of
    // them stops the player. Gold equal to the fee is enough.
    Mode().ChooseLevel(lev);
    if (GameDataManager::gold < Mode().Arena(lev).fee) return topUiManager->ClickCoinShop();
    if (IsPlayerMeetTheLevRequest(lev)) MatchGame();
}

bool ClassicSleceUI::IsPlayerMeetTheLevRequest(int lev) {
    // Arenas below the first gated one never reach the equipment check, so they bring up no
    // warning either.
    return lev < ArenaData::kFirstGatedArena ||
           UIBaseManager::CheckMeetEquipLimit(Mode().Arena(lev).threshold, this);
}

void ClassicSleceUI::ShowPropLimited(int curPropValue, int requiredPropValue, int threshold) {
    UIBaseManager::ShowPropLimited(curPropValue, requiredPropValue, threshold, this);
}

void ClassicSleceUI::MatchGame() {
    // The order is drawn before the push, because the matching screen places its plates by it as
    // soon as it is shown.
    Mode().DrawPlayOrder();
    UIBaseManager::PushAndGotoCvs(Mode().matchingCanvas);
}

void ClassicSleceUI::ClickRankings() {
    GameSDKManager::s_instance->ShowGoogleLB(Mode().board);
}

// ---- Rush

COMPONENT(RushSelectUi, ClassicSleceUI) {
    HANDLERS(OverSkillGuid);
}

const DuelMode& RushSelectUi::Mode() const {
    return DuelMode::Rush();
}

void RushSelectUi::OnStart() {
    // FinishRushGuid is called on dismissal, not here, so a guide that was never dismissed is not
    // recorded as finished.
    if (!GameDataManager::isGuidRush) GuidRush();
}

void RushSelectUi::GuidRush() {
    SetText(Guide(), "btmPorm/palRaceTime/txtWords",
            fmt::format("You and your rival shoot at once, for {} seconds.", GameConfig::rushTotalTime));
    Guide()->Show();
    isBanBack = true;
    // OverSkillGuid ignores clicks while this lock is held, which keeps the guide from being
    // dismissed the moment it appears.
    isLookingRule.Take(2);
    const Ref<Object> hint = ChildOf(Guide(), "btmPorm/btnNext/imgClick");
    const float restY = hint->LocalPosition().y;
    // The hint moves 20 units down and back to its resting height, so each 1.5-second loop joins
    // the next without a jump.
    Tween::Sequence()
        .Append(Tween::LocalMoveY(hint, restY - 20, 0.75f))
        .Append(Tween::LocalMoveY(hint, restY, 0.75f))
        .Loops(Tween::kForever);
}

void RushSelectUi::OverSkillGuid() {
    if (isLookingRule.IsHeld()) return;
    GameDataManager::FinishRushGuid();
    Guide()->Hide();
    isBanBack = false;
}

}  // namespace game
