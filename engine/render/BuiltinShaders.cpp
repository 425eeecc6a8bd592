/*
 * Holds the GLSL text of two programs as raw strings: one lights and fogs meshes per fragment, the
 * other draws pre-coloured textured vertices through a single matrix. A vertex stage feeds its
 * fragment stage by name, so an out and its matching in must change together.
 */
#include "engine/render/BuiltinShaders.h"

namespace engine {

// The eye looks down -z, so negating eye.z gives fog a positive depth: a point 5 units ahead has
// eye.z = -5 and depth 5. Normals are left unnormalised because interpolation would shorten them
// again.
const char* const BuiltinShaders::c_meshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out float vViewDepth;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec4 eye = uView * world;
  vWorldPosition = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  vViewDepth = -eye.z;
  gl_Position = uProjection * eye;
}
)";

const char* const BuiltinShaders::c_meshFragment = R"(#version 330 core
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in float vViewDepth;
out vec4 fragColor;
uniform vec4 uColor;
uniform sampler2D uMainTexture;
uniform int uLit;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform int uDirectionalCount;
uniform vec3 uDirectionalDirection[4];  // the way the light travels
uniform vec3 uDirectionalColor[4];
uniform int uPointCount;
uniform vec3 uPointPosition[4];
uniform vec3 uPointColor[4];
uniform float uPointRange[4];
uniform int uFogMode;  // 0 off, 1 linear, 2 exponential, 3 exponential squared
uniform vec3 uFogColor;
uniform vec3 uFogParameters;  // start, end, density
float FogVisibility(float d) {
  if (uFogMode == 1) {
    float span = uFogParameters.y - uFogParameters.x;
    return span <= 0.0 ? step(d, uFogParameters.y) : clamp((uFogParameters.y - d) / span, 0.0, 1.0);
  }
  if (uFogMode == 2) return clamp(exp(-uFogParameters.z * d), 0.0, 1.0);
  if (uFogMode == 3) { float x = uFogParameters.z * d; return clamp(exp(-x * x), 0.0, 1.0); }
  return 1.0;
}
void main() {
  vec4 base = uColor * texture(uMainTexture, vUv);
  vec3 color = base.rgb;
  if (uLit == 1) {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 light = n.y >= 0.0 ? mix(uAmbientEquator, uAmbientSky, n.y) : mix(uAmbientEquator, uAmbientGround, -n.y);
    for (int i = 0; i < uDirectionalCount; ++i) {
      light += uDirectionalColor[i] * max(dot(n, -uDirectionalDirection[i]), 0.0);
    }
    for (int i = 0; i < uPointCount; ++i) {
      vec3 toLight = uPointPosition[i] - vWorldPosition;
      float distance = length(toLight);
      float falloff = clamp(1.0 - distance / max(uPointRange[i], 0.0001), 0.0, 1.0);
      light += uPointColor[i] * max(dot(n, toLight / max(distance, 0.0001)), 0.0) * falloff * falloff;
    }
    color *= light;
  }
  color = mix(uFogColor, color, FogVisibility(vViewDepth));
  fragColor = vec4(color, base.a);
}
)";

// Location 1 is the uv here but the normal in the mesh program, so their vertex layouts can't be
// swapped.
const char* const BuiltinShaders::c_spriteVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// The test is strict, so a clip of 0 keeps fully transparent fragments.
const char* const BuiltinShaders::c_spriteFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTexture;
uniform float uAlphaClip;
void main() {
  vec4 color = vColor * texture(uTexture, vUv);
  if (color.a < uAlphaClip) discard;
  fragColor = color;
}
)";

}  // namespace engine
