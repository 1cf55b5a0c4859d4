// The engine's and the game's state is static, so a test binary runs one test in a process. CTest runs each
// test alone; when a filter given by hand selects several, each is run again in a process of its own, one
// after the other, and their results are summed up at the end.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace test {
namespace {

/// The command line that started this process, flags and all.
std::vector<std::string> CommandLine() {
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    std::vector<std::string> words;
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find('\0', start);
        words.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return words;
}

/// Runs the test alone in a child process; whether it passed.
bool RunAlone(const std::string& name) {
    std::vector<std::string> words = CommandLine();
    words.push_back("--gtest_filter=" + name);  // The last filter counts.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::fflush(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class ProcessEach : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& unit) override {
        if (unit.test_to_run_count() <= 1) return;
        std::vector<std::string> names;
        for (int i = 0; i < unit.total_test_suite_count(); ++i) {
            const testing::TestSuite& suite = *unit.GetTestSuite(i);
            for (int j = 0; j < suite.total_test_count(); ++j) {
                if (suite.GetTestInfo(j)->should_run())
                    names.push_back(std::string(suite.name()) + "." + suite.GetTestInfo(j)->name());
            }
        }
        std::printf(
            "[==========] %zu tests selected: each runs in a process of its own, since the game's state "
            "is static.\n",
            names.size());
        // The children are the whole selection, shard by shard, already.
        unsetenv("GTEST_TOTAL_SHARDS");
        unsetenv("GTEST_SHARD_INDEX");
        std::vector<std::string> failed;
        for (const std::string& name : names) {
            if (!RunAlone(name)) failed.push_back(name);
        }
        std::printf("[==========] %zu tests, each in a process of its own: %zu passed, %zu failed.\n",
                    names.size(), names.size() - failed.size(), failed.size());
        for (const std::string& name : failed) std::printf("[  FAILED  ] %s\n", name.c_str());
        std::fflush(nullptr);
        std::_Exit(failed.empty() ? 0 : 1);
    }
};

const bool kIsListening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new ProcessEach);
    return true;
}();

}  // namespace
}  // namespace test
