/*
 * Turns a failed component call into a log line with the component's class, object path and
 * message.
 */
#include "engine/core/Guard.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {

std::string TypeName(const std::type_info& type) {
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    const std::string name = readable ? readable : type.name();
    std::free(readable);
    // Without a colon `rfind` gives `npos`, and adding 1 wraps to 0. "engine::Button*" becomes
    // "Button".
    const size_t start = name.rfind(':') + 1;
    return name.substr(start, name.find('*') - start);
}

void ReportFailure(const Component& component, const std::exception& failure) {
    Log::Error("{} on {}: {}", TypeName(typeid(component)), component.object().Path(), failure.what());
}

}  // namespace engine
