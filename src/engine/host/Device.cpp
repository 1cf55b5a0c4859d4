/*
 * Holds the reachability and focus that the host reports, opens web addresses, and finds the
 * folder for user data. An address must pass `IsWebAddress` before either the installed opener or
 * SDL gets it.
 */
#include "engine/host/Device.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"

namespace engine::Device {
namespace {

bool isReachable = true;
bool hasFocus = true;
UrlOpener urlOpener;

}  // namespace

bool IsReachable() {
    return isReachable;
}

void SetReachable(bool reachable) {
    isReachable = reachable;
}

bool HasFocus() {
    return hasFocus;
}

void SetFocus(bool focused) {
    hasFocus = focused;
}

bool IsWebAddress(std::string_view url) {
    return url.size() <= kLongestAddress && (url.starts_with("http://") || url.starts_with("https://")) &&
           std::ranges::none_of(url, [](unsigned char letter) { return letter <= ' ' || letter == 0x7f; });
}

bool OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Error("Not opening \"{:.200}\": it is not an http or https address", url);
        return false;
    }
    // An installed opener replaces SDL entirely, and its answer is returned as it is.
    if (urlOpener) return urlOpener(url);
    const bool isOpened = SDL_OpenURL(url.c_str()) == 0;
    if (!isOpened) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    return isOpened;
}

void SetUrlOpener(UrlOpener opener) {
    urlOpener = std::move(opener);
}

std::filesystem::path UserDataFolder(const std::string& application) {
    // SDL allocates this string, so it has to be released with `SDL_free`. The returned path has
    // its own copy.
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", application.c_str()), SDL_free);
    if (folder) return folder.get();
    Log::Error("There is no folder for the user's data: {}", SDL_GetError());
    return {};
}

}  // namespace engine::Device
