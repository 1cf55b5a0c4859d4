/*
 * Turns a component's declaration into a table of plain function pointers, so that text from files
 * can set its fields and call its handlers. COMPONENT runs Schema::Declare from a static
 * initialiser; that fills a ComponentType by calling the body written after the macro, then
 * registers it. FIELDS and HANDLERS expand inside that body to one call for each name.
 */
#pragma once

#include <typeinfo>

#include "engine/scene/Values.h"

// A component declares once, in its source file, what files may set and call:
//
//     COMPONENT(MenuUiManager, Component) {
//         FIELDS(btnTrain, palMask);
//         HANDLERS(ClickBtnTrainBegan, ClickBtnTrainEnd);
//     }
//
// Both must be public, and are inherited. A handler takes nothing, an int, a bool or a text; one that
// returns a `Routine` is run. Declared fields are also what `Object::Clone` copies.
namespace engine {

struct ComponentType {
    struct Field {
        std::string_view name;
        void (*read)(Component&, std::string_view text, const ReadContext&);
        void (*copy)(const Component& from, Component& to, const CopyMap&);
    };
    struct Handler {
        enum class Argument { none, integer, boolean, text };

        std::string_view name;
        Argument argument;
        void (*call)(Component&, std::string_view argument);
    };

    // A view, not a copy, and also the registry's key, so the text must last for the whole run, as
    // the literal from COMPONENT does.
    std::string_view name;
    const std::type_info* type;
    const std::type_info* baseType;
    /// Null for an abstract class.
    std::unique_ptr<Component> (*create)();
    // Only what this class declares itself; inherited ones are reached through Base.
    std::vector<Field> fields;
    std::vector<Handler> handlers;

    /// Null when there is no such declaration.
    static const ComponentType* Named(std::string_view name);
    static const ComponentType* Of(const Component& component);
    static bool Register(ComponentType type);

    const ComponentType* Base() const;
    bool IsA(const ComponentType& other) const;
    const Field* FindField(std::string_view name) const;
    const Handler* FindHandler(std::string_view name) const;
};

template <class T>
class Schema {
public:
    using Type = T;

    template <class Base>
    static bool Declare(std::string_view name, void (*describe)(Schema&)) {
        static_assert(std::is_base_of_v<Base, T>);
        Schema schema;
        // The rest stays empty. create is set only for a concrete class, since make_unique of an
        // abstract one would not compile.
        schema.type_ = {name, &typeid(T), &typeid(Base)};
        if constexpr (!std::is_abstract_v<T>) {
            schema.type_.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        describe(schema);
        return ComponentType::Register(std::move(schema.type_));
    }

    template <auto member>
    void Field(std::string_view name) {
        type_.fields.push_back({name, ReadField<member>, CopyField<member>});
    }

    template <auto method>
    void Handler(std::string_view name) {
        type_.handlers.push_back({name, ArgumentOf(method), CallHandler<method>});
    }

private:
    using Argument = ComponentType::Handler::Argument;

    // The cast is unchecked: the component must be a T or derive from it, which holds for a field
    // found through the component's own type.
    template <auto member>
    static void ReadField(Component& component, std::string_view text, const ReadContext& context) {
        Read(static_cast<T&>(component).*member, text, context);
    }

    template <auto member>
    static void CopyField(const Component& from, Component& to, const CopyMap& copies) {
        // Assigns first, then remaps the new value in place: a reference into the cloned subtree
        // moves to the twin, one that points outside it stays.
        Remap(static_cast<T&>(to).*member = static_cast<const T&>(from).*member, copies);
    }

    template <class Method>
    static constexpr Argument ArgumentOf(Method) {
        if (std::is_invocable_v<Method, T&>) return Argument::none;
        if (std::is_invocable_v<Method, T&, std::string>) return Argument::text;
        // A pointer converts to bool, but not to int.
        return std::is_invocable_v<Method, T&, void*> ? Argument::boolean : Argument::integer;
    }

    template <auto method>
    static void CallHandler(Component& component, std::string_view argument) {
        const auto call = [&] {
            T& self = static_cast<T&>(component);
            if constexpr (ArgumentOf(method) == Argument::none) {
                return (self.*method)();
            } else if constexpr (ArgumentOf(method) == Argument::text) {
                return (self.*method)(std::string(argument));
            } else {
                std::conditional_t<ArgumentOf(method) == Argument::boolean, bool, int> value{};
                // A malformed number or flag throws here, before the method is entered.
                Read(value, argument);
                return (self.*method)(value);
            }
        };
        if constexpr (std::is_same_v<decltype(call()), Routine>) {
            component.Run(call());
        } else {
            call();
        }
    }

    ComponentType type_;
};

}  // namespace engine

// The last line leaves a function header open, so the braces written after the macro become the
// body that Declare calls with schema. Class is pasted into identifiers and must be a plain name
// without a namespace.
#define COMPONENT(Class, Base)                                                                               \
    static void Describe##Class(::engine::Schema<Class>&);                                                   \
    static const bool is##Class##Declared = ::engine::Schema<Class>::Declare<Base>(#Class, Describe##Class); \
    static void Describe##Class([[maybe_unused]] ::engine::Schema<Class>& schema)

// With the names a and b this becomes two calls of schema.Field, the first for a and the second
// for b; the semicolon after the macro ends the last one.
#define FIELDS(...) SCHEMA_RESCAN(SCHEMA_EACH(Field, __VA_ARGS__))
#define HANDLERS(...) SCHEMA_RESCAN(SCHEMA_EACH(Handler, __VA_ARGS__))

// A loop in the preprocessor: each rescan lets SCHEMA_EACH take one more name, 64 at the least.
#define SCHEMA_EACH(Kind, member, ...)                                             \
    schema.Kind<&std::remove_reference_t<decltype(schema)>::Type::member>(#member) \
        __VA_OPT__(; SCHEMA_AGAIN SCHEMA_PARENS(Kind, __VA_ARGS__))
// A macro is not expanded inside its own expansion. SCHEMA_AGAIN therefore stays apart from its
// parentheses until the next scan, when SCHEMA_PARENS has supplied them and it turns into
// SCHEMA_EACH again.
#define SCHEMA_AGAIN() SCHEMA_EACH
#define SCHEMA_PARENS ()
#define SCHEMA_RESCAN(...) SCHEMA_RESCAN16(SCHEMA_RESCAN16(SCHEMA_RESCAN16(SCHEMA_RESCAN16(__VA_ARGS__))))
#define SCHEMA_RESCAN16(...) SCHEMA_RESCAN4(SCHEMA_RESCAN4(SCHEMA_RESCAN4(SCHEMA_RESCAN4(__VA_ARGS__))))
#define SCHEMA_RESCAN4(...) SCHEMA_RESCAN1(SCHEMA_RESCAN1(SCHEMA_RESCAN1(SCHEMA_RESCAN1(__VA_ARGS__))))
#define SCHEMA_RESCAN1(...) __VA_ARGS__
