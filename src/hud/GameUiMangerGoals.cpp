// What the training HUD's family shows of the score, the arrows and the goals.
#include "foundation/GameDataManager.h"
#include "foundation/ResourceManager.h"
#include "hud/GameUiManger.h"
#include "hud/RingsManager.h"
#include "screens/UIBaseManager.h"
#include "shooting/ArrowCountManager.h"
#include "shooting/GameControl.h"
#include "shooting/GameLevTargetManager.h"
#include "shooting/targets/ColorIndicators.h"

namespace game {
namespace {

// A training level must have at least this many goals, since the bar and its marks read all three.
constexpr int kTrainGoalCount = 3;
// Used both for the flags during play and for the rows of the panels, so a goal that is met looks
// the same in each.
constexpr std::string_view kTickSprite = "mission/renwu_2";

int GoalScore(int index) {
    return GameDataManager::GetGameLevData()->gameTargetList.at(index).passData;
}

/// How far along the progress bar a score lies. The last goal is the bar's end.
float ShareOfBar(int score) {
    // The cast comes before the division: 30 of 120 gives 0.25, where whole numbers would give 0.
    // The last goal must not be zero, and must be the highest for the others to lie on the bar.
    return static_cast<float>(score) / GoalScore(kTrainGoalCount - 1);
}

}  // namespace

// ---- Score and arrows

void GameUiManger::LoadGameBorder() {
    // Every mode but challenge gets the training layout. The mission HUD overrides this method
    // with its own.
    GameDataManager::gameMode == GameMode::challenge ? LoadChallengeGameData() : LoadTrainGameData();
}

void GameUiManger::LoadTrainGameData() {
    txtLev->text = fmt::format("STAGE {}", GameDataManager::curTrainLevel);
    txtTarget->text = ToText(GoalScore(0));
    txtTargetScore->text = fmt::format("/{}", GoalScore(kTrainGoalCount - 1));
    sldComplete->SetValue(0);
    for (int i = 0; i < kTrainGoalCount; ++i) {
        const Ref<Object> mark = ChildOf(palPass, fmt::format("imgPass{}", i + 1));
        // The mark moves from where it stands, so a second call would shift it again. On a bar 200
        // wide, goals of 30, 60 and 120 move their marks by 50, 100 and 200.
        mark->SetLocalX(mark->LocalPosition().x + ShareOfBar(GoalScore(i)) * palPass->object().Size().x);
    }
    ShowOwnHead(btmGameData);
}

void GameUiManger::RefreshScoreUi() {
    gameUiShow->Get<RingsManager>()->RefreshUi();
    // Only training has the bar: a challenge run hides it, and ShareOfBar needs the training
    // goals.
    if (GameDataManager::gameMode == GameMode::train)
        sldComplete->SetValue(ShareOfBar(RingsManager::totalScore));
}

Ref<ArrowCountManager> GameUiManger::Arrows() const {
    return gameUiShow->Get<ArrowCountManager>();
}

void GameUiManger::RefreshArrowCountUi() {
    Arrows()->RefreshArrowCount();
}

// This shows the gain but does not add it: arrowCount has to be changed elsewhere before the
// flight ends.
void GameUiManger::AddExtralArrowAndRefresh(int addCount) {
    constexpr float kFlightTime = 0.8f;
    UIBaseManager::CreateFlyToTargetObj("extralArrow", ChildOf(btmGameData, "imgArrow"),
                                        fmt::format("+{}", addCount), cvsGame, kFlightTime, true);
    // The counter is redrawn when the flying text lands, so both must use the same time.
    After(kFlightTime, [this] { Arrows()->RefreshArrowCount(); });
}

// Just the flying text. The score itself is not changed here.
void GameUiManger::AddExtralPoint(int addCount) {
    UIBaseManager::CreateFlyToTargetObjNoScale("extralScore", ChildOf(btmGameData, "palScore"),
                                               fmt::format("+{} point", addCount), cvsGame, 1.5f, true);
}

// ---- Special targets

void GameUiManger::ShowHitErrorGift() {
    giftChange->ShowHitErrorGift();
}

void GameUiManger::ShowHitErrorBottle() {
    bottleChange->ShowHitErrorGift();
}

void GameUiManger::ShowPrize(const PrizeInfo& prizeInfo) {
    const Ref<Object> popup = ResourceManager::CreateUiObj("btmPrizeAward", cvsGame);
    const Ref<Object> tile = ChildOf(popup, "prizeShow");
    SetSmallPrizeInfo(tile, prizeInfo);
    tile->SetLocalY(-tile->Size().y);  // Clear of the shot's points, which rise with it.
    Expire(UIBaseManager::TextBtmMoveUp(popup->Get<Image>(), 200, 0.5f), 2);
}

// ---- Goals

void GameUiManger::ShowPassTrainTarget(int index) {
    // The index counts from 0 here, unlike in RefreshMissionTargetFlag.
    const Ref<Object> mark = ChildOf(palPass, fmt::format("imgPass{}", index + 1));
    mark->Get<Image>()->overrideSprite = UiSprite("icons/star");
    Tween::Sequence()
        .Append(Tween::LocalRotate(mark, {0, 0, -45}, 0.15f).With(Ease::linear))
        .Append(Tween::LocalRotate(mark, Vec3(0), 0.15f).With(Ease::linear))
        .Append(Tween::Scale(mark, 2, 0.2f).With(Ease::linear))
        .Append(Tween::Scale(mark, 1, 0.2f).With(Ease::linear));
    // The star's turn and swell take 0.15 + 0.15 + 0.2 + 0.2 = 0.7 seconds, and the shine starts
    // as they end. Both delays run from now, so it is visible for 1.8 seconds.
    const Ref<Object> shine = ChildOf(mark, "tx_gkn_hqjbfaguang");
    Run(UIBaseManager::ShowObjDelay(0.7f, shine));
    Run(UIBaseManager::HideObjDelay(2.5f, shine));
}

void GameUiManger::RefreshMissionTargetFlag(int index) {
    const Ref<Object> icon = ChildOf(palMission, fmt::format("imgTarget{}", index));
    icon->Get<Image>()->overrideSprite = UiSprite(kTickSprite);
    const Ref<Object> sparks = ChildOf(icon, "tx_rw_n_wc");
    sparks->Show();
    // The tick stays, while the sparks are put away after two seconds.
    Run(UIBaseManager::HideObjDelay(2, sparks));
}

// Prints passCount as it stands, so raise it before the call.
void GameUiManger::RefreshTargetComplete() {
    SetText(btmGameData, "palTagetScore/txtTarget", passCount);
}

void GameUiManger::ShowPassMissionTarget(int index, int order) {
    // Brings the pause panel up to date, so that it shows the new goal when it is next opened.
    reflushPauseBoder();
    const Ref<Object> toast = passTargeShow = palPassTarget->Clone(cvsGame);
    const Vec2 size = toast->Size();
    toast->Show();
    // Goals met by the same shot are stacked by `order`: with a height of 60, order 0 stays in
    // place and order 1 is moved by 70.
    toast->SetLocalY(toast->LocalPosition().y + (size.y + 10) * order);
    SetText(toast, "txtTarget",
            GameLevTargetManager::GetTargetDescForMission(GameLevTargetManager::GetTargetConf(index)));

    const Tween visit = Tween::Sequence();
    visit.Append(Tween::LocalMoveX(toast, toast->LocalPosition().x + size.x, 0.3f).With(Ease::outBack));
    for (const Ref<Graphic>& graphic : toast->GetAll<Graphic>()) {
        // The fade starts one second into the sequence, after the slide of 0.3 seconds, and ends
        // at 2.5. Each graphic is faded by itself, so texts and icons vanish together with the
        // background.
        visit.Insert(1, graphic->FadeTo(0, 1.5f).With(Ease::linear));
    }
    // The clone is captured itself, not read from passTargeShow, which may hold a later toast by
    // then.
    visit.Then(this, [toast] { toast->Destroy(); });
}

void GameUiManger::ReflushPauseBoderForPassTarget() {
    const bool isWon = gameControl->getShootStatus() == ShootStatus::Sucess;
    // The status is read as won or lost only once the level is decided. Before that the title is
    // "PAUSE".
    txtResult->text = !IsDecided() ? "PAUSE" : isWon ? "PASSED" : "FAILED";
    TickGoals(palTargetInPause, IsDecided());
}

// A goal that is met may be lost again: an exact score can be overshot.
void GameUiManger::TickGoals(Widget panel, bool isFinished) {
    for (int i = 0; i < GameLevTargetManager::GetTargetCount(); ++i) {
        const Ref<Object> row = ChildOf(panel, fmt::format("imgBtmTarget{}", i + 1));
        // An empty sprite clears the override, which removes a tick left from an earlier call.
        ChildOf<Image>(row, "imgTargetPass")->overrideSprite =
            GameLevTargetManager::IsPassTarget(i, isFinished) ? UiSprite(kTickSprite) : Sprite();
    }
}

}  // namespace game
