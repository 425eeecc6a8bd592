#include "engine/sdl/SdlLibrary.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

struct LoadedLibrary {
  SdlFunctions functions;
  std::string error;
  bool loaded = false;
};

std::atomic<bool> g_loaded{false};

// Loads SDL on the first call only (a failure is not retried: the files will not appear mid-run).
const LoadedLibrary& ProcessLibrary() {
  static const LoadedLibrary library = [] {
    LoadedLibrary result;
    result.loaded = SdlLibrary::LoadFrom(SdlLibrary::c_fileName, result.functions, result.error);
    g_loaded = result.loaded;
    return result;
  }();
  return library;
}

// Looks `name` up in the library; remembers the first name that is missing, so the error names it.
template <class Pointer>
void Resolve(void* handle, const char* name, Pointer& slot, const char*& missing) {
  slot = reinterpret_cast<Pointer>(dlsym(handle, name));
  if (!slot && !missing) missing = name;
}

}  // namespace

bool SdlLibrary::LoadFrom(const char* fileName, SdlFunctions& table, std::string& error) {
  // Bound now rather than lazily, so that a broken installation fails here with a message instead of in
  // the middle of a call; the symbols stay local, so nothing else in the process binds to them by accident.
  void* handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* reason = dlerror();
    error = std::string(fileName) + " could not be loaded: " + (reason ? reason : "unknown reason");
    return false;
  }
  SdlFunctions resolved;
  const char* missing = nullptr;
#define ENGINE_SDL_RESOLVE(name) Resolve(handle, "SDL_" #name, resolved.name, missing);
  ENGINE_SDL_FUNCTIONS(ENGINE_SDL_RESOLVE)
#undef ENGINE_SDL_RESOLVE
  if (missing) {
    error = std::string(fileName) + " has no function " + missing;
    dlclose(handle);
    return false;
  }
  table = resolved;
  return true;
}

const SdlFunctions* SdlLibrary::Load(std::string& error) {
  const LoadedLibrary& library = ProcessLibrary();
  if (!library.loaded) {
    error = library.error;
    return nullptr;
  }
  return &library.functions;
}

bool SdlLibrary::IsLoaded() { return g_loaded; }

const SdlFunctions& SdlLibrary::Functions() {
  if (!IsLoaded()) {
    // Only reachable through a programming error: every caller runs with an open window or device.
    std::fprintf(stderr, "SDL functions called before %s was loaded\n", c_fileName);
    std::abort();
  }
  return ProcessLibrary().functions;
}

}  // namespace engine
