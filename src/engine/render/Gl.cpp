/*
 * Compiles shader programs, creates textures and describes vertex inputs. Program passes the same
 * source to Attach once for each stage, then links, and a failure at either step throws with the
 * driver's log. The texture functions return the owner of a new texture, which stays bound.
 */
#include "engine/render/Gl.h"

#include <stdexcept>

namespace engine::gl {
namespace {

void Attach(GLuint program, GLenum stage, std::string_view source, std::string_view defines) {
    const char* prelude = stage == GL_VERTEX_SHADER
                              ? "#define VERTEX\n#define varying out"
                              : "#define varying in\nprecision highp float;\nout vec4 pixel;";
    // The version directive has to come first, and the prelude before the source that relies on
    // its macros.
    const std::string text = fmt::format("#version 300 es\n{}\n{}\n{}", prelude, defines, source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    GLint isCompiled = 0;
    char log[1024] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    // Deletion only marks it while it is attached to the program.
    glDeleteShader(shader);  // It lives on for as long as the program.
    if (!isCompiled) throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}", log));
}

}  // namespace

Texture MakeTexture(Pixels size) {
    Texture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

Texture MakeTiledTexture(Bitmap bitmap) {
    Texture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    // By hand, because a software driver stalls to compile a shader for glGenerateMipmap.
    for (int level = 0;; ++level) {
        // All levels down to 1 by 1 must be given, or the texture is incomplete and cannot be
        // sampled properly by a mipmap filter.
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.size.x, bitmap.size.y, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, bitmap.cells.data());
        if (bitmap.size == Pixels(1)) break;
        // The lower bound keeps the shorter side from reaching 0: 8 by 2 goes to 4 by 1, 2 by 1
        // and 1 by 1.
        bitmap = Shrink(bitmap, glm::max(bitmap.size / 2, 1));
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    return texture;
}

void SetAttribute(GLuint location, int count, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than GL_FLOAT are normalised, so an unsigned byte of 255 arrives as 1.0. With a
    // buffer bound, the pointer argument is an offset into it.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

Program::Program(std::string_view source, std::string_view defines) : name_(glCreateProgram()) {
    Attach(name_, GL_VERTEX_SHADER, source, defines);
    Attach(name_, GL_FRAGMENT_SHADER, source, defines);
    glLinkProgram(name_);

    GLint isLinked = 0;
    char log[1024] = "";
    glGetProgramiv(name_, GL_LINK_STATUS, &isLinked);
    glGetProgramInfoLog(name_, sizeof log, nullptr, log);
    if (!isLinked) throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}", log));
}

}  // namespace engine::gl
