#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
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

struct DriverOptions {
    /// Without one the settings live in memory.
    std::filesystem::path save;
    uint64_t seed = 1;
    std::string clock = "2026-01-05 10:00:00";
    engine::Vec2 size{512, 909};
    std::filesystem::path resources;
    bool android = false;
    /// Draws every frame, and not only for screenshots.
    bool render = false;
    /// Prints the whole log, and not only its errors.
    bool verbose = false;
};

/// The real game without a display, under a test's hand (docs/testing.md). One to a process. No frame runs
/// until it is asked for; whatever fails throws `DriverError`.
///
///     Driver game;
///     game.Run("set isPassCourse 1; until btnTrain; tap btnTrain");
///     EXPECT_EQ(game.Run("state")["canvas"].AsString(), "cvsTrainSelect");
class Driver {
public:
    explicit Driver(DriverOptions options = {});
    ~Driver();

    /// Commands separated by line ends or ";"; gives the last one's answer.
    engine::Json Run(std::string_view lines);

    // Time
    void Frame();
    void Wait(float seconds);
    /// Runs frames until `condition` holds; `what` names it if `seconds` pass first.
    void WaitFor(const std::function<bool()>& condition, std::string_view what, float seconds = 30);
    /// Waits until the object is on screen and has come to rest.
    void Until(std::string_view path, float seconds = 30);
    float frameTime = 1.0f / 60;
    /// Draws every so many frames; 0 for none.
    int drawEvery = 0;
    /// Called after each frame, before it is drawn.
    std::function<void()> afterFrame;

    // Touch, one frame each, in the engine's pixels (from the bottom left)
    void Down(engine::Vec2 pixel);
    void Move(engine::Vec2 pixel);
    void Up();
    void Back();
    /// Scrolls to the object if need be, and touches its centre.
    void Tap(std::string_view path);
    void Tap(engine::Object& object);

    /// Makes every write to a file fail, as on a full disk; screenshots are still written.
    void SetDiskFull(bool isFull);

    // Looking
    void Screenshot(const std::filesystem::path& file);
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

    DriverOptions options_;
    bool isDiskFull_ = false;
    std::shared_ptr<RecordingAndroid> android_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Renderer> renderer_;

    std::vector<std::string> errors_;
    size_t reportedErrors_ = 0;
    std::vector<engine::Json> sounds_;
    std::vector<float> logicMs_, frameMs_;
    float sceneChangeMs_ = 0;
    float changeSoFarMs_ = 0;
    long frames_ = 0;
    engine::Renderer::Stats heaviest_;
};

/// The median, the 99th percentile and the largest, as "p50", "p99" and "max".
engine::Json Percentiles(std::vector<float> samples);

}  // namespace test
