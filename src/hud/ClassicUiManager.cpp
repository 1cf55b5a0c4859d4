#include "hud/ClassicUiManager.h"

#include "engine/render/Camera.h"
#include "foundation/GameConfig.h"
#include "hud/MatchPlayers.h"
#include "modes/classic/ClassicDataManager.h"
#include "modes/classic/ClassicDentargMatch.h"
#include "screens/UIBaseManager.h"
#include "shooting/GameControl.h"
#include "shooting/GameSenceInitor.h"
#include "shooting/ShooterManager.h"

namespace game {
namespace {

using Match = ClassicDataManager;

constexpr float kHintTime = 2;
constexpr float kHintSwell = 1.2f;

}  // namespace

COMPONENT(ClassicUiManager, VersusUiManager) {
    FIELDS(palRoundResult, sldAimTime, imgOverTime, imgNotYourTurn, imgTargetOwner);
}

const ArenaData& ClassicUiManager::Arena() const {
    return *Match::GetCurClassicData();
}

const GameDentargBase& ClassicUiManager::Rival() const {
    return ClassicDentargMatch::GetInstance();
}

void ClassicUiManager::StartProc() {
    VersusUiManager::StartProc();
    SetRound();
}

void ClassicUiManager::LoadGameBorder() {
    VersusUiManager::LoadGameBorder();
    ResetDistanceShow(Match::GetCurRoundClassicData()->distBridle);
}

void ClassicUiManager::BackUiLayer() {
    if (gameControl->HasEnded()) return;  // The result stands, though the menus may still be loading.
    UIBaseManager::PushUiName("cvsClassicSelect");
    Forfeit();
}

void ClassicUiManager::OverGame() {
    UIBaseManager::PushUiName("cvsClassicFinish");
}

// ---- The waiting target

void ClassicUiManager::OnAfterFrame() {
    FollowWaitingTarget();
}

/// The target that is not in play carries its marker "ban" just above its rim. The tag hangs its tail there,
/// so it stands over that target and never over a face, and it names the archer whose target it is.
void ClassicUiManager::FollowWaitingTarget() {
    const Ref<Object> other = gameControl->senceInitor->GetOtherBridle();
    const Ref<Object> marker = other ? other->FindBelow("ban") : nullptr;
    const Vec3 point =
        marker && marker->IsActive() ? Camera::Main()->WorldToScreen(marker->Position()) : Vec3(0);
    const Vec2 screen = Screen::Size();
    const bool isShown =
        point.z > 0 && point.x >= 0 && point.x <= screen.x && point.y >= 0 && point.y <= screen.y;
    SetShown(imgTargetOwner, isShown);
    if (!isShown) return;

    const bool isSelf = other == gameControl->senceInitor->listBridleFrame.at(0)->FindBelow("bridle");
    if (ownerShown != isSelf) {
        ownerShown = isSelf;
        SetText(imgTargetOwner, "txtgName", MatchPlayers::Name(isSelf));
        ShowPictures(imgTargetOwner, isSelf);
    }
    // A target at the screen's edge keeps the whole tag on the screen: the bubble moves in, and its tail,
    // within the bubble's straight edge, still points at the target.
    Object& tag = imgTargetOwner->object();
    const float half = tag.ScreenRect().Size().x / 2;
    const float x = std::clamp(point.x, half, screen.x - half);
    tag.SetPosition({x, point.y, 0});
    const Ref<Object> tail = tag.FindBelow("imgTail");
    const float reach = half - tail->ScreenRect().Size().x;
    tail->SetPosition({std::clamp(point.x, x - reach, x + reach), tail->Position().y, 0});
    // Seen from close by, the other target stands high, and its tag would reach into the row of the wind and
    // the distance, or off the top of the screen.
    if (tag.ScreenRect().max.y > GameDataFloor()) SetShown(imgTargetOwner, false);
}

/// The lowest screen height of the row under the score plates: the pause button, the distance, and the wind
/// badge where it rests (it crosses the screen whenever the wind changes).
float ClassicUiManager::GameDataFloor() const {
    float floor = Screen::Size().y;
    for (const char* name : {"btnPauseGame", "btmDistance"}) {
        if (const Ref<Object> widget = object().FindBelow(name))
            floor = std::min(floor, widget->ScreenRect().min.y);
    }
    const Ref<Object> wind = object().FindBelow("imgBtmWind");
    const Ref<Object> rest = object().FindBelow("OffsetWindEnd");
    if (wind && rest) floor = std::min(floor, rest->Position().y - wind->ScreenRect().Size().y / 2);
    return floor;
}

// ---- The score board

void ClassicUiManager::SetRound() {
    const bool isShootOff = Match::IsShootOff();
    for (const Ref<Image>& plate : {btmPlayer1, btmPlayer2}) {
        SetShown(plate, "btmNormRoud", !isShootOff);
        SetShown(plate, "btmExtral", isShootOff);
    }
    SetShown(palGameResult, "imgRound", !isShootOff);
    SetShown(palGameResult, "txtShootOff", isShootOff);
    if (!isShootOff)
        SetSprite(palGameResult, "imgRound", fmt::format("classic/pvp_set_{}", Match::gameRound));
}

void ClassicUiManager::ResetScore() {
    for (const Ref<Image>& plate : {btmPlayer1, btmPlayer2}) {
        if (Match::IsShootOff())
            SetText(plate, "btmExtral/txtDist", "-");
        else
            SetText(plate, "btmNormRoud/txtScore", 0);
    }
}

void ClassicUiManager::RecordScore(bool isSelf) {
    if (!Match::IsShootOff())
        return SetText(PlateOf(isSelf), "btmNormRoud/txtScore", Match::GetScore(isSelf));
    const float distance = Match::GetExtalDist(isSelf);
    SetText(PlateOf(isSelf), "btmExtral/txtDist", distance < 0 ? "-" : ToText(distance));
}

// ---- A turn

void ClassicUiManager::ShowPlayerTurn() {
    const bool isSelf = gameControl->shooterManager->isSelf;
    const int arrows = Match::GetCurRoundClassicData()->arrowCount;
    const Ref<Object> palTurn = ChildOf(cvsGame, fmt::format("palTurn{}", SlotOf(isSelf)));
    ShowPictures(palTurn, isSelf);
    SetText(palTurn, "txtName", isSelf ? "Your turn" : "Other's turn");
    SetText(palTurn, "txtArrow", fmt::format("{}/{}", arrows - Match::arrowCount + 1, arrows));
    Run(ShowTurnBanner(palTurn));
}

Routine ClassicUiManager::ShowTurnBanner(Ref<Object> palTurn) {
    palTurn->SetLocalScale(0.1f);
    palTurn->Show();
    Tween::Scale(palTurn, 1, 0.3f);
    co_await Seconds{GameConfig::timeTurnToPlayer};
    Tween::Scale(palTurn, 0.1f, 0.2f);
    co_await Seconds{0.25f};
    palTurn->Hide();
}

void ClassicUiManager::StartReflushAimTime() {
    SetShown(sldAimTime, true);
    SetAimBar(1, TimeAmple());
}

void ClassicUiManager::ReflushAimTime() {
    const float kLimit = GameConfig::maxAimTime;
    const float left = kLimit - gameControl->aimTime;
    const bool isCritical = left < kLimit / 4;
    SetAimBar(left / kLimit, isCritical ? TimeCritical() : left > kLimit / 2 ? TimeAmple() : TimeShort());
    if (isCritical) AimTimeCritica();
    if (left <= 0) EndAimTime();
}

/// The bar goes wherever the sight does.
void ClassicUiManager::SetAimBar(float value, Color color) {
    sldAimTime->SetValue(value);
    ChildOf<Image>(sldAimTime, "Fill Area/Fill")->color = color;
    const Vec3 sight = Camera::Main()->WorldToScreen(gameControl->shooterManager->sight->Position());
    sldAimTime->object().SetPosition({sight.x, sight.y, 0});
}

void ClassicUiManager::EndAimTime() {
    SetShown(sldAimTime, false);
    Tween::StopAll(imgTimeOutFade->object());
    imgTimeOutFade->color.a = 0;  // The next flash fades in from here.
    SetShown(imgTimeOutFade, false);
}

void ClassicUiManager::ShowNotYourTurn(Vec3 position) {
    if (std::exchange(isPrompting, true)) return;
    Object& hint = imgNotYourTurn->object();
    Tween::StopAll(hint);
    hint.Show();

    // A touch at the screen's edge must not push the words off it.
    const float halfWidth = hint.ScreenRect().Size().x * kHintSwell / 2;
    position.x = std::max(halfWidth, std::min(position.x, Screen::Size().x - halfWidth));
    hint.SetPosition(position);

    const Tween pulse = Tween::Sequence();
    for (int beat = 0; beat < 2; ++beat) {
        pulse.Append(Tween::Scale(hint, kHintSwell, 0.2f).With(Ease::linear));
        pulse.Append(Tween::Scale(hint, 1, 0.1f).With(Ease::linear));
    }
    for (const Ref<Graphic>& graphic : hint.GetAll<Graphic>()) {
        graphic->color.a = 1;
        pulse.Insert(0.6f, graphic->FadeTo(0, 1).With(Ease::inExpo));
    }
    After(kHintTime, [this] {
        SetShown(imgNotYourTurn, false);
        isPrompting = false;
    });
}

}  // namespace game
