/*
 * Compiles shader programs, creates textures and describes vertex attributes. These calls work on
 * the current OpenGL context and its bindings, so a context has to exist first.
 */
#include "platform/render/gl.h"

#include <stdexcept>
#include <string>

namespace Kavren::Gl {
namespace {

/// Adds one stage to a program, and returns what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    // The version line has to come first in the source, so the shared header is passed as a
    // separate string ahead of it.
    const char* sources[] = {"#version 300 es\nprecision highp float;\n", source};
    glShaderSource(shader, 2, sources, nullptr);
    glCompileShader(shader);
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // This only marks the shader; it lives on for as long as it is attached to the program.
    glDeleteShader(shader);
    return log;
}

} // namespace

Program::Program(const char* vertexSource, const char* fragmentSource) : m_Id(glCreateProgram()) {
    std::string messages = Attach(m_Id, GL_VERTEX_SHADER, vertexSource);
    messages += Attach(m_Id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(m_Id);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_Id, GL_LINK_STATUS, &linked);
    if (linked)
        return;
    char log[1024] = "";
    glGetProgramInfoLog(m_Id, sizeof log, nullptr, log);
    // A constructor that throws does not run its own destructor, so the program is deleted by
    // hand.
    glDeleteProgram(m_Id);
    throw std::runtime_error("the graphics driver refused a shader: " + messages + log);
}

Texture MakeTexture(GLenum format, int width, int height, const void* pixels, int levels) {
    Texture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
    if (pixels) {
        // By default rows are expected to start at multiples of 4 bytes, which would skew a
        // `GL_R8` picture 5 pixels wide.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, format == GL_R8 ? GL_RED : GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void SetAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset) {
    // Both calls are recorded in the bound vertex array. Only bytes are normalised, so 255 arrives
    // as 1.
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

} // namespace Kavren::Gl
