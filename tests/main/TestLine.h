#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where in the running test's own body a failure comes from, when the code that fails lies deeper: in a
// helper of the test's file or fixture that does not pass its caller's line on, or in whatever threw an
// exception.
namespace test {

struct SourceLine {
    std::string file;
    int line = 0;
    std::string function;
};

/// The return addresses of the calls that led here.
std::vector<void*> CallStack();
/// Those of the calls that led to the exception last thrown on this thread.
const std::vector<void*>& LastThrow();

/// The lines of those calls that lie in this program, innermost first, with the lines of calls inlined there.
std::vector<SourceLine> LinesOf(const std::vector<void*>& stack);
/// Of those, the innermost in the running test's body, a lambda there included.
std::optional<SourceLine> TestBodyLine(const std::vector<SourceLine>& lines);
/// Whether the line lies in the running test's body: in its file, from the line that begins it on. (Helpers
/// stand above the tests that call them.)
bool IsInTestBody(std::string_view file, int line);

}  // namespace test
