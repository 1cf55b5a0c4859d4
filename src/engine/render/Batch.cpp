#include "engine/render/Batch.h"

#include "engine/render/Painter.h"

namespace engine {
namespace {

constexpr std::string_view kShader = R"(
varying vec2 uv;
varying vec4 tint;

#ifdef VERTEX
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
uniform mat4 toClipSpace;

void main() {
    uv = inUv;
    tint = inColor;
    gl_Position = toClipSpace * vec4(inPosition, 1);
}
#else
uniform sampler2D picture;

void main() {
    pixel = texture(picture, uv) * tint;
}
#endif
)";

std::optional<glm::ivec4> ScissorOf(const std::optional<Rect>& clip) {
    if (!clip) return std::nullopt;
    const Pixels corner(clip->min + 0.5f);
    return glm::ivec4(corner, Pixels(clip->max + 0.5f) - corner);
}

}  // namespace

Texel Batch::Tint(Color color, bool additive) {
    Vec4 tint = glm::clamp(Premultiplied(color.WithAlpha(Clamp01(color.a))), 0.0f, 1.0f);
    if (additive) tint.w = 0;
    return tint * 255.0f + 0.5f;
}

Batch::Batch() : program_(kShader) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

std::optional<Batch::Flat> Batch::FlatOf(const std::array<Vertex, 4>& corners) {
    Rect area{Vec2(corners[0].position), Vec2(corners[0].position)};
    for (const Vertex& corner : corners) {
        if (corner.position.z != 0 || corner.color != corners[0].color) return std::nullopt;
        area = {glm::min(area.min, Vec2(corner.position)), glm::max(area.max, Vec2(corner.position))};
    }
    if (area.IsEmpty()) return std::nullopt;
    const auto at = [&](Vec2 point) -> const Vertex* {
        for (const Vertex& corner : corners) {
            if (Vec2(corner.position) == point) return &corner;
        }
        return nullptr;
    };
    const Vertex *low = at(area.min), *right = at({area.max.x, area.min.y}),
                 *up = at({area.min.x, area.max.y}), *high = at(area.max);
    if (!low || !right || !up || !high || high->uv != right->uv + up->uv - low->uv) return std::nullopt;
    return Flat{area, low->uv, right->uv - low->uv, up->uv - low->uv};
}

/// What is left of a rectangle around another: at most four rectangles.
static void Cut(const Rect& piece, const Rect& hole, std::vector<Rect>& left) {
    const Rect overlap = piece.Intersection(hole);
    if (overlap.IsEmpty()) return left.push_back(piece);
    if (piece.min.y < overlap.min.y) left.push_back({piece.min, {piece.max.x, overlap.min.y}});
    if (overlap.max.y < piece.max.y) left.push_back({{piece.min.x, overlap.max.y}, piece.max});
    if (piece.min.x < overlap.min.x)
        left.push_back({{piece.min.x, overlap.min.y}, {overlap.min.x, overlap.max.y}});
    if (overlap.max.x < piece.max.x)
        left.push_back({{overlap.max.x, overlap.min.y}, {piece.max.x, overlap.max.y}});
}

void Batch::Add(GLuint texture, const std::array<Vertex, 4>& corners, bool isOpaque) {
    const std::optional<Flat> flat = FlatOf(corners);
    const std::optional<glm::ivec4> scissor = ScissorOf(clip_);
    std::optional<Rect> cover;
    if (isOpaque && flat) {
        // What the scissor lets through, which is whole pixels.
        cover = scissor ? flat->area.Intersection({Vec2(scissor->x, scissor->y),
                                                   Vec2(scissor->x + scissor->z, scissor->y + scissor->w)})
                        : flat->area;
    }
    quads_.push_back({flat, cover && !cover->IsEmpty() ? cover : std::nullopt});
    std::vector<Content::Run>& runs = content_.runs;
    if (runs.empty() || runs.back().texture != texture || runs.back().scissor != scissor) {
        runs.push_back({texture, scissor});
    }
    for (const int corner : {0, 1, 2, 0, 2, 3}) content_.vertices.push_back(corners[corner]);
    runs.back().count += 6;
}

