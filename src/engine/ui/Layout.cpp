/*
 * Packs an object's active, non-floating children into rows and columns. Arrange measures them,
 * which arranges nested layouts first, takes the widest item of each column and the highest of
 * each row, resizes its own box where `hug` asks, then places each child in its cell. Measuring
 * has to come before placing, since the box and the starting corner depend on the totals.
 */
#include "engine/ui/Layout.h"

#include <numeric>

#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

/// Lets a child that sizes itself do so, and gives its size.
Vec2 Measure(Object& child) {
    // The nested layout goes first because it may change the size returned below.
    if (const Ref<Layout> layout = child.Get<Layout>(); layout && layout->IsEnabled()) layout->Arrange();
    if (const Ref<Text> text = child.Get<Text>(); text && text->hug) {
        const Vec2 preferred = text->PreferredSize();
        // Only a height of zero takes the preferred one; once set, it stays while the width goes
        // on following the text.
        child.SetSize({preferred.x, child.Size().y > 0 ? child.Size().y : preferred.y});
    }
    return child.Size();
}

}  // namespace

COMPONENT(Layout, Component) {
    FIELDS(flow, spacing, padding, align, hug, columns);
}

void Layout::OnShown() {
    Enlisted::OnShown();
    Arrange();
}

// A row and a column are grids of one line: each column is as wide as its widest item, each row as high.
void Layout::Arrange() {
    std::vector<Object*> items;
    for (const auto& child : object().ChildList()) {
        if (child->IsActiveSelf() && !child->box.floating) items.push_back(child.get());
    }
    const size_t across = std::max<size_t>(flow == Flow::row    ? items.size()
                                           : flow == Flow::grid ? columns
                                                                : 1,
                                           1);
    std::vector<float> widths(std::min(across, items.size()));
    // Rounded up for a last row that is not full: five items in two columns give (5 + 1) / 2 = 3
    // rows.
    std::vector<float> heights((items.size() + across - 1) / across);
    for (size_t i = 0; i < items.size(); ++i) {
        // An item far from a scroll view's window keeps the size it last had.
        const Vec2 size = items[i]->IsOutOfSight() ? items[i]->Size() : Measure(*items[i]);
        widths[i % across] = std::max(widths[i % across], size.x);
        heights[i / across] = std::max(heights[i / across], size.y);
    }

    const auto total = [](const std::vector<float>& lengths, float gap) {
        // Without this case `size() - 1` would wrap round to a huge count of gaps when there are
        // no items.
        return lengths.empty() ? 0
                               : std::accumulate(lengths.begin(), lengths.end(), gap * (lengths.size() - 1));
    };
    const Vec2 content{total(widths, spacing.x), total(heights, spacing.y)};
    const Vec2 border{padding.left + padding.right, padding.top + padding.bottom};
    Vec2 size = object().Size();
    if (hug == Hug::x || hug == Hug::both) size.x = content.x + border.x;
    if (hug == Hug::y || hug == Hug::both) size.y = content.y + border.y;
    if (hug != Hug::none) object().SetSize(size);

    const Vec2 low = object().LocalRect().min + Vec2(padding.left, padding.bottom) +
                     (size - border - content) * align.point;
    // Filling starts at the top left of the content, and since y grows upwards, each new row
    // subtracts.
    Vec2 corner{low.x, low.y + content.y};
    for (size_t i = 0; i < items.size(); ++i) {
        Object& item = *items[i];
        const Vec2 cell{widths[i % across], heights[i / across]};
        const Vec2 pivot =
            corner - Vec2(0, cell.y) + (cell - item.Size()) * align.point + item.Size() * item.box.pivot;
        item.SetLocalPosition({pivot, item.LocalPosition().z});
        corner.x += cell.x + spacing.x;
        if ((i + 1) % across == 0) corner = {low.x, corner.y - cell.y - spacing.y};
    }
}

}  // namespace engine
