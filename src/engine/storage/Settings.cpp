#include "engine/storage/Settings.h"

#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/SettingsFile.h"

namespace engine::Settings {
namespace {

constexpr const char* kFileName = "settings.db";
/// A failed open waits for the disk to sync what it undid, which would slow every frame while the disk is
/// full. So the frame's commit tries again only about once a second; a check that must know now tries at
/// once.
constexpr int kCommitsBetweenOpens = 60;

struct State {
    SettingsFile::Values values;
    SettingsFile::Keys changed;  // Written or deleted since the last successful commit.
    // What each key changed since the last commit held before it: the settings as the last frame left them.
    std::map<std::string, std::optional<Value>, std::less<>> before;
    std::optional<SettingsFile> file;
    std::filesystem::path folder;
    // The folder of a store that is not open for writing, while each commit tries again to open it.
    std::filesystem::path unopened;
    // What that store held when it was last read: nothing at a first start. Missing if it could not be read.
    std::optional<SettingsFile::Values> found;
    int commitsUntilOpen = 0;
    std::filesystem::path movedAside;
    bool isFailing = false;
} state;

template <class T>
const T* Find(std::string_view key) {
    const auto found = state.values.find(key);
    return found != state.values.end() ? std::get_if<T>(&found->second) : nullptr;
}

struct Opened {
    SettingsFile file;
    SettingsFile::Values values;
};

Opened Load(const std::filesystem::path& path) {
    SettingsFile file(path);
    SettingsFile::Values values = file.Read();
    return {std::move(file), std::move(values)};
}

/// The store in `folder`, or a new one in place of a damaged one, which is moved aside if it may be.
Opened OpenIn(const std::filesystem::path& folder, bool mayMoveAside) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / kFileName;
    try {
        return Load(path);
    } catch (const SettingsFile::Error& error) {
        if (!error.isDamage || !mayMoveAside) throw;
        state.movedAside = SettingsFile::MoveAside(path);
        Log::Error("The saved game cannot be read ({}). It is kept as {}, and a new one begins.",
                   error.what(), state.movedAside.string());
        return Load(path);
    }
}

/// What the store in `folder` holds, for one that cannot be opened for writing: nothing if it is damaged,
/// since it is moved aside once it can be, and missing if it cannot even be read.
std::optional<SettingsFile::Values> PeekIn(const std::filesystem::path& folder) {
    try {
        return SettingsFile::Peek(folder / kFileName);
    } catch (const std::runtime_error& error) {
        const auto* fault = dynamic_cast<const SettingsFile::Error*>(&error);
        if (fault && fault->isDamage) return SettingsFile::Values();
        Log::Error("Nor can the saved game in {} be read: {}", folder.string(), error.what());
    }
    return std::nullopt;
}

/// Until the store opens for writing, the settings in memory are all that has been played since the start,
/// on top of what it held then. They are stored once it opens, only over what it held: anything else was
/// saved by somebody else meanwhile.
void OpenLate() {
    if (state.file || state.unopened.empty()) return;
    try {
        // A good save is never moved aside, whatever a connection makes of it.
        Opened opened = OpenIn(state.unopened, !state.found || state.found->empty());
        const SettingsFile::Values held = state.found.value_or(SettingsFile::Values());
        if (opened.values != held) {
            if (state.found) {
                Log::Error("Another game has saved in {} meanwhile, and this one is not saved over it",
                           state.unopened.string());
            } else {
                Log::Error("The saved game in {} could not be read, and this one is not saved over it",
                           state.unopened.string());
            }
            state.unopened.clear();
            return;
        }
        state.file = std::move(opened.file);
        state.unopened.clear();
        for (const auto& [key, value] : state.values) state.changed.insert(key);
        for (const auto& [key, value] : held) state.changed.insert(key);
    } catch (const SettingsFile::Error& error) {
        if (!error.isHeld) return;
        Log::Error("Another game has opened the saved game in {} meanwhile: {}", state.unopened.string(),
                   error.what());
        state.unopened.clear();
    } catch (const std::runtime_error&) {
        // Still out of room, or still read-only, most likely; the next commit tries again.
    }
}

/// A connection that can only read stays so, even once its files can be written: it is closed, to be
/// opened anew as a store that could not be opened.
void CloseReadOnly() {
    try {
        state.found = state.file->Read();
    } catch (const SettingsFile::Error&) {
        state.found.reset();
    }
    state.file.reset();
    state.unopened = state.folder;
    state.commitsUntilOpen = kCommitsBetweenOpens;
}

void NoteFailure(const SettingsFile::Error& error) {
    // Every frame tries again; the log hears of the first failure only.
    if (!std::exchange(state.isFailing, true)) Log::Error("Cannot save the game: {}", error.what());
    if (error.isReadOnly) CloseReadOnly();
}

void NoteSuccess() {
    if (std::exchange(state.isFailing, false)) Log::Info("The game is being saved again.");
}

void Touch() {
    try {
        state.file->Touch();
        NoteSuccess();
    } catch (const SettingsFile::Error& error) {
        NoteFailure(error);
    }
}

/// Stores the changed keys as the last frame left them, so that none of this frame's changes is stored
/// before the rest of them.
void WriteAsBefore() {
    SettingsFile::Values earlier;
    for (const std::string& key : state.changed) {
        if (const auto old = state.before.find(key); old != state.before.end()) {
            if (old->second) earlier.emplace(key, *old->second);
        } else if (const auto held = state.values.find(key); held != state.values.end()) {
            earlier.emplace(key, held->second);
        }
    }
    try {
        state.file->Write(earlier, state.changed);
        state.changed.clear();
        for (const auto& [key, value] : state.before) state.changed.insert(key);
        NoteSuccess();
    } catch (const SettingsFile::Error& error) {
        NoteFailure(error);
    }
}

/// Before a key changes.
void NoteChange(std::string_view key) {
    if (!state.before.contains(key)) state.before.emplace(std::string(key), Get(key));
    state.changed.emplace(key);
}

}  // namespace

