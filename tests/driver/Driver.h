#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <source_location>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Json.h"
#include "support/RecordingAndroid.h"

namespace engine {
class Window;
}

namespace test {

/// A command could not do what it was asked.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where a command was given: by default, the line that calls the driver.
using Where = std::source_location;

struct DriverOptions {
    /// Without one the settings live in memory.
    std::filesystem::path save;
    uint64_t seed = 1;
    std::string clock = "2026-01-05 10:00:00";
    engine::Vec2 size{512, 909};
    std::filesystem::path resources;
    bool android = false;
    /// Starts on a full disk, on which the save cannot even be opened; `disk free` makes room.
    bool diskFull = false;
    /// Draws every frame, and not only for screenshots.
    bool render = false;
    /// Draws what an opaque picture hides as well, to compare screenshots with.
    bool drawCovered = false;
    /// Prints the whole log, and not only its errors.
    bool verbose = false;
};

/// The real game without a display, under a test's hand (docs/testing.md). One to a process. No frame runs
/// until it is asked for. Whatever fails throws `DriverError`, and so does a command whose frames log an
/// error that was not expected.
///
///     Driver game;
///     game.Run("set isPassCourse 1; until btnTrain; tap btnTrain");
///     EXPECT_EQ(game.Run("state")["canvas"].AsString(), "cvsTrainSelect");
class Driver {
public:
    explicit Driver(DriverOptions options = {});
    ~Driver();

    /// Commands separated by line ends or ";"; gives the last one's answer.
    engine::Json Run(std::string_view lines, Where where = Where::current());
    /// Runs commands that must fail, and gives the reason.
    std::string Failure(std::string_view lines, Where where = Where::current());
    /// An error that the game is about to log, or a part of it: the command whose frames log it does not fail
    /// for it.
    void ExpectError(std::string part) { expectedErrors_.push_back(std::move(part)); }

    /// Makes `body` one command: calls to the driver within it are steps of it. When the command fails,
    /// `onFailure`, if set, is told where it was given; else the failure is thrown.
    template <class Body>
    decltype(auto) Command(const Where& where, Body&& body);
    static inline void (*onFailure)(const DriverError& error, const Where& where) = nullptr;
    /// Fails as a command given at `where` would, for a look-up outside a command; inside one, the command
    /// reports it.
    [[noreturn]] static void Raise(const DriverError& error, const Where& where);

    // Time
    void Frame(Where where = Where::current());
    void Wait(float seconds, Where where = Where::current());
    /// Runs frames until `condition` holds; `what` names it if `seconds` pass first.
    void WaitFor(const std::function<bool()>& condition, std::string_view what, float seconds = 30,
                 Where where = Where::current());
    /// Waits until the object is on screen and has come to rest.
    void Until(std::string_view path, float seconds = 30, Where where = Where::current());
    float frameTime = 1.0f / 60;
    /// Draws every so many frames; 0 for none.
    int drawEvery = 0;
    /// Times the least frame that can be drawn after each one drawn, as a floor to compare them with, and
    /// the same with the screen covered once.
    bool timesFloor = false;
    /// Called after each frame, before it is drawn.
    std::function<void()> afterFrame;

    // Touch, one frame each, in the engine's pixels (from the bottom left)
    void Down(engine::Vec2 pixel, Where where = Where::current());
    void Move(engine::Vec2 pixel, Where where = Where::current());
    void Up(Where where = Where::current());
    void Back(Where where = Where::current());
    /// Scrolls to the object if need be, and touches its centre.
    void Tap(std::string_view path, Where where = Where::current());
    void Tap(engine::Object& object, Where where = Where::current());

    /// Makes every write to the save fail, as on a full disk; the driver's own files are written as ever.
    void SetDiskFull(bool isFull);

    // Looking
    void Screenshot(const std::filesystem::path& file, Where where = Where::current());
    /// What a screenshot would show now, without a frame passing.
    engine::Picture Capture(Where where = Where::current());
    /// The sounds, calls and errors since the last time.
    engine::Json TakeEvents();
    /// The figures of the frames since the last time.
    engine::Json TakeStats();
    /// Every error logged so far. A test that ends with some should have expected them.
    const std::vector<std::string>& Errors() const { return errors_; }
    /// Null unless the platform is Android.
    RecordingAndroid* Android() const { return android_.get(); }
    const DriverOptions& Options() const { return options_; }

private:
    void Draw();
    void OneFrame();
    void TimeFloor();
    /// Fails a command at its end for the errors that its frames logged unexpectedly.
    void CheckErrors(size_t firstNew);
    [[noreturn]] static void Fail(const DriverError& error, const Where& where);

    DriverOptions options_;
    std::shared_ptr<RecordingAndroid> android_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Renderer> renderer_;

    std::vector<std::string> errors_;
    size_t reportedErrors_ = 0;
    std::vector<std::string> expectedErrors_;
    /// Of the commands now running, one within another. There is one driver to a process.
    static inline int depth_ = 0;
    std::vector<engine::Json> sounds_;
    std::vector<float> logicMs_, frameMs_, floorMs_, coveredFloorMs_;
    float sceneChangeMs_ = 0;
    float changeSoFarMs_ = 0;
    long frames_ = 0;
    engine::Renderer::Stats heaviest_;
};

template <class Body>
decltype(auto) Driver::Command(const Where& where, Body&& body) {
    if (depth_ > 0) return body();
    const size_t firstNew = errors_.size();
    ++depth_;
    try {
        struct Leave {
            int& depth;
            ~Leave() { --depth; }
        } leave{depth_};
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            CheckErrors(firstNew);
        } else {
            decltype(auto) result = body();
            CheckErrors(firstNew);
            return result;
        }
    } catch (const DriverError& error) {
        Fail(error, where);
    } catch (const std::exception& error) {
        // The game's own, such as a dead reference followed.
        Fail(DriverError(error.what()), where);
    }
}

/// The median, the 99th percentile and the largest, as "p50", "p99" and "max".
engine::Json Percentiles(std::vector<float> samples);

}  // namespace test
