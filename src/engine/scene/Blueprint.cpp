/*
 * Compiles expanded markup into blueprints once, then turns those into live objects as often as
 * needed. `Compile` checks element, component and attribute names and reads the values that belong
 * to the object itself, while component values stay as text with their place. `Build` runs in two
 * passes: `BuildTree` creates the objects and components, and `FillFields` then reads the kept
 * text into them. The passes pair blueprint and object by index, so parts and children must be
 * created in blueprint order.
 */
#include "engine/scene/Blueprint.h"

#include <fmt/core.h>

#include <map>

#include "engine/core/World.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

using Markup::Attribute;
using Markup::Element;

/// An object element: the components that it brings, and a field that it sets on them beforehand.
struct Kind {
    std::string_view element, components, presetField = {}, presetValue = {};
};

// Component order matters: an attribute goes to the first component with a field of that name, so
// for a button Image is asked before Button.
constexpr Kind kKinds[] = {
    {"scene", ""},
    {"object", ""},
    {"box", ""},
    {"canvas", "Canvas"},
    {"image", "Image"},
    {"text", "Text"},
    {"button", "Image Button"},
    {"slider", "Image Slider"},
    {"row", "Layout", "flow", "row"},
    {"column", "Layout", "flow", "column"},
    {"grid", "Layout", "flow", "grid"},
    {"scroll", "ScrollView Image Clip", "color", "#00000000"},
    {"scrollbar", "Image ScrollBar"},
    {"view", "View"},
    {"mesh", "MeshRenderer"},
    {"camera", "Camera"},
    {"particles", "Particles"},
};

/// Runs `action`, and names the attribute in what it throws.
template <class Action>
void At(const Attribute& attribute, Action action) {
    // The rethrown message gains file, line and attribute name in front. Code that fails through a
    // `Place` itself stays outside, or the place would appear twice.
    try {
        action();
    } catch (const ContentError& error) {
        attribute.place.Fail(fmt::format("{}: {}", attribute.name, error.what()));
    }
}

/// For values that refer to no object.
template <class Value>
Value Plain(std::string_view text) {
    Value value{};
    Read(value, text);
    return value;
}

// A single word serves both axes, since front and back are then the same. For example, "fill 40"
// sets fraction 1 across and extent 40 upwards, and "50%" sets fraction 0.5 on both.
void ReadSize(Box& box, std::string_view text) {
    const std::vector<std::string_view> words = Words(text);
    if (words.empty() || words.size() > 2) ThrowBadValue(text, "a width and a height");
    for (int axis = 0; axis < 2; ++axis) {
        const std::string_view word = axis == 0 ? words.front() : words.back();
        if (word == "fill") {
            box.fraction[axis] = 1;
        } else if (word.ends_with('%')) {
            box.fraction[axis] = Plain<float>(word.substr(0, word.size() - 1)) / 100;
        } else {
            box.extent[axis] = Plain<float>(word);
        }
    }
}

// Insets a box on the axes where it has a fraction. With left 10, right 30 and anchor 0.5 the
// width shrinks by 40 and the offset moves by -10, halfway between 10 and -30; at anchor 0 it
// moves by 10.
void ApplyMargin(Blueprint& object, Edges margin) {
    const Vec2 low{margin.left, margin.bottom};
    const Vec2 high{margin.right, margin.top};
    for (int axis = 0; axis < 2; ++axis) {
        if (object.box.fraction[axis] == 0) continue;
        object.box.extent[axis] -= low[axis] + high[axis];
        object.offset[axis] += Lerp(low[axis], -high[axis], object.box.anchor[axis]);
    }
}

/// False when the attribute is not one that every object has.
bool ReadObjectAttribute(Blueprint& object, Edges& margin, std::string_view name, std::string_view text) {
    if (name == "name") {
        object.name = text;
    } else if (name == "tag") {
        object.tag = text;
    } else if (name == "active") {
        object.isActive = Plain<bool>(text);
    } else if (name == "pos") {
        object.offset = Plain<Vec3>(text);
    } else if (name == "rot") {
        object.rotation = Euler(Plain<Vec3>(text));
    } else if (name == "scale") {
        // Two numbers leave the depth unscaled.
        object.scale = Words(text).size() == 2 ? Vec3(Plain<Vec2>(text), 1) : Plain<Vec3>(text);
    } else if (name == "anchor") {
        object.box.anchor = Plain<Alignment>(text).point;
    } else if (name == "pivot") {
        object.box.pivot = Plain<Alignment>(text).point;
    } else if (name == "size") {
        ReadSize(object.box, text);
        object.hasSize = true;
    } else if (name == "margin") {
        margin = Plain<Edges>(text);
    } else if (name == "floating") {
        object.box.floating = Plain<bool>(text);
    } else {
        return false;
    }
    return true;
}

/// Hands the attribute to the first of `parts` that declares such a field.
void Assign(std::span<Blueprint::Part> parts, const Attribute& attribute, std::string_view element) {
    if (attribute.name == "bind") {
        // Each word is both field name and value: bind="a b" sets field a to "a" and field b to
        // "b".
        for (const std::string_view name : Words(attribute.value)) {
            Assign(parts, {std::string(name), std::string(name), attribute.place}, element);
        }
        return;
    }
    for (Blueprint::Part& part : parts) {
        if (const ComponentType::Field* field = part.type->FindField(attribute.name)) {
            return part.settings.push_back({field, attribute});
        }
    }
    attribute.place.Fail(fmt::format("<{}> has no attribute \"{}\"", element, attribute.name));
}

