/*
 * Runs the game frame by frame in one process, feeding it touches and recording what it logs,
 * plays, calls and costs. The constructor sets up the surroundings and launches the game last; the
 * destructor undoes this. Public calls wrap their work in Command, so that nested ones are steps
 * and the outermost one checks the logged errors and reports a failure. Frames run through
 * OneFrame, which also draws and times them. The figures and events pile up in members until
 * TakeStats and TakeEvents hand them over.
 */
#include "driver/Driver.h"

#include "driver/FullDisk.h"
#include "driver/Screen.h"
#include "engine/App.h"
#include "engine/core/World.h"
#include "engine/host/Audio.h"
#include "engine/host/Device.h"
#include "engine/host/Files.h"
#include "engine/host/Window.h"
#include "engine/render/Batch.h"
#include "engine/storage/Settings.h"
#include "engine/ui/ScrollView.h"
#include "foundation/Game.h"

namespace test {

using namespace engine;

namespace {

using Timer = std::chrono::steady_clock;

// Down, Move and Up share this one finger, so they make up a single touch, and two at a time
// cannot be played.
constexpr int kFinger = 0;

float MillisecondsSince(Timer::time_point start) {
    return std::chrono::duration<float, std::milli>(Timer::now() - start).count();
}

// Counts each object and everything below it.
int CountObjects(const World::ObjectList& objects) {
    int count = 0;
    for (const auto& object : objects) count += 1 + CountObjects(object->ChildList());
    return count;
}

}  // namespace

// Takes a copy, since it sorts. The index is cut to a whole number: of 100 samples, p99 is the one
// at 98 (0.99 × 99 = 98.01) and the largest is at 99. No samples give 0.
Json Percentiles(std::vector<float> samples) {
    std::ranges::sort(samples);
    const auto at = [&](float share) {
        return samples.empty() ? 0 : samples[static_cast<size_t>(share * (samples.size() - 1))];
    };
    return Json::Object({{"p50", at(0.5f)}, {"p99", at(0.99f)}, {"max", at(1)}});
}

Driver::Driver(DriverOptions options) : options_(std::move(options)) {
    // Set before all else, so that errors logged during the set-up and the launch are kept too.
    Log::SetSink([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::error) errors_.emplace_back(line);
        if (level == Log::Level::error || options_.verbose) Log::Print(level, line);
    });
    Audio::SetListener([this](std::string_view path) { sounds_.emplace_back(path); });
    Device::SetUrlOpener([](const std::string&) { return true; });
    Random::Pin(options_.seed);
    Screen::SetSize(options_.size);
    // A stamp that cannot be parsed is passed over, and the clock stays as it was.
    if (const auto time = WallClock::Parse(options_.clock)) WallClock::Set(*time);
    if (!options_.resources.empty()) Files::AddOverlay(options_.resources);
    // Has to come before the save is opened, so that the opening meets the full disk as well.
    SetDiskFull(options_.diskFull);
    if (!options_.save.empty()) Settings::Open(options_.save);
    if (options_.android) android_ = RecordingAndroid::Install();
    drawEvery = options_.render ? 1 : 0;
    Batch::hidesCovered = !options_.drawCovered;
    // Comes last, so that the game starts with the seed, size, clock and save chosen above.
    game::Launch();
}

Driver::~Driver() {
    // Room is made first, so that what is written during the shutdown is not refused. The listener
    // and the sink hold `this` and must go before the driver does, but only after the shutdown,
    // whose errors are still recorded.
    SetDiskFull(false);
    App::Shutdown();
    Settings::Close();
    Audio::SetListener({});
    Log::SetSink({});
}

void Driver::Frame(Where where) {
    Command(where, [this] { OneFrame(); });
}

