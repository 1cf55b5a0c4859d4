/*
 * Plays a career one day at a time, each day in a forked child that opens the save, plays and
 * hands back a JSON record through a temporary file. Progress reaches the next day through the
 * save folder, as whatever a child holds in memory dies with it. The parent keeps the records and
 * moves the wall clock on by a day, which the next child inherits, until a record says `isOver`.
 */
#include "driver/Career.h"

#include <sys/wait.h>
#include <unistd.h>

#include "driver/CareerDay.h"
#include "engine/storage/Settings.h"
#include "foundation/GameDataManager.h"

namespace test {

using namespace engine;

namespace {

constexpr int kLongestCareer = 60;

/// Runs `work` in a copy of this process, which then dies as a phone's app does: without warning.
Json InChildProcess(const std::function<Json()>& work) {
    // Opened before the fork, so both processes share the file and its position; hence the rewind
    // before the parent reads.
    const std::unique_ptr<FILE, int (*)(FILE*)> letter(std::tmpfile(), std::fclose);
    // Text still buffered here would be copied into the child and written twice.
    std::fflush(nullptr);
    const pid_t child = letter ? fork() : -1;
    if (child < 0) throw DriverError("cannot start a process");
    if (child == 0) {
        try {
            std::fputs(work().Dump().c_str(), letter.get());
        } catch (const std::exception& error) {
            std::fputs(Json::Object({{"error", error.what()}}).Dump().c_str(), letter.get());
        }
        std::fflush(nullptr);
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    std::rewind(letter.get());
    std::string text;
    for (int c; (c = std::fgetc(letter.get())) != EOF;) text += static_cast<char>(c);
    return Json::Parse(text).value_or(Json::Object({{"error", "the game crashed"}}));
}

}  // namespace

Json PlayCareer(Driver& driver, int levels, const Archer& archer, Where where) {
    return driver.Command(where, [&]() -> Json {
        const std::filesystem::path& save = driver.Options().save;
        if (save.empty() || game::GameDataManager::isGameInit || Settings::Has("isPassCourse"))
            throw DriverError("a career needs an empty save folder, and must be the first command");

        // A database must not be carried into a child.
        Settings::Close();
        Json days = Json::Array();
        for (int day = 1; day <= kLongestCareer; ++day) {
            const Json record = InChildProcess([&] {
                Settings::Open(save);
                // Days run from 1 to 60, so no two seeds share a number: seed 2 gives 121 to 180,
                // and seed 3 starts at 181.
                Random::Pin(driver.Options().seed * kLongestCareer + day);
                try {
                    return CareerDay(driver, archer, levels, day).Play();
                } catch (const DriverError& error) {
                    throw DriverError(fmt::format("{}; {}", error.what(), driver.Run("state").Dump()));
                }
            });
            if (record.Has("error"))
                throw DriverError(fmt::format("day {}: {}", day, record["error"].AsString()));
            days.Add(record);
            WallClock::Set(WallClock::Now() + std::chrono::days(1));
            if (record["isOver"].AsBool()) {
                Settings::Open(save);
                return days;
            }
        }
        throw DriverError("the career has no end: " + days[kLongestCareer - 1].Dump());
    });
}

}  // namespace test
