/*
 * Parses the text of declared fields into values and throws ContentError when it does not fit.
 * Plain values need only their text, while object references and signals are looked up around the
 * owner in the ReadContext, nearest first. A signal's calls are matched to a live component and a
 * declared handler while the field is read, so the objects they name must exist by then. For
 * clones, Remap points a copied signal at the copied receivers.
 */
#include "engine/scene/Values.h"

#include <fmt/core.h>

#include "engine/core/Guard.h"
#include "engine/core/World.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

// Blank text gives an empty list rather than an error, so callers must check the count before they
// use an element.
std::vector<float> ReadNumbers(std::string_view text, std::string_view expected) {
    std::vector<float> numbers;
    for (const std::string_view word : Words(text)) {
        const std::optional<float> number = ParseFloat(word);
        if (!number) ThrowBadValue(text, expected);
        numbers.push_back(*number);
    }
    return numbers;
}

/// Removes a leading word from `text`, if it is there.
bool TakeWord(std::string_view& text, std::string_view word) {
    text = Trim(text);
    if (!text.starts_with(word)) return false;
    text.remove_prefix(word.size());
    return true;
}

// The first match in component order; a subclass of the wanted type counts, an undeclared
// component is passed over.
Component* ComponentOn(const Object& object, const ComponentType& wanted) {
    for (const auto& component : object.Components()) {
        const ComponentType* type = ComponentType::Of(*component);
        if (type && type->IsA(wanted)) return component.get();
    }
    return nullptr;
}

// Depth first, an object before its children. The skipped object is left out with its whole
// subtree, and is looked for only at this top level.
Component* ComponentAmong(const World::ObjectList& objects, const ComponentType& wanted,
                          const Object* skipped) {
    for (const auto& object : objects) {
        if (object.get() == skipped) continue;
        if (Component* own = ComponentOn(*object, wanted)) return own;
        if (Component* below = ComponentAmong(object->ChildList(), wanted, nullptr)) return below;
    }
    return nullptr;
}

/// On the object or an ancestor; failing that, in ever wider subtrees around it.
Component* NearestComponent(const Object& object, const ComponentType& wanted) {
    for (const Object* above = &object; above; above = above->Parent().Get()) {
        if (Component* found = ComponentOn(*above, wanted)) return found;
    }
    const Object* searched = nullptr;
    // Searches the owner's descendants, then the parent's other children with theirs, and so on
    // up. The exchange makes the object just finished the one to skip next, so no subtree is
    // searched twice. The ancestors themselves were tested by the first loop.
    for (const Object* above = &object; above; searched = std::exchange(above, above->Parent().Get())) {
        if (Component* found = ComponentAmong(above->ChildList(), wanted, searched)) return found;
    }
    return ComponentAmong(World::Roots(), wanted, searched);
}

Signal::Connection ReadConnection(std::string_view text, const ReadContext& context) {
    const size_t dot = text.find('.');
    const size_t open = text.find('(');
    const bool hasArgument = open != text.npos;
    // A missing dot is npos and so fails the first test too, as does a dot that stands only inside
    // the argument, as in "Open(1.5)".
    if (dot >= open || (hasArgument && !text.ends_with(')'))) ThrowBadValue(text, "Type.Method");
    const std::string_view typeName = text.substr(0, dot);
    // For "Menu.Open(3)" dot is 4 and open is 9, which gives the method "Open" and the argument
    // "3". Without a parenthesis open is npos, and substr stops at the end of the text.
    const std::string_view method = text.substr(dot + 1, open - dot - 1);
    const std::string argument(hasArgument ? text.substr(open + 1, text.size() - open - 2) : "");

    const ComponentType* type = ComponentType::Named(typeName);
    Component* receiver = type ? NearestComponent(context.owner, *type) : nullptr;
    if (!receiver) throw ContentError(fmt::format("no component {} to receive {}", typeName, text));
    const ComponentType::Handler* handler = ComponentType::Of(*receiver)->FindHandler(method);
    if (!handler) throw ContentError(fmt::format("{} declares no handler {}", typeName, method));

    using Argument = ComponentType::Handler::Argument;
    if (hasArgument == (handler->argument == Argument::none)) {
        throw ContentError(fmt::format("{} takes {} argument", method, hasArgument ? "no" : "an"));
    }
    // The parsed values are thrown away: this makes a bad argument fail while the file is read,
    // not when the signal fires.
    if (int number = 0; handler->argument == Argument::integer) Read(number, argument);
    if (bool flag = false; handler->argument == Argument::boolean) Read(flag, argument);
    // The component comes in as a parameter instead of being captured, so the same call works on a
    // clone's receiver. The handler pointer leads into the registry and stays valid.
    return {receiver, [handler, argument](Component& component) { handler->call(component, argument); },
            true};
}

// Once a step leads nowhere, such as ".." above a root, the remaining names are skipped and the
// result is null.
Object* ResolveRelative(Object& start, std::string_view path) {
    Object* object = &start;
    for (const std::string_view name : Split(path, '/')) {
        if (object && name != ".") object = (name == ".." ? object->Parent() : object->Find(name)).Get();
    }
    return object;
}

/// In the subtree of `scope`, itself included.
Object* ResolveWithin(Object& scope, std::string_view path) {
    if (const Ref<Object> below = scope.FindBelow(path)) return below.Get();
    if (path == scope.name) return &scope;
    // The path may start with the scope's own name: in "Menu", "Menu/Play" finds "Play".
    return path.starts_with(scope.name + "/") ? scope.Find(path.substr(scope.name.size() + 1)).Get()
                                              : nullptr;
}

