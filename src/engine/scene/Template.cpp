/*
 * Builds a tree of objects from the blueprint at a path and wakes it once its root has its final
 * name.
 */
#include "engine/scene/Template.h"

#include "engine/core/World.h"
#include "engine/host/Files.h"
#include "engine/scene/Blueprint.h"

namespace engine {
namespace {

Object& Build(const std::string& path, Ref<Object> parent) {
    return *Blueprint::Build({&Blueprint::Load(path), 1}, parent.Get()).front();
}

}  // namespace

Ref<Object> Template::Instantiate(Ref<Object> parent) const {
    Object& root = Build(path_, parent);
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path is used;
    // "ui/Menu" gives "Menu(Clone)".
    root.name = path_.substr(path_.rfind('/') + 1) + "(Clone)";
    World::Wake({&root});
    return root;
}

Ref<Object> Template::InstantiateAsAuthored(Ref<Object> parent) const {
    Object& root = Build(path_, parent);
    World::Wake({&root});
    return root;
}

Template::operator bool() const {
    return !path_.empty() && Files::Exists(path_ + ".xml");
}

}  // namespace engine
