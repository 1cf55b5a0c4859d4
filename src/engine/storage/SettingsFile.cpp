#include "engine/storage/SettingsFile.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

namespace engine {
namespace {

// `value` has no declared type, so each row keeps the type it was written with.
constexpr const char* kTable = "settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

[[noreturn]] void Fail(sqlite3* database) {
    // The statements are fixed, so a plain SQLITE_ERROR means that the table is not ours.
    const int code = sqlite3_errcode(database);
    const bool isDamage = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    throw SettingsFile::Error(sqlite3_errmsg(database), isDamage,
                              code == SQLITE_BUSY || code == SQLITE_LOCKED, code == SQLITE_READONLY);
}

void Execute(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(database);
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database_(database) {
        Check(sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// Runs a statement that returns no rows, with one argument for each placeholder.
    void Run(const auto&... arguments) {
        int index = 0;
        (Bind(++index, arguments), ...);
        NextRow();
        sqlite3_reset(statement_);
    }

    sqlite3_stmt* Get() const { return statement_; }

    bool NextRow() {
        const int result = sqlite3_step(statement_);
        if (result != SQLITE_ROW && result != SQLITE_DONE) Fail(database_);
        return result == SQLITE_ROW;
    }

    std::string TextAt(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : std::string();
    }

    std::optional<Settings::Value> ValueAt(int column) const {
        switch (sqlite3_column_type(statement_, column)) {
            case SQLITE_INTEGER: return IntAt(column);
            case SQLITE_FLOAT: return FloatAt(column);
            case SQLITE_TEXT: return TextAt(column);
            default: return std::nullopt;
        }
    }

private:
    /// Only the game writes these, and only as an int: anything wider is somebody else's, and unreadable.
    std::optional<Settings::Value> IntAt(int column) const {
        const sqlite3_int64 value = sqlite3_column_int64(statement_, column);
        if (value < INT_MIN || value > INT_MAX) return std::nullopt;
        return static_cast<int>(value);
    }

    std::optional<Settings::Value> FloatAt(int column) const {
        const double value = sqlite3_column_double(statement_, column);
        if (std::isfinite(value) && std::abs(value) > std::numeric_limits<float>::max()) return std::nullopt;
        return static_cast<float>(value);
    }

    void Bind(int index, int value) { Check(sqlite3_bind_int(statement_, index, value)); }
    void Bind(int index, float value) { Check(sqlite3_bind_double(statement_, index, value)); }
    void Bind(int index, const std::string& text) {
        Check(sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    void Check(int result) const {
        if (result != SQLITE_OK) Fail(database_);
    }

    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

/// Closing normally folds the log into the file, which must not happen to one that may be damaged.
void SetFoldLogOnClose(sqlite3* database, bool fold) {
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, fold ? 0 : 1, nullptr);
}

void CheckIntegrity(sqlite3* database) {
    Statement check(database, "PRAGMA quick_check(1)");
    if (check.NextRow() && check.TextAt(0) != "ok") throw SettingsFile::Error(check.TextAt(0), true);
}

/// The file must hold the game's table and nothing else, or nothing at all: another table, a view, an index,
/// a trigger or a constraint of somebody else's could refuse the game's writes, or run on them. Whether it
/// holds the table.
bool CheckSchema(sqlite3* database) {
    const std::string ours = fmt::format("CREATE TABLE {}", kTable);
    Statement schema(database, "SELECT type, name, sql FROM sqlite_schema");
    bool hasTable = false;
    while (schema.NextRow()) {
        if (schema.TextAt(0) != "table" || schema.TextAt(1) != "settings" || schema.TextAt(2) != ours) {
            throw SettingsFile::Error(fmt::format("it holds what the game did not write: {} {}",
                                                  schema.TextAt(0), schema.TextAt(1)),
                                      true);
        }
        hasTable = true;
    }
    return hasTable;
}

SettingsFile::Values ReadAll(sqlite3* database) {
    SettingsFile::Values values;
    Statement select(database, "SELECT key, value FROM settings");
    while (select.NextRow()) {
        if (auto value = select.ValueAt(1)) values.emplace(select.TextAt(0), std::move(*value));
    }
    return values;
}

/// A file name as SQLite reads it from a URI.
std::string Uri(const std::filesystem::path& path) {
    std::string uri = "file:";
    for (const char letter : path.string()) {
        const bool isPlain = (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
                             (letter >= '0' && letter <= '9') ||
                             std::string_view("/-._~").find(letter) != std::string_view::npos;
        if (isPlain) {
            uri += letter;
        } else {
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        }
    }
    return uri;
}

}  // namespace

SettingsFile::SettingsFile(const std::filesystem::path& path) : database_(nullptr, sqlite3_close) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open(path.string().c_str(), &database);
    database_.reset(database);
    if (result != SQLITE_OK) Fail(database);

    SetFoldLogOnClose(database, false);
    Execute(database, "PRAGMA locking_mode = EXCLUSIVE");
    // Both only read: a file that is not the game's own is moved aside as it was found.
    CheckIntegrity(database);
    CheckSchema(database);
    Execute(database, fmt::format("PRAGMA journal_mode = WAL;"
                                  "PRAGMA synchronous = FULL;"
                                  "CREATE TABLE IF NOT EXISTS {}",
                                  kTable)
                          .c_str());
}

SettingsFile::Values SettingsFile::Read() {
    Values values = ReadAll(database_.get());
    SetFoldLogOnClose(database_.get(), true);
    return values;
}

SettingsFile::Values SettingsFile::Peek(const std::filesystem::path& path) {
    if (!std::filesystem::exists(path)) return {};
    // A log of the game's is read with the locks that it is written with, which a file that cannot be
    // written cannot take, and nobody can write it meanwhile. Without a log the file holds it all.
    const bool hasLog = std::filesystem::exists(path.string() + "-wal");
    const std::string uri = Uri(path) + (hasLog ? "?mode=ro&vfs=unix-none" : "?mode=ro&immutable=1");
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
    if (result != SQLITE_OK) Fail(opened);
    SetFoldLogOnClose(opened, false);
    // So that the log's index is kept in memory, rather than in a file beside it.
    Execute(opened, "PRAGMA locking_mode = EXCLUSIVE");
    CheckIntegrity(opened);
    return CheckSchema(opened) ? ReadAll(opened) : Values();
}

void SettingsFile::Write(const Values& values, const Keys& changed) {
    sqlite3* database = database_.get();
    try {
        Execute(database, "BEGIN IMMEDIATE");
        Statement replace(database, "REPLACE INTO settings (key, value) VALUES (?, ?)");
        Statement remove(database, "DELETE FROM settings WHERE key = ?");
        for (const std::string& key : changed) {
            if (const auto found = values.find(key); found != values.end()) {
                std::visit([&](const auto& value) { replace.Run(key, value); }, found->second);
            } else {
                remove.Run(key);
            }
        }
        Execute(database, "COMMIT");
    } catch (const Error&) {
        // Some failures have rolled back already, so this one's result says nothing.
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SettingsFile::Touch() {
    Statement read(database_.get(), "PRAGMA user_version");
    const int version = read.NextRow() ? sqlite3_column_int(read.Get(), 0) : 0;
    Execute(database_.get(), fmt::format("PRAGMA user_version = {}", (version + 1) & INT_MAX).c_str());
}

std::filesystem::path SettingsFile::MoveAside(const std::filesystem::path& path) {
    const std::string from = path.string();
    // A log may have outlived its database, as it does when that could not be moved after it.
    const auto isTaken = [](const std::string& name) {
        return std::filesystem::exists(name) || std::filesystem::exists(name + "-wal");
    };
    std::string to;
    for (int number = 1; to.empty() || isTaken(to); ++number) to = fmt::format("{}.damaged-{}", from, number);
    // The log goes first: left behind, it would be replayed into the new database.
    for (const char* suffix : {"-wal", ""}) {
        std::error_code error;
        if (std::filesystem::exists(from + suffix))
            std::filesystem::rename(from + suffix, to + suffix, error);
        if (error) throw Error("it is damaged and cannot be moved aside: " + error.message(), false);
    }
    return to;
}

}  // namespace engine
