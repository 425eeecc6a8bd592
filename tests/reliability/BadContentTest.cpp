// The real content files, damaged one at a time (truncated, wrongly typed, holding a number too large for
// its field, missing): the game logs a clear error naming the file, never crashes, goes on to the next
// level when one cannot load or be played (under the next level number), and repeats no error line word
// for word.
#include <gtest/gtest.h>

#include "support/GameProcessReset.h"
#include "support/StderrCapture.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "VelkorTools/Core/DesignPatterns/EventBus.h"
#include "VelkorTools/LevelManager/LevelManager.h"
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

// Gives the first level a warrior template of its own (Characters/KnightL01, through the chain
// Chains/WarriorL01), so that damaging it breaks that level alone.
void GiveTheFirstLevelItsOwnWarrior(const fs::path& content) {
  const auto replaceIn = [](const fs::path& file, const std::string& from, const std::string& to) {
    std::string text;
    {
      std::ifstream in(file, std::ios::binary);
      text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " not in " << file;
    text.replace(at, from.size(), to);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  };
  fs::copy_file(content / "Characters/Knight.json", content / "Characters/KnightL01.json");
  fs::copy_file(content / "Chains/Warrior.json", content / "Chains/WarriorL01.json");
  replaceIn(content / "Chains/WarriorL01.json", "\"Characters/Knight\"", "\"Characters/KnightL01\"");
  replaceIn(content / "Scenes/Levels/L01.json", "\"Chains/Warrior\"", "\"Chains/WarriorL01\"");
}

struct Case {
  const char* file;  // under content/
  Damage damage;
  const char* named;      // what an error must name
  const char* levelsWon;  // the ids of the levels the bot wins, in order, until two are won
  bool givesUp = false;   // the level manager stops trying: no level of the sequence can be played
  bool firstLevelOnly = false;  // the file is a warrior template of the first level alone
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
  if (c.firstLevelOnly) GiveTheFirstLevelItsOwnWarrior(m_content);
  DamageFile(m_content / c.file, c.damage);
  std::vector<std::string> won;
  bool gaveUp = false;
  engine::Log::SetEchoToStderr(true);
  const std::string log = qel_test_support::StderrWhile([&won, &gaveUp] {
    engine::Engine engine;
    engine::Random::InitState(7);
    Qel::Boot::RegisterAllTypes();
    engine.RunStartupHooks(Qel::Boot::StartupHooks());
    if (!Qel::Boot::LoadFirstScene()) return;
    engine.GetService<qel_bot::AutoplayBot>();
    using VelkorTools::LevelManager::LevelManager;
    VelkorTools::Core::DesignPatterns::EventBus::Get<Qel::Level::OnFinish>().AddListener([&won](Qel::Level::OnFinishArgs) {
      const LevelManager* levels = LevelManager::Instance();
      won.push_back(levels && levels->ActiveLevelData() ? levels->ActiveLevelData()->Id() : "?");
    });
    for (int frame = 0; frame < 60 * 60 * 3 && won.size() < 2 && !gaveUp; ++frame) {
      engine.Step();
      gaveUp = LevelManager::Instance() && LevelManager::Instance()->HasGivenUp();
    }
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
  std::string wonIds;
  for (const std::string& id : won) wonIds += (wonIds.empty() ? "" : " ") + id;
  EXPECT_EQ(wonIds, c.levelsWon);
  EXPECT_EQ(gaveUp, c.givesUp);
}

// A level that can't load or can't be played is skipped: the next one plays under the next level number.
const Case c_cases[] = {
    {"Scenes/Levels/L01.json", Damage::Truncated, "Scenes/Levels/L01", "L02 L03"},
    {"Scenes/Levels/L01.json", Damage::Missing, "Scenes/Levels/L01", "L02 L03"},
    {"Scenes/Levels/L01.json", Damage::WronglyTyped, "Scenes/Levels/L01", "L02 L03"},
    {"Scenes/Levels/L01.json", Damage::TooLarge, "Scenes/Levels/L01", "L02 L03"},
    {"Levels/L01.json", Damage::Truncated, "Levels/L01", "L02 L03"},
    {"Levels/L01.json", Damage::WronglyTyped, "Levels/L01", "L02 L03"},
    {"Levels/L01.json", Damage::TooLarge, "Levels/L01", "L02 L03"},
    {"Characters/KnightL01.json", Damage::Truncated, "Characters/KnightL01", "L02 L03", false, true},
    {"Characters/KnightL01.json", Damage::WronglyTyped, "Characters/KnightL01", "L02 L03", false, true},
    {"Characters/KnightL01.json", Damage::Missing, "Characters/KnightL01", "L02 L03", false, true},
    // Every level's warrior or piece template: each level is tried and skipped, then the manager gives up.
    {"Characters/Knight.json", Damage::Truncated, "Characters/Knight", "", true},
    {"Characters/Knight.json", Damage::WronglyTyped, "Characters/Knight", "", true},
    {"Board/Piece.json", Damage::Missing, "Board/Piece", "", true},
    // Nothing to play at all: the first scene can't come up.
    {"build.json", Damage::Missing, "build.json", ""},
    {"build.json", Damage::Truncated, "build.json", ""},
    {"Scenes/Main.json", Damage::Truncated, "Scenes/Main", ""},
};

INSTANTIATE_TEST_SUITE_P(RealContent, BadContentTest, ::testing::ValuesIn(c_cases));

}  // namespace
