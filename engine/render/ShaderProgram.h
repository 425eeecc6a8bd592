#pragma once
// A linked GLSL 330 program with its uniform locations looked up once by name.
#include <string>
#include <unordered_map>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

class ShaderProgram {
 public:
  // Compiles and links; a failure is logged with the compiler's message and leaves the program unusable.
  ShaderProgram(const std::string& name, const char* vertexSource, const char* fragmentSource);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  bool IsValid() const { return m_program != 0; }
  void Use() const;

  // Setters for the program in use; unknown names are ignored (the compiler may drop unused uniforms).
  // Names are string literals: locations are cached by the literal's address.
  void Set(const char* name, int value);
  void Set(const char* name, float value);
  void Set(const char* name, const Vector3& value);
  void Set(const char* name, const Color& value);
  void Set(const char* name, const Matrix4x4& value);
  // The upper-left 3 x 3 of the matrix (normal matrices).
  void SetMatrix3(const char* name, const Matrix4x4& value);
  void SetArray(const char* name, const Vector3* values, int count);
  void SetArray(const char* name, const float* values, int count);

 private:
  int Location(const char* name);

  std::string m_name;
  unsigned m_program = 0;
  std::unordered_map<const char*, int> m_locations;
};

}  // namespace engine
