/*
 * Owns a multisampled framebuffer and, from the first resolve on, a plain texture into which its
 * samples are blended. A user binds it, draws, then resolves, and has to bind again before drawing
 * more.
 */
#include "engine/render/RenderTarget.h"

namespace engine {
namespace {

/// The most that every OpenGL ES 3 device offers.
constexpr int kSamples = 4;

// Works on whichever framebuffer is bound, so the constructor binds its own first. Colour and
// depth must have equal sample counts, or the framebuffer is incomplete.
void Attach(GLenum attachment, GLuint buffer, GLenum format, Pixels size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

RenderTarget::RenderTarget(Pixels size) : size_(size) {
    Bind();
    Attach(GL_COLOR_ATTACHMENT0, color_, GL_RGBA8, size);
    Attach(GL_DEPTH_STENCIL_ATTACHMENT, depth_, GL_DEPTH24_STENCIL8, size);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_.x, size_.y);
}

GLuint RenderTarget::Resolve(Pixels from, Pixels size) {
    // Made once and kept, so later calls return the same texture.
    if (!resolved_) {
        resolved_.emplace(gl::MakeTexture(size_));
        glBindFramebuffer(GL_FRAMEBUFFER, resolved_->framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolved_->texture, 0);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_->framebuffer);
    const Pixels to = from + size;
    // OpenGL ES demands the same box on both sides when samples are resolved, so the picture can
    // be neither moved nor scaled here.
    glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    // A phone's graphics chip need then never write the samples out to memory.
    constexpr GLenum kSpent[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_STENCIL_ATTACHMENT};
    // The samples are undefined from here on, so the next drawing cannot build on them.
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, std::size(kSpent), kSpent);
    return resolved_->texture;
}

}  // namespace engine
