// Loading SDL at first use: the installed library resolves every function once, and a missing or
// wrong library is reported with its name and the function it lacks.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/SdlLibrary.h"

namespace engine::test {
namespace {

TEST(SdlLibraryTest, TheInstalledLibraryResolvesEveryFunctionOnceForTheProcess) {
  EXPECT_FALSE(SdlLibrary::IsLoaded()) << "nothing in this program has asked for SDL yet";
  std::string error;
  const SdlFunctions* sdl = SdlLibrary::Load(error);
  ASSERT_NE(sdl, nullptr) << error;
  EXPECT_TRUE(SdlLibrary::IsLoaded());
  EXPECT_EQ(SdlLibrary::Load(error), sdl);
  EXPECT_EQ(&SdlLibrary::Functions(), sdl);
#define EXPECT_RESOLVED(name) EXPECT_NE(sdl->name, nullptr) << "SDL_" #name;
  ENGINE_SDL_FUNCTIONS(EXPECT_RESOLVED)
#undef EXPECT_RESOLVED
  // A call through the table reaches the library: nothing has been started yet.
  EXPECT_EQ(sdl->WasInit(SDL_INIT_VIDEO), 0u);
}

TEST(SdlLibraryTest, AMissingOrWrongLibraryIsNamedWithWhatItLacks) {
  struct Case {
    const char* fileName;
    std::string expectedStart;
  };
  const Case cases[] = {
      {"libqel-no-such-library.so.0", "libqel-no-such-library.so.0 could not be loaded: "},
      // A real library without SDL's functions: the first one of the table is named.
      {"libm.so.6", "libm.so.6 has no function SDL_InitSubSystem"},
  };
  for (const Case& c : cases) {
    SdlFunctions table;
    std::string error;
    EXPECT_FALSE(SdlLibrary::LoadFrom(c.fileName, table, error)) << c.fileName;
    EXPECT_EQ(error.substr(0, c.expectedStart.size()), c.expectedStart) << error;
    EXPECT_EQ(table.InitSubSystem, nullptr) << "a failed load leaves the table as it was";
  }
}

}  // namespace
}  // namespace engine::test
