// archery-drive: the real game under a script (docs/testing.md).

#include <fstream>
#include <iostream>

#include "driver/Driver.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"

using namespace engine;

namespace {

constexpr std::string_view kUsage =
    "Usage: archery-drive --save DIR [--seed N] [--clock \"YYYY-MM-DD HH:MM:SS\"] [--size 512x909]\n"
    "                     [--resources DIR] [--android] [--render] [--disk-full] [--draw-covered]\n"
    "                     [SCRIPT]\n";

/// Throws on anything that it does not understand.
test::DriverOptions ParseOptions(const std::vector<std::string>& words, std::string& script) {
    test::DriverOptions options{.verbose = true};
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "--android") {
            options.android = true;
        } else if (word == "--disk-full") {
            options.diskFull = true;
        } else if (word == "--render") {
            options.render = true;
        } else if (word == "--draw-covered") {
            options.drawCovered = true;
        } else if (word == "--save") {
            // When the option is the last word, `at` throws and `main` prints the usage.
            options.save = words.at(++i);
        } else if (word == "--resources") {
            options.resources = words.at(++i);
        } else if (word == "--seed") {
            options.seed = std::stoull(words.at(++i));
        } else if (word == "--clock") {
            // The round trip rejects text that is not a time, as `value` throws on an empty
            // result.
            options.clock = WallClock::Format(WallClock::Parse(words.at(++i)).value());
        } else if (word == "--size") {
            // "512x909" gives 512 and 909; without an "x" there is no second side and `at` throws.
            const std::vector<std::string_view> sides = Split(words.at(++i), 'x');
            options.size = Vec2(ParseInt(sides.at(0)).value(), ParseInt(sides.at(1)).value());
        } else if (!word.starts_with("--") && script.empty()) {
            // Only the first bare word is the script. A second one falls through to the throw,
            // like an unknown option.
            script = word;
        } else {
            throw std::invalid_argument(word);
        }
    }
    return options;
}

/// False if the command failed. A line without a command gets no answer.
bool Answer(test::Driver& driver, const std::string& line) {
    Json answer = Json::Object({{"ok", true}});
    try {
        const Json result = driver.Run(line);
        if (!result.Exists()) return true;
        for (const std::string& key : result.Keys()) answer.Set(key, result[key]);
    } catch (const std::exception& error) {
        // Replaces the whole answer, so that no half-copied result goes out with a failure.
        answer = Json::Object({{"ok", false}, {"error", error.what()}});
    }
    // Flushes each answer, so that a program on the other end of a pipe can wait for it before it
    // sends more.
    std::cout << answer.Dump() << std::endl;
    return answer["ok"].AsBool();
}

}  // namespace

int main(int count, char** arguments) {
    std::string script;
    test::DriverOptions options;
    try {
        options = ParseOptions({arguments + 1, arguments + count}, script);
    } catch (const std::exception&) {
        std::cerr << kUsage;
        return 2;
    }
    // With no script this open fails, which is harmless because the loop then reads standard
    // input.
    std::ifstream file(script);
    if (!script.empty() && !file) {
        std::cerr << "Cannot read " << script << "\n";
        return 2;
    }

    test::Driver driver(options);
    for (std::string line; std::getline(script.empty() ? std::cin : file, line);) {
        // A script ends at its first failed command with code 1. Commands from standard input go
        // on after a failure, and the code is 0 at the end; 2 is kept for a bad call.
        if (!Answer(driver, line) && !script.empty()) return 1;
    }
    return 0;
}
