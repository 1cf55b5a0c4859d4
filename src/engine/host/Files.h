#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The files that ship with the game, named by their path below "resources".
namespace engine::Files {

std::optional<std::string> Read(std::string_view path);
bool Exists(std::string_view path);

/// Lays a folder over the shipped files; the one added last is asked first.
void AddOverlay(std::string folder);

}  // namespace engine::Files