void Driver::OneFrame() {
    // Once the app has failed, no further frame is run; each attempt reports the failure again.
    if (App::Failure()) throw DriverError(*App::Failure());
    const Timer::time_point start = Timer::now();
    const bool isToBeDrawn = App::Frame(frameTime);
    // Runs within the logic time, so a slow callback shows up in "logicMs".
    if (afterFrame) afterFrame();
    const float logicMs = MillisecondsSince(start);
    // `frames_` counts only frames that could be drawn while drawing is on; with `drawEvery` at 3,
    // every third of them is drawn.
    if (isToBeDrawn && drawEvery > 0 && ++frames_ % drawEvery == 0) Draw();

    // A scene change lasts until the new scene has been drawn.
    if (!isToBeDrawn || changeSoFarMs_ > 0) {
        // Undrawn frames of 40 and 30 ms followed by a drawn one of 20 ms make one change of 90
        // ms. Only the longest change is kept, and none of these frames goes into the ordinary
        // samples, which they would distort.
        changeSoFarMs_ += MillisecondsSince(start);
        if (isToBeDrawn) sceneChangeMs_ = std::max(sceneChangeMs_, std::exchange(changeSoFarMs_, 0.0f));
    } else {
        logicMs_.push_back(logicMs);
        frameMs_.push_back(MillisecondsSince(start));
        // There is no renderer until the first Draw.
        if (timesFloor && renderer_) TimeFloor();
    }
}

void Driver::TimeFloor() {
    const auto time = [&](bool isCovered, std::vector<float>& milliseconds) {
        const Timer::time_point start = Timer::now();
        renderer_->DrawFloor(isCovered);
        renderer_->Finish();
        milliseconds.push_back(MillisecondsSince(start));
    };
    // By turns first, so that neither is always the one that finds the rasteriser warm.
    const bool isCoveredFirst = frameMs_.size() % 2 == 0;
    // OneFrame has just added a sample to `frameMs_`, so its size switches between odd and even
    // and the order with it.
    time(isCoveredFirst, isCoveredFirst ? coveredFloorMs_ : floorMs_);
    time(!isCoveredFirst, isCoveredFirst ? floorMs_ : coveredFloorMs_);
}

void Driver::Draw() {
    // Made at the first drawing, so a run that never draws opens no window.
    if (!renderer_) {
        window_ = std::make_unique<Window>("Archery", options_.size, false);
        renderer_ = std::make_unique<Renderer>();
    }
    renderer_->Draw();
    renderer_->Finish();
    // The two maxima are kept apart and may come from different frames. Drawings made for a
    // screenshot count too.
    heaviest_.drawCalls = std::max(heaviest_.drawCalls, renderer_->GetStats().drawCalls);
    heaviest_.triangles = std::max(heaviest_.triangles, renderer_->GetStats().triangles);
}

void Driver::Wait(float seconds, Where where) {
    Command(where, [&] {
        // Rounds to whole frames: at 1/60 s each, 0.5 s is 30 frames and 0.005 s is none.
        for (long frames = std::lround(seconds / frameTime); frames > 0; --frames) OneFrame();
    });
}

void Driver::WaitFor(const std::function<bool()>& condition, std::string_view what, float seconds,
                     Where where) {
    Command(where, [&] {
        // The condition is tested before each frame and once more after the last, so one that
        // already holds costs no frame.
        for (long frames = std::lround(seconds / frameTime); !condition(); --frames) {
            if (frames <= 0) throw DriverError(fmt::format("waited {} s in vain for {}", seconds, what));
            OneFrame();
        }
    });
}

void Driver::Until(std::string_view path, float seconds, Where where) {
    Command(where, [&] {
        Ref<Object> object;
        Ref<Object> guard;
        // Looks the object up afresh each time, since a frame may destroy or replace it. The guard
        // is kept for the message if time runs out.
        const auto isReady = [&] {
            object = TryFind(path);
            guard = object && IsReachable(*object) ? TapGuardOver(*object) : nullptr;
            return object && IsReachable(*object) && !guard;
        };
        const auto what = [&] {
            return guard ? fmt::format("{}, which {} covers, an invisible panel that takes every tap", path,
                                       guard->Path())
                         : std::string(path);
        };
        for (long frames = std::lround(seconds / frameTime); !isReady(); --frames) {
            if (frames <= 0) throw DriverError(fmt::format("waited {} s in vain for {}", seconds, what()));
            OneFrame();
        }

        // Something that never stops moving is given a second.
        for (float settled = 0; settled < 1 && object; settled += frameTime) {
            // At rest means that one frame leaves the rectangle unchanged, so at least one frame
            // runs even if the object was ready at once. The reference is tested again after the
            // frame, which may have destroyed the object.
            const Rect before = object->ScreenRect();
            OneFrame();
            if (object && before.min == object->ScreenRect().min && before.max == object->ScreenRect().max)
                break;
        }
    });
}

// The touch is only posted here; the frame that follows lets the game take it in. Down and Up thus
// fall into separate frames.
void Driver::Down(Vec2 pixel, Where where) {
    Input::PostDown(kFinger, pixel);
    Frame(where);
}

