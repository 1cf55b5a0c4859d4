#pragma once

#include <exception>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"

namespace engine {

/// The class's name without its namespace, for messages.
std::string TypeName(const std::type_info& type);
void ReportFailure(const Component& component, const std::exception& failure);

/// Every call from the engine into a component goes through here: one that throws is logged and abandoned,
/// and the frame goes on.
template <class Action>
void Guarded(const Component& component, Action&& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        ReportFailure(component, failure);
    }
}

}  // namespace engine
