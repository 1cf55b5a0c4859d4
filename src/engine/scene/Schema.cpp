/*
 * Keeps the registry of declared component types and does two jobs that rest on it: calling a
 * handler by name and cloning a tree of objects. Declarations enter through Register, and look-ups
 * by name or by dynamic type return pointers into the registry. Fields and handlers are searched
 * from a class up through its declared bases. A clone first builds its objects and components,
 * then copies the declared fields, and is woken last.
 */
#include "engine/scene/Schema.h"

#include <stdexcept>
#include <typeindex>

#include "engine/core/Guard.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct Registry {
    std::unordered_map<std::string_view, ComponentType> byName;
    // Points into byName, whose elements keep their address when the map grows; nothing here
    // erases one.
    std::unordered_map<std::type_index, const ComponentType*> byType;
};

// Filled by static initialisers, in any order.
Registry& Types() {
    static Registry registry;
    return registry;
}

const ComponentType* Lookup(const std::type_info& type) {
    const auto found = Types().byType.find(type);
    return found == Types().byType.end() ? nullptr : found->second;
}

// The nearest declaration wins, so a class hides a base's member of the same name. A null type
// finds nothing, and the walk ends at the first base that is not declared.
template <class Member>
const Member* FindMember(const ComponentType* type, std::vector<Member> ComponentType::*list,
                         std::string_view name) {
    for (; type; type = type->Base()) {
        const auto found = std::ranges::find(type->*list, name, &Member::name);
        if (found != (type->*list).end()) return &*found;
    }
    return nullptr;
}

using ComponentPairs = std::vector<std::pair<const Component*, Component*>>;

void CopyTree(const Object& original, Object& copy, CopyMap& copies, ComponentPairs& components) {
    copies[&original] = &copy;
    copy.name = original.name;
    copy.tag = original.tag;
    copy.box = original.box;
    copy.SetLocalZ(original.LocalPosition().z);
    copy.SetOffset(original.Offset());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    for (const auto& component : original.Components()) {
        const ComponentType* type = ComponentType::Of(*component);
        if (!type) throw std::logic_error("cannot copy the undeclared " + TypeName(typeid(*component)));
        // create is not null here: the type was found by the component's dynamic type, which
        // cannot be abstract.
        Component& twin = World::NewComponent(copy, type->create(), component->IsEnabled());
        copies[component.get()] = &twin;
        components.emplace_back(component.get(), &twin);
    }
    for (const auto& child : original.ChildList()) {
        CopyTree(*child, World::NewObject(&copy, child->IsActiveSelf()), copies, components);
    }
}

}  // namespace

const ComponentType* ComponentType::Named(std::string_view name) {
    const auto found = Types().byName.find(name);
    return found == Types().byName.end() ? nullptr : &found->second;
}

// Matches the exact dynamic type: an undeclared subclass of a declared class gives null, not its
// base.
const ComponentType* ComponentType::Of(const Component& component) {
    return Lookup(typeid(component));
}

bool ComponentType::Register(ComponentType type) {
    const auto [entry, isNew] = Types().byName.emplace(type.name, type);
    // An exception that leaves a static initialiser ends the program, so a duplicate name shows at
    // start-up.
    if (!isNew) throw std::logic_error("two components are named " + std::string(type.name));
    Types().byType[*type.type] = &entry->second;
    return true;
}

const ComponentType* ComponentType::Base() const {
    return Lookup(*baseType);
}

bool ComponentType::IsA(const ComponentType& other) const {
    if (this == &other) return true;
    const ComponentType* base = Base();
    return base && base->IsA(other);
}

const ComponentType::Field* ComponentType::FindField(std::string_view fieldName) const {
    return FindMember(this, &ComponentType::fields, fieldName);
}

const ComponentType::Handler* ComponentType::FindHandler(std::string_view handlerName) const {
    return FindMember(this, &ComponentType::handlers, handlerName);
}

// The two operations of the core that need the declarations.

bool Component::Call(std::string_view handler, std::string_view argument) {
    const ComponentType::Handler* found =
        FindMember(ComponentType::Of(*this), &ComponentType::handlers, handler);
    if (found) found->call(*this, argument);
    return found != nullptr;
}

Ref<Object> Object::Clone(Ref<Object> parent) const {
    CopyMap copies;
    ComponentPairs components;
    Object& copy = World::NewObject(nullptr, isActiveSelf_);
    try {
        CopyTree(*this, copy, copies, components);
    } catch (...) {
        World::Discard(copy);
        throw;
    }
    copy.name += "(Clone)";
    // Fields wait until the whole tree has twins, because a reference may point at an object later
    // in the tree, and copies must already know its twin.
    for (const auto& [original, twin] : components) {
        for (const ComponentType* type = ComponentType::Of(*original); type; type = type->Base()) {
            for (const ComponentType::Field& field : type->fields) field.copy(*original, *twin, copies);
        }
    }
    // Only now, since the parent may lie inside the original.
    World::Move(copy, parent.Get());
    World::Wake({&copy});
    return copy;
}

}  // namespace engine
