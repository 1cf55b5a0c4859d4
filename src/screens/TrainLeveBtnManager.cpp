/*
 * Fills the training map: it sets up the level buttons in timed batches, scrolls to the highest
 * open level, paints the chests and places the player's flag. OnEnableProc runs these steps in
 * order. When a level has just been unlocked, the flag glides from the passed level to the new one
 * while the passed level's chest, if it has one, is received and opened. The chest then sends its
 * awards flying to the top bar and leads to a check for a doubling advert.
 */
#include "screens/TrainLeveBtnManager.h"

#include <algorithm>

#include "economy/rewards/ChestDataManager.h"
#include "economy/rewards/ViewAdvForDouble.h"
#include "engine/ui/ScrollView.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "foundation/ResourceManager.h"
#include "platform/GameSDKManager.h"
#include "screens/TopUiManager.h"
#include "screens/TrainBtn.h"
#include "screens/TranlevUiManager.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

constexpr int kBatchSize = 10;
constexpr float kBatchPeriod = 0.05f;
/// How many levels to either side of the middle the tallest screen shows.
constexpr int kLevelsInView = 7;
/// A chest's name is this and the number of its level.
constexpr std::string_view kChestPrefix = "chest";

/// A save may name a level that the table no longer has.
int NearestLevel(int lev) {
    // Clamping needs a table of at least one level. With 100 levels, 101 becomes 100 and 0 becomes
    // 1.
    return std::clamp(lev, 1, GameDataManager::totalTrainLevel);
}

/// Not above 0 when the level has no chest, or does not exist.
int ChestOfLevel(int lev) {
    // A level that clamping would change is outside the table, so it gives -1 without a lookup.
    return lev == NearestLevel(lev) ? GameDataManager::GetTrainLevData(lev)->chestid : -1;
}

void ShowChest(Ref<Object> chest, bool isReceived) {
    chest->Get<Image>()->sprite = UiSprite(isReceived ? "trainmap/map_baox_2" : "trainmap/map_baox_1");
}

}  // namespace

COMPONENT(TrainLeveBtnManager, Component) {
    FIELDS(topUiManager, viewAdvForDouble, tranlevUiManager, offsetScrll, mapBG, btnLevs, flagOffset);
    HANDLERS(LoadButtonsItems);
}

void TrainLeveBtnManager::OnEnableProc() {
    InitUi();
    InitChests();
    ShowLevUnlock();
}

// ---- Level buttons

void TrainLeveBtnManager::InitUi() {
    // The first batch loads at once and the rest follow on a timer. The levels around the player
    // are then loaded out of turn: for level 50, that is 43 to 57.
    LoadButtonInfosBitch();
    const int lev = NearestLevel(GameDataManager::GetUnlockTrainLev());
    GotoLevPos(lev);
    // Far up the trail, the buttons in view would look locked until their batch came.
    for (int shown = NearestLevel(lev - kLevelsInView); shown <= NearestLevel(lev + kLevelsInView); ++shown)
        LoadButtonInfo(shown - 1);
}

void TrainLeveBtnManager::LoadButtonInfosBitch() {
    // Drops a batch still pending from an earlier call; otherwise two chains would advance the
    // same loadBitchStart.
    CancelCalls("LoadButtonsItems");
    loadBitchStart = 0;
    LoadButtonsItems();
}

void TrainLeveBtnManager::LoadButtonsItems() {
    // The last batch takes what is left: 34 levels load as 10, 10, 10 and 4.
    const int loadBitchCount = std::min(kBatchSize, GameDataManager::totalTrainLevel - loadBitchStart);
    for (int i = 0; i < loadBitchCount; ++i) LoadButtonInfo(loadBitchStart + i);
    loadBitchStart += loadBitchCount;
    if (loadBitchStart < GameDataManager::totalTrainLevel) CallLater("LoadButtonsItems", kBatchPeriod);
}

void TrainLeveBtnManager::LoadButtonInfo(int index) {
    // The map may hold fewer buttons than the table has levels; the surplus levels are skipped.
    if (index >= btnLevs->ChildCount()) return;
    const Ref<TrainBtn> button = btnLevs->Child(index)->Get<TrainBtn>();
    const int level = index + 1;
    const int highest = GameDataManager::GetUnlockTrainLev();
    button->SetTrainLevel(level, tranlevUiManager);
    button->SetUnlock(level <= highest);
    if (level > highest) return;
    if (level == highest) button->ShowLevUnlockAndNoPass();
    // Comes last, so a highest level that already has stars shows the open face instead of the
    // current one, though its highlight stays.
    if (const int stars = GameDataManager::GetTrainStar(level); stars > 0) button->ShowStars(stars);
}

Ref<Object> TrainLeveBtnManager::ButtonOf(int lev) const {
    // Limited by both the table and the buttons present: level 30 on a map of 25 buttons gives the
    // last one, at index 24.
    return btnLevs->Child(std::min(NearestLevel(lev), btnLevs->ChildCount()) - 1);
}

void TrainLeveBtnManager::GotoLevPos(int lev) {
    offsetScrll->GetAbove<ScrollView>()->CenterOn(*ButtonOf(lev));
}

// ---- The flag

