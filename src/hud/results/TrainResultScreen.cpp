/*
 * Carries out the shared steps of a training result: it shows the group for the outcome, puts the
 * sliding parts on their markers, fills in the numbers, then slides and stamps the parts in.
 * InitElem has to come before the other steps, since it finds the parts they use and notes the end
 * positions that ShowScore moves to. The outcome, score, stars and awards are read from static
 * managers each time, so nothing is handed from step to step. The order and timing of the steps
 * are left to StartProc.
 */
#include "hud/results/TrainResultScreen.h"

#include "economy/equipment/EquipPush.h"
#include "foundation/GameDataManager.h"
#include "foundation/GameEventManager.h"
#include "foundation/MusicManager.h"
#include "foundation/SceneOperator.h"
#include "hud/RingsManager.h"
#include "screens/UIBaseManager.h"
#include "shooting/GameLevTargetManager.h"

namespace game {
namespace {

// The part starts at twice its size and shrinks to 1 in 0.3 seconds, so the large scale has to be
// set before the tween begins.
void StampIn(Ref<Object> part, Ease ease) {
    part->Show();
    part->SetLocalScale({2, 2, 1});
    Tween::Scale(part, 1, 0.3f).With(ease);
}

/// The metal of the cup, as its effect is named.
std::string_view MetalOf(int stars) {
    // Any count other than 3 or 2, 0 included, gives "tong".
    return stars == 3 ? "jin" : stars == 2 ? "yin" : "tong";
}

}  // namespace

COMPONENT(TrainResultScreen, Component) {
    FIELDS(SuccessElem, FailedElem, publicElem, palMask, tryEquipPush);
    HANDLERS(BackToMenu);
}

void TrainResultScreen::OnShown() {
    // A step back, by way of the shop, may come from a screen of another mode.
    GameDataManager::gameMode = GameMode::train;
    StartProc();
}

bool TrainResultScreen::IsPassed() {
    return GameLevTargetManager::result;
}

bool TrainResultScreen::HasNextLevel() {
    return GameDataManager::curTrainLevel < GameDataManager::totalTrainLevel;
}

Ref<Object> TrainResultScreen::Group() const {
    // Goes by which group is active, not by the outcome, so it is right only once InitElem has
    // switched the groups.
    return SuccessElem->IsActiveSelf() ? SuccessElem : FailedElem;
}

void TrainResultScreen::InitElem() {
    Run(MusicManager::PlaySoundWithEvent(0.1f,
                                         IsPassed() ? SoundEvent::finishAndWin : SoundEvent::finishAndLose));
    // The groups are switched before the lookups below, because Group() depends on it.
    SuccessElem->SetActive(IsPassed());
    FailedElem->SetActive(!IsPassed());

    imgTable = ChildOf(Group(), "imgTable");
    txtScoreDesc = ChildOf(Group(), "txtScoreDesc");
    imgResult = ChildOf(Group(), "imgResult");
    imgAwardFlag = ChildOf(SuccessElem, "imgAwardFlag");
    // Both buttons are looked up in their own groups whatever the outcome, so the loop below and
    // ShowButtons can treat them alike.
    btnNext = ChildOf<Button>(SuccessElem, "btnNext");
    btnRetry = ChildOf<Button>(FailedElem, "btnRetry");
    btnMenu = ChildOf<Button>(publicElem, "btnMenu");

    for (const Widget& part :
         std::initializer_list<Widget>{imgResult, imgAwardFlag, btnNext, btnRetry, btnMenu}) {
        part->Hide();
    }
    // On the last level, say 10 of 10, the button still appears but cannot be pressed.
    btnNext->interactable = HasNextLevel();
    posEndTable = SendToStart(imgTable);
    posEndScore = SendToStart(txtScoreDesc);
}

Vec3 TrainResultScreen::SendToStart(Widget part) {
    const Vec3 end = part->LocalPosition();
    // The marker is found by the part's own name, so renaming one of them in the layout means
    // renaming the other.
    part->SetLocalPosition(ChildOf(publicElem, part->name)->LocalPosition());
    return end;
}

void TrainResultScreen::RefreshFinishData() {
    SetText(txtScoreDesc, "txtScore", RingsManager::totalScore);
    SetText(imgTable, "imgAwardExp/txtExp", GameLevTargetManager::expAward);
    if (IsPassed()) {
        SetText(imgTable, "imgAwardGold/txtGold", GameLevTargetManager::award);
        // One star gives pve_fame_7d, three give pve_fame_9d.
        imgAwardFlag->Get<Image>()->overrideSprite =
            UiSprite(fmt::format("trainfinish/pve_fame_{}d", GameLevTargetManager::starCount + 6));
        return;
    }
    int number = 0;
    for (const GameTargetData& goal : GameDataManager::GetGameLevData()->gameTargetList) {
        // The number goes up before it is used, so the first goal fills imgPass1; the table needs
        // a row for each goal.
        SetText(imgTable, fmt::format("imgPass{}/txtScore", ++number), goal.passData);
    }
}

// ---- Steps

void TrainResultScreen::ShowScore(float duration) {
    // Only y is animated: x and z stay as the marker set them.
    Tween::LocalMoveY(txtScoreDesc, posEndScore.y, duration);
    Tween::LocalMoveY(imgTable, posEndTable.y, duration);
}

void TrainResultScreen::ShowResult(Ease ease) {
    StampIn(imgResult, ease);
    // The award flag belongs to the success group, so a failure ends with the stamped result.
    if (!IsPassed()) return;
    StampIn(imgAwardFlag, ease);
    SetShown(imgAwardFlag, fmt::format("tx_gkjs_jbshanguang_{}", MetalOf(GameLevTargetManager::starCount)),
             true);
    MusicManager::PlaySoundWithEvent(SoundEvent::winTrainCup);
}

// Each group holds one of the last two, and only one group is shown.
void TrainResultScreen::ShowButtons() {
    for (const Ref<Button>& button : {btnMenu, btnRetry, btnNext}) SetShown(button, true);
}

bool TrainResultScreen::CheckLevelUp() {
    return GameEventManager::CheckHasEvent(GameEventType::levup, object().Get<GameEventSubscriber>());
}

bool TrainResultScreen::CheckTryEquip() {
    return tryEquipPush->CheckPush();
}

void TrainResultScreen::PushGuide(std::string_view name) {
    UIBaseManager::PushNewBorder(name, object().Parent(), BorderShowMode::scaleUp);
}

// ---- Ways out

void TrainResultScreen::BackToMenu() {
    UIBaseManager::BackAndHideCvs(false);
}

void TrainResultScreen::PlayLevel() {
    UIBaseManager::RemoveCurUI();
    GameLevTargetManager::ResetTargetData();
    SceneOperator::GotoScene("loading");
}

}  // namespace game
