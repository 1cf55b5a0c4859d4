#include "engine/host/Host.h"

#include <map>
#include <thread>
#include <utility>

#include "engine/App.h"
#include "engine/core/Log.h"
#include "engine/host/Audio.h"
#include "engine/host/Device.h"
#include "engine/host/Files.h"
#include "engine/host/Window.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Settings.h"

namespace engine::Host {
namespace {

using Timer = std::chrono::steady_clock;
using Interval = std::chrono::duration<float>;

constexpr int kUsageStatus = 2;

struct Options {
    std::filesystem::path save, resources;
};

std::optional<Options> ParseOptions(std::span<char*> arguments) {
    Options options;
    for (size_t i = 1; i < arguments.size(); i += 2) {
        const std::string_view name = arguments[i];
        if (i + 1 == arguments.size() || (name != "--save" && name != "--resources")) return std::nullopt;
        (name == "--save" ? options.save : options.resources) = arguments[i + 1];
    }
    return options;
}

/// Prints errors always, and other lines that differ only in their numbers once a second: aiming alone logs
/// in every frame.
Log::Sink ThrottledLog() {
    return [lastPrinted = std::map<std::string, Timer::time_point>()](Log::Level level,
                                                                      std::string_view line) mutable {
        Timer::time_point& last = lastPrinted[std::string(line.substr(0, line.find_first_of("-0123456789")))];
        if (level != Log::Level::error && Timer::now() - last < std::chrono::seconds(1)) return;
        last = Timer::now();
        Log::Print(level, line);
    };
}

void RunFrames(Window& window) {
    Renderer renderer;
    Timer::time_point lastStart = Timer::now();
    while (true) {
        if (window.PumpEvents()) lastStart = Timer::now();
        if (App::IsQuitting()) return;

        const Timer::time_point start = Timer::now();
        if (App::Frame(Interval(start - std::exchange(lastStart, start)).count())) {
            renderer.Draw();
            window.Present();
        }
        // Presenting waits for the display where it can, and then this has nothing left to wait for.
        std::this_thread::sleep_for(Interval(0.97f * window.RefreshPeriod()) - (Timer::now() - start));
    }
}

/// A save that cannot be opened yet, on a full disk say, is opened once it can, and meanwhile the game warns
/// that it is not saved. Playing beside another game that holds it would show a first start, and lose it all.
void OpenSave(const std::filesystem::path& folder) {
    if (Settings::Open(folder) || Settings::IsOpenPending()) return;
    throw std::runtime_error(
        fmt::format("The saved game in {} cannot be opened. Is the game running already?", folder.string()));
}

void Play(const Game& game, const Options& options) {
    // The window comes first: without a display nothing else should be touched.
    Window window(game.title, game.windowSize, true);
    Log::SetSink(ThrottledLog());
    if (!options.resources.empty()) Files::AddOverlay(options.resources);
    Audio::Open();
    try {
        OpenSave(options.save.empty() ? Device::UserDataFolder(game.name) : options.save);
        game.launch();
        RunFrames(window);
    } catch (const std::exception& error) {
        App::Fail(error.what());
    }
    App::Shutdown();
    Audio::Close();
    Settings::Close();
    if (App::Failure()) window.ShowError(*App::Failure());
}

}  // namespace

int Run(const Game& game, std::span<char*> arguments) {
    const std::optional<Options> options = ParseOptions(arguments);
    if (!options) {
        fmt::print(stderr, "Usage: {} [--save DIR] [--resources DIR]\n", game.name);
        return kUsageStatus;
    }
    try {
        Play(game, *options);
    } catch (const std::exception& error) {
        App::Fail(error.what());
    }
    return App::Failure() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace engine::Host
