// The qel command line: the options that take a scene.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

using qel_app::CommandLine;
using qel_app::ParseCommandLine;

TEST(CommandLineTest, SceneTakesANameAndRefusesAMissingOrEmptyOne) {
  std::string error;
  const std::optional<CommandLine> named = ParseCommandLine({"--headless", "--scene", "InputExample"}, error);
  ASSERT_TRUE(named);
  EXPECT_EQ(named->scene, "InputExample");
  EXPECT_TRUE(named->headless);

  // Leaving the option out is valid and yields an empty name, so an empty name stands for no scene
  // asked for.
  const std::optional<CommandLine> none = ParseCommandLine({"--headless"}, error);
  ASSERT_TRUE(none);
  EXPECT_EQ(none->scene, "");

  // Two ways to give no name: the option as the last argument, and an empty value after it.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--scene"}, {"--scene", ""}}) {
    // Cleared each round so the second case can't pass on the first one's message.
    error.clear();
    EXPECT_FALSE(ParseCommandLine(args, error));
    EXPECT_NE(error.find("--scene"), std::string::npos) << error;
  }
}

}  // namespace
