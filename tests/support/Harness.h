#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace test {

inline constexpr float kFrame = 1.0f / 60;

void RunFrames(int count = 1, float frameTime = kFrame);
/// Unscaled time, in frames of 1/60 s.
void RunSeconds(float seconds);

/// A new, empty folder that is removed with this object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    void Write(const std::string& name, std::string_view content) const;

private:
    std::filesystem::path path_;
};

/// Takes away the write permission, and the read permission too if asked, of files and folders while it
/// lives, or until `Lift`. It holds for this thread also in a test run as root, who would pass over it: the
/// thread sets that right aside meanwhile.
class WriteProtection {
public:
    explicit WriteProtection(std::vector<std::filesystem::path> paths, bool isUnreadable = false);
    ~WriteProtection() { Lift(); }
    WriteProtection(const WriteProtection&) = delete;
    WriteProtection& operator=(const WriteProtection&) = delete;

    void Lift();

private:
    std::vector<std::pair<std::filesystem::path, std::filesystem::perms>> paths_;
    bool isLifted_ = false;
};

/// Lays one file over the shipped resources for the rest of the test; `path` has its extension.
void WriteResource(const std::string& path, std::string_view content);
/// Instantiates a template given as text. It keeps its authored name.
engine::Ref<engine::Object> Spawn(std::string_view xml, engine::Ref<engine::Object> parent = {});

/// Collects the log while it lives. Errors are printed as well.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    std::vector<std::string> errors;
    /// Lines of every level.
    std::vector<std::string> lines;
};

}  // namespace test
