#include "engine/render/Batch.h"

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

void Batch::Add(GLuint texture, const std::array<Vertex, 4>& corners) {
    const std::optional<glm::ivec4> scissor = ScissorOf(clip_);
    std::vector<Content::Run>& runs = content_.runs;
    if (runs.empty() || runs.back().texture != texture || runs.back().scissor != scissor) {
        runs.push_back({texture, scissor});
    }
    for (const int corner : {0, 1, 2, 0, 2, 3}) content_.vertices.push_back(corners[corner]);
    runs.back().count += 6;
}

void Batch::Submit(const Mat4& toClipSpace, Renderer::Stats& stats) {
    Submit(content_, toClipSpace, stats);
    content_.vertices.clear();
    content_.runs.clear();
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
