/*
 * Drives the engine frame by frame and gives tests throwaway files, spawned objects, withheld file
 * permissions and a captured log. Text for Spawn goes through WriteResource into one temporary
 * folder, which is laid over the resources once and stays until the process ends. The permission
 * and log helpers change state outside themselves, so their destructors must run to end the
 * change.
 */
#include "support/Harness.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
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
    // Rounds to the nearest frame, since cutting off a quotient just below a whole number would
    // lose one. Half a second gives 30 frames; less than half a frame gives none.
    RunFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "archery-XXXXXX";
    // mkdtemp writes the chosen name over the X's in place, so `pattern` is the real path only
    // after this call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

namespace {

/// Sets this thread's right to read and write whatever the permissions say, as root has it, or sets it aside.
void PassOverPermissions(bool isOn) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0) return;
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
        // Both capability numbers are below 32, so their bits lie in the first data element.
        const auto bit = 1u << capability;
        if (isOn) {
            data[0].effective |= data[0].permitted & bit;
        } else {
            data[0].effective &= ~bit;
        }
    }
    if (syscall(SYS_capset, &header, data) != 0) throw std::runtime_error("cannot set the thread's rights");
}

}  // namespace

WriteProtection::WriteProtection(std::vector<std::filesystem::path> paths, bool isUnreadable) {
    namespace fs = std::filesystem;
    PassOverPermissions(false);
    for (const fs::path& path : paths) {
        // The old mode is noted before anything is taken away, for Lift to restore. Execute
        // permission stays, so entries of a folder can still be reached by name.
        const fs::perms perms = fs::status(path).permissions();
        paths_.emplace_back(path, perms);
        fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        if (isUnreadable) {
            fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                            fs::perm_options::remove);
        }
    }
}

void WriteProtection::Lift() {
    // The destructor calls this again after an explicit Lift; the second call must not touch modes
    // changed since.
    if (std::exchange(isLifted_, true)) return;
    for (const auto& [path, perms] : paths_) std::filesystem::permissions(path, perms);
    PassOverPermissions(true);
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
    // A new number for each call keeps an earlier spawn's file from being overwritten.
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
    // The sink holds this object's address, so it must not outlive the object.
    Log::SetSink({});
}

}  // namespace test
