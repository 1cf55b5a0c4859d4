// The classic HUD between the shots: a set's result with its cups, and the shoot-off's countdown and result.
#include "engine/scene/Template.h"
#include "foundation/MusicManager.h"
#include "foundation/ResourceManager.h"
#include "hud/ClassicUiManager.h"
#include "modes/classic/ClassicControl.h"
#include "modes/classic/ClassicDataManager.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

using Match = ClassicDataManager;

// Holds views, so both texts must outlive the table; the literals below do.
struct Verdict {
    std::string_view text;
    std::string_view color;  ///< Of the palette.
};
/// By `GameResult`.
constexpr std::array kVerdicts{Verdict{"You Win", "set-won"}, Verdict{"You Draw", "set-drawn"},
                               Verdict{"You Lose", "set-lost"}};

constexpr float kSecondCupDelay = 0.4f;
constexpr float kCupRise = 75;
// The length of the sequence in FlyCup: 0.3 + 0.7 + 0.3 + 0.15 + 0.15 seconds, as a joined tween
// runs beside the one before it. Change them together, or the slot lights up before or after the
// cup has landed.
constexpr float kCupFlightTime = 1.6f;

Ref<Object> CupSlot(Widget plate, int gameRound) {
    return ChildOf(plate, fmt::format("btmNormRoud/btmWin{}", gameRound));
}

}  // namespace

void ClassicUiManager::FillResultBanner(std::string title, GameResult result) {
    // The enumerators must keep the order of the table; a value beyond its three rows makes this
    // throw.
    const Verdict& verdict = kVerdicts.at(static_cast<size_t>(result));
    const Ref<Text> txtReult = ChildOf<Text>(palRoundResult, "txtReult");
    txtReult->text = verdict.text;
    txtReult->color = Palette(verdict.color);
    SetText(palRoundResult, "txtRound", std::move(title));
}

// Shrinks the banner before showing it, so that it does not flash up at full size. The texts have
// to be filled in beforehand.
void ClassicUiManager::PopResultBanner() {
    Object& banner = palRoundResult->object();
    banner.SetLocalScale(0.1f);
    banner.Show();
    Tween::Scale(banner, 1, 0.3f).With(Ease::outBack);
}

// ---- Sets

void ClassicUiManager::ShowRoundResult(GameResult result) {
    FillResultBanner(fmt::format("Set {}", Match::gameRound), result);
    for (const bool isSelf : {true, false})
        SetText(palRoundResult, fmt::format("txtScore{}", SlotOf(isSelf)), Match::GetScore(isSelf));
    PopResultBanner();
    Run(UIBaseManager::HideObjDelay(GameConfig::judgeWhoWinTime, palRoundResult));

    // A draw counts as the player's here, so this one call covers a win and the first cup of a
    // draw, while a loss sends the cup to the rival. In a draw the rival's cup follows 0.4 s
    // later.
    Run(FlyCup(0, result != GameResult::fail, Match::gameRound, result));
    if (result == GameResult::draw) Run(FlyCup(kSecondCupDelay, false, Match::gameRound, result));
}

// The set number and the result come in as arguments, so the flight keeps its own values through
// the waits even if the match has moved on to another set.
Routine ClassicUiManager::FlyCup(float delay, bool isSelf, int gameRound, GameResult roundResult) {
    co_await Seconds{delay};
    const Ref<Object> slot = CupSlot(PlateOf(isSelf), gameRound);
    // The cup becomes a sibling of its slot, so the slot's local position can serve as the cup's
    // destination.
    const Ref<Image> image = CreateCup(slot->Parent());
    Object& cup = image->object();
    // The landing scale fits the cup to the slot: a cup 80 wide over a slot 40 wide ends at 0.5 on
    // that axis.
    Tween::Sequence()
        .Append(Tween::Scale(cup, 1, 0.3f).With(Ease::outBack))
        .Join(image->FadeTo(1, 0.3f).With(Ease::inQuad))
        .Append(Tween::LocalMoveY(cup, cup.LocalPosition().y + kCupRise, 0.7f))
        .Join(Tween::Scale(cup, 1.2f, 0.7f))
        .Append(Tween::LocalMove(cup, slot->LocalPosition(), 0.3f).With(Ease::inQuad))
        .Join(Tween::Scale(cup, Vec3(slot->Size() / cup.Size(), 1), 0.3f).With(Ease::inQuad))
        .Append(Tween::LocalRotate(cup, {0, 0, -30}, 0.15f).With(Ease::linear))
        .Append(Tween::LocalRotate(cup, Vec3(0), 0.15f).With(Ease::linear));
    Run(MusicManager::PlaySoundWithEvent(0.2f, SoundEvent::classicCupAppear));
    Run(MusicManager::PlaySoundWithEvent(1.0f, SoundEvent::classicCupCollect));

    co_await Seconds{kCupFlightTime};
    SetShown(slot, "tx_dzn_jbhq_guangxiao", true);
    // In a draw both sides earn a cup, so neither slot is marked as failed.
    if (roundResult != GameResult::draw) MarkLostSet(!isSelf, gameRound);
}

