/*
 * Owns a GL program and sets its uniforms by name. Call use() before set(): the glUniform calls
 * write to the program in use, whichever object set() was called on.
 */
#pragma once

#include <string>

#include "platform/client/Gl.h"
#include "platform/core/Math.h"

namespace cardgame::client {

// A linked vertex + fragment shader program. Throws with the compiler's log when a stage fails.
class GlProgram {
  public:
    GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    // A copy would delete the same program twice.
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void use() const { glUseProgram(program_); }
    // Looked up afresh on each call; a name the linked program does not use gives -1, which the
    // glUniform calls silently ignore.
    GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }
    void set(const char* name, int v) const { glUniform1i(uniform(name), v); }
    void set(const char* name, float v) const { glUniform1f(uniform(name), v); }
    void set(const char* name, const Vec2& v) const { glUniform2f(uniform(name), v.x, v.y); }
    void set(const char* name, const Vec3& v) const { glUniform3f(uniform(name), v.x, v.y, v.z); }
    void set(const char* name, const Vec4& v) const { glUniform4f(uniform(name), v.x, v.y, v.z, v.w); }
    void set(const char* name, const Mat4& m) const;
    void set(const char* name, const glm::mat3& m) const;

  private:
    GLuint program_ = 0;
};

}  // namespace cardgame::client
