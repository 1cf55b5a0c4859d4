/*
 * Runs the static Settings store against real files and checks the values it returns, the files it
 * leaves and the errors it logs. Most tests follow one path: change values, commit or close, open
 * the folder again and compare. Trouble is produced for real, by killing a child process, setting
 * the file size limit to zero, taking write permission away or writing databases through SQLite
 * directly. SettingsFile serves as a second game on the same file, and as a reader of copies that
 * shows what is on disk while Settings still has the store open. Because Settings is shared by the
 * whole process, a store left open would carry over into the next step, so tests that use several
 * folders or foreign files close it in between.
 */
#include "engine/storage/Settings.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include "engine/storage/SettingsFile.h"
#include "support/Harness.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// A file that is missing reads as an empty string, because the iterator of a failed stream equals
// the end iterator at once. The test of late opening relies on this.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// A database written by some other program, in place of whatever was there.
void WriteDatabase(const std::filesystem::path& path, const std::string& sql) {
    std::filesystem::remove(path);
    // SQLite looks for a log by the database's name, so one left from the earlier database must
    // not lie beside the new one.
    std::filesystem::remove(path.string() + "-wal");
    sqlite3* database = nullptr;
    sqlite3_open(path.string().c_str(), &database);
    char* error = nullptr;
    sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &error);
    // The message is allocated apart from the connection, so it can still be read after the close,
    // and the handle is released whether or not the SQL failed.
    sqlite3_close(database);
    if (error) throw std::runtime_error(std::string(sql) + ": " + error);
}

// The store is static and outlives each test object. TearDown runs before the members are
// destroyed, so the store is closed while its folder still exists.
class SettingsTest : public testing::Test {
protected:
    void TearDown() override { Settings::Close(); }
    // Often called with the store still open and changes not yet committed. The tests then expect
    // to read those changes back, so opening has to store what the previous session still held.
    bool Reopen() { return Settings::Open(folder.Path()); }

    test::TempFolder folder;
    test::LogCapture log;
};

TEST_F(SettingsTest, KeysValuesAndTypesSurviveARestartExactly) {
    // The keys differ by as little as a leading space, and one would break SQL built by pasting
    // strings together. The s suffix keeps the zero byte inside "lines": the value is 6 characters
    // long, where a plain literal would end after 3.
    const std::map<std::string, Settings::Value> written = {
        {" Star0", 3},  {"Star0", INT_MIN}, {"rate", 0.1f},          {"whole", 2.0f},
        {"empty", ""s}, {"digits", "007"s}, {"lines", "\na\n\0b "s}, {"'; DROP TABLE settings; --", 1}};
    // None of these nested folders exists, so Open has to create them.
    ASSERT_TRUE(Settings::Open(folder.Path() / "not/there/yet"));
    for (const auto& [key, value] : written) Settings::Set(key, value);

    ASSERT_TRUE(Settings::Open(folder.Path() / "not/there/yet"));
    // Compares whole variants, so the type must survive as well: 2.0f that came back as the
    // integer 2 would fail.
    for (const auto& [key, value] : written) EXPECT_EQ(Settings::Get(key), value) << key;
    // A stored empty string counts as present, so the fallback is not used. Text is not converted
    // to a number, even when it is all digits, while an integer can be read as a float.
    EXPECT_EQ(Settings::GetString("empty", "fallback"), "");
    EXPECT_EQ(Settings::GetInt("digits", -1), -1);
    EXPECT_EQ(Settings::GetFloat(" Star0"), 3);
    EXPECT_EQ(Settings::GetInt("missing", 5), 5);
}

TEST_F(SettingsTest, DeletionsAreStoredInOrderWithWrites) {
    Reopen();
    for (const char* key : {"a", "b", "c"}) Settings::SetInt(key, 1);
    Settings::Commit();
    Settings::Delete("a");
    Reopen();
    EXPECT_FALSE(Settings::Has("a"));
    EXPECT_TRUE(Settings::Has("b"));

    Settings::DeleteAll();
    // "c" is already stored from before, so the order matters: were DeleteAll applied after this
    // write, "c" would be gone at the next start.
    Settings::SetInt("c", 1);
    Reopen();
    EXPECT_FALSE(Settings::Has("b"));
    EXPECT_EQ(Settings::GetInt("c"), 1);
}

