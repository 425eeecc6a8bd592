/*
 * Wraps dlopen, dlsym and dlclose, turning a failed open into a message that starts with the file
 * name.
 */
#include "engine/platform/DynamicLibrary.h"

#include <dlfcn.h>

namespace engine {

void* DynamicLibrary::Open(const char* fileName, std::string& error) {
  void* handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    // Reading dlerror clears it, so the answer is kept; it may be null, which std::string can't
    // take.
    const char* reason = dlerror();
    error = std::string(fileName) + " could not be loaded: " + (reason ? reason : "unknown reason");
  }
  return handle;
}

void DynamicLibrary::Close(void* handle) { dlclose(handle); }

void* DynamicLibrary::Find(void* handle, const char* name) { return dlsym(handle, name); }

}  // namespace engine
