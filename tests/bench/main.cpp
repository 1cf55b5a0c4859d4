// archery-bench: measures the game's speed and memory, and prints them beside their budgets.

#include <fmt/core.h>
#include <malloc.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <barrier>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <limits>
#include <thread>

#include "driver/Bot.h"
#include "driver/Screen.h"
#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/Strings.h"
#include "engine/host/Android.h"
#include "platform/GameSDKManager.h"
#include "screens/TopUiManager.h"
#include "screens/ranking/ChallengeRankingManager.h"
#include "support/Harness.h"

namespace {

using namespace engine;
using test::Driver;
using Timer = std::chrono::steady_clock;

constexpr std::string_view kFirstFrameOption = "--first-frame";
constexpr std::string_view kCoresOption = "--cores";
constexpr std::string_view kSeasonedPlayer =
    "set isPassCourse 1; set isGuidTraining 1; set isGuidClassic 1; set isGuidRush 1; set isGuidChallenge 1;"
    "set UnlockTrainLev 60; set GameGold 50000; nooffers";
constexpr int kRanges = 6;
constexpr int kBoardRows = 1000;

float SecondsSince(Timer::time_point start) {
    return std::chrono::duration<float>(Timer::now() - start).count();
}

float ResidentMegabytes() {
    float size = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> size >> residentPages;
    return residentPages * static_cast<float>(getpagesize()) / 1e6f;
}

float HeapMegabytes() {
    return static_cast<float>(mallinfo2().uordblks + mallinfo2().hblkhd) / 1e6f;
}

/// Keeps this process, and every thread that it starts from now on, to the cores of a list such as "0-2,7".
void PinTo(std::string_view list) {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    for (const std::string_view part : Split(list, ',')) {
        const std::vector<std::string_view> ends = Split(part, '-');
        const std::optional<int> first = ParseInt(ends.front()), last = ParseInt(ends.back());
        if (ends.size() > 2 || !first || !last || *first < 0 || *last < *first || *last >= CPU_SETSIZE) {
            throw std::runtime_error(fmt::format("{} takes cores such as 0-2,7, not {}", kCoresOption, list));
        }
        for (int core = *first; core <= *last; ++core) CPU_SET(core, &cores);
    }
    if (sched_setaffinity(0, sizeof cores, &cores) != 0) {
        throw std::runtime_error(fmt::format("cannot keep to the cores {}", list));
    }
}

int AllowedCores() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) != 0)
        return std::max(1u, std::thread::hardware_concurrency());
    return CPU_COUNT(&cores);
}

/// A figure, marked when it is over its budget.
std::string Cell(float value, float budget, int decimals = 1) {
    return fmt::format("{:9.{}f}{}", value, decimals, value > budget ? "!" : " ");
}

/// A sum whose every step waits for the one before, so that it takes the same time on every run.
double Sum(long steps) {
    volatile double total = 1;
    for (long step = 0; step < steps; ++step) total = total * 1.0000001 + 1e-9;
    return total;
}

/// The same millisecond of arithmetic, over and over on every core at once, as the rasteriser's threads work.
/// How much longer it sometimes takes says how far the longest frames are this machine's doing.
void PrintSteadiness() {
    long steps = 1 << 10;
    const auto secondsFor = [](long count) {
        const Timer::time_point start = Timer::now();
        Sum(count);
        return SecondsSince(start);
    };
    while (secondsFor(steps) < 1e-3f) steps *= 2;
    constexpr int kRounds = 400;
    const unsigned cores = AllowedCores();
    std::vector<float> milliseconds(cores * kRounds);
    std::barrier together(cores);
    std::vector<std::jthread> threads;
    for (unsigned core = 0; core < cores; ++core) {
        threads.emplace_back([&, core] {
            for (int round = 0; round < kRounds; ++round) {
                together.arrive_and_wait();
                const Timer::time_point start = Timer::now();
                Sum(steps);
                milliseconds[core * kRounds + round] = 1e3f * SecondsSince(start);
            }
        });
    }
    threads.clear();
    const Json sums = test::Percentiles(std::move(milliseconds));
    fmt::print("\nthis machine: a sum of {:.1f} ms on each of {} cores, 99th {:.1f} ms, longest {:.1f}\n",
               sums["p50"].AsFloat(), cores, sums["p99"].AsFloat(), sums["max"].AsFloat());
}