Blueprint::Part& AddPart(Blueprint& object, std::string_view typeName, const Markup::Place& place) {
    // A type without `create` is refused here, because `BuildTree` calls it without asking. The
    // returned reference holds only until the next part is added to the object.
    const ComponentType* type = ComponentType::Named(typeName);
    if (!type || !type->create) place.Fail(fmt::format("no component {}", typeName));
    return object.parts.emplace_back(type);
}

void CompileComponent(Blueprint& object, const Element& element) {
    if (!element.children.empty()) element.place.Fail("a component has no children");
    Blueprint::Part& part = AddPart(object, element.name, element.place);
    for (const Attribute& attribute : element.attributes) {
        if (attribute.name == "enabled") {
            At(attribute, [&] { part.isEnabled = Plain<bool>(attribute.value); });
        } else {
            // The span holds this one part, so a component's attribute cannot land on a sibling.
            Assign({&part, 1}, attribute, element.name);
        }
    }
}

Blueprint Compile(const Element& element) {
    const Kind* kind = std::ranges::find(kKinds, element.name, &Kind::element);
    if (kind == std::end(kKinds)) element.place.Fail(fmt::format("no element <{}>", element.name));

    Blueprint object{element.name};
    for (const std::string_view type : Words(kind->components)) AddPart(object, type, element.place);
    // Settings are applied in the order they are added, so the preset goes first and the element's
    // own attribute of that name wins.
    if (!kind->presetField.empty()) {
        Assign(object.parts, {std::string(kind->presetField), std::string(kind->presetValue), element.place},
               element.name);
    }
    // Children come before the attributes, so that an attribute of the element can also reach a
    // component written inside it.
    for (const Element& child : element.children) {
        // A capital letter marks a component, anything else a child object.
        if (std::isupper(static_cast<unsigned char>(child.name[0]))) {
            CompileComponent(object, child);
        } else {
            object.children.push_back(Compile(child));
        }
    }
    Edges margin;
    for (const Attribute& attribute : element.attributes) {
        bool isOwn = false;
        At(attribute, [&] { isOwn = ReadObjectAttribute(object, margin, attribute.name, attribute.value); });
        // Stays outside `At`, since `Assign` already names the attribute and the place when it
        // fails.
        if (!isOwn) Assign(object.parts, attribute, element.name);
    }
    // Waits for all attributes, because it needs the final size and anchor whichever order they
    // were written in.
    ApplyMargin(object, margin);
    return object;
}

Object& BuildTree(const Blueprint& blueprint, Object* parent) {
    Object& object = World::NewObject(parent, blueprint.isActive);
    object.name = blueprint.name;
    object.tag = blueprint.tag;
    object.box = blueprint.box;
    object.SetOffset(Vec2(blueprint.offset));
    object.SetLocalZ(blueprint.offset.z);
    object.SetLocalRotation(blueprint.rotation);
    object.SetLocalScale(blueprint.scale);
    for (const Blueprint::Part& part : blueprint.parts)
        World::NewComponent(object, part.type->create(), part.isEnabled);
    for (const Blueprint& child : blueprint.children) BuildTree(child, &object);
    return object;
}

// Apart from building, so that a field can refer to any object of the file.
void FillFields(const Blueprint& blueprint, Object& object) {
    const ReadContext context{object};
    for (size_t i = 0; i < blueprint.parts.size(); ++i) {
        for (const Blueprint::Setting& setting : blueprint.parts[i].settings) {
            At(setting.source,
               [&] { setting.field->read(*object.Components()[i], setting.source.value, context); });
        }
    }
    // Comes after the settings so that it sees the sprite they leave; an explicit size is kept.
    if (!blueprint.hasSize) {
        if (const Ref<Image> image = object.Get<Image>(); image && image->sprite) image->FitToSprite();
    }
    for (size_t i = 0; i < blueprint.children.size(); ++i)
        FillFields(blueprint.children[i], *object.ChildList()[i]);
}

}  // namespace

const Blueprint& Blueprint::Load(const std::string& path) {
    static std::map<std::string, Blueprint> loaded;
    // The map never moves its entries, so returned references stay valid. If loading or compiling
    // throws, nothing is stored and the next call starts again.
    const auto found = loaded.find(path);
    return found != loaded.end() ? found->second
                                 : loaded.emplace(path, Compile(Markup::Load(path))).first->second;
}

std::vector<Object*> Blueprint::Build(std::span<const Blueprint> trees, Object* parent) {
    std::vector<Object*> roots;
    for (const Blueprint& tree : trees) roots.push_back(&BuildTree(tree, parent));
    try {
        // Filling starts once every tree stands, so what a field looks up may also be in a later
        // tree.
        for (size_t i = 0; i < trees.size(); ++i) FillFields(trees[i], *roots[i]);
    } catch (...) {
        // Discards every root, filled or not, so a failure in one tree also removes those that
        // succeeded.
        for (Object* root : roots) World::Discard(*root);
        throw;
    }
    return roots;
}

}  // namespace engine
