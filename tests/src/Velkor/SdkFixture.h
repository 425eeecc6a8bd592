#pragma once
// A fresh engine with the SDK layer's classes and the real content, and the SDK's process-wide state
// put back to a first start. Journal lines read "service call {args}".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Velkor/Internal/VelkorInternal.h"
#include "Velkor/OrvoSDK/Analytics/AnalyticsManager.h"
#include "Velkor/OrvoSDK/VelkorSDK.h"
#include "Velkor/RegisterTypes.h"
#include "engine/core/Engine.h"
#include "engine/data/FileSystem.h"
#include "engine/data/Preferences.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/services/SdkServices.h"
#include "engine/ui/RegisterUiTypes.h"

namespace velkor_test {

inline void ResetSdkState() {
  Velkor::Internal::VelkorInternal::ResetForTests();
  Velkor::Internal::VelkorInternal::SetAdvertisementBackendMaker({});
  Velkor::OrvoSDK::VelkorSDK::ResetStaticStateForTests();
  Velkor::OrvoSDK::Analytics::AnalyticsManager::ResetForTests();
}

class SdkFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSdkState();
    engine::Preferences::DeleteAll();
    engine::RegisterCoreTypes();
    engine::RegisterUiTypes();
    Velkor::RegisterTypes();
    engine::FileSystem::SetContentFolder(std::string(QEL_SOURCE_DIR) + "/content");
  }
  void TearDown() override {
    engine::FileSystem::SetContentFolder("");
    ResetSdkState();
  }

  engine::SdkServices& Services() { return engine.GetService<engine::SdkServices>(); }

  // "call {args}" of one service ("" for all, then "service call {args}").
  std::vector<std::string> Journal(const std::string& service) {
    std::vector<std::string> lines;
    for (const engine::JournalEntry& e : Services().Journal().EntriesOf(service)) {
      std::string line = service.empty() ? e.service + " " + e.call : e.call;
      if (!e.args.empty()) line += " " + e.args.dump();
      lines.push_back(line);
    }
    return lines;
  }

  engine::Engine engine;
};

}  // namespace velkor_test