/// The floor is the least frame that a screen shows: cleared, and covered once by one draw. It is timed after
/// each real frame, on the same cores and under the same load: on a busy machine the ratios hold where the
/// milliseconds do not. The goals are set against it. Beside it stands the least frame of all, the screen
/// cleared and one small patch drawn, which tells the fixed cost of a frame from its fill.
void PrintRow(std::string_view name, const Json& stats) {
    const Json& frame = stats["frameMs"];
    const float floor = std::max(stats["coveredFloorMs"]["p50"].AsFloat(), 1e-3f);
    const float patch = std::max(stats["floorMs"]["p50"].AsFloat(), 1e-3f);
    fmt::print("{:<18}{}{}{}{}{}{}{}{}{}{}{}{}{}\n", name, Cell(frame["p50"].AsFloat(), 12),
               Cell(frame["p99"].AsFloat(), 16.7f), Cell(frame["max"].AsFloat(), 50),
               Cell(stats["logicMs"]["p50"].AsFloat(), 0.5f, 2),
               Cell(stats["sceneChangeMs"].AsFloat(), 250, 0), Cell(stats["triangles"].AsFloat(), 15000, 0),
               Cell(stats["drawCalls"].AsFloat(), 100, 0), Cell(floor, 100, 2),
               Cell(frame["p50"].AsFloat() / floor, 3, 2), Cell(frame["p99"].AsFloat() / floor, 5, 2),
               Cell(patch, 100, 2), Cell(frame["p50"].AsFloat() / patch, 100, 2),
               Cell(frame["p99"].AsFloat() / patch, 100, 2));
    std::fflush(stdout);
}

/// Starts this program anew, so that loading its libraries counts too.
float SecondsToFirstFrame() {
    const std::string command = fmt::format("exec /proc/{}/exe {}", getpid(), kFirstFrameOption);
    const Timer::time_point start = Timer::now();
    const std::unique_ptr<FILE, int (*)(FILE*)> child(popen(command.c_str(), "r"), pclose);
    if (!child || std::fgetc(child.get()) == EOF) throw std::runtime_error("the game did not start");
    return SecondsSince(start);
}

/// A quick drag along the middle of the screen, between heights given as fractions of it from the bottom.
void Fling(Driver& game, float from, float to) {
    game.Down(Screen::Size() * Vec2(0.5f, from));
    for (int frame = 1; frame <= 12; ++frame)
        game.Move(Screen::Size() * Vec2(0.5f, Lerp(from, to, frame / 12.0f)));
    game.Up();
    game.Wait(0.7f);
}

void MeasureMenus(Driver& game, bool isShopOnly) {
    game.Run("until btnTrain; wait 8");
    PrintRow("start and menu", game.TakeStats());

    if (!isShopOnly) {
        game.Run("tap btnTrain; wait 1");
        for (int fling = 0; fling < 10; ++fling) Fling(game, 0.7f, 0.3f);
        PrintRow("map, scrolling", game.TakeStats());
    }

    game.Run("canvas cvsEquipShop; wait 1");
    for (const char* tab : {"btnArrow", "btnGear", "btnSight", "btnBow"}) {
        game.Tap(tab);
        game.Run("wait 1; tap btnNext; wait 1; tap btnNext; wait 1");
    }
    PrintRow("shop, browsing", game.TakeStats());
}

/// The ranking board with a long page of players: the frame that fills it, and then flinging through it.
void MeasureRanking(Driver& game) {
    game.Run("canvas cvsChallengeRank; wait 1");
    std::vector<game::GooglePlayScoreInfo> page;
    for (int rank = 1; rank <= kBoardRows; ++rank) {
        page.push_back({.id = fmt::format("p{}", rank),
                        .name = fmt::format("Archer {}", rank),
                        .score = 5000 - rank,
                        .rank = rank});
    }
    game::GameSDKManager::s_instance->GGPLBList = std::move(page);
    const Ref<game::ChallengeRankingManager> board =
        test::Find("ChallengeRanking")->Get<game::ChallengeRankingManager>();
    game.TakeStats();
    // As the bridge would, within the next frame, so that the filling is timed with it.
    board->After(0, [board] { board->LoadSucCallback(); });
    game.Wait(1);
    const auto printWithLongest = [](std::string_view name, const Json& stats) {
        PrintRow(name, stats);
        fmt::print("{:<18}the longest frame {:.1f} ms (16), its game's part at most {:.1f} ms\n", "",
                   stats["frameMs"]["max"].AsFloat(), stats["logicMs"]["max"].AsFloat());
    };
    printWithLongest(fmt::format("ranking, {} rows", kBoardRows), game.TakeStats());
    // Upwards within the board, below the podium, so that ever new rows come into its window.
    for (int fling = 0; fling < 10; ++fling) Fling(game, 0.3f, 0.5f);
    printWithLongest("ranking, flung", game.TakeStats());
}

