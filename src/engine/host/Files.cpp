#include "engine/host/Files.h"

#include <SDL.h>

#include <vector>

namespace engine::Files {
namespace {

std::vector<std::string>& Roots() {
    static std::vector<std::string> roots = [] {
        // A phone has no base path: there, relative paths lead into the package's assets.
        char* base = SDL_GetBasePath();
        const std::string folder = base ? base : "";
        SDL_free(base);
        // The fonts are put beside the program by the build.
        return std::vector{folder + "resources/", folder};
    }();
    return roots;
}

SDL_RWops* Open(std::string_view path) {
    for (const std::string& root : Roots()) {
        if (SDL_RWops* file = SDL_RWFromFile((root + std::string(path)).c_str(), "rb")) return file;
    }
    return nullptr;
}

}  // namespace

std::optional<std::string> Read(std::string_view path) {
    SDL_RWops* file = Open(path);
    if (!file) return std::nullopt;
    size_t size = 0;
    void* data = SDL_LoadFile_RW(file, &size, SDL_TRUE);
    if (!data) return std::nullopt;
    std::string bytes(static_cast<const char*>(data), size);
    SDL_free(data);
    return bytes;
}

bool Exists(std::string_view path) {
    SDL_RWops* file = Open(path);
    if (file) SDL_RWclose(file);
    return file != nullptr;
}

void AddOverlay(std::string folder) {
    Roots().insert(Roots().begin(), std::move(folder) + "/");
}

}  // namespace engine::Files
