/*
 * Passes calls to the current backend and turns its failures into a logged error and a false
 * answer. Replies travel the other way through a queue under a mutex, which `PostReply` fills and
 * `TakeReplies` empties.
 */
#include "engine/host/Android.h"

#include <mutex>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"

namespace engine::Android {
namespace {

std::shared_ptr<Backend> backend;
std::mutex repliesMutex;
std::vector<Reply> replies;

/// The answer of `use`, or false if it fails.
bool Attempt(std::string_view className, std::string_view method, auto use) {
    // A missing backend takes the same path as a failed call, so callers need no check of their
    // own. Exceptions other than `std::runtime_error` pass through.
    try {
        if (!backend) throw std::runtime_error("this is not Android");
        return use(*backend);
    } catch (const std::runtime_error& error) {
        Log::Error("The call to {}.{} failed: {}", className, method, error.what());
        return false;
    }
}

}  // namespace

std::string Describe(const Arguments& arguments) {
    std::string text;
    for (const Argument& argument : arguments) {
        // Works as a test for the first argument because even an empty string adds its two quotes.
        if (!text.empty()) text += ", ";
        const int* number = std::get_if<int>(&argument);
        text += number ? std::to_string(*number) : "'" + std::get<std::string>(argument) + "'";
    }
    return text;
}

void SetBackend(std::shared_ptr<Backend> newBackend) {
    backend = std::move(newBackend);
}

bool IsAndroid() {
    return backend != nullptr;
}

bool Call(std::string_view className, std::string_view method, const Arguments& arguments) {
    return Attempt(className, method, [&](Backend& java) {
        java.Call(className, method, arguments);
        return true;
    });
}

bool Query(std::string_view className, std::string_view method) {
    return Attempt(className, method, [&](Backend& java) { return java.Query(className, method); });
}

void PostReply(std::string object, std::string method, std::string text) {
    // Measured before the text is cleared. A text of 262144 bytes still passes; one of 262145 is
    // queued empty, with that number as its length.
    const size_t refusedBytes = text.size() > kMaxReplyBytes ? text.size() : 0;
    if (refusedBytes > 0) text = {};
    const std::scoped_lock lock(repliesMutex);
    replies.push_back({std::move(object), std::move(method), std::move(text), refusedBytes});
}

std::vector<Reply> TakeReplies() {
    const std::scoped_lock lock(repliesMutex);
    return std::exchange(replies, {});
}

}  // namespace engine::Android