TEST_F(SettingsTest, AProcessKilledWhileSavingLeavesWholeFramesAndLosesNoneThatWasCommitted) {
    constexpr int kKeys = 40;
    const auto saveFrame = [](int frame) {
        for (int key = 0; key < kKeys; ++key) {
            // The padding makes a frame about 20,000 bytes, which gives a kill more to interrupt.
            // Each value starts with its frame number, so a mixture of two frames shows.
            Settings::SetString(std::to_string(key), std::to_string(frame) + std::string(500, ' '));
            // Called in the middle of a frame, where it must not make the keys set so far durable
            // on their own. If it did, a kill here would leave some keys one frame ahead of the
            // others.
            Settings::Save();
        }
        return Settings::Commit();
    };
    // stoi stops at the padding, so "12" followed by spaces gives 12. A key that was never stored
    // counts as frame 0.
    const auto storedFrame = [](int key) { return std::stoi(Settings::GetString(std::to_string(key), "0")); };

    // The fixed seed repeats the same delays on each run, though the scheduler still varies where
    // the kill lands.
    std::mt19937 random(1);
    for (int round = 0; round < 30; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Reopen();
            // Goes on from the frame the last round left. A number is sent only after its Commit
            // has returned true, so whatever the parent receives was promised to be durable.
            for (int frame = storedFrame(0) + 1; saveFrame(frame); ++frame) {
                if (write(reports[1], &frame, sizeof frame) < 0) break;
            }
            // Leaves without running destructors or exit handlers, which belong to the parent's
            // test and would act on the folder both processes share.
            _exit(1);
        }
        // With this end open in the parent, reading would never reach the end of the pipe after
        // the child's death, and the loop that drains the reports would hang.
        close(reports[1]);
        int committed = 0;
        const auto readReport = [&] { return read(reports[0], &committed, sizeof committed) > 0; };
        // Every third round may die while it opens the store, the very first one included.
        if (round % 3 != 0) readReport();
        // Waits between 0 and 9,999 microseconds, so that kills fall at different points of a
        // save.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 10'000));
        kill(child, SIGKILL);
        // The child must be gone before the store is opened here, since it may still hold the
        // file. Its reports stay in the pipe, and draining them leaves the newest in committed.
        waitpid(child, nullptr, 0);
        while (readReport()) continue;
        close(reports[0]);

        ASSERT_TRUE(Reopen());
        // The stored frame may be newer than the last one reported, because the child can die
        // between its commit and its report. It may not be older.
        EXPECT_GE(storedFrame(0), committed);
        for (int key = 1; key < kKeys; ++key) ASSERT_EQ(storedFrame(key), storedFrame(0));
        // The next round forks, and an SQLite connection must not be carried across a fork into
        // the child.
        Settings::Close();
    }
    Reopen();
    // Of the 30 rounds, the 20 whose number is not divisible by 3 wait for a report before the
    // kill. Each of them adds at least one frame to what was stored before.
    EXPECT_GE(storedFrame(0), 20);
    EXPECT_THAT(log.errors, ElementsAre());
}

TEST_F(SettingsTest, AnUnreadableStoreIsMovedAsideAndNeverOverwritten) {
    Reopen();
    // Makes the file well over 50,000 bytes, so that the page overwritten below lies inside it.
    for (int key = 0; key < 500; ++key) Settings::SetString(std::to_string(key), std::string(100, 'x'));
    Settings::Close();
    const std::string sound = ReadFile(folder.Path() / "settings.db");
    // Three kinds of damage: no database at all, a file cut in half, and one whose beginning is
    // intact but whose bytes 8192 to 12287 are overwritten. The last cannot be noticed from the
    // header alone.
    const std::vector<std::string> damaged = {"not a database, but somebody's letter",
                                              sound.substr(0, sound.size() / 2),
                                              std::string(sound).replace(8192, 4096, 4096, '\xff')};

    for (const std::string& content : damaged) {
        folder.Write("settings.db", content);
        ASSERT_TRUE(Reopen());
        EXPECT_FALSE(Settings::Has("1"));
        Settings::SetInt("gold", 1);
        EXPECT_TRUE(Settings::Commit());
        Settings::Close();
    }
    ASSERT_EQ(log.errors.size(), damaged.size());
    for (size_t i = 0; i < damaged.size(); ++i) {
        const std::string name = "settings.db.damaged-" + std::to_string(i + 1);
        // Compared inside EXPECT_TRUE so that a mismatch prints the name and not the whole binary
        // content.
        EXPECT_TRUE(ReadFile(folder.Path() / name) == damaged[i]) << name;
        EXPECT_THAT(log.errors[i], HasSubstr(name));
    }

    // A kept log whose database has gone is not overwritten either.
    folder.Write("settings.db.damaged-4-wal", "an older log");
    folder.Write("settings.db", damaged[0]);
    folder.Write("settings.db-wal", "its own log");
    ASSERT_TRUE(Reopen());
    // Numbers 1 to 3 are taken by databases and 4 by a log alone. A number is free only if neither
    // file exists, so the database and its log move together to 5.
    EXPECT_EQ(ReadFile(folder.Path() / "settings.db.damaged-4-wal"), "an older log");
    EXPECT_EQ(ReadFile(folder.Path() / "settings.db.damaged-5-wal"), "its own log");
}

