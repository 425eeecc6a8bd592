#pragma once
// OpenGL 3.3 core declarations for the renderer's own sources; nothing outside engine/render, engine/gui
// and app/ includes GL. The functions are called through Gl(), since GL is opened at run time
// (engine/platform/GlLibrary.h).
#include "engine/platform/GlLibrary.h"
