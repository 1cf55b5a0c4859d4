#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The log, in three levels. Lines go to standard error unless a sink takes them.
namespace engine::Log {

enum class Level { info, warning, error };
using Sink = std::function<void(Level, std::string_view)>;

/// Sends every later line to `sink`; an empty one restores standard error.
void SetSink(Sink sink);
void Write(Level level, std::string_view line);
/// What happens to a line without a sink.
void Print(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::Log
