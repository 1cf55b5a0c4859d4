/*
 * Plays the result of a duel as one timed sequence: the panels slide in, the stakes dissolve into
 * a stream of coins while the award grows, and the heads move to the middle before the base
 * class's `ShowAward` takes over. The steps pass no data to each other; they act on the same scene
 * objects, and the waits in `PlayFlyOut` keep them in order.
 */
#include "hud/results/ClassicFinishManager.h"

#include "economy/equipment/EquipPush.h"
#include "foundation/MusicManager.h"
#include "foundation/ResourceManager.h"
#include "modes/DuelMode.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

// Coin i of a stake leaves after i * (i + 1) / 600 s, so the gaps keep growing: coin 1 leaves at
// 0.003 s and coin 29, the last, at 1.45 s.
constexpr int kCoinsPerStake = 30;
constexpr float kPourTime = 1.8f;
constexpr float kCoinFlightTime = 0.8f;

}  // namespace

COMPONENT(ClassicFinishManager, DuelResultScreen) {
    FIELDS(btnPlayAgain, imgFeel1, imgFeel2, imgVS, cvsGame);
}

void ClassicFinishManager::StartProc() {
    SetShown(btnPlayAgain, false);
    Run(PlayFlyOut());
}

Routine ClassicFinishManager::PlayFlyOut() {
    co_await NextFrame{};
    SlideByWidth(imgBtmPlayer1, kRight);
    SlideByWidth(imgBtmPlayer2, -kRight);
    co_await Seconds{0.8f};
    PlayHidePlayers();
    co_await Seconds{0.8f};
    PlayWinGold();
    co_await Seconds{1};
    GatherHeads();
    // With the second before it, this makes 2.2 s since the pour began, so the award has finished
    // its 1.8 s of growth before it is sent off.
    co_await Seconds{1.2f};
    ShowAward();
}

void ClassicFinishManager::PlayHidePlayers() {
    // The heads and stakes get a new parent before the panels fade, and `Keep::world` holds them
    // in place on the screen.
    for (const Ref<Object>& kept : {btmHead1, btmHead2, imgFeel1, imgFeel2})
        kept->SetParent(cvsGame, Keep::world);
    for (const Ref<Object>& fading : {imgBtmPlayer1, imgBtmPlayer2, imgVS})
        UIBaseManager::ArrFideOut(fading, 0.8f);
}

void ClassicFinishManager::PlayWinGold() {
    for (const Ref<Object>& stake : {imgFeel1, imgFeel2}) {
        UIBaseManager::FadeOutScale(stake, kPourTime, Ease::inQuint);
        // The stream thins out as the stake runs dry.
        for (int i = 0; i < kCoinsPerStake; ++i)
            Run(CreateAGold(static_cast<float>(i * (i + 1)) / 600, stake));
    }
    imgAward->color.a = 0.1f;
    imgAward->object().SetLocalScale(0.1f);
    imgAward->object().Show();
    UIBaseManager::FadeInScale(imgAward, kPourTime, Ease::inQuint);
    // The heads have just been laid over everything else.
    BringToFront(imgAward);
    BringToFront(imgAwardOther);
    // Comes last, so that an offer lies over both coins.
    BringToFront(tryEquipPush);
}

Routine ClassicFinishManager::CreateAGold(float delay, Ref<Object> stake) {
    co_await Seconds{delay};
    const Ref<Object> coin = ResourceManager::CreateUiObj("imgAGold", cvsGame);
    coin->SetPosition(stake->Position());
    UIBaseManager::MoveAndFideOut(coin, imgAward->object().Position(), Vec3(0), kCoinFlightTime,
                                  Ease::inExpo);
    // One second outlasts the 0.8 s flight.
    coin->Destroy(1);
    co_await MusicManager::PlaySoundWithEvent(kCoinFlightTime, SoundEvent::collectACoin);
}

void ClassicFinishManager::GatherHeads() {
    for (const auto& [head, rise] : {std::pair{btmHead1, 50.0f}, std::pair{btmHead2, -50.0f}}) {
        const Vec3 at = head->LocalPosition();
        UIBaseManager::LocalMoveTo(head, {0, at.y + rise, at.z}, 0.5f, Ease::linear);
    }
}

void ClassicFinishManager::CheckEquipPush() {
    // The level-up check runs after every outcome, and its gift keeps the trial offer away.
    if (!CheckLevelUp() && result == GameResult::fail) tryEquipPush->CheckPush();
}

void ClassicFinishManager::ShowPlayAgain() {
    SetShown(btnPlayAgain, CanPayFee());
}

COMPONENT(RushFinishManager, ClassicFinishManager) {}

const DuelMode& RushFinishManager::Mode() const {
    return DuelMode::Rush();
}

}  // namespace game
