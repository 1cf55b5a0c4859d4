#pragma once

#include "engine/scene/Values.h"

namespace engine {

/// Lines up the shown children of its object at the end of every frame. Disabling it leaves them where
/// they are.
class Layout : public Enlisted<Layout> {
public:
    enum class Flow { row, column, grid };
    enum class Hug { none, x, y, both };

    Flow flow = Flow::row;
    Vec2 spacing{0};
    Edges padding;
    Alignment align;
    /// On these axes the box takes the size of its content.
    Hug hug = Hug::none;
    int columns = 1;

    /// Places the children now, for code that needs their positions in this frame.
    void Arrange();

    void OnShown() override;
};

constexpr std::string_view NamesOf(Layout::Flow) {
    return "row column grid";
}
constexpr std::string_view NamesOf(Layout::Hug) {
    return "none x y both";
}

}  // namespace engine