bool Open(const std::filesystem::path& folder) {
    Close();
    state.folder = folder;
    try {
        Opened opened = OpenIn(folder, true);
        state.values = std::move(opened.values);
        state.file = std::move(opened.file);
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot open the saved game in {}: {}", folder.string(), error.what());
        state.isFailing = true;
        // Another game's store is left to it. Any other cause, a full disk or a read-only folder say, may
        // pass, and meanwhile the game plays on from what the store holds, if it can be read.
        const auto* fault = dynamic_cast<const SettingsFile::Error*>(&error);
        if (fault && fault->isHeld) return false;
        state.unopened = folder;
        state.found = PeekIn(folder);
        if (state.found) state.values = *state.found;
    }
    return !state.isFailing;
}

bool IsOpenPending() {
    return !state.unopened.empty();
}

void Close() {
    OpenLate();
    Commit();
    state = {};
}

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    if (const int* whole = Find<int>(key)) return static_cast<float>(*whole);
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::optional<Value> Get(std::string_view key) {
    const auto found = state.values.find(key);
    if (found == state.values.end()) return std::nullopt;
    return found->second;
}

bool Has(std::string_view key) {
    return state.values.contains(key);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Set(std::string_view key, Value value) {
    const auto found = state.values.find(key);
    if (found != state.values.end() && found->second == value) return;
    NoteChange(key);
    state.values.insert_or_assign(std::string(key), std::move(value));
}

void Delete(std::string_view key) {
    const auto found = state.values.find(key);
    if (found == state.values.end()) return;
    NoteChange(key);
    state.values.erase(found);
}

void DeleteAll() {
    for (const auto& [key, value] : state.values) {
        if (!state.before.contains(key)) state.before.emplace(key, value);
        state.changed.insert(key);
    }
    state.values.clear();
}

const std::filesystem::path& MovedAside() {
    return state.movedAside;
}

bool Save() {
    return !state.isFailing;
}

bool Commit() {
    // From here on, this frame's changes are the last frame's.
    state.before.clear();
    if (--state.commitsUntilOpen <= 0) {
        state.commitsUntilOpen = kCommitsBetweenOpens;
        OpenLate();
    }
    if (!state.file) return !state.isFailing;
    if (state.changed.empty()) {
        // A failure with nothing left to store is over once the disk takes a write again.
        if (state.isFailing) Touch();
        return !state.isFailing;
    }
    try {
        state.file->Write(state.values, state.changed);
        state.changed.clear();
        NoteSuccess();
    } catch (const SettingsFile::Error& error) {
        NoteFailure(error);
    }
    return !state.isFailing;
}

bool TryWrite() {
    OpenLate();
    if (!state.file) return !state.isFailing;
    // While a failure lasts, only storing what failed can end it, and it takes no more room than that.
    if (state.isFailing && !state.changed.empty()) {
        WriteAsBefore();
    } else {
        Touch();
    }
    return !state.isFailing;
}

}  // namespace engine::Settings
