#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

/// Something that a control reports, such as a click. Files and code both connect to it.
class Signal {
public:
    struct Connection {
        Ref<Component> receiver;
        std::function<void(Component&)> action;
        /// Only these are carried over into a copy of the object, aimed at the copy's receiver.
        bool isFromFile = false;
    };

    /// `action` runs for as long as `owner` lives.
    void Connect(Ref<Component> owner, std::function<void()> action);
    void Emit() const;

    std::vector<Connection> connections;
};

}  // namespace engine