Ref<Image> ClassicUiManager::CreateCup(Ref<Object> setView) {
    const Ref<Object> cup = ResourceManager::CreateUiObj("imgCup", setView);
    cup->SetLocalPosition(ChildOf(setView, "cupStartPos")->LocalPosition());
    cup->SetLocalScale(0.1f);
    // Remembered so that OverTimePrepare can clear the cups away.
    const Ref<Image> image = imgCups.emplace_back(cup->Get<Image>());
    image->color.a = 0.1f;
    return image;
}

void ClassicUiManager::MarkLostSet(bool isSelf, int gameRound) {
    CupSlot(PlateOf(isSelf), gameRound)->Hide();
    SetShown(PlateOf(isSelf), fmt::format("imgFail{}", gameRound), true);
}

// ---- The shoot-off

void ClassicUiManager::OverTimePrepare() {
    // The exchange empties the list as it hands over the cups, so no destroyed cup stays in it.
    for (const Ref<Image>& cup : std::exchange(imgCups, {})) cup->object().Destroy();
    Object& panel = imgOverTime->object();
    panel.Show();
    SetShown(panelMask, true);
    Tween::LocalMoveX(panel, panel.LocalPosition().x + panel.Size().x, 0.3f);
    Run(MusicManager::PlaySoundWithEvent(1.0f, SoundEvent::cutdown));
    Run(CountDown());
}

// Waits 0.5 s and then one second for each of 3, 2 and 1, so the controller hears of the end after
// about 3.5 seconds.
Routine ClassicUiManager::CountDown() {
    const Ref<Image> digit = ChildOf<Image>(imgOverTime, "imgCutDown");
    co_await Seconds{0.5f};
    for (int count = 3; count > 0; --count) {
        digit->overrideSprite = UiSprite(fmt::format("classic/cutdown_{}", count));
        // One image serves all three digits, so each has to start again transparent and small.
        digit->color.a = 0;
        digit->object().SetLocalScale(0.1f);
        digit->object().Show();
        Tween::Scale(digit->object(), 1, 0.5f).With(Ease::outBack);
        digit->FadeTo(1, 0.5f);
        co_await Seconds{1};
    }
    SetShown(panelMask, isPause);  // An open pause panel keeps its backdrop.
    SetShown(imgOverTime, false);
    gameController->Get<ClassicControl>()->OverTimeEndProc();
}

// Reuses the banner of the sets with distances in place of scores, so the score texts that
// ShowRoundResult filled have to be hidden.
void ClassicUiManager::ShowOverTimeResult(GameResult result) {
    FillResultBanner("Over Time", result);
    for (const bool isSelf : {true, false}) {
        const std::string txtDist = fmt::format("txtDist{}", SlotOf(isSelf));
        const float distance = Match::GetExtalDist(isSelf);
        SetText(palRoundResult, txtDist, distance > 0 ? ToText(distance) : "-");
        SetShown(palRoundResult, txtDist, true);
        SetShown(palRoundResult, fmt::format("txtScore{}", SlotOf(isSelf)), false);
    }
    After(0, [this] { PopResultBanner(); });
}

}  // namespace game
