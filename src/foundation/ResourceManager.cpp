#include "foundation/ResourceManager.h"

namespace game {

Ref<Object> ResourceManager::CreatePreb(std::string_view path, Ref<Object> parent) {
    return Template(std::string(path)).Instantiate(parent);
}

Ref<Object> ResourceManager::CreateGameObjFullPath(std::string_view path, Ref<Object> parent) {
    return CreatePreb(path, parent);
}

Ref<Object> ResourceManager::CreateGameObj(std::string_view resName, Ref<Object> parent) {
    return CreatePreb(pathGamePref + std::string(resName), parent);
}

Ref<Object> ResourceManager::CreateUiObj(std::string_view resName, Ref<Object> parent) {
    return CreatePreb(pathUiPref + std::string(resName), parent);
}

Ref<Object> ResourceManager::CreateEquip(std::string_view equipName, Ref<Object> parent) {
    return LoadEquipPrep(equipName).Instantiate(parent);
}

Template ResourceManager::LoadEquipPrep(std::string_view path) {
    return Template(fmt::format("{}equip/{}", pathGamePref, path));
}

}  // namespace game
