#pragma once

#include <GLES3/gl3.h>

#include <string_view>
#include <utility>

#include "engine/render/Bitmap.h"

/// Owners of OpenGL objects, and the few chores that come with them. All need a current context.
namespace engine::gl {

template <auto generate, auto destroy>
class Handle {
public:
    Handle() { generate(1, &name_); }
    Handle(Handle&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~Handle() { destroy(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

/// Smoothly filtered, clamped at its edges, not yet filled, and left bound.
Texture MakeTexture(Pixels size);
/// Repeating and mipmapped, for a model.
Texture MakeTiledTexture(Bitmap bitmap);

/// Feeds a shader's input from the bound buffer. Integers arrive as fractions.
void SetAttribute(GLuint location, int count, GLenum type, size_t stride, size_t offset);

class Program {
public:
    /// `source` holds both shaders, told apart by `#ifdef VERTEX`; `varying` leads from one to the other.
    /// Throws `std::runtime_error`.
    explicit Program(std::string_view source, std::string_view defines = "");
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name_); }

    void Use() const { glUseProgram(name_); }
    /// These set a uniform of the program in use. One that it lacks is ignored.
    void Set(const char* uniform, float value) const { glUniform1f(Find(uniform), value); }
    void Set(const char* uniform, Vec2 value) const { glUniform2fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, Vec3 value) const { glUniform3fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, Vec4 value) const { glUniform4fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, Color value) const {
        Set(uniform, Vec4(value.r, value.g, value.b, value.a));
    }
    void Set(const char* uniform, const Mat4& value) const {
        glUniformMatrix4fv(Find(uniform), 1, GL_FALSE, &value[0].x);
    }

private:
    GLint Find(const char* uniform) const { return glGetUniformLocation(name_, uniform); }

    GLuint name_;
};

inline void SetEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

}  // namespace engine::gl
