#include "engine/core/Ref.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Guard.h"

namespace engine {
namespace {

struct Slots {
    /// Slot 0 is never given out and never matches, so the default `Life` is dead.
    std::vector<uint32_t> generations{1};
    std::vector<uint32_t> free;
};

// Never destroyed: static references are still tested while the process exits.
Slots& Table() {
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

bool Life::IsAlive() const {
    return Table().generations[slot] == generation;
}

Tracked::Tracked() {
    Slots& slots = Table();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
    }
    life_ = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

Tracked::~Tracked() {
    ++Table().generations[life_.slot];
    Table().free.push_back(life_.slot);
}

void ThrowAbsent(const std::type_info& pointerType) {
    throw std::logic_error("followed a reference to an absent " + TypeName(pointerType));
}

}  // namespace engine
