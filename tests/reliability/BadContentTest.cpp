// The real content files, damaged one at a time (truncated, wrongly typed, holding a number too large for
// its field, missing): the game logs a clear error naming the file, never crashes, goes on to the next
// level when one cannot load, and repeats no error line word for word.
#include <gtest/gtest.h>

#include "support/GameProcessReset.h"
#include "support/StderrCapture.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "VelkorTools/Core/DesignPatterns/EventBus.h"
#include "_Game/Scripts/Boot/GameBoot.h"
#include "_Game/Scripts/Level.h"
#include "app/bot/AutoplayBot.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/FileSystem.h"

namespace {

namespace fs = std::filesystem;

// How a content file is damaged.
enum class Damage { Truncated, WronglyTyped, TooLarge, Missing };

void DamageFile(const fs::path& file, Damage damage) {
  std::string text;
  {
    std::ifstream in(file, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  switch (damage) {
    case Damage::Truncated: text.resize(text.size() / 2); break;
    case Damage::WronglyTyped:  // the first number of the file becomes a text
    case Damage::TooLarge: {    // or a number no field holds
      size_t digit = text.find("\": ");
      while (digit != std::string::npos && !std::isdigit(static_cast<unsigned char>(text[digit + 3]))) {
        digit = text.find("\": ", digit + 1);
      }
      digit += 3;
      const std::string replacement = damage == Damage::WronglyTyped ? "\"x\"" : "1e300";
      text = text.substr(0, digit) + replacement + text.substr(text.find_first_not_of("0123456789.-e", digit));
      break;
    }
    case Damage::Missing: fs::remove(file); return;
  }
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

struct Case {
  const char* file;  // under content/
  Damage damage;
  const char* named;  // what the error must name
  int levelsWon;      // the bot still wins this many of the first two levels
};

class BadContentTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    m_content = fs::temp_directory_path() / ("qel-bad-content-" + std::to_string(::getpid()));
    fs::remove_all(m_content);
    fs::copy(fs::path(QEL_SOURCE_DIR) / "content", m_content, fs::copy_options::recursive);
    engine::FileSystem::SetContentFolder(m_content.string());
    // Every case starts a new player: no save or preferences from the case before.
    engine::FileSystem::Delete(engine::FileSystem::DataFolder() + "/QelSave.save");
    engine::FileSystem::Delete(engine::FileSystem::DataFolder() + "/prefs.json");
    qel_test_support::ResetGameProcessState();
  }
  void TearDown() override {
    engine::FileSystem::SetContentFolder("");
    fs::remove_all(m_content);
  }
  fs::path m_content;
};

TEST_P(BadContentTest, NamesTheFileAndGoesOn) {
  const Case& c = GetParam();
  DamageFile(m_content / c.file, c.damage);
  int won = 0;
  engine::Log::SetEchoToStderr(true);
  const std::string log = qel_test_support::StderrWhile([&won] {
    engine::Engine engine;
    engine::Random::InitState(7);
    Qel::Boot::RegisterAllTypes();
    engine.RunStartupHooks(Qel::Boot::StartupHooks());
    if (!Qel::Boot::LoadFirstScene()) return;
    engine.GetService<qel_bot::AutoplayBot>();
    VelkorTools::Core::DesignPatterns::EventBus::Get<Qel::Level::OnFinish>().AddListener(
        [&won](Qel::Level::OnFinishArgs) { ++won; });
    for (int frame = 0; frame < 60 * 60 * 3 && won < 2; ++frame) engine.Step();
  });
  std::map<std::string, int> errors;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("[Error]", 0) == 0 || line.rfind("[Exception]", 0) == 0) ++errors[line];
  }
  bool named = false;
  std::string all;
  for (const auto& [line, count] : errors) {
    named = named || line.find(c.named) != std::string::npos;
    EXPECT_EQ(count, 1) << "repeated word for word: " << line;
    all += "\n  " + line;
  }
  EXPECT_TRUE(named) << "no error names " << c.named << "; the errors:" << all;
  EXPECT_EQ(won, c.levelsWon);
}

const Case c_cases[] = {
    {"Scenes/Levels/L01.json", Damage::Truncated, "Scenes/Levels/L01", 2},
    {"Scenes/Levels/L01.json", Damage::Missing, "Scenes/Levels/L01", 2},
    {"Scenes/Levels/L01.json", Damage::WronglyTyped, "Scenes/Levels/L01", 2},
    {"Levels/L01.json", Damage::Truncated, "Levels/L01", 2},
    {"Levels/L01.json", Damage::WronglyTyped, "Levels/L01", 2},
    {"Characters/Knight.json", Damage::Truncated, "Characters/Knight", 0},
    {"Characters/Knight.json", Damage::WronglyTyped, "Characters/Knight", 0},
    {"Board/Piece.json", Damage::Missing, "Board/Piece", 0},
    {"build.json", Damage::Missing, "build.json", 0},
    {"build.json", Damage::Truncated, "build.json", 0},
    {"Scenes/Main.json", Damage::Truncated, "Scenes/Main", 0},
    {"Scenes/Levels/L01.json", Damage::TooLarge, "Scenes/Levels/L01", 2},
    {"Levels/L01.json", Damage::TooLarge, "Levels/L01", 2},
};

INSTANTIATE_TEST_SUITE_P(RealContent, BadContentTest, ::testing::ValuesIn(c_cases));

}  // namespace