void TrainLeveBtnManager::ShowLevUnlock() {
    const int highest = GameDataManager::GetUnlockTrainLev();
    // With only level 1 open, this is level 1 as well, never 0.
    const int passed = NearestLevel(highest - 1);
    const bool isNew = GameDataManager::isNewTraining;

    Tween::StopAll(flagOffset);
    flagOffset->Show();
    if (GameSDKManager::s_instance->isGoogleLogin)
        UIBaseManager::RefreshHeadImage(ChildOf<Image>(flagOffset, "flagNopass/imgHead"),
                                        TextrueIndex::selfHead);
    // A newly opened level starts the flag on the level just passed, so that it can be seen moving
    // on.
    flagOffset->SetParent(ButtonOf(isNew ? passed : highest), Keep::local);
    flagOffset->SetLocalPosition(Vec3(0));

    if (isNew) {
        Run(FlagOffsetMoveToDelay(0, ButtonOf(highest)));
        Run(CheckChestEvent(0.2f, passed));
    }
    Run(ShowYourAreHere(isNew ? kUnlockTime : 0.2f));
}

Routine TrainLeveBtnManager::FlagOffsetMoveToDelay(float delay, Ref<Object> father) {
    co_await Seconds{delay};
    // Keeping the world position stops the flag from jumping when its parent changes; the move to
    // local zero then carries it over.
    flagOffset->SetParent(father, Keep::world);
    UIBaseManager::LocalMoveTo(flagOffset, Vec3(0), 1, Ease::linear);
}

Routine TrainLeveBtnManager::ShowYourAreHere(float delay) {
    co_await Seconds{delay};
    // Read after the delay, so the delay must outlast the flag's glide, or it would bob about a
    // point halfway along.
    const float restY = flagOffset->LocalPosition().y;
    flagOffset->Show();
    Tween::Sequence()
        .Append(Tween::LocalMoveY(flagOffset, restY + 10, 0.5f).With(Ease::outQuad))
        .Append(Tween::LocalMoveY(flagOffset, restY, 0.5f).With(Ease::inQuad))
        .Loops(10000);
}

// ---- Chests

void TrainLeveBtnManager::InitChests() {
    for (const Ref<Object>& chest : mapBG->Find("chests")->Children()) {
        // "chest12" leaves "12". The length is capped because substr throws when it starts beyond
        // the end, and text that is no number becomes level 0, which has no chest.
        const std::string number = chest->name.substr(std::min(kChestPrefix.size(), chest->name.size()));
        const int chestid = ChestOfLevel(ParseInt(number).value_or(0));
        if (chestid == -1) return;
        ShowChest(chest, ChestDataManager::GetChestReceiveBitMap(chestid - 1));
    }
}

Routine TrainLeveBtnManager::CheckChestEvent(float delay, int lev) {
    co_await Seconds{delay};
    const int chestid = ChestOfLevel(lev);
    const Ref<Object> chest = mapBG->Find(fmt::format("chests/{}{}", kChestPrefix, lev));
    if (chestid > 0 && chest) {
        ChestDataManager::ReceiveChest(chestid);
        PlayGetChest(chest, chestid);
        Run(ChekHasAdvForDouble(0.3f, chestid));
    }
    // Reached with or without a chest, since the flag's walk to the new level depends on this
    // state too.
    GameDataManager::SetNewTrainingFlag(false);
}

void TrainLeveBtnManager::PlayGetChest(Ref<Object> chest, int chestid) {
    Tween::Sequence()
        .Append(Tween::Scale(chest, 1.2f, 0.5f).With(Ease::inQuad))
        .Append(Tween::Scale(chest, 1, 0.25f).With(Ease::outQuad));
    // Opens at 0.4 seconds, just before the 0.5-second swell reaches its peak.
    Run(ChestOpenEvent(0.4f, chest, chestid));
}

Routine TrainLeveBtnManager::ChestOpenEvent(float delay, Ref<Object> chest, int chestid) {
    co_await Seconds{delay};
    MusicManager::PlaySoundWithEvent(SoundEvent::reward);
    ShowChest(chest, true);
    SetShown(chest, "tx_gkn_hqjbfaguang", true);
    ShowAward(chestid, chest);
}

void TrainLeveBtnManager::ShowAward(int chestid, Ref<Object> chest) {
    const ChestData& contents = ChestDataManager::GetChest(chestid);
    // Types and amounts are paired by index, and the shorter list sets the count, so an unmatched
    // entry is ignored.
    for (size_t i = 0; i < std::min(contents.awtype.size(), contents.award.size()); ++i) {
        const AwardType type = contents.awtype[i];
        Run(UIBaseManager::RefreshCurrcencyDelay(topUiManager, 0.8f, type));
        const Ref<Object> target = topUiManager->GetConsumablesImage(type);
        // The refresh above is still started for an award without an icon; only the flying image
        // and its count are left out.
        if (!target) continue;

        const Ref<Object> flyer = ResourceManager::CreateUiObj("imgAwarding", target->Parent());
        flyer->Get<Image>()->sprite = Sprite::Load(UIBaseManager::GetAwardPath(type));
        flyer->SetSize({60, 60});
        flyer->SetPosition(chest->Position());
        const auto turn = static_cast<float>(i);
        // The awards set off one after another: the third, with i at 2, flies after 0.6 seconds
        // and its count follows at 1.8.
        Run(AwardDelay(turn * 0.3f, flyer, target));
        Run(UIBaseManager::ShowAwardCountDelay(turn * 0.9f, chest, type, contents.award[i], {120, 0, 0}));
    }
}

Routine TrainLeveBtnManager::AwardDelay(float delay, Ref<Object> srcObj, Ref<Object> targetObj) {
    co_await Seconds{delay};
    UIBaseManager::FlyToTargetObj(srcObj, targetObj);
}

Routine TrainLeveBtnManager::ChekHasAdvForDouble(float delay, int chestid) {
    co_await Seconds{delay};
    const ChestData& contents = ChestDataManager::GetChest(chestid);
    viewAdvForDouble->CheckHasAdv(contents.awtype, contents.award, SDKEventType::viewAdvForDoubleChest);
}

}  // namespace game
