#pragma once
// A light: directional (shining along the object's forward axis, like the sun) or point (from the
// object's position, fading to nothing at its range). The render system uses up to four of each.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

template <class T> class TypeBuilder;

enum class LightType { Directional, Point };

class Light : public Component {
 public:
  Light();
  ~Light() override;
  static void Describe(TypeBuilder<Light>& type);

  LightType Type() const { return m_type; }
  void SetType(LightType type) { m_type = type; }
  const Color& GetColor() const { return m_color; }
  void SetColor(const Color& color) { m_color = color; }
  // Usually 1.
  float Intensity() const { return m_intensity; }
  void SetIntensity(float intensity) { m_intensity = intensity; }
  // Point lights only: distance at which the light has faded out, in world units.
  float Range() const { return m_range; }
  void SetRange(float range) { m_range = range; }

  // Every live light of the process, in creation order, including disabled ones.
  static const std::vector<Light*>& All();

 private:
  void RepairFields();

  LightType m_type = LightType::Directional;
  Color m_color = Color(1.0f, 0.956f, 0.839f, 1.0f);  // the engines' warm default sunlight
  float m_intensity = 1.0f;
  float m_range = 10.0f;
};

}  // namespace engine
