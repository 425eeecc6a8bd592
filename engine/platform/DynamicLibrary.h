#pragma once
// Opening a shared library at run time and finding its functions, for the platform libraries the
// engine loads only when something needs them (SdlLibrary, GlLibrary).
#include <string>

namespace engine {

class DynamicLibrary {
 public:
  // Opens `fileName` with every symbol bound now rather than lazily, so that a broken installation
  // fails here with a message instead of in the middle of a call; the library's symbols stay local, so
  // nothing else in the process binds to them by accident. Null with the reason otherwise.
  static void* Open(const char* fileName, std::string& error);
  static void Close(void* handle);

  // Opens `fileName` and fills a table through `resolveAll(handle, missing)`, which calls Resolve for
  // each of its functions. False with the reason when the library or one of the functions is missing;
  // the library is then closed again.
  template <class ResolveAll>
  static bool OpenAndResolve(const char* fileName, std::string& error, ResolveAll resolveAll) {
    void* handle = Open(fileName, error);
    if (!handle) return false;
    const char* missing = nullptr;
    resolveAll(handle, missing);
    if (!missing) return true;
    error = std::string(fileName) + " has no function " + missing;
    Close(handle);
    return false;
  }

  // Looks `name` up in the library; remembers the first name that is missing, so the error can name it.
  template <class Pointer>
  static void Resolve(void* handle, const char* name, Pointer& slot, const char*& missing) {
    slot = reinterpret_cast<Pointer>(Find(handle, name));
    if (!slot && !missing) missing = name;
  }

 private:
  static void* Find(void* handle, const char* name);
};

// A library's table of functions as loaded once for the process, with the reason when that failed.
template <class Functions>
struct LoadedTable {
  Functions functions;
  std::string error;
  bool loaded = false;

  // The table, or null with the reason in `reason`.
  const Functions* Answer(std::string& reason) const {
    if (loaded) return &functions;
    reason = error;
    return nullptr;
  }
};

}  // namespace engine
