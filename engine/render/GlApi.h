#pragma once
// OpenGL 3.3 core declarations for the renderer's own sources; nothing outside engine/render, engine/gui
// and app/ includes GL. glvnd's libOpenGL exports the core functions, so no loader is needed.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>
