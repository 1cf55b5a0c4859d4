#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/storage/Settings.h"

struct sqlite3;

namespace engine {

/// The SQLite database behind `Settings`. It stays locked while open, so that two running games cannot
/// interleave their saves. Every operation throws `Error` on failure.
class SettingsFile {
public:
    using Values = std::map<std::string, Settings::Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    struct Error : std::runtime_error {
        Error(const std::string& message, bool damaged, bool held = false, bool readOnly = false)
            : runtime_error(message), isDamage(damaged), isHeld(held), isReadOnly(readOnly) {}
        bool isDamage;    ///< The contents are at fault, not the circumstances (a lock, a full disk).
        bool isHeld;      ///< Another connection, another running game say, has the file locked.
        bool isReadOnly;  ///< The connection cannot write, whatever room there is: it must be opened anew.
    };

    explicit SettingsFile(const std::filesystem::path& path);

    Values Read();
    /// Reads the database at `path` as it stands, its log included, without writing a byte: for one that
    /// cannot be opened for writing, in a read-only folder say. Nothing if there is no file.
    static Values Peek(const std::filesystem::path& path);
    /// Brings the rows of `changed` in line with `values`, all or none.
    void Write(const Values& values, const Keys& changed);
    /// Writes to the disk, and commits, a number in the file's header that holds no setting.
    void Touch();

    /// Renames a closed database, with its log, to a name not yet taken, and returns that name.
    static std::filesystem::path MoveAside(const std::filesystem::path& path);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace engine