void Driver::Move(Vec2 pixel, Where where) {
    Input::PostMove(kFinger, pixel);
    Frame(where);
}

void Driver::Up(Where where) {
    Input::PostUp(kFinger);
    Frame(where);
}

void Driver::Back(Where where) {
    Input::PostBack();
    Frame(where);
}

void Driver::Tap(std::string_view path, Where where) {
    // The look-up is inside the command, so that a path not found is reported at the caller's
    // line.
    Command(where, [&] { Tap(*Find(path)); });
}

void Driver::Tap(Object& object, Where where) {
    Command(where, [&] {
        // Scrolling comes first, because both the check and the centre touched below depend on
        // where the object then is.
        if (const Ref<ScrollView> view = ScrollViewAround(object); view && !IsOnScreen(object))
            view->CenterOn(object);
        if (const std::optional<std::string> reason = WhyNotTappable(object)) {
            throw DriverError(fmt::format("{} is {}", object.Path(), *reason));
        }
        Down(object.ScreenRect().Center());
        Up();
    });
}

void Driver::Screenshot(const std::filesystem::path& file, Where where) {
    Command(where, [&] { SavePng(Capture(where), file); });
}

Picture Driver::Capture(Where where) {
    return Command(where, [&] {
        // Twice, since a 3D view may sit out the first drawing of its screen.
        Draw();
        Draw();
        return renderer_->Capture();
    });
}

void Driver::CheckErrors(size_t firstNew) {
    // Each expected part excuses one error and is then used up: two errors alike need two calls of
    // ExpectError.
    for (size_t i = firstNew; i < errors_.size(); ++i) {
        const auto expected = std::ranges::find_if(expectedErrors_, [&](const std::string& part) {
            return errors_[i].find(part) != std::string::npos;
        });
        if (expected == expectedErrors_.end()) throw DriverError("the game logged an error: " + errors_[i]);
        expectedErrors_.erase(expected);
    }
}

void Driver::SetDiskFull(bool isFull) {
    FullDisk::Set(isFull);
}

void Driver::Raise(const DriverError& error, const Where& where) {
    // Inside a command the error is only thrown; the outermost Command catches it and reports it
    // once, at its own place.
    if (depth_ > 0) throw error;
    Fail(error, where);
}

void Driver::Fail(const DriverError& error, const Where& where) {
    // If the handler returns, the error is thrown all the same, so the caller never carries on.
    if (onFailure) onFailure(error, where);
    throw error;
}

Json Driver::TakeEvents() {
    Json calls = Json::Array();
    for (const auto& [method, arguments] : android_ ? android_->TakeRawCalls() : RecordingAndroid::Calls()) {
        Json call = Json::Array({method});
        for (const auto& argument : arguments)
            std::visit([&](const auto& value) { call.Add(value); }, argument);
        calls.Add(call);
    }
    // The errors stay in `errors_`, where commands hold positions into it; only the count of those
    // handed out moves on. Sounds, by contrast, are taken out.
    const auto firstNew = errors_.begin() + std::exchange(reportedErrors_, errors_.size());
    return Json::Object({{"sounds", Json::Array(std::exchange(sounds_, {}))},
                         {"calls", calls},
                         {"errors", Json::Array({firstNew, errors_.end()})}});
}

Json Driver::TakeStats() {
    const Renderer::Stats heaviest = std::exchange(heaviest_, {});
    // The list is evaluated in order, so the count must stand ahead of the line that empties
    // `logicMs_`. Frames of a scene change are not in it. "objects" is the number at this moment,
    // not a figure gathered over the frames.
    return Json::Object({{"frames", static_cast<int>(logicMs_.size())},
                         {"logicMs", Percentiles(std::exchange(logicMs_, {}))},
                         {"frameMs", Percentiles(std::exchange(frameMs_, {}))},
                         {"floorMs", Percentiles(std::exchange(floorMs_, {}))},
                         {"coveredFloorMs", Percentiles(std::exchange(coveredFloorMs_, {}))},
                         {"sceneChangeMs", std::exchange(sceneChangeMs_, 0.0f)},
                         {"drawCalls", heaviest.drawCalls},
                         {"triangles", heaviest.triangles},
                         {"objects", CountObjects(World::Roots())}});
}

}  // namespace test
