#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <utility>

// Owners of OpenGL objects. Only the renderer's own files include this.
namespace Kavren::Gl {

/// Makes one object and deletes it in the end.
template <auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &m_Id); }
    Name(Name&& other) noexcept : m_Id(std::exchange(other.m_Id, 0)) {}
    ~Name() { Delete(1, &m_Id); }

    operator GLuint() const { return m_Id; }

private:
    GLuint m_Id = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

class Program {
public:
    /// The sources come without a version line. Throws `std::runtime_error` with the compiler's message.
    Program(const char* vertexSource, const char* fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(m_Id); }

    void Use() const { glUseProgram(m_Id); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(m_Id, name); }

private:
    GLuint m_Id;
};

/// A smoothly filtered texture of `GL_RGBA8` or `GL_R8`, left bound. The pixels, if any, fill its first
/// level.
Texture MakeTexture(GLenum format, int width, int height, const void* pixels, int levels = 1);

/// Feeds a shader's input from the bound vertex buffer. Bytes arrive as 0 to 1.
void SetAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset);

} // namespace Kavren::Gl
