#pragma once

#include <string>
#include <string_view>

#include "foundation/GameConfig.h"

namespace game {

/// The roots of the edition's resources, and new objects from the templates below them. A new object keeps
/// its authored local placement, under `parent` or at the scene's root. A missing template throws.
class ResourceManager {
public:
    static inline const std::string pathGamePref = fmt::format("prefeb/{}/game/", GameConfig::gameName);
    static inline const std::string pathUiPref = fmt::format("prefeb/{}/UI/", GameConfig::gameName);
    static inline const std::string pathSencePref = pathGamePref + "scene/";
    static inline const std::string pathGameCorePref = pathGamePref + "core/";
    static inline const std::string pathParticlePref =
        fmt::format("prefeb/{}/Particles/", GameConfig::gameName);
    static inline const std::string pathUiSprite = fmt::format("ArcherySprite/{}/", GameConfig::gameName);

    static Ref<Object> CreatePreb(std::string_view path, Ref<Object> parent = {});
    static Ref<Object> CreateGameObjFullPath(std::string_view path, Ref<Object> parent = {});
    static Ref<Object> CreateGameObj(std::string_view resName, Ref<Object> parent = {});
    static Ref<Object> CreateUiObj(std::string_view resName, Ref<Object> parent = {});
    static Ref<Object> CreateEquip(std::string_view equipName, Ref<Object> parent = {});
    static Template LoadEquipPrep(std::string_view path);
};

}  // namespace game
