// In the tests, a command that fails is reported at the line of the test's body that gave it, and ends the
// test there: at the line that the command was given on or, when a helper gave it, at the line that called
// the helper.

#include <gtest/gtest.h>

#include "driver/Driver.h"
#include "main/TestLine.h"

namespace test {
namespace {

void ReportAtCaller(const DriverError& error, const Where& where) {
    std::string file = where.file_name();
    int line = static_cast<int>(where.line());
    std::string message = error.what();
    const std::optional<SourceLine> body =
        IsInTestBody(file, line) ? std::nullopt : TestBodyLine(LinesOf(CallStack()));
    if (body) {
        message += fmt::format(" (given at {}:{})", file, line);
        file = body->file;
        line = body->line;
    }
    ADD_FAILURE_AT(file.c_str(), line) << message;
    // Which the test takes for a failure that has already been reported.
    throw testing::AssertionException(
        testing::TestPartResult(testing::TestPartResult::kFatalFailure, file.c_str(), line, message.c_str()));
}

[[maybe_unused]] const bool kIsInstalled = (Driver::onFailure = ReportAtCaller, true);

}  // namespace
}  // namespace test
