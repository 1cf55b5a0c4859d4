// In the tests, a command that fails is reported at the line that gave it, and ends the test there.

#include <gtest/gtest.h>

#include "driver/Driver.h"

namespace test {
namespace {

void ReportAtCaller(const DriverError& error, const Where& where) {
    const int line = static_cast<int>(where.line());
    ADD_FAILURE_AT(where.file_name(), line) << error.what();
    // Which the test takes for a failure that has already been reported.
    throw testing::AssertionException(testing::TestPartResult(testing::TestPartResult::kFatalFailure,
                                                              where.file_name(), line, error.what()));
}

[[maybe_unused]] const bool kIsInstalled = (Driver::onFailure = ReportAtCaller, true);

}  // namespace
}  // namespace test
