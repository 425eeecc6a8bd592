#include "engine/platform/SdlLibrary.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "engine/platform/DynamicLibrary.h"

namespace engine {
namespace {

std::atomic<bool> g_loaded{false};

// Loads SDL on the first call only (a failure is not retried: the files will not appear mid-run).
const LoadedTable<SdlFunctions>& ProcessLibrary() {
  static const LoadedTable<SdlFunctions> library = [] {
    LoadedTable<SdlFunctions> result;
    result.loaded = SdlLibrary::LoadFrom(SdlLibrary::c_fileName, result.functions, result.error);
    g_loaded = result.loaded;
    return result;
  }();
  return library;
}

}  // namespace

bool SdlLibrary::LoadFrom(const char* fileName, SdlFunctions& table, std::string& error) {
  SdlFunctions resolved;
  const auto resolveAll = [&resolved](void* handle, const char*& missing) {
#define ENGINE_SDL_RESOLVE(name) DynamicLibrary::Resolve(handle, "SDL_" #name, resolved.name, missing);
    ENGINE_SDL_FUNCTIONS(ENGINE_SDL_RESOLVE)
#undef ENGINE_SDL_RESOLVE
  };
  const bool loaded = DynamicLibrary::OpenAndResolve(fileName, error, resolveAll);
  if (loaded) table = resolved;
  return loaded;
}

const SdlFunctions* SdlLibrary::Load(std::string& error) { return ProcessLibrary().Answer(error); }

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
