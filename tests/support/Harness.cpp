#include "support/Harness.h"

#include <cstdlib>
#include <fstream>
#include <utility>

#include "engine/App.h"
#include "engine/core/Log.h"
#include "engine/host/Files.h"
#include "engine/scene/Template.h"

namespace test {

using namespace engine;

void RunFrames(int count, float frameTime) {
    for (int i = 0; i < count; ++i) App::Frame(frameTime);
}

void RunSeconds(float seconds) {
    RunFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "archery-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(const std::string& name, std::string_view content) const {
    std::filesystem::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name, std::ios::binary) << content;
}

void WriteResource(const std::string& path, std::string_view content) {
    static const TempFolder overlay;
    static bool isLaid = false;
    if (!std::exchange(isLaid, true)) Files::AddOverlay(overlay.Path());
    overlay.Write(path, content);
}

Ref<Object> Spawn(std::string_view xml, Ref<Object> parent) {
    static int count = 0;
    const std::string path = "spawned" + std::to_string(++count);
    WriteResource(path + ".xml", xml);
    return Template(path).InstantiateAsAuthored(parent);
}

LogCapture::LogCapture() {
    Log::SetSink([this](Log::Level level, std::string_view line) {
        lines.emplace_back(line);
        if (level != Log::Level::error) return;
        errors.emplace_back(line);
        Log::Print(level, line);
    });
}

LogCapture::~LogCapture() {
    Log::SetSink({});
}

}  // namespace test