TEST_F(SettingsTest, AFileThatHoldsMoreThanTheGameTableIsMovedAsideAsItWasFound) {
    const std::string ours = "CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;";
    // The columns are named because one of the schemas below has a third, which an insert of two
    // bare values would not fit.
    const std::string rows = "INSERT INTO settings (key, value) VALUES ('gold', 5), ('lev', 2);";
    // Each of these could refuse, drop or alter what the game writes, or holds something the game
    // did not make. The view, for example, swallows inserts through its trigger without an error.
    const std::vector<std::string> foreign = {
        "CREATE TABLE settings (key TEXT PRIMARY KEY, value CHECK (value < 10)) WITHOUT ROWID;",
        "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;",
        "CREATE TABLE settings (key TEXT PRIMARY KEY, value, note) WITHOUT ROWID;",
        "CREATE TABLE settings (key TEXT PRIMARY KEY, value);",
        "CREATE TABLE stored (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
        "CREATE VIEW settings AS SELECT * FROM stored;"
        "CREATE TRIGGER keep INSTEAD OF INSERT ON settings BEGIN SELECT 1; END;",
        ours +
            "CREATE TRIGGER prune AFTER INSERT ON settings BEGIN DELETE FROM settings WHERE key < new.key; "
            "END;",
        ours + "CREATE INDEX byValue ON settings (value);",
        ours + "CREATE TABLE other (x);",
    };
    for (size_t i = 0; i < foreign.size(); ++i) {
        const std::string& schema = foreign[i];
        const std::filesystem::path path = folder.Path() / "settings.db";
        WriteDatabase(path, schema + rows);
        // Read before the store is opened, so the comparison shows that the check itself leaves
        // the file unchanged, byte for byte.
        const std::string found = ReadFile(path);

        ASSERT_TRUE(Reopen()) << schema;
        const std::filesystem::path kept = folder.Path() / ("settings.db.damaged-" + std::to_string(i + 1));
        EXPECT_EQ(Settings::MovedAside(), kept) << schema;
        EXPECT_TRUE(ReadFile(kept) == found) << schema;
        EXPECT_FALSE(Settings::Has("gold")) << schema;
        // The values run from 20 to 39, so the CHECK above would refuse them all, and the pruning
        // trigger would delete "0" as soon as "1" was inserted. Reading "0" and "19" back shows
        // that neither schema is still in use.
        for (int key = 0; key < 20; ++key) Settings::SetInt(std::to_string(key), 20 + key);
        EXPECT_TRUE(Settings::Commit()) << schema;
        Reopen();
        // The path describes the latest opening only: the second one finds the game's own file and
        // clears it.
        EXPECT_EQ(Settings::MovedAside(), "") << schema;
        EXPECT_EQ(Settings::GetInt("19"), 39) << schema;
        EXPECT_EQ(Settings::GetInt("0"), 20) << schema;
        Settings::Close();
    }
    EXPECT_EQ(log.errors.size(), foreign.size());

    // The game's own table, written by another program, is the game's save.
    WriteDatabase(folder.Path() / "settings.db", ours + rows);
    ASSERT_TRUE(Reopen());
    EXPECT_EQ(Settings::MovedAside(), "");
    EXPECT_EQ(Settings::GetInt("gold"), 5);
}

