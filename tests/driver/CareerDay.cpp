/*
 * Plays one day of a career: it reads the game's data managers to decide what is left to do, then
 * does it by pressing buttons and shooting. `Play` clears the start of the day, then makes rounds
 * of visits until time, goals or patience run out, and gives the day's record. Visits start from
 * the home screen and return there through `GoHome`, so they can follow each other in any state of
 * progress. Because what is left is worked out afresh from the game's own data, a new day carries
 * on where the last one stopped.
 */
#include "driver/CareerDay.h"

#include <numeric>

#include "driver/Bot.h"
#include "driver/Screen.h"
#include "economy/equipment/EquipDataManager.h"
#include "economy/equipment/EquipOffers.h"
#include "economy/rewards/AchievementDataManager.h"
#include "economy/rewards/DailyDataManager.h"
#include "economy/rewards/GiftDataManager.h"
#include "foundation/CDManager.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "foundation/PrefsArrayStore.h"
#include "foundation/PublicFunction.h"
#include "modes/ArenaData.h"
#include "modes/DuelMode.h"
#include "modes/challenge/ChallengeDataManager.h"
#include "modes/mission/MissionDataManager.h"
#include "screens/UIBaseManager.h"
#include "screens/arena/SliderControl.h"
#include "shooting/GameControl.h"
#include "shooting/GameLevTargetManager.h"

