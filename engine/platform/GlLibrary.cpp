/*
 * Resolves the table of GL functions from a shared library and keeps one result for the process,
 * success or failure. Load hands a failure back to its caller, while Functions prints it and
 * aborts; both go through the same single attempt.
 */
#include "engine/platform/GlLibrary.h"

#include <cstdio>
#include <cstdlib>

#include "engine/platform/DynamicLibrary.h"

namespace engine {
namespace {

// Loads GL on the first call only (a failure is not retried: the files will not appear mid-run).
const LoadedTable<GlFunctions>& ProcessLibrary() {
  // Initialising a local static is thread-safe, so threads that arrive together wait for one load.
  static const LoadedTable<GlFunctions> library = [] {
    LoadedTable<GlFunctions> result;
    result.loaded = GlLibrary::LoadFrom(GlLibrary::c_fileName, result.functions, result.error);
    return result;
  }();
  return library;
}

}  // namespace

bool GlLibrary::LoadFrom(const char* fileName, GlFunctions& table, std::string& error) {
  // Filled apart from the caller's table, which stays untouched when a function is missing.
  GlFunctions resolved;
  const auto resolveAll = [&resolved](void* handle, const char*& missing) {
// For Clear this looks up "glClear" and stores it in resolved.Clear.
#define ENGINE_GL_RESOLVE(name) DynamicLibrary::Resolve(handle, "gl" #name, resolved.name, missing);
    ENGINE_GL_FUNCTIONS(ENGINE_GL_RESOLVE)
#undef ENGINE_GL_RESOLVE
  };
  const bool loaded = DynamicLibrary::OpenAndResolve(fileName, error, resolveAll);
  if (loaded) table = resolved;
  return loaded;
}

const GlFunctions* GlLibrary::Load(std::string& error) { return ProcessLibrary().Answer(error); }

const GlFunctions& GlLibrary::Functions() {
  const LoadedTable<GlFunctions>& library = ProcessLibrary();
  if (!library.loaded) {
    std::fprintf(stderr, "OpenGL is needed to draw: %s\n", library.error.c_str());
    std::abort();
  }
  return library.functions;
}

}  // namespace engine