// The scope widens one ancestor at a time, so of several objects with the same name one in the
// closest enclosing subtree wins. Other roots come last.
Object* ResolveNear(Object& owner, std::string_view path) {
    for (Object* scope = &owner; scope; scope = scope->Parent().Get()) {
        if (Object* found = ResolveWithin(*scope, path)) return found;
    }
    for (const auto& root : World::Roots()) {
        if (Object* found = ResolveWithin(*root, path)) return found;
    }
    return nullptr;
}

}  // namespace

Object& ReadContext::Resolve(std::string_view reference) const {
    Object* found = nullptr;
    if (!reference.empty()) {
        found =
            reference.starts_with('.') ? ResolveRelative(owner, reference) : ResolveNear(owner, reference);
    }
    if (!found) throw ContentError(fmt::format("no object \"{}\"", reference));
    return *found;
}

void ThrowBadValue(std::string_view text, std::string_view expected) {
    throw ContentError(fmt::format("\"{}\" is not {}", text, expected));
}

void ThrowLacksComponent(const Object& object, const std::type_info& type) {
    throw ContentError(fmt::format("{} has no {}", object.Path(), TypeName(type)));
}

int ReadChoice(std::string_view text, std::string_view names) {
    const std::vector<std::string_view> choices = Words(names);
    const auto found = std::ranges::find(choices, text);
    if (found == choices.end()) ThrowBadValue(text, fmt::format("one of: {}", names));
    return static_cast<int>(found - choices.begin());
}

void Read(bool& value, std::string_view text) {
    // The true spellings stand at the odd positions: "1" is number 3, and 3 % 2 is 1.
    value = ReadChoice(text, "false true 0 1") % 2;
}
void Read(std::string& value, std::string_view text) {
    value = text;
}
void Read(Color& value, std::string_view text) {
    value = Palette(text);
}
void Read(Ref<Object>& value, std::string_view text, const ReadContext& context) {
    value = context.Resolve(text);
}

void Read(int& value, std::string_view text) {
    const std::optional<int> number = ParseInt(text);
    if (!number) ThrowBadValue(text, "a whole number");
    value = *number;
}

void Read(float& value, std::string_view text) {
    const std::optional<float> number = ParseFloat(text);
    if (!number) ThrowBadValue(text, "a number");
    value = *number;
}

void Read(Vec2& value, std::string_view text) {
    constexpr std::string_view kExpected = "one or two numbers";
    const std::vector<float> n = ReadNumbers(text, kExpected);
    if (n.empty() || n.size() > 2) ThrowBadValue(text, kExpected);
    // A single number fills both parts, as front and back are then the same element.
    value = {n.front(), n.back()};
}

void Read(Vec3& value, std::string_view text) {
    constexpr std::string_view kExpected = "one to three numbers";
    const std::vector<float> n = ReadNumbers(text, kExpected);
    if (n.empty() || n.size() > 3) ThrowBadValue(text, kExpected);
    value = n.size() == 1 ? Vec3(n[0]) : Vec3(n[0], n[1], n.size() == 3 ? n[2] : 0);
}

void Read(Edges& value, std::string_view text) {
    constexpr std::string_view kExpected = "one, two or four numbers";
    const std::vector<float> n = ReadNumbers(text, kExpected);
    if (n.size() != 1 && n.size() != 2 && n.size() != 4) ThrowBadValue(text, kExpected);
    // The remainder repeats a short list: two numbers are taken as 0, 1, 0, 1, and one number
    // serves all four edges.
    value = {n[0], n[1 % n.size()], n[2 % n.size()], n[3 % n.size()]};
}

void Read(Alignment& value, std::string_view text) {
    // None of the names below contains a digit, so a digit means that the point is given in
    // numbers.
    if (text.find_first_of("0123456789") != text.npos) return Read(value.point, text);
    const int cell =
        ReadChoice(text, "bottom-left bottom bottom-right left center right top-left top top-right");
    // "top" is number 7: column 7 % 3 = 1 and row 7 / 3 = 2 give (0.5, 1).
    value.point = Vec2(cell % 3, cell / 3) * 0.5f;
}

void Read(Curve& value, std::string_view text) {
    // Tried before and after "repeat", so the two words may come in either order.
    bool isLinear = TakeWord(text, "linear");
    const bool repeats = TakeWord(text, "repeat");
    isLinear |= TakeWord(text, "linear");

    std::vector<Curve::Key> keys;
    for (const std::string_view pair : Split(text, ',')) {
        Vec2 key;
        Read(key, pair);
        // Times must rise strictly; two keys at the same time are refused.
        if (!keys.empty() && key.x <= keys.back().time) ThrowBadValue(text, "a curve whose times rise");
        keys.push_back({key.x, key.y});
    }
    value = Curve(std::move(keys), repeats ? Curve::Wrap::repeat : Curve::Wrap::clamp,
                  isLinear ? Curve::Join::linear : Curve::Join::smooth);
}

void Read(Template& value, std::string_view text) {
    value = Template(std::string(text));
    // Checks that the file exists, so a wrong path fails here and not at the first Instantiate.
    if (!value) ThrowBadValue(text, "a template");
}

// Adds to the connections already there instead of replacing them. Blank pieces are skipped, so a
// semicolon at the end does no harm.
void Read(Signal& value, std::string_view text, const ReadContext& context) {
    for (const std::string_view call : Split(text, ';')) {
        if (!Trim(call).empty()) value.connections.push_back(ReadConnection(Trim(call), context));
    }
}

// The signal is already a copy of the original's. Connections not marked isFromFile are dropped
// from it; the others stay, and a receiver inside the cloned subtree is replaced by its twin.
void Remap(Signal& signal, const CopyMap& copies) {
    std::erase_if(signal.connections,
                  [](const Signal::Connection& connection) { return !connection.isFromFile; });
    for (Signal::Connection& connection : signal.connections) Remap(connection.receiver, copies);
}

}  // namespace engine