/// An object such as a careless or hostile reply might bring: {"m0":0,"m1":1,...}, with as many members as
/// `bytes` allows, and at most `most`.
std::string WideObject(size_t bytes, int most = std::numeric_limits<int>::max()) {
    std::string text = "{";
    for (int member = 0; member < most; ++member) {
        const std::string next = fmt::format(R"("m{}":{})", member, member);
        if (text.size() + next.size() + 2 > bytes) break;
        if (member > 0) text += ',';
        text += next;
    }
    return text + "}";
}

/// The reader alone, on an object of 100,000 members; then the frame that takes the longest reply allowed.
void MeasureLargeReply(Driver& game) {
    const std::string widest = WideObject(std::string::npos, 100'000);
    const Timer::time_point start = Timer::now();
    const size_t members = Json::Parse(widest).value_or(Json()).Keys().size();
    const float readMs = 1e3f * SecondsSince(start);

    game.TakeStats();
    const std::string longest = R"({"data":)" + WideObject(Android::kMaxReplyBytes - 9) + "}";
    Android::PostReply("GameStaticController", "OnMessageLoadSelfGGPLB", longest);
    game.Frame();
    const float frameMs = game.TakeStats()["logicMs"]["max"].AsFloat();
    fmt::print(
        "large reply: {} members ({:.1f} MB) read in {:.0f} ms; one of {} KB held its frame {:.1f} ms\n",
        members, static_cast<float>(widest.size()) / 1e6f, readMs, Android::kMaxReplyBytes / 1024, frameMs);
    std::fflush(stdout);
}

/// Member names of eight letters whose std::hash, in the standard library that the game is built with, ends
/// in the same 17 bits: a table of 2^17 slots or fewer holds them all in one. Its hash of eight bytes ends in
/// steps that can each be undone, so each name is worked back from a hash of that ending.
std::vector<std::string> CollidingNames(size_t count) {
    constexpr uint64_t kMul = 0xc6a4a7935bd1e995, kSeed = 0xc70f6907, kLow = (1 << 17) - 1;
    const uint64_t inverse = [] {
        uint64_t x = kMul;
        for (int step = 0; step < 6; ++step) x *= 2 - kMul * x;
        return x;
    }();
    const auto unshift = [](uint64_t v) { return v ^ (v >> 47); };
    const uint64_t ending = std::hash<std::string_view>{}("m0") & kLow;
    std::vector<std::string> names;
    for (uint64_t high = 0; names.size() < count && high < count << 16; ++high) {
        const uint64_t state = unshift(unshift(high << 17 | ending) * inverse) * inverse;
        const uint64_t block = unshift(((state ^ kSeed ^ 8 * kMul) * inverse)) * inverse;
        std::string name(8, ' ');
        for (int i = 0; i < 8; ++i) name[i] = static_cast<char>(block >> (8 * i));
        const bool isPlain =
            std::ranges::all_of(name, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
        const size_t hash = std::hash<std::string_view>{}(name);
        if (isPlain && (hash & kLow) == ending) names.push_back(std::move(name));
    }
    return names;
}

/// The longest reply allowed, of names made to collide: a frame that hashed them predictably would search
/// every one of them for each new one.
void MeasureCollidingReply(Driver& game) {
    std::string text = R"({"data":{)";
    const std::vector<std::string> names = CollidingNames(Android::kMaxReplyBytes / 13);
    size_t members = 0;
    for (; members < names.size(); ++members) {
        const std::string next = fmt::format(R"({}"{}":0)", members > 0 ? "," : "", names[members]);
        if (text.size() + next.size() + 2 > Android::kMaxReplyBytes) break;
        text += next;
    }
    text += "}}";
    if (members < 1000) {
        fmt::print("colliding reply: no names can be made to collide under this library's std::hash\n");
        return;
    }
    // Five times over, since one frame on a busy machine may take several times as long.
    game.TakeStats();
    for (int reply = 0; reply < 5; ++reply) {
        Android::PostReply("GameStaticController", "OnMessageLoadSelfGGPLB", text);
        game.Frame();
    }
    const Json frames = game.TakeStats()["logicMs"];
    constexpr std::string_view kRow =
        "colliding reply: {} members ({} KB) whose std::hash ends in the same 17 bits "
        "held a frame {:.1f} ms, at most {:.1f}\n";
    fmt::print(kRow, members, text.size() / 1024, frames["p50"].AsFloat(), frames["max"].AsFloat());
    std::fflush(stdout);
}

/// A product list that prices the first gold pack, padded with members that no shop reads to `bytes`.
std::string ProductList(std::string_view price, size_t bytes = 0) {
    const std::string list = fmt::format(R"({{"gold_pack_1":{{"price":"{}"}})", price);
    if (bytes <= list.size() + 2) return list + "}";
    return list + "," + WideObject(bytes - list.size()).substr(1);
}

/// The gold shop opened after product lists have come: a plain one, and then such as a careless or hostile
/// store might send all at once. Each frame should take about as long as the plain shop's.
void MeasureProductLists(Driver& game) {
    game.Run("until btnTrain; wait 1");
    // The bar asks, as when the prices did not come at start-up, so that every list fills its shops.
    const Ref<game::TopUiManager> bar = test::Find("TopUi")->Get<game::TopUiManager>();
    game::GameSDKManager::s_instance->RequestProducts(bar, 1, -1, 0);
    const auto measure = [&](std::string_view name, int count, const std::string& list) {
        game.Run("wait 1");
        game.TakeStats();
        for (int reply = 0; reply < count; ++reply)
            Android::PostReply("GameStaticController", "OnMessageProducts", list);
        game.Run("wait 1; tap btnGold; until palCoins; wait 1; back; wait 1");
        const Json stats = game.TakeStats();
        PrintRow(name, stats);
        fmt::print("{:<18}the longest frame {:.1f} ms, its game's part at most {:.1f} ms\n", "",
                   stats["frameMs"]["max"].AsFloat(), stats["logicMs"]["max"].AsFloat());
        return stats["frameMs"]["max"].AsFloat();
    };
    const float plain = measure("gold shop", 1, ProductList("3 kr"));
    const float empty = measure("1,000 lists", 1000, "{}");
    const float price = measure("250,000-letter price", 1, ProductList(std::string(250'000, '9')));
    const float full =
        measure("40 lists at the cap", 40, ProductList("4 kr", Android::kMaxReplyBytes - 13 * 1024));
    fmt::print(
        "product lists: the longest frame {:.1f} ms for 1,000 lists, {:.1f} ms for a price of 250,000 "
        "letters, {:.1f} ms for 40 lists of {} KB, against {:.1f} ms for the plain shop (twice: {:.1f})\n",
        empty, price, full, (Android::kMaxReplyBytes - 13 * 1024) / 1024, plain, 2 * plain);
    std::fflush(stdout);
}

void PlayMatch(Driver& game, std::string_view mode, int number) {
    game.Run(fmt::format("play {} {}; finish", mode, number));
    game.WaitFor([] { return !test::CurrentGame(); }, "the result screen");
    game.Wait(3);
}

void MeasureRanges(Driver& game) {
    for (int range = 1; range <= kRanges; ++range) {
        PlayMatch(game, "classicsolo", range);
        PrintRow(fmt::format("classic, range {}", range), game.TakeStats());
    }
    PlayMatch(game, "rush", kRanges);
    PrintRow("rush, range 6", game.TakeStats());
    PlayMatch(game, "train", 98);
    PrintRow("three targets", game.TakeStats());
}

/// Only a frame now and then is drawn, which is enough to bring in every picture and model.
void MeasureLongPlay(Driver& game) {
    const auto play = [&](int matches) {
        for (int match = 0; match < matches; ++match)
            PlayMatch(game, match % 2 ? "rush" : "classicsolo", match / 2 % kRanges + 1);
        game.TakeStats();
        game.TakeEvents();
    };
    game.drawEvery = 60;
    play(4 * kRanges);
    // A single reading wavers by a few megabytes as pictures come and go, so growth shows in the trend.
    const float resident = ResidentMegabytes();
    const float heap = HeapMegabytes();
    std::vector<float> residents, heaps;
    for (int matches = 0; matches < 50; matches += 5) {
        play(5);
        residents.push_back(ResidentMegabytes());
        heaps.push_back(HeapMegabytes());
    }
    fmt::print(
        "\nresident memory (250 MB): {:.0f} MB; after each 5 of 50 more matches {:.0f} to {:.0f} MB, "
        "at the end {:.0f}\nin the heap: {:.1f} MB; then {:.1f} to {:.1f} MB, at the end {:.1f}\n",
        resident, std::ranges::min(residents), std::ranges::max(residents), residents.back(), heap,
        std::ranges::min(heaps), std::ranges::max(heaps), heaps.back());

    game.drawEvery = 0;
    const float gameStart = Clock::UnscaledNow();
    const Timer::time_point start = Timer::now();
    const float undrawnHeap = HeapMegabytes();
    play(50);
    fmt::print(
        "without drawing (50 times real time): {:.0f} times; 50 more matches grow the heap by {:.2f} MB\n",
        (Clock::UnscaledNow() - gameStart) / SecondsSince(start), HeapMegabytes() - undrawnHeap);
}

}  // namespace

int main(int count, char** arguments) {
    std::vector<std::string_view> options(arguments + 1, arguments + count);
    if (options.size() >= 2 && options.front() == kCoresOption) {
        PinTo(options[1]);
        options.erase(options.begin(), options.begin() + 2);
    }
    // The software rasteriser starts a thread for every core of the machine unless told otherwise, and those
    // beyond the cores that it may use would only take turns.
    setenv("LP_NUM_THREADS", std::to_string(AllowedCores()).c_str(), 0);
    const std::string_view section = options.empty() ? "" : options.front();
    const bool isFirstFrameOnly = section == kFirstFrameOption;
    if (!isFirstFrameOnly) fmt::print("first frame (0.5 s): {:.2f} s\n\n", SecondsToFirstFrame());

    const test::TempFolder save;
    Driver game({.save = save.Path(), .render = true});
    game.timesFloor = true;
    game.Run(kSeasonedPlayer);
    // The first frame loads the splash, and the second draws it.
    game.Frame();
    game.Frame();
    if (isFirstFrameOnly) return std::puts("drawn") < 0 || std::fflush(stdout);
    game.TakeStats();

    fmt::print("on {} cores\n", AllowedCores());
    constexpr std::string_view kColumns =
        "{:<18}{:>9} {:>9} {:>9} {:>9} {:>9} {:>9} {:>9} {:>9} {:>9} {:>9} {:>9} {:>9} {:>9}\n";
    fmt::print(kColumns, "milliseconds", "median", "99th", "longest", "logic", "new scene", "triangles",
               "draws", "floor", "median/fl", "99th/fl", "patch", "median/pt", "99th/pt");
    fmt::print(kColumns, "budget", 12, 16.7, 50, 0.5, 250, 15000, 100, "", 3, 5, "", "", "");
    if (section == "ranking") {
        game.Run("until btnTrain; wait 1");
        MeasureRanking(game);
        return game.Errors().empty() ? 0 : 1;
    }
    if (section == "products") {
        MeasureProductLists(game);
        return game.Errors().empty() ? 0 : 1;
    }
    MeasureMenus(game, section == "shop");
    if (section == "shop") return game.Errors().empty() ? 0 : 1;
    if (section.empty() || section == "menus") MeasureRanking(game);
    MeasureLargeReply(game);
    MeasureCollidingReply(game);
    if (section.empty() || section == "menus") MeasureProductLists(game);
    if (section.empty() || section == "ranges") MeasureRanges(game);
    if (section.empty() || section == "memory") MeasureLongPlay(game);
    // Last: run first, its threads left about 35 MB more in the resident memory for good.
    PrintSteadiness();
    return game.Errors().empty() ? 0 : 1;
}