void Batch::Submit(const Mat4& toClipSpace, Renderer::Stats& stats) {
    HideCovered();
    Submit(content_, toClipSpace, stats);
    content_.vertices.clear();
    content_.runs.clear();
    quads_.clear();
}

void Batch::HideCovered() {
    if (std::ranges::none_of(quads_, [](const Quad& quad) { return quad.cover.has_value(); })) return;
    // A larger rectangle is cut into no more pieces than this; those that are smaller are only ever dropped.
    constexpr size_t kMostPieces = 64;
    constexpr float kCutArea = 128 * 128;
    constexpr size_t kMostCovers = 48;

    // From the top down, the pieces that stay of each quadrilateral; none for one that stays whole.
    std::vector<std::optional<std::vector<Rect>>> kept(quads_.size());
    std::vector<Rect> covers;
    for (size_t i = quads_.size(); i-- > 0;) {
        const Quad& quad = quads_[i];
        if (quad.flat) {
            std::vector<Rect> pieces{quad.flat->area};
            const bool mayCut = quad.flat->area.Size().x * quad.flat->area.Size().y >= kCutArea;
            for (const Rect& cover : covers) {
                std::vector<Rect> left;
                for (const Rect& piece : pieces) Cut(piece, cover, left);
                if (left.size() > pieces.size() && !mayCut) continue;
                if (left.size() > kMostPieces) continue;
                pieces = std::move(left);
            }
            if (pieces.size() != 1 || pieces.front().min != quad.flat->area.min ||
                pieces.front().max != quad.flat->area.max) {
                kept[i] = std::move(pieces);
            }
        }
        if (quad.cover && covers.size() < kMostCovers) covers.push_back(*quad.cover);
    }

    Content content;
    size_t quad = 0;
    for (const Content::Run& run : content_.runs) {
        Content::Run& into = content.runs.emplace_back(Content::Run{run.texture, run.scissor});
        for (int vertex = 0; vertex < run.count; vertex += 6, ++quad) {
            const size_t from = quad * 6;
            if (!kept[quad]) {
                content.vertices.insert(content.vertices.end(), content_.vertices.begin() + from,
                                        content_.vertices.begin() + from + 6);
                into.count += 6;
                continue;
            }
            const Flat& flat = *quads_[quad].flat;
            const Texel color = content_.vertices[from].color;
            const Vec2 size = flat.area.Size();
            const auto corner = [&](Vec2 point) {
                const Vec2 along = (point - flat.area.min) / size;
                return Vertex{{point, 0}, flat.uv + flat.uvAlongX * along.x + flat.uvAlongY * along.y, color};
            };
            for (const Rect& piece : *kept[quad]) {
                const Corners points = CornersOf(piece);
                for (const int i : {0, 1, 2, 0, 2, 3}) content.vertices.push_back(corner(points[i]));
                into.count += 6;
            }
        }
        if (into.count == 0) content.runs.pop_back();
    }
    content_ = std::move(content);
}

void Batch::Submit(const Content& content, const Mat4& toClipSpace, Renderer::Stats& stats) {
    if (content.runs.empty()) return;
    program_.Use();
    program_.Set("toClipSpace", toClipSpace);
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, content.vertices.size() * sizeof(Vertex), content.vertices.data(),
                 GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);

    int first = 0;
    for (const Content::Run& run : content.runs) {
        gl::SetEnabled(GL_SCISSOR_TEST, run.scissor.has_value());
        if (run.scissor) glScissor(run.scissor->x, run.scissor->y, run.scissor->z, run.scissor->w);
        glBindTexture(GL_TEXTURE_2D, run.texture);
        glDrawArrays(GL_TRIANGLES, first, run.count);
        stats.CountDraw(run.count / 3);
        first += run.count;
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine
