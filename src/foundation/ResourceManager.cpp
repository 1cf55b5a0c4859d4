/*
 * Creates objects from templates, with the helpers for game, interface and equipment objects
 * putting their own folder before the name. DressGlove instead changes parts that already exist.
 */
#include "foundation/ResourceManager.h"

#include "engine/render/MeshRenderer.h"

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
    // Gives the template without creating an object, which CreateEquip then does.
    return Template(fmt::format("{}equip/{}", pathGamePref, path));
}

void ResourceManager::DressGlove(const Object& arms, const std::vector<std::string>& materials) {
    int number = 0;
    for (const std::string& material : materials) {
        // The number rises for empty names too, so a material's position decides its part: "a",
        // "", "b" dress Glaves1 and Glaves3 and hide Glaves2. Parts beyond the list keep their
        // state.
        const Ref<Object> part = arms.Find(fmt::format("Glaves{}", ++number));
        part->SetActive(!material.empty());
        if (material.empty()) continue;
        part->Get<MeshRenderer>()->material = LoadMaterial(pathGamePref + "character/Materials/" + material);
    }
}

}  // namespace game
