#include "engine/core/Log.h"

#include <cstdio>

namespace engine::Log {
namespace {

// Never destroyed: other statics may still log while the process exits.
Sink& CurrentSink() {
    static Sink& sink = *new Sink;
    return sink;
}

}  // namespace

void SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

void Write(Level level, std::string_view line) {
    if (CurrentSink()) {
        CurrentSink()(level, line);
    } else {
        Print(level, line);
    }
}

void Print(Level level, std::string_view line) {
    constexpr const char* kNames[] = {"info", "warning", "error"};
    std::fprintf(stderr, "[%s] %.*s\n", kNames[static_cast<int>(level)], static_cast<int>(line.size()),
                 line.data());
}

}  // namespace engine::Log
