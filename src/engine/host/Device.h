#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

/// The game's surroundings. The host keeps them up to date, and a test sets them as it likes.
namespace engine::Device {

/// Whether the network can be reached. True unless told otherwise: a desktop answers every service locally.
bool IsReachable();
void SetReachable(bool reachable);

bool HasFocus();
void SetFocus(bool focused);

/// The longest address taken. Addresses come from outside; a longer one is refused before anything parses it.
inline constexpr size_t kLongestAddress = 4096;

/// Whether `url` is an http or https address of at most `kLongestAddress` bytes, with no space or control
/// character in it.
bool IsWebAddress(std::string_view url);
/// Shows a web address in the browser. Anything else is refused, with an error in the log.
bool OpenUrl(const std::string& url);
/// Takes the browser's place; an empty function brings the browser back.
using UrlOpener = std::function<bool(const std::string& url)>;
void SetUrlOpener(UrlOpener opener);

/// Where this user's files for `application` belong. Empty, with an error in the log, if there is nowhere.
std::filesystem::path UserDataFolder(const std::string& application);

}  // namespace engine::Device
