/*
 * Plays the game at random for a given time and throws as soon as something is wrong. Each round
 * of `Play` acts once, may switch missing surroundings back on and send replies, waits, runs a
 * frame, and then takes one snapshot of the state that both `NoteVisit` and `Check` use. The
 * ledger hears of the game's calls through the Android recorder's hook and of the replies through
 * `Reply`. `Check` also feeds back into `Act`: the time since the last change decides when the
 * monkey gives up on mere shooting.
 */
#include "driver/Monkey.h"

#include "driver/Bot.h"
#include "driver/Screen.h"
#include "foundation/GameDataManager.h"
#include "screens/UIBaseManager.h"
#include "shooting/GameControl.h"

namespace test {

using namespace engine;
using namespace game;

namespace {

/// For how many seconds nothing may change before a screen counts as a dead end.
constexpr float kLongestStay = 180;
/// The same for screens that lead only to each other.
constexpr float kLongestAbsence = 1800;
/// After so long without a change, shooting or waiting is evidently not what the screen wants.
constexpr float kLongestInterest = 30;

struct SampleReply {
    const char *method, *text;
};

// What screens wait for most comes several times.
constexpr SampleReply kReplies[] = {
    {"OnMessageVideoReward", "1"},
    {"OnMessageVideoReward", "1"},
    {"OnMessageVideoReward", "1"},
    {"OnMessageVideoReward", "0"},
    {"OnMessageBilling", "1"},
    {"OnMessageBilling", "1"},
    {"OnMessageBilling", "0"},
    {"OnMessageDiamondBilling", "1"},
    {"OnMessageOfferReward", "5"},
    {"OnMessageProducts", "{}"},
    {"OnMessageGoogleLogin", "true"},
    {"OnMessageGoogleLogin", "false"},
    {"OnMessageQueryContry", "NZ"},
    {"OnMessageLoadSelfGGPLB", R"({"data":{"user":{"id":"1","name":"Me"},"score":9,"rank":4}})"},
    {"OnMessageUpdateSelfGGPLB", R"({"data":{"user":{"id":"1","name":"Me"},"score":9,"rank":2}})"},
    {"OnMessageLoadGGPLB", R"({"data":[{"user":{"id":"2","name":"Ada"},"score":50,"rank":1}]})"},
    {"OnMessageLoadGGPOnePlayer", R"({"data":[{"user":{"id":"3","name":"Bo"},"score":7,"rank":8}]})"},
    {"OnMessageFacebookLogin", "true"},
    {"OnMessageFBGetSelfInfo", R"({"id":"1","name":"Me"})"},
    {"OnMessageFacebookGetScore", R"({"data":[{"user":{"id":"1","name":"Me"},"score":3}]})"},
    {"OnMessageFacebookGetUserInfo", R"({"id":"1"})"},
};

constexpr const char* kRubbish[] = {"",
                                    "none",
                                    "{",
                                    "[]",
                                    R"({"data":[]})",
                                    R"({"data":[null,7]})",
                                    R"({"data":{"rank":-2147483648,"score":2147483647}})",
                                    "99999999999999",
                                    "\xff\xfe"};

/// False while it is paused, asks something, or is over.
bool IsGameRunning() {
    const Ref<GameControl> match = CurrentGame();
    return match && Clock::TimeScale() > 0 && UIBaseManager::GetBorderCount() == 0 && !match->HasEnded();
}

}  // namespace

// A single draw from the game's generator seeds the dice, so that the monkey's choices follow the
// game's seed.
Monkey::Monkey(Driver& driver) : driver_(driver), dice_(Random::Range(0, 1 << 30)) {}

Monkey::~Monkey() {
    // The hook holds `this`, and a call after the monkey's end would reach a dead object.
    if (RecordingAndroid* android = driver_.Android()) android->onCall = nullptr;
}

Monkey::Visits Monkey::Play(float seconds, Where where) {
    return driver_.Command(where, [&]() -> Visits {
        // Both clocks start with the run, or time spent before it would count as being stuck. The
        // visits and tap counts, by contrast, carry over from one `Play` to the next.
        situationSince_ = lastAtHome_ = Clock::UnscaledNow();
        // Asked for before it came.
        ledger_ = Ledger();
        if (RecordingAndroid* android = driver_.Android()) {
            android->onCall = [this](std::string_view method, const Android::Arguments& arguments) {
                ledger_.Tally(method, Android::Describe(arguments));
            };
        }

        for (const float end = Clock::UnscaledNow() + seconds; Clock::UnscaledNow() < end;) {
            Act();
            if (Below(12) == 0) {
                // The exchange empties the set in the same step, so each thing is switched on
                // once.
                for (const std::string& what : std::exchange(lacking_, {})) driver_.Run(what + " on");
            }
            while (driver_.Android() && Below(2) == 0) Reply();
            // Mostly in a hurry, to land inside animations; now and then patient, to get past them.
            driver_.Wait(Below(4) == 0 ? UpTo(2.5f) : UpTo(0.3f));
            driver_.Frame();
            const Json state = driver_.Run("state");
            NoteVisit(state);
            Check(state);
        }
        return visits_;
    });
}

void Monkey::Act() {
    // Out of 100 rolls, 62 tap a button once, 14 tap it up to twice in quick succession, 7 touch
    // any pixel, 8 drag, 7 go back and 2 interrupt.
    const int roll = Below(100);
    const bool isSearching = TryFind("cvsClassicMatch") || TryFind("cvsRushMatch");
    // Drawn anew only outside a search and a match, so that the mood lasts from the search to the
    // end of the match.
    if (!isSearching && !CurrentGame()) isAbsorbed_ = Below(3) != 0;
    // Inside a match nothing sets it again, so one dull spell ends the absorption for the rest of
    // it. As this comes after 30 seconds, some 150 remain for ordinary taps to find a way out
    // before `Check` calls it a dead end.
    if (Clock::UnscaledNow() - situationSince_ > kLongestInterest) isAbsorbed_ = false;
    if (isSearching && isAbsorbed_) return;
    // Absorbed, it does something else in one round of 200, otherwise in one of 4.
    if (IsGameRunning() && Below(isAbsorbed_ ? 200 : 4) != 0) return Shoot();
    if (roll < 62) return TapButton(1);
    if (roll < 76) return TapButton(2);
    if (roll < 83) return Touch(AnyPixel());
    if (roll < 91) return Drag();
    if (roll < 98) return driver_.Back();
    Interrupt();
}

Vec2 Monkey::AnyPixel() {
    return {UpTo(Screen::Size().x), UpTo(Screen::Size().y)};
}

void Monkey::Touch(Vec2 pixel) {
    driver_.Down(pixel);
    driver_.Up();
}

void Monkey::TapButton(int times) {
    const std::vector<Ref<Object>> buttons = TappableButtons();
    if (buttons.empty()) return;
    // The less worn of two, which leads it into the corners of the game.
    const Ref<Object> a = buttons[Below(buttons.size())];
    const Ref<Object> b = buttons[Below(buttons.size())];
    // A path not seen before starts at 0 in the map, so an untried button wins over a tapped one.
    // A double tap counts once.
    const Ref<Object> button = tapCounts_[a->Path()] <= tapCounts_[b->Path()] ? a : b;
    ++tapCounts_[button->Path()];
    // Fixed before the first tap: the second one lands on the same spot even if the button has
    // moved or another screen has opened there.
    const Vec2 pixel = button->ScreenRect().Center();
    for (int tap = 0; tap < times; ++tap) {
        if (tap > 0) driver_.Wait(UpTo(0.25f));
        Touch(pixel);
    }
}

void Monkey::Drag() {
    const Vec2 from = AnyPixel();
    const Vec2 to = AnyPixel();
    // Between 2 and 41 moves. The last has the fraction 1 and so ends exactly on `to`.
    const int frames = 2 + Below(40);
    driver_.Down(from);
    for (int frame = 1; frame <= frames; ++frame)
        driver_.Move(Lerp(from, to, static_cast<float>(frame) / frames));
    driver_.Up();
}

void Monkey::Shoot() {
    // Asks for the current game each time, as the match may end during the wait.
    const auto statusIs = [](ShootStatus status) {
        return CurrentGame() && CurrentGame()->getShootStatus() == status;
    };
    if (!statusIs(ShootStatus::idle) && !statusIs(ShootStatus::drawArrow)) return;
    driver_.Down(Screen::Size() * Vec2(0.7f, 0.3f));
    driver_.Wait(0.3f + UpTo(0.8f));
    if (statusIs(ShootStatus::aiming)) {
        if (Below(4) != 0) Bot(driver_).Aim({UpTo(0.4f) - 0.2f, UpTo(0.4f) - 0.2f});
        // Going back or losing the focus with the bow drawn is rare for an absorbed monkey, 1 in
        // 60 against 1 in 12.
        if (Below(isAbsorbed_ ? 60 : 12) == 0) Below(2) == 0 ? driver_.Back() : Interrupt();
    }
    // Also when aiming never began, or the finger would stay down into the next action.
    driver_.Up();
}

void Monkey::Interrupt() {
    const char* const surroundings[] = {"focus", "focus", "network", "videos"};
    // The videos come last in the list so that the shorter range leaves them out where there is no
    // Android side.
    const char* what = surroundings[Below(driver_.Android() ? 4 : 3)];
    // Only the focus is sure to return here; the rest waits for the one round in 12 in which
    // `Play` restores what is lacking.
    driver_.Run(fmt::format("{} off; wait {}; focus on", what, UpTo(Below(5) == 0 ? 20 : 2)));
    // The network and the videos may stay away while it plays on.
    lacking_.insert(what);
    // Moves the date ahead by 0 to 29 hours, which can cross midnight.
    if (Below(4) == 0) WallClock::Set(WallClock::Now() + std::chrono::hours(Below(30)));
}

// `Play` calls this for as long as a coin falls right, so a round sends one reply on average, and
// at times several before the next frame.
void Monkey::Reply() {
    const SampleReply& reply = kReplies[Below(std::size(kReplies))];
    const char* text = Below(6) == 0 ? kRubbish[Below(std::size(kRubbish))] : reply.text;
    for (int copies = Below(5) == 0 ? 2 : 1; copies > 0; --copies) {
        // Noted for each copy and before its post; the ledger itself drops the second one.
        ledger_.NoteAnswer(reply.method, text);
        Android::PostReply("GameStaticController", reply.method, text);
    }
}

void Monkey::NoteVisit(const Json& state) {
    visits_.canvases.insert(state["canvas"].AsString());
    if (CurrentGame()) visits_.modes.insert(state["mode"].AsString());
    for (const Json& popup : state["popups"].Elements()) visits_.panels.insert(popup.AsString());
    for (const Ref<Object>& panel : ShownPanels()) visits_.panels.insert(panel->name);
}

void Monkey::Check(const Json& state) {
    if (!driver_.Errors().empty())
        throw DriverError(
            fmt::format("at {} s, in {}: {}", Clock::UnscaledNow(), state.Dump(), driver_.Errors()[0]));
    using Data = game::GameDataManager;
    if (std::min({Data::gold, Data::diamond, Data::strenth, Data::ticket, Data::exp}) < 0)
        throw DriverError("a balance is negative");
    if (driver_.Android()) ledger_.Check();
    // On the main menu, staying is no fault; everywhere else something must happen in the end.
    const bool isHome = state["canvas"].AsString() == "cvsMainMenu" && state["popups"].Elements().empty();
    const std::string situation = state.Dump();
    // The exchange stands first so that it runs every time and `situation_` stays current. A main
    // menu without a single tappable button gets no pardon, and its time runs on.
    if (situation != std::exchange(situation_, situation) || (isHome && !TappableButtons().empty())) {
        situationSince_ = Clock::UnscaledNow();
    } else if (Clock::UnscaledNow() - situationSince_ > kLongestStay) {
        throw DriverError("no way out of " + situation);
    }
    if (isHome) lastAtHome_ = Clock::UnscaledNow();
    // Catches a circle of screens: each change resets `situationSince_`, but only the main menu
    // without pop-ups resets this clock.
    if (Clock::UnscaledNow() - lastAtHome_ > kLongestAbsence)
        throw DriverError("no way home from " + situation);
}

}  // namespace test
