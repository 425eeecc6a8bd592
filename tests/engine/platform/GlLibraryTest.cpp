// Loading OpenGL at first use: the installed library has every function the renderer calls, and a
// library without them is named with the first one it lacks.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/GlLibrary.h"

namespace engine::test {
namespace {

TEST(GlLibraryTest, TheInstalledLibraryResolvesEveryFunctionTheRendererCalls) {
  std::string error;
  const GlFunctions* gl = GlLibrary::Load(error);
  ASSERT_NE(gl, nullptr) << error;
  EXPECT_EQ(&GlLibrary::Functions(), gl);
#define EXPECT_RESOLVED(name) EXPECT_NE(gl->name, nullptr) << "gl" #name;
  ENGINE_GL_FUNCTIONS(EXPECT_RESOLVED)
#undef EXPECT_RESOLVED
}

TEST(GlLibraryTest, ALibraryWithoutTheFunctionsIsNamedWithTheFirstItLacks) {
  GlFunctions table;
  std::string error;
  EXPECT_FALSE(GlLibrary::LoadFrom("libm.so.6", table, error));
  EXPECT_EQ(error, "libm.so.6 has no function glActiveTexture");
  EXPECT_EQ(table.ActiveTexture, nullptr);
}

}  // namespace
}  // namespace engine::test
