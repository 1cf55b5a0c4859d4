#pragma once

#include <string>
#include <string_view>
#include <vector>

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
    /// Gives the parts "Glaves1"... below `arms` a glove's materials, and hides those that it lacks.
    static void DressGlove(const Object& arms, const std::vector<std::string>& materials);
};

}  // namespace game