TEST_F(SettingsTest, NumbersTooWideForTheirTypeReadAsMissing) {
    // The first two are 2^32 + 100 and -2^32 + 100, which would both become 100 if cut to 32 bits.
    // 1e300 is finite but beyond the range of a float, whereas 9e999 is read by SQLite as
    // infinity, which a float can hold.
    WriteDatabase(folder.Path() / "settings.db",
                  "CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
                  "INSERT INTO settings VALUES ('above', 4294967396), ('below', -4294967196), "
                  "('top', 2147483647), ('bottom', -2147483648), ('past top', 2147483648), "
                  "('huge', 1e300), ('tiny', -1e300), ('rate', 0.5), ('endless', 9e999);");
    ASSERT_TRUE(Reopen());
    for (const char* key : {"above", "below", "past top", "huge", "tiny"}) {
        // The fallback below is also 100, so this is the line that tells a missing value from a
        // wrapped one.
        EXPECT_FALSE(Settings::Has(key)) << key;
        EXPECT_EQ(Settings::GetInt(key, 100), 100) << key;
        EXPECT_EQ(Settings::GetFloat(key, 100), 100) << key;
    }
    EXPECT_EQ(Settings::Get("top"), Settings::Value(INT_MAX));
    EXPECT_EQ(Settings::Get("bottom"), Settings::Value(INT_MIN));
    EXPECT_EQ(Settings::Get("rate"), Settings::Value(0.5f));
    EXPECT_EQ(Settings::GetFloat("endless"), std::numeric_limits<float>::infinity());

    // Written again, such a key holds what the game gave it.
    Settings::SetInt("above", 7);
    Reopen();
    EXPECT_EQ(Settings::GetInt("above"), 7);
}

TEST_F(SettingsTest, AStoreThatAnotherGameHasOpenIsLeftAlone) {
    Reopen();
    Settings::SetInt("gold", 7);
    Settings::Close();
    {
        // Holds the store until the end of the block. Its destructor has to let go before the
        // Reopen that follows can succeed.
        const SettingsFile otherGame(folder.Path() / "settings.db");
        EXPECT_FALSE(Reopen());
        // A locked store is refused for good, unlike one on a full disk: it is not opened later,
        // so the 0 set next never reaches the other game's save.
        EXPECT_FALSE(Settings::IsOpenPending());
        Settings::SetInt("gold", 0);
        EXPECT_FALSE(Settings::Save());
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("locked")));
    }
    ASSERT_TRUE(Reopen());
    EXPECT_EQ(Settings::GetInt("gold"), 7);
}

