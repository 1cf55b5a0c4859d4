#pragma once

#include <fmt/core.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/host/Android.h"

namespace test {

/// A Java side that notes every call and answers none.
class RecordingAndroid final : public engine::Android::Backend {
public:
    /// Makes the platform Android.
    static std::shared_ptr<RecordingAndroid> Install() {
        const auto android = std::make_shared<RecordingAndroid>();
        engine::Android::SetBackend(android);
        return android;
    }

    using Calls = std::vector<std::pair<std::string, engine::Android::Arguments>>;
    /// The methods called since the last time, with their arguments.
    Calls TakeRawCalls() { return std::exchange(calls_, {}); }

    /// The same calls, each written like `onPlayEvent(13, 'classic', 250)`.
    std::vector<std::string> TakeCalls() {
        std::vector<std::string> texts;
        for (const auto& [method, arguments] : TakeRawCalls()) {
            texts.push_back(fmt::format("{}({})", method, engine::Android::Describe(arguments)));
        }
        return texts;
    }

    void Call(std::string_view, std::string_view method,
              const engine::Android::Arguments& arguments) override {
        calls_.emplace_back(method, arguments);
        if (onCall) onCall(method, arguments);
    }

    /// Hears each call as it is made, whoever takes the calls later.
    std::function<void(std::string_view method, const engine::Android::Arguments& arguments)> onCall;

    bool Query(std::string_view, std::string_view method) override { return trueQueries.contains(method); }

    std::set<std::string, std::less<>> trueQueries = {"canShowVideo", "CanShowShortVideo"};

private:
    Calls calls_;
};

}  // namespace test
