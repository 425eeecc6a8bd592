#pragma once
// OpenGL, opened at run time like SDL (SdlLibrary.h): a headless run that draws nothing never maps it.
// The GL headers give the types, constants and signatures; the renderer calls through Gl(), e.g.
// `Gl().Clear(GL_COLOR_BUFFER_BIT)`. glvnd's libOpenGL exports every core function, so no context is
// needed to find them.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>

#include <string>

// Every GL function the renderer calls, by its name without the "gl" prefix.
#define ENGINE_GL_FUNCTIONS(X) \
  X(ActiveTexture)              \
  X(AttachShader)               \
  X(BindBuffer)                 \
  X(BindFramebuffer)            \
  X(BindRenderbuffer)           \
  X(BindTexture)                \
  X(BindVertexArray)            \
  X(BlendFunc)                  \
  X(BlendFuncSeparate)          \
  X(BlitFramebuffer)            \
  X(BufferData)                 \
  X(CheckFramebufferStatus)     \
  X(Clear)                      \
  X(ClearColor)                 \
  X(ClearStencil)               \
  X(ColorMask)                  \
  X(CompileShader)              \
  X(CreateProgram)              \
  X(CreateShader)               \
  X(CullFace)                   \
  X(DeleteBuffers)              \
  X(DeleteFramebuffers)         \
  X(DeleteProgram)              \
  X(DeleteRenderbuffers)        \
  X(DeleteShader)               \
  X(DeleteTextures)             \
  X(DeleteVertexArrays)         \
  X(DepthFunc)                  \
  X(DepthMask)                  \
  X(Disable)                    \
  X(DrawArrays)                 \
  X(DrawElements)               \
  X(Enable)                     \
  X(EnableVertexAttribArray)    \
  X(Finish)                     \
  X(Flush)                      \
  X(FramebufferRenderbuffer)    \
  X(FramebufferTexture2D)       \
  X(FrontFace)                  \
  X(GenBuffers)                 \
  X(GenFramebuffers)            \
  X(GenRenderbuffers)           \
  X(GenTextures)                \
  X(GenVertexArrays)            \
  X(GetProgramInfoLog)          \
  X(GetProgramiv)               \
  X(GetShaderInfoLog)           \
  X(GetShaderiv)                \
  X(GetUniformLocation)         \
  X(LinkProgram)                \
  X(PixelStorei)                \
  X(ReadPixels)                 \
  X(RenderbufferStorage)        \
  X(Scissor)                    \
  X(ShaderSource)               \
  X(StencilFunc)                \
  X(StencilMask)                \
  X(StencilOp)                  \
  X(TexImage2D)                 \
  X(TexParameteri)              \
  X(Uniform1f)                  \
  X(Uniform1fv)                 \
  X(Uniform1i)                  \
  X(Uniform3f)                  \
  X(Uniform3fv)                 \
  X(Uniform4f)                  \
  X(UniformMatrix3fv)           \
  X(UniformMatrix4fv)           \
  X(UseProgram)                 \
  X(VertexAttribPointer)        \
  X(Viewport)

namespace engine {

// One pointer per function, typed by GL's own declaration: `gl.Clear(...)` calls glClear.
struct GlFunctions {
#define ENGINE_GL_POINTER(name) decltype(&::gl##name) name = nullptr;
  ENGINE_GL_FUNCTIONS(ENGINE_GL_POINTER)
#undef ENGINE_GL_POINTER
};

class GlLibrary {
 public:
  static constexpr const char* c_fileName = "libOpenGL.so.0";

  // The process's GL, loaded at the first call and kept until the process ends; null, with a reason
  // naming the library and the missing function, when it cannot be loaded (every later call gives the
  // same answer). A window loads it before it makes its context.
  static const GlFunctions* Load(std::string& error);
  // The functions, loading them if no window has yet; without GL the process stops with the reason,
  // since no drawing can go on (the executable used to refuse to start without the library).
  static const GlFunctions& Functions();

  // Opens `fileName` and resolves every function of the table from it; false with the reason otherwise.
  static bool LoadFrom(const char* fileName, GlFunctions& table, std::string& error);
};

// The renderer's GL.
inline const GlFunctions& Gl() { return GlLibrary::Functions(); }

}  // namespace engine
