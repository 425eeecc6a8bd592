/*
 * Builds a GL program from two sources and sends uniform values to it. The constructor stores the
 * program name only after both stages compile and the link succeeds, so zero marks a failed build
 * throughout. The setters find their uniform through Location, which remembers each answer. GL
 * applies uniform values to the program in use, so Use must come before them.
 */
#include "engine/render/ShaderProgram.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/GlApi.h"

namespace engine {
namespace {

// Returns 0 on failure, after logging the message and deleting the shader, so the caller has
// nothing to clean up for that stage.
GLuint Compile(const std::string& name, GLenum stage, const char* source) {
  const GLuint shader = Gl().CreateShader(stage);
  Gl().ShaderSource(shader, 1, &source, nullptr);
  Gl().CompileShader(shader);
  GLint ok = 0;
  Gl().GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    Gl().GetShaderInfoLog(shader, sizeof(log), nullptr, log);
    Log::Error("Shader '" + name + "' (" + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
               ") does not compile: " + log);
    Gl().DeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(const std::string& name, const char* vertexSource, const char* fragmentSource)
    : m_name(name) {
  const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
  const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  // Both stages are compiled before this test, so when both are broken one run logs both errors.
  if (vs && fs) {
    const GLuint program = Gl().CreateProgram();
    Gl().AttachShader(program, vs);
    Gl().AttachShader(program, fs);
    Gl().LinkProgram(program);
    GLint ok = 0;
    Gl().GetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) {
      m_program = program;
    } else {
      char log[2048] = {};
      Gl().GetProgramInfoLog(program, sizeof(log), nullptr, log);
      Log::Error("Shader '" + name + "' does not link: " + log);
      Gl().DeleteProgram(program);
    }
  }
  // After a link the shaders are still attached, so GL only marks them here and frees them
  // together with the program. A stage left alone because the other failed is freed at once.
  if (vs) Gl().DeleteShader(vs);
  if (fs) Gl().DeleteShader(fs);
}

ShaderProgram::~ShaderProgram() {
  if (m_program) Gl().DeleteProgram(m_program);
}

void ShaderProgram::Use() const { Gl().UseProgram(m_program); }

int ShaderProgram::Location(const char* name) {
  const auto it = m_locations.find(name);
  if (it != m_locations.end()) return it->second;
  // A missing name gives -1, which GL ignores in uniform calls. It is cached too, so GL is asked
  // just once. The same text at two addresses merely makes two entries with one location.
  const int location = m_program ? Gl().GetUniformLocation(m_program, name) : -1;
  m_locations.emplace(name, location);
  return location;
}

void ShaderProgram::Set(const char* name, int value) { Gl().Uniform1i(Location(name), value); }

void ShaderProgram::Set(const char* name, float value) { Gl().Uniform1f(Location(name), value); }

void ShaderProgram::Set(const char* name, const Vector3& value) {
  Gl().Uniform3f(Location(name), value.x, value.y, value.z);
}

void ShaderProgram::Set(const char* name, const Color& value) {
  Gl().Uniform4f(Location(name), value.r, value.g, value.b, value.a);
}

void ShaderProgram::Set(const char* name, const Matrix4x4& value) {
  Gl().UniformMatrix4fv(Location(name), 1, GL_FALSE, value.m);
}

void ShaderProgram::SetMatrix3(const char* name, const Matrix4x4& value) {
  // Takes the first three entries of each group of four, skipping 3, 7 and 11 and the whole last
  // group, 12 to 15, where the translation lies.
  const float m3[9] = {value.m[0], value.m[1], value.m[2], value.m[4], value.m[5],
                       value.m[6], value.m[8], value.m[9], value.m[10]};
  Gl().UniformMatrix3fv(Location(name), 1, GL_FALSE, m3);
}

void ShaderProgram::SetArray(const char* name, const Vector3* values, int count) {
  if (count <= 0) return;
  std::vector<float> flat;
  flat.reserve(static_cast<size_t>(count) * 3);
  // Copied component by component into tightly packed floats, so the upload does not depend on how
  // Vector3 is laid out. Two vectors give 6 floats, while GL is still told a count of 2.
  for (int i = 0; i < count; ++i) flat.insert(flat.end(), {values[i].x, values[i].y, values[i].z});
  Gl().Uniform3fv(Location(name), count, flat.data());
}

void ShaderProgram::SetArray(const char* name, const float* values, int count) {
  if (count > 0) Gl().Uniform1fv(Location(name), count, values);
}

}  // namespace engine