/// Every write to a file fails while it is full.
class Disk {
public:
    Disk() {
        getrlimit(RLIMIT_FSIZE, &roomy);
        // A write beyond the limit raises this signal, which ends the process by default. With it
        // ignored, the write fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
    }
    // Restores the limit even when a failed assertion leaves the test early. Otherwise file writes
    // would go on failing in the tests that follow.
    ~Disk() { Free(); }
    void Fill() {
        // Lowers only the soft limit. An ordinary process cannot raise its hard limit again, so
        // Free could not undo a change to that.
        const rlimit full{0, roomy.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    void Free() { setrlimit(RLIMIT_FSIZE, &roomy); }

private:
    rlimit roomy;
};

TEST_F(SettingsTest, AFailedCommitIsLoggedOnceReportedAndTriedAgain) {
    Reopen();
    Disk disk;
    Settings::SetInt("gold", 7);
    disk.Fill();
    // The second Commit runs only because the first returned false. It is the repeated failure
    // that must not add a second line to the log.
    const bool wasAnyCommitted = Settings::Commit() || Settings::Commit();
    disk.Free();
    EXPECT_FALSE(wasAnyCommitted);
    EXPECT_FALSE(Settings::Save());
    EXPECT_EQ(Settings::GetInt("gold"), 7);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Cannot save")));

    // Nothing was set since the failure, so the 7 stored here is the one kept from the failed
    // commits.
    EXPECT_TRUE(Settings::Commit());
    EXPECT_TRUE(Settings::Save());
    Reopen();
    EXPECT_EQ(Settings::GetInt("gold"), 7);
}

TEST_F(SettingsTest, AFullDiskIsFoundBeforeAnythingIsSavedAndItsEndWithNothingLeftToSave) {
    Reopen();
    Settings::SetInt("gold", 7);
    Settings::Commit();
    Disk disk;
    disk.Fill();
    // Nothing has been written since the disk filled, so Save still reports success. TryWrite is
    // what discovers the trouble, and Save repeats that result from then on.
    EXPECT_TRUE(Settings::Save());
    EXPECT_FALSE(Settings::TryWrite());
    EXPECT_FALSE(Settings::Save());
    EXPECT_FALSE(Settings::Commit());
    disk.Free();
    // There is still nothing to store, yet this Commit has to try the disk for the failure to be
    // cleared.
    EXPECT_TRUE(Settings::Commit());
    EXPECT_TRUE(Settings::Save());
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Cannot save")));
}

/// What a game killed now would find in the store: a copy of its files, read as a start-up reads them.
std::map<std::string, std::string> StoredIn(const std::filesystem::path& folder) {
    // Works on a copy because Settings has the original open, and reading that one would meet its
    // lock. The log is copied too, since the latest commits may be only there; after a clean close
    // it may not exist.
    const test::TempFolder copy;
    for (const char* name : {"settings.db", "settings.db-wal"}) {
        if (std::filesystem::exists(folder / name))
            std::filesystem::copy_file(folder / name, copy.Path() / name);
    }
    std::map<std::string, std::string> stored;
    // Turns each value into text, so one map can hold all types. The number 8 and the string "8"
    // therefore look the same here.
    for (const auto& [key, value] : SettingsFile(copy.Path() / "settings.db").Read())
        stored[key] = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    return stored;
}

TEST_F(SettingsTest, TheFirstCheckOnceThereIsRoomStoresWhatFailedAsTheFramesBeforeLeftIt) {
    Reopen();
    Settings::SetInt("gold", 7);
    Settings::SetInt("ring", 1);
    Settings::Commit();
    Disk disk;
    disk.Fill();
    Settings::SetInt("gold", 8);
    // The failed frame is now gold 8 without "ring", while the disk still has gold 7 with it.
    Settings::Delete("ring");
    EXPECT_FALSE(Settings::Commit());
    EXPECT_FALSE(Settings::Commit());
    disk.Free();

    // Half of a purchase, say, made in the frame that checks: it is stored with the rest of its frame.
    Settings::SetInt("gold", 9);
    Settings::SetInt("bought", 1);
    EXPECT_TRUE(Settings::TryWrite());
    EXPECT_TRUE(Settings::Save());
    // Only the failed frame is on disk: gold is 8 and not 9, and "bought" is absent, because the
    // current frame has not been committed.
    EXPECT_THAT(StoredIn(folder.Path()), ElementsAre(Pair("gold", "8")));
    // Sets a key whose deletion has just been stored. It must come back, so the old deletion may
    // not be applied again.
    Settings::SetInt("ring", 2);
    EXPECT_TRUE(Settings::Commit());
    EXPECT_THAT(StoredIn(folder.Path()),
                ElementsAre(Pair("bought", "1"), Pair("gold", "9"), Pair("ring", "2")));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Cannot save")));

    // Full again with nothing to store: a check finds it, and another ends it once there is room.
    disk.Fill();
    EXPECT_FALSE(Settings::TryWrite());
    disk.Free();
    Settings::SetInt("gold", 10);
    EXPECT_TRUE(Settings::TryWrite());
    // The successful check leaves the unfinished frame alone: 10 waits for the Commit that
    // follows.
    EXPECT_EQ(StoredIn(folder.Path()).at("gold"), "9");
    EXPECT_TRUE(Settings::Commit());
    Reopen();
    EXPECT_EQ(Settings::GetInt("gold"), 10);
}

TEST_F(SettingsTest, AStoreThatCannotBeOpenedOnAFullDiskIsOpenedOnceThereIsRoomAndKeepsWhatWasPlayed) {
    // An empty found means that no file exists before the start.
    struct Start {
        std::string name, found;
    };
    const std::vector<Start> starts = {{"first start", ""}, {"damaged save", "somebody's letter"}};
    for (const Start& start : starts) {
        SCOPED_TRACE(start.name);
        const test::TempFolder save;
        if (!start.found.empty()) save.Write("settings.db", start.found);
        Disk disk;
        disk.Fill();
        EXPECT_FALSE(Settings::Open(save.Path()));
        EXPECT_TRUE(Settings::IsOpenPending());
        for (int key = 0; key < 20; ++key) Settings::SetInt(std::to_string(key), key);
        // Leaves keys 1 to 19, the 19 entries counted once there is room.
        Settings::Delete("0");
        EXPECT_FALSE(Settings::Commit());
        EXPECT_FALSE(Settings::TryWrite());
        // Served from memory, since no store could be opened.
        EXPECT_EQ(Settings::GetInt("19"), 19);

        // The first check once there is room opens the store and stores all that was played.
        disk.Free();
        EXPECT_TRUE(Settings::TryWrite());
        EXPECT_FALSE(Settings::IsOpenPending());
        EXPECT_EQ(StoredIn(save.Path()).size(), 19);
        EXPECT_TRUE(Settings::Commit());
        EXPECT_TRUE(Settings::Save());

        // Full again, freed again.
        disk.Fill();
        // This commit fails and no other follows, so after the disk is freed it is up to Close to
        // store "late".
        Settings::SetInt("late", 1);
        EXPECT_FALSE(Settings::Commit());
        disk.Free();
        Settings::Close();

        ASSERT_TRUE(Settings::Open(save.Path()));
        EXPECT_FALSE(Settings::Has("0"));
        for (int key = 1; key < 20; ++key) EXPECT_EQ(Settings::GetInt(std::to_string(key)), key) << key;
        EXPECT_EQ(Settings::GetInt("late"), 1);
        // On a first start there is no such file, which reads as the empty string that found
        // holds. In the other case the letter must be there intact, and the repeated attempts to
        // open must not have used up a second number.
        EXPECT_EQ(ReadFile(save.Path() / "settings.db.damaged-1"), start.found);
        EXPECT_FALSE(std::filesystem::exists(save.Path() / "settings.db.damaged-2"));
        Settings::Close();
    }
    EXPECT_THAT(log.errors,
                ElementsAre(HasSubstr("Cannot open"), HasSubstr("Cannot save"), HasSubstr("cannot be read"),
                            HasSubstr("Cannot open"), HasSubstr("Cannot save")));
}

/// What a game leaves behind: all of it in the file after a quit, and the last of it in the log after a kill.
void LeaveASave(const std::filesystem::path& folder, bool isKilled) {
    Settings::Open(folder);
    // Gold tells where a value was read from: the database file holds 7, and after a kill the log
    // holds 8.
    Settings::SetInt("gold", 7);
    Settings::SetInt("old", 1);
    Settings::Close();
    if (!isKilled) return;
    // Closed before it has read, it leaves its log as a kill does.
    SettingsFile(folder / "settings.db").Write({{"gold", 8}}, {"gold"});
    ASSERT_TRUE(std::filesystem::exists(folder / "settings.db-wal"));
}

struct Unwritable {
    std::string name;
    bool isKilled;
    /// Made read-only in the save's folder; "" is the folder itself.
    std::vector<std::string> files;
    /// Whether the game can save all the same: what files there are can be written.
    bool canSave = false;
};

TEST_F(SettingsTest, AStoreThatCannotBeWrittenIsReadAndSavedOnceItCanBe) {
    const std::vector<Unwritable> cases = {
        {"a read-only folder", false, {""}},
        {"a read-only folder and log", true, {"", "settings.db-wal"}},
        {"a read-only file", false, {"settings.db"}},
        {"a read-only file and log", true, {"settings.db", "settings.db-wal"}},
        {"a read-only log", true, {"settings.db-wal"}},
        {"a read-only folder, file and log", true, {"", "settings.db", "settings.db-wal"}},
        {"a read-only folder and a log that can be written", true, {""}, true},
        {"a read-only index of the log, which the game does not use", true, {"settings.db-shm"}, true},
    };
    for (const Unwritable& unwritable : cases) {
        SCOPED_TRACE(unwritable.name);
        const test::TempFolder save;
        LeaveASave(save.Path(), unwritable.isKilled);
        // Created by hand so that there is a file to protect. It is empty and takes no part in
        // reading the save.
        if (std::ranges::count(unwritable.files, "settings.db-shm")) save.Write("settings.db-shm", "");
        std::vector<std::filesystem::path> paths;
        // Joining the folder with "" names the folder itself.
        for (const std::string& name : unwritable.files) paths.push_back(save.Path() / name);
        test::WriteProtection protection(paths);

        Settings::Open(save.Path());
        // What was saved must be readable whatever is protected. After a kill that includes the
        // log, or gold would be 7.
        EXPECT_EQ(Settings::GetInt("gold"), unwritable.isKilled ? 8 : 7);
        EXPECT_EQ(Settings::GetInt("old"), 1);
        Settings::SetInt("gold", 9);
        Settings::Delete("old");
        Settings::SetInt("new", 1);
        // Repeated failures, with no new changes after the first, must not lose what is waiting to
        // be stored.
        for (int frame = 0; frame < 70; ++frame) Settings::Commit();
        EXPECT_EQ(Settings::Save(), unwritable.canSave);
        EXPECT_EQ(Settings::TryWrite(), unwritable.canSave);

        // The first check once it can be written stores all that was played.
        protection.Lift();
        Settings::SetInt("late", 1);
        EXPECT_TRUE(Settings::TryWrite());
        EXPECT_FALSE(Settings::IsOpenPending());
        // "late" was set in a frame not yet committed, so it is missing here and arrives with the
        // next Commit. "old" is gone, because its deletion was kept along with the writes.
        EXPECT_THAT(StoredIn(save.Path()), ElementsAre(Pair("gold", "9"), Pair("new", "1")));
        EXPECT_TRUE(Settings::Commit());

        ASSERT_TRUE(Settings::Open(save.Path()));
        EXPECT_FALSE(Settings::Has("old"));
        EXPECT_EQ(Settings::GetInt("gold"), 9);
        EXPECT_EQ(Settings::GetInt("late"), 1);
        Settings::Close();
        // Lack of permission is not damage, so the save stays in its place.
        EXPECT_FALSE(std::filesystem::exists(save.Path() / "settings.db.damaged-1"));
    }
    // Each also accepts an empty list, and it rules out any error that calls the save damaged.
    EXPECT_THAT(log.errors, testing::Each(testing::AnyOf(HasSubstr("Cannot open the saved game"),
                                                         HasSubstr("Cannot save the game"))));
}

TEST_F(SettingsTest, AStoreOpenedLateIsNotSavedOverOneThatSomebodyElseWroteMeanwhile) {
    Disk disk;
    // Lives outside the lambdas so that the protection is still in force when a start returns.
    std::optional<test::WriteProtection> protection;
    const std::vector<std::pair<std::string, std::function<void()>>> starts = {
        {"Another game has saved",
         [&] {
             disk.Fill();
             EXPECT_FALSE(Reopen());
             disk.Free();
         }},
        {"Another game has saved",
         [&] {
             LeaveASave(folder.Path(), false);
             protection.emplace(std::vector{folder.Path()});
             EXPECT_FALSE(Reopen());
             EXPECT_EQ(Settings::GetInt("gold"), 7);
             protection->Lift();
         }},
        {"could not be read",
         [&] {
             LeaveASave(folder.Path(), false);
             // With the second argument the file cannot be read either, so the game begins without
             // the gold it had saved.
             protection.emplace(std::vector{folder.Path() / "settings.db"}, true);
             EXPECT_FALSE(Reopen());
             EXPECT_FALSE(Settings::Has("gold"));
             protection->Lift();
         }},
    };
    for (const auto& [error, start] : starts) {
        SCOPED_TRACE(error);
        start();
        // Kept in memory for a store that is still waiting to be opened. It must give way to the 5
        // written next.
        Settings::SetInt("gold", 1000);
        {
            // Destroyed at the end of this block, so TryWrite fails because the content has
            // changed and not because of a lock.
            SettingsFile otherGame(folder.Path() / "settings.db");
            otherGame.Read();
            otherGame.Write({{"gold", 5}}, {"gold"});
        }
        EXPECT_FALSE(Settings::TryWrite());
        // The game gives up on this store instead of waiting, so no later check can write the 1000
        // over the other save.
        EXPECT_FALSE(Settings::IsOpenPending());
        ASSERT_TRUE(Reopen());
        EXPECT_EQ(Settings::GetInt("gold"), 5);
        Settings::Close();
        // The log gathers errors over all the starts, including those from the failed openings, so
        // the message is looked for anywhere in it.
        EXPECT_THAT(log.errors, testing::Contains(HasSubstr(error)));
    }
}

}  // namespace
}  // namespace engine