namespace test {

using namespace game;

namespace {

using Player = GameDataManager;
using Equipment = EquipDataManager;
using Missions = MissionDataManager;

// In seconds, and looked at between rounds only, so a round that has begun is played to its end.
constexpr float kPlayTime = 3600;
/// With nothing to do but wait for strength or missions, the player puts the phone away for a while.
constexpr std::chrono::minutes kBreak{31};
constexpr int kBreaksADay = 4;
/// How many games of one mode are played in a row.
constexpr int kGamesPerVisit = 5;
constexpr int kAllStars = 3;
/// What a person takes to find the next button.
constexpr float kGlance = 0.7f;
constexpr float kLongestSearch = 60;
/// The player keeps this many entry fees in hand.
constexpr int kFeesInHand = 2;
/// The training levels after which the game first points to these modes.
const int kDuelsFrom = GameConfig::multigameUnlock - 1;
const int kMissionsFrom = GameConfig::challengeUnlock - 1;

/// The part of `total` that goes with so many training levels, rounded up.
int ShareOf(int total, int levels) {
    // Adding one less than the divisor rounds up: were there 20 training levels, 3 of them would
    // give (10 * 3 + 19) / 20 = 2 out of 10. More levels than exist give more than `total`, so
    // callers cap the result.
    return (total * levels + Player::totalTrainLevel - 1) / Player::totalTrainLevel;
}

bool HasPassed(int level) {
    return Player::GetTrainStar(level) > 0;
}

bool IsWon(const GameLevData& mission) {
    // The list holds what is still to be won, so a mission counts as won once its id is gone from
    // it.
    return !Contains(Missions::uncompeleteMissions, mission.id);
}

bool HasWonIn(const DuelMode& mode, int arena) {
    const char* key = mode.gameMode == GameMode::rush ? "RushLevWinCounts" : "ClassicLevWinCounts";
    // Arenas count from 1 and the list from 0. A list too short for the arena throws.
    return PrefsArrayStore::GetIntList(key).at(arena - 1) > 0;
}

float PowerOf(const EquipData& bow) {
    return Equipment::GetEquipPropData(bow, PropType::strength);
}

bool CanEnter(const ArenaData& arena) {
    // At a fee of 100 the player needs 200 gold, so one lost duel still leaves a fee. The bow that
    // counts is the one worn, not the best one owned.
    return Player::gold >= kFeesInHand * arena.fee && PowerOf(Equipment::GetCurEquipData(EquipType::bow)) >=
                                                          PowerOf(Equipment::GetEquipData(arena.threshold));
}

void RequireBowFor(const GameLevData& level) {
    if (!Equipment::IsPowerEnough(level.distBridle))
        throw DriverError(
            fmt::format("no bow was earned for the {} m of {}", level.distBridle, level.umengID));
}

}  // namespace

Json CareerDay::Play() {
    Begin();
    // A break is taken only after a round without a single game. Breaks add up over the whole day,
    // so the fifth such round ends it. Duels or a challenge still open are no reason to wait; only
    // levels and missions are.
    for (int breaks = 0; Clock::UnscaledNow() < kPlayTime && !IsOver();) {
        const int before = games_;
        GoRound();
        if (games_ > before) continue;
        if (!(NextLevel() || MissionsLeft()) || ++breaks > kBreaksADay) break;
        Note("takes a break");
        WallClock::Set(WallClock::Now() + kBreak);
        Settle();
    }
    Note("leaves");
    return Record();
}

void CareerDay::GoRound() {
    Train();
    // In a career shorter than the unlocking level, its own last level takes that place: with 3
    // levels and missions from 5, passing level 3 is enough.
    if (HasPassed(std::min(kMissionsFrom, levels_))) PlayMissions();
    if (HasPassed(std::min(kDuelsFrom, levels_))) {
        Duel(DuelMode::Classic());
        Duel(DuelMode::Rush());
    }
    DrawPrize();
    // Left for the second day, so that the shortest career has one.
    if (day_ > 1 && ChallengeDataManager::GetChallengeBestRings() == 0) RunChallenge();
    // Rewards come before the shop, so that what they pay can be spent in the same round. The bow
    // then has first call on the purse.
    CollectRewards();
    Shop(EquipType::bow, "btnBow");
    Shop(EquipType::sight, "btnSight");
    Shop(EquipType::arrow, "btnArrow");
    Shop(EquipType::gear, "btnGear");
}

// ---- What is left to do

int CareerDay::NextLevel() const {
    for (int level = 1; level <= std::min(levels_, Player::totalTrainLevel); ++level) {
        // The lowest unfinished level comes first. A level with two stars is done for most archers
        // but still open for the perfect one. Zero means that none is left, and callers use it as
        // false.
        if (Player::GetTrainStar(level) < (archer_.IsPerfect() ? kAllStars : 1)) return level;
    }
    return 0;
}

int CareerDay::MissionsLeft() const {
    const int wanted = std::min(ShareOf(Missions::GetMissionCount(), levels_), Missions::GetMissionCount());
    // Winning more than the share must not turn into a negative count, which would read as
    // missions left.
    return std::max(0, wanted - Missions::GetCompleteCount());
}

int CareerDay::NextArena(const DuelMode& mode) const {
    for (int arena = 1; arena <= std::min(ShareOf(mode.ArenaCount(), levels_), mode.ArenaCount()); ++arena) {
        if (!HasWonIn(mode, arena)) return arena;
    }
    return 0;
}

bool CareerDay::IsOver() const {
    // Best rings of zero stand for a challenge not yet run, here as in `GoRound`.
    return !NextLevel() && !MissionsLeft() && !NextArena(DuelMode::Classic()) &&
           !NextArena(DuelMode::Rush()) && ChallengeDataManager::GetChallengeBestRings() > 0;
}

// ---- Visits

void CareerDay::Begin() {
    if (day_ == 1) {
        // The tutorial is shot by the perfect archer, whoever plays the rest of the career.
        Shoot(Archer::Named("perfect"));
        Press("btnGotoGame");
        Note("tutorial");
    }
    driver_.Until("btnTrain");
    Settle();
}

void CareerDay::Train() {
    if (!NextLevel()) return;
    if (Player::strenth == 0) return Note("out of strength");
    Press(Player::isGuidTraining ? "btnTrain" : "btmTrainingGuid/modes/btnTrain");
    Press(fmt::format("btnLev{}", NextLevel()));
    std::string_view start = "btnPlay";
    for (int game = 0; game < kGamesPerVisit && NextLevel() && Player::strenth > 0; ++game) {
        // Kept from before the game, since a pass can move `NextLevel` on before the result is
        // noted.
        const int level = NextLevel();
        RequireBowFor(*Player::GetTrainLevData(level));
        Press(start);
        Shoot(archer_);
        WaitForMenus();
        const bool isPassed = GameLevTargetManager::result;
        Note(fmt::format("training {}: {} stars", level, isPassed ? GameLevTargetManager::starCount : 0));
        // A pass offers no retry: the way to more stars leads over the map.
        if (isPassed && NextLevel() != level + 1) break;
        start = isPassed ? "btnNext" : "btnRetry";
    }
    Press("btnMenu");
    GoHome();
}

void CareerDay::PlayMissions() {
    if (!MissionsLeft() || CDManager::CheckChallengeInCD()) return;
    Press("btnMissions");
    for (int game = 0; game < kGamesPerVisit && MissionsLeft(); ++game) {
        // The pool can run dry while missions are still wanted; the rest are left for a later
        // visit.
        if (Missions::GetCurMissionsPool().empty()) break;
        const GameLevData& mission = *Missions::GetCurMissionData(0);
        RequireBowFor(mission);
        Press("btnStart");
        Shoot(archer_);
        driver_.Until("palFinish");
        Press(IsWon(mission) ? "palFinish/btnContinue" : "palFinish/btnGotoLogo");
        Note(fmt::format("mission {}: {}", mission.id + 1, IsWon(mission) ? "won" : "lost"));
        // A win leads through one more screen than a loss before the list of missions returns.
        if (IsWon(mission)) Press("btnFinish");
        driver_.Until("contentMissions");
        Settle();
    }
    GoHome();
}

void CareerDay::Duel(const DuelMode& mode) {
    // While the next arena is out of reach, the one before it pays the way there.
    int arena = NextArena(mode);
    while (arena > 0 && !CanEnter(mode.Arena(arena))) --arena;
    if (arena == 0) return;

    const bool isRush = mode.gameMode == GameMode::rush;
    Press(isRush ? "btnOlympics" : "btnClassic");
    while (isRush && !Player::isGuidRush) Press("btmPorm/btnNext");
    Settle();
    for (const Ref<SliderControl>& each : Find("UiCvsManager")->GetAll<SliderControl>()) {
        // Inactive sliders under the same canvas must not be counted, or their index would cause
        // extra swipes.
        if (!each->object().IsActive()) continue;
        // The difference gives both number and direction: from index 1 to arena 3 it is 2, so two
        // drags to the left; from 3 to 1 it is -2, so two to the right.
        for (int swipes = arena - each->index; swipes != 0; swipes -= swipes > 0 ? 1 : -1)
            Swipe(swipes > 0 ? -0.4f : 0.4f);
    }
    Press("btnEnter");
    Shoot(archer_);
    WaitForMenus();
    // Checks that the swipes led to the arena meant, before a result is noted under its number.
    if (mode.CurLevel() != arena) throw DriverError(fmt::format("missed arena {}", arena));
    Note(fmt::format("{} {}: {} to {}", isRush ? "rush" : "classic", arena, mode.Score(true),
                     mode.Score(false)));
    GoHome();
}

void CareerDay::DrawPrize() {
    if (!CDManager::CanPrizeFree()) return;
    Press("btnPrize");
    Shoot(archer_);
    Press("palFinishBorder/btnGotoLogo");
    Note("prize draw");
    GoHome();
}

void CareerDay::RunChallenge() {
    Press("btnRank");
    Press("ChallengeRanking/btnPlay");
    while (true) {
        Shoot(archer_);
        // Either button may close a round, so the wait accepts both; without a next round the run
        // is finished.
        driver_.WaitFor([] { return IsOnScreen("btnNextRound") || IsOnScreen("btnFinishGame"); }, "a board");
        if (!IsOnScreen("btnNextRound")) break;
        Press("btnNextRound");
    }
    Press("btnFinishGame");
    Press("palFinish/btnGotoLogo");
    Note(fmt::format("challenge: {} rings, rank {}", ChallengeDataManager::curRings,
                     ChallengeDataManager::rank));
    GoHome();
}

void CareerDay::CollectRewards() {
    const auto collect = [this](std::initializer_list<const char*> way, int (*countDue)()) {
        if (countDue() == 0) return;
        for (const char* button : way) Press(button);
        constexpr int kMostRewards = 100;
        // One that another's gold has just completed shows only on the next visit.
        int count = 0;
        do {
            // Bounds the loop, so that a count that does not fall ends in an error and not in a
            // hang.
            if (++count > kMostRewards) throw DriverError("a reward stays due");
            Press("btnReceive");
            Settle();
        } while (countDue() > 0 && TryFind("btnReceive"));
        Note(fmt::format("collected at {}", *std::rbegin(way)));
        GoHome();
    };
    collect({"btnGiftBox"}, GiftDataManager::GetReceiveGiftCount);
    collect({"btnPerson", "btnDaily"}, DailyDataManager::GetCanReceiveCount);
    collect({"btnPerson", "btnAchieve"}, AchievementDataManager::GetCanReceiveCount);
}

/// Owned, or for sale at a price that leaves the entry fees. What play will earn is not bought.
const EquipData& CareerDay::BestWithinReach(EquipType type) const {
    const int arena = std::max(NextArena(DuelMode::Classic()), NextArena(DuelMode::Rush()));
    // Nothing is held back once no arena is left to win. With a fee of 100 and 500 gold, 300 may
    // be spent; the sum can be negative, and then no item with a gold price fits. Diamonds are not
    // held back.
    const int spareGold = Player::gold - (arena ? kFeesInHand * DuelMode::Classic().Arena(arena).fee : 0);
    const EquipData* best = &Equipment::GetBestOwnedEquip(type);
    for (const int id : Equipment::GetEquipsByGrpType(type)) {
        const EquipData& item = Equipment::GetEquipData(id);
        const int purse = item.currency == CurrencyType::gold ? spareGold : Player::diamond;
        // A higher id is taken as the better item. As `best` moves up with each match, the highest
        // one affordable wins, whatever the order of the list.
        if (id > best->id && item.unlockCond == EquipUnlockCond::sale && item.unlock <= Player::lev &&
            EquipOffers::PriceToPay(item) <= purse) {
            best = &item;
        }
    }
    return *best;
}

void CareerDay::Shop(EquipType type, std::string_view tab) {
    const EquipData& item = BestWithinReach(type);
    if (item.id == Equipment::GetCurEquipId(type)) return;
    // Asked before the purchase, as afterwards the item is owned either way and the note could not
    // tell buying from equipping.
    const bool isOwned = Equipment::IsOwnedEquip(item.id);
    Press("btnRecharge");
    Press(tab);
    Settle();
    driver_.Tap(*Find("equipContent")->Child(Equipment::GetEquipShowIndex(type, item.id)));
    Press("btnBuyLarget");
    // The press alone proves nothing; the item must now be the one worn, whether it was bought or
    // already owned.
    if (item.id != Equipment::GetCurEquipId(type)) throw DriverError("the shop withheld " + item.name);
    Note(fmt::format("{} {} ({})", isOwned ? "equipped" : "bought", item.name, item.id));
    GoHome();
}

// ---- Touch

void CareerDay::Press(std::string_view path) {
    std::string obstacle;
    // Tries again until the button can be tapped or a minute has passed. A pop-up in front is
    // closed first, unless the button belongs to it. The last thing in the way is kept for the
    // error message.
    for (const float end = Clock::UnscaledNow() + kLongestSearch; Clock::UnscaledNow() < end;) {
        driver_.Wait(kGlance);
        const Ref<Object> object = TryFind(path);
        const BorderInfo* popup = UIBaseManager::GetCurBorderInfo();
        if (popup && popup->object && !(object && object->IsWithin(*popup->object))) {
            obstacle = popup->name + " stays open";
            ClosePopup();
            continue;
        }
        try {
            return driver_.Tap(path);
        } catch (const DriverError& error) {
            obstacle = error.what();
        }
    }
    throw DriverError(fmt::format("cannot press {}: {}", path, obstacle));
}

void CareerDay::ClosePopup() {
    const Ref<Object> popup = UIBaseManager::GetCurBorderInfo()->object;
    // Taps the first tappable button inside the pop-up that bears one of the four names; their
    // order here gives no priority. If there is none it does nothing, and the caller's time limit
    // decides. A current pop-up must exist, which callers check first.
    for (const Ref<Object>& button : TappableButtons()) {
        for (const char* name : {"btnReceive", "btnConfirm", "btnOk", "btnClose"}) {
            if (button->name == name && button->IsWithin(*popup)) return driver_.Tap(*button);
        }
    }
}

void CareerDay::Settle() {
    for (const float end = Clock::UnscaledNow() + kLongestSearch; Clock::UnscaledNow() < end;) {
        // Waits before looking, so that a pop-up that takes a moment to open is still seen. One
        // look without a pop-up is enough to return.
        driver_.Wait(2 * kGlance);
        if (!UIBaseManager::GetCurBorderInfo()) return;
        ClosePopup();
    }
    throw DriverError("a pop-up stays open");
}

/// Drags across the middle of the screen, by that share of its width to the right.
void CareerDay::Swipe(float share) {
    constexpr int kFrames = 10;
    // Starts half the distance to the other side, which centres the drag: a share of -0.4 runs
    // from 0.7 to 0.3 of the width.
    const Vec2 from = Screen::Size() * Vec2(0.5f - share / 2, 0.6f);
    driver_.Down(from);
    for (int frame = 1; frame <= kFrames; ++frame)
        driver_.Move(from + Vec2(Screen::Size().x * share * frame / kFrames, 0));
    driver_.Up();
    driver_.Wait(2 * kGlance);
}

void CareerDay::WaitForMenus() {
    driver_.WaitFor([] { return Scenes::Current() == "MainMenu"; }, "the menus");
}

void CareerDay::GoHome() {
    WaitForMenus();
    // Home is known by its missions button. Pop-ups are cleared before each look, as they could
    // cover the way back.
    for (Settle(); !IsOnScreen("btnMissions"); Settle()) Press("btnBack");
}

// ---- Games and their log

void CareerDay::Shoot(const Archer& archer) {
    // A game that has ended does not count, so that a retry is not mistaken for the game just
    // finished.
    driver_.WaitFor([] { return CurrentGame() && !CurrentGame()->HasEnded(); }, "a game to begin");
    driver_.Wait(kGlance);
    archer.Finish(driver_);
    // Counts whatever was shot, the tutorial, prize draw and challenge rounds included, so `Play`
    // takes a round with any of these as busy.
    ++games_;
}

void CareerDay::Note(std::string_view event) {
    const int seconds = static_cast<int>(Clock::UnscaledNow());
    Log::Info("career: day {} {:02}:{:02} {:<32} level {}, {} gold, {} diamonds, {} strength", day_,
              seconds / 60, seconds % 60, event, Player::lev, Player::gold, Player::diamond, Player::strenth);
    // Logged errors surface here, so the exception names the event they came with. The line is
    // logged first and shows the state at that moment.
    if (!driver_.Errors().empty()) throw DriverError(fmt::format("{}: {}", event, driver_.Errors().front()));
}

Json CareerDay::Record() const {
    Json worn = Json::Array();
    for (const EquipType type : kEquipTypes) worn.Add(Equipment::GetCurEquipId(type));
    // `isOver` is what ends the career in `PlayCareer`. Apart from the minutes and games, which
    // belong to this day, the figures are totals or current values.
    return Json::Object({{"minutes", static_cast<int>(Clock::UnscaledNow() / 60)},
                         {"games", games_},
                         {"stars", std::reduce(Player::TrainStar.begin(), Player::TrainStar.end())},
                         {"missions", Missions::GetCompleteCount()},
                         {"duelsWon", Player::classicWinCount + Player::rushWinCount},
                         {"signIns", Player::signCount},
                         {"level", Player::lev},
                         {"gold", Player::gold},
                         {"diamonds", Player::diamond},
                         {"equipment", worn},
                         {"isOver", IsOver()}});
}

}  // namespace test
