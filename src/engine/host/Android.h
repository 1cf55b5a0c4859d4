#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Calls to static Java methods, and the replies that Java sends back. Classes go by their dotted names.
namespace engine::Android {

using Argument = std::variant<int, std::string>;
using Arguments = std::vector<Argument>;

/// For the log: `13, 'classic', 250`.
std::string Describe(const Arguments& arguments);

/// What carries the calls: JNI on a device, a recorder in tests. Throws `std::runtime_error` if one fails.
class Backend {
public:
    virtual ~Backend() = default;
    virtual void Call(std::string_view className, std::string_view method, const Arguments& arguments) = 0;
    virtual bool Query(std::string_view className, std::string_view method) = 0;
};

/// Having a backend is what makes the platform Android; null makes it a desktop again.
void SetBackend(std::shared_ptr<Backend> backend);
bool IsAndroid();

/// Calls a method that returns nothing. False, with an error in the log, if it is missing or throws.
bool Call(std::string_view className, std::string_view method, const Arguments& arguments = {});
/// Asks a boolean method without arguments. A failure is logged and answers false.
bool Query(std::string_view className, std::string_view method);

/// A message for the method `method` of the scene object named `object`.
struct Reply {
    std::string object;
    std::string method;
    std::string text;
    /// The length of a text too long to be taken, which has been dropped; 0 for a reply that is delivered.
    size_t refusedBytes = 0;
};

/// The longest text that a reply may have. The largest that the helper sends, a list of friends, is a few
/// tens of kilobytes; anything far beyond that would only hold up the frame that reads it.
inline constexpr size_t kMaxReplyBytes = 256 * 1024;

/// Queues a reply, from any thread. One with a text longer than `kMaxReplyBytes` keeps only its length.
void PostReply(std::string object, std::string method, std::string text);
/// The replies posted since the last call, oldest first. The frame loop reads them, as many as its budget
/// allows, and keeps the rest in order for the frames after.
std::vector<Reply> TakeReplies();

}  // namespace engine::Android
