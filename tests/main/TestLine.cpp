// Exceptions that escape a test's body are reported by the test framework at no line at all. Every throw is
// noted here with the calls that led to it, so that such a failure can be followed by the line of the test's
// body that it came from. The lines are read from the program's debugging information only when a test fails.

#include "main/TestLine.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <sstream>

namespace test {
namespace {

constexpr int kDeepest = 256;

struct Throw {
    std::array<void*, kDeepest> frames{};
    int count = 0;
};
thread_local Throw lastThrow;

/// Where the running test begins. Noted as it starts, since the framework is not to be asked while it
/// reports.
std::string testFile;
int testLine = INT_MAX;

std::string ProgramPath() {
    std::array<char, PATH_MAX> path{};
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    return length > 0 ? std::string(path.data(), static_cast<size_t>(length)) : std::string();
}

/// The output of a command, read through a shell.
std::string Output(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        for (size_t read; (read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
            output.append(buffer.data(), read);
        pclose(pipe);
    }
    return output;
}

/// Follows a failure that the framework reports at no line with the line of the test's body that it came
/// from, as the exception last thrown was thrown there.
class ExceptionLines : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& test) override {
        testFile = test.file();
        testLine = test.line();
    }
    void OnTestEnd(const testing::TestInfo&) override { testLine = INT_MAX; }

    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (!result.failed() || result.file_name() ||
            !std::string_view(result.message()).starts_with("C++ exception"))
            return;
        const std::vector<SourceLine> lines = LinesOf(LastThrow());
        const std::optional<SourceLine> body = TestBodyLine(lines);
        if (!body) return;
        // The innermost line of the game's or the tests' own, past the note of the throw itself.
        const auto thrower = std::ranges::find_if(lines, [](const SourceLine& line) {
            return line.function != "__cxa_throw" && !line.file.starts_with("/usr/");
        });
        std::string through;
        if (thrower != lines.end() && !IsInTestBody(thrower->file, thrower->line))
            through = fmt::format(", through {}:{}", thrower->file, thrower->line);
        std::printf("%s:%d: Failure\nThe exception above was thrown from here%s.\n", body->file.c_str(),
                    body->line, through.c_str());
        std::fflush(stdout);
    }
};

const bool kIsListening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new ExceptionLines);
    return true;
}();

}  // namespace

std::vector<void*> CallStack() {
    std::array<void*, kDeepest> frames{};
    const int count = backtrace(frames.data(), kDeepest);
    return std::vector<void*>(frames.begin(), frames.begin() + count);
}

const std::vector<void*>& LastThrow() {
    thread_local std::vector<void*> frames;
    frames.assign(lastThrow.frames.begin(), lastThrow.frames.begin() + lastThrow.count);
    return frames;
}

std::vector<SourceLine> LinesOf(const std::vector<void*>& stack) {
    Dl_info own{};
    if (!dladdr(reinterpret_cast<void*>(&CallStack), &own)) return {};
    std::string command = fmt::format("addr2line -C -f -i -a -e '{}'", ProgramPath());
    for (void* frame : stack) {
        Dl_info info{};
        // A return address: the call lies just before it.
        if (dladdr(frame, &info) && info.dli_fbase == own.dli_fbase)
            command +=
                fmt::format(" {:#x}", static_cast<char*>(frame) - static_cast<char*>(own.dli_fbase) - 1);
    }
    std::vector<SourceLine> lines;
    std::istringstream output(Output(command + " 2>/dev/null"));
    for (std::string function, place; std::getline(output, function);) {
        if (function.starts_with("0x") || !std::getline(output, place)) continue;
        const size_t colon = place.rfind(':');
        if (colon == std::string::npos || place.starts_with("??")) continue;
        const int line = std::atoi(place.c_str() + colon + 1);
        if (line > 0)
            lines.push_back(
                {std::filesystem::path(place.substr(0, colon)).lexically_normal(), line, function});
    }
    return lines;
}

std::optional<SourceLine> TestBodyLine(const std::vector<SourceLine>& lines) {
    for (const SourceLine& line : lines) {
        if (IsInTestBody(line.file, line.line)) {
            // Named as the framework names the test's file.
            return SourceLine{testFile, line.line, line.function};
        }
    }
    return std::nullopt;
}

bool IsInTestBody(std::string_view file, int line) {
    if (line < testLine) return false;
    // The file's name and its folder's, as the two may be named from different folders.
    const auto tail = [](std::string_view path) {
        const std::filesystem::path whole(path);
        return whole.parent_path().filename() / whole.filename();
    };
    return tail(file) == tail(testFile);
}

}  // namespace test

namespace __cxxabiv1 {

extern "C" void __cxa_throw(void* object, std::type_info* type,
                            void(_GLIBCXX_CDTOR_CALLABI* destroy)(void*)) {
    test::lastThrow.count = backtrace(test::lastThrow.frames.data(), test::kDeepest);
    static const auto rethrow = reinterpret_cast<decltype(&__cxa_throw)>(dlsym(RTLD_NEXT, "__cxa_throw"));
    rethrow(object, type, destroy);
    __builtin_unreachable();
}

}  // namespace __cxxabiv1
