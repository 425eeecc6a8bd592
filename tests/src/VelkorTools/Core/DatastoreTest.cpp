// Datastores: element ids and initialization callbacks, lookups, the store save's records, and a saveable
// store's file across save and reload, with the records that don't read and the elements without a save.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "VelkorTools/Core/DesignPatterns/Datastores/ElementSaveable.h"
#include "VelkorTools/Core/DesignPatterns/Datastores/StoreSaveable.h"
#include "VelkorTools/Core/DesignPatterns/RegisterTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/FileSystem.h"
#include "engine/data/Path.h"
#include "engine/reflect/CoreTypes.h"

namespace DatastoreTests {

using namespace VelkorTools::Core::DesignPatterns::Datastores;

// Takes a store of two items through initialize, save and reload, where each item's state is a
// JSON text held inside the store's own JSON file. Initialize hands every item its record, or null
// when there is none or it doesn't read; Save puts the result of ToElementSave under the item's
// id. A restart is imitated by a second Shop with the same save name and ids. Each test that reads
// a file uses its own save name, so none picks up what another wrote.
struct ItemSave : ElementSaveableBase::ElementSave {
  static void Describe(engine::TypeBuilder<ItemSave>& type) {
    type.Name("DatastoreTests.ItemSave");
    // The exact file texts expected below contain these names in this order, so renaming or
    // reordering the fields changes them.
    type.Field("count", &ItemSave::count);
    type.Field("unlocked", &ItemSave::unlocked);
  }
  int count = 0;
  bool unlocked = false;
};

// Copies its state to and from ItemSave and counts how often a record is handed over. The -1 tells
// "no record" apart from a record whose count was left at its default of 0.
class Item : public ElementSaveable<ItemSave> {
 public:
  static void Describe(engine::TypeBuilder<Item>& type) { type.Name("DatastoreTests.Item").Base<Element>(); }
  // Replaces the generated id with a fixed one, because records are matched to items by id across
  // two shops. It returns the item so that the call can be chained inside AddElement.
  Item* Named(const std::string& id, const std::string& name) {
    guid = id;
    _name = name;
    return this;
  }
  int count = -1;  // -1: given no record
  bool unlocked = false;
  int initializations = 0;

 protected:
  // Null is a normal argument: it also arrives when a stored record exists but can't be read, and
  // it puts the item back to its starting values.
  void FromElementSave(const ItemSave* record) override {
    ++initializations;
    count = record ? record->count : -1;
    unlocked = record ? record->unlocked : false;
  }
  // The -1 is written out like any other count, so an item that never had a record gets one with
  // "count":-1 at the first save.
  ItemSave ToElementSave() const override {
    ItemSave record;
    record.count = count;
    record.unlocked = unlocked;
    return record;
  }
};

class Shop : public StoreSaveable<Item> {
 public:
  static void Describe(engine::TypeBuilder<Shop>& type) {
    type.Name("DatastoreTests.Shop");
    DescribeStore(type);
  }
  // Set before Initialize, since the name decides which file is read: the name plus ".save" in the
  // data folder.
  void SetSaveName(const std::string& name) { saveName = name; }
};

class DatastoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterCoreTypes();
    VelkorTools::Core::DesignPatterns::RegisterTypes();
    engine::TypeRegistry::Global().Register<Shop>();
    folder = engine::FileSystem::DataFolder();
  }
  // A shop over the two items "sword" and "shield", saved as `saveName`.
  Shop* MakeShop(const std::string& saveName) {
    Shop* shop = engine::DataAsset::Create<Shop>();
    shop->SetSaveName(saveName);
    shop->AddElement(engine::DataAsset::Create<Item>()->Named("sword", "Sword"));
    shop->AddElement(engine::DataAsset::Create<Item>()->Named("shield", "Shield"));
    return shop;
  }
  Item* ItemOf(Shop* shop, const std::string& id) { return shop->GetElementByGuid(id); }
  std::string FileOf(const std::string& saveName) {
    std::string text;
    engine::FileSystem::ReadText(engine::Path::Combine(folder, saveName + ".save"), text);
    return text;
  }
  void WriteFile(const std::string& saveName, const std::string& text) {
    engine::FileSystem::CreateFolders(folder);
    engine::FileSystem::WriteTextAtomic(engine::Path::Combine(folder, saveName + ".save"), text);
  }

  // As a member, the engine is built before SetUp runs and lives until the test ends, so the
  // assets are created and used while it exists.
  engine::Engine engine;
  std::string folder;
};

TEST_F(DatastoreTest, ElementIdsAreFreshHyphenatedLowerCaseHex) {
  const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
  std::set<std::string> ids;
  for (int i = 0; i < 20; ++i) {
    Element* element = engine::DataAsset::Create<Element>();
    EXPECT_TRUE(std::regex_match(element->Guid(), form)) << element->Guid();
    EXPECT_EQ(element->GetName(), "Unnamed");
    ids.insert(element->Guid());
  }
  EXPECT_EQ(ids.size(), 20u);
  // A new store starts with a generated save name of the same form as an element's id.
  EXPECT_TRUE(std::regex_match(engine::DataAsset::Create<Shop>()->SaveName(), form));
}

TEST_F(DatastoreTest, CallbacksWaitForTheFirstInitializeOnly) {
  Element* element = engine::DataAsset::Create<Element>();
  std::string calls;
  element->AfterInitialization([&] { calls += "a"; });
  element->AfterInitialization([&] { calls += "b"; });
  EXPECT_EQ(calls, "");
  element->Initialize();
  EXPECT_EQ(calls, "ab");
  element->Initialize();
  EXPECT_EQ(calls, "ab");
  // Once the element is initialized, a callback isn't queued but runs inside AfterInitialization,
  // without another Initialize.
  element->AfterInitialization([&] { calls += "c"; });
  EXPECT_EQ(calls, "abc");
}

TEST_F(DatastoreTest, LookupsAreExactAndRecordsKeepOnePerId) {
  Shop* shop = MakeShop("lookups");
  EXPECT_EQ(shop->GetElementByGuid("sword")->GetName(), "Sword");
  EXPECT_EQ(shop->GetElementByGuid("SWORD"), nullptr);
  EXPECT_EQ(shop->GetElementByName("Shield")->Guid(), "shield");
  EXPECT_EQ(shop->GetElementByName("Axe"), nullptr);

  StoreSave* save = StoreSave::Create("records");
  EXPECT_EQ(save->GetData("x"), "");
  save->SetData("x", "1");
  save->SetData("y", "2");
  // Writing an existing id replaces its value in place: there are still two records, and "x" keeps
  // the first position.
  save->SetData("x", "3");
  ASSERT_EQ(save->Datas().size(), 2u);
  EXPECT_EQ(save->GetData("x"), "3");
  EXPECT_EQ(save->Datas()[0].Guid(), "x");
}

TEST_F(DatastoreTest, TheFileHoldsOneEscapedRecordPerElementAndReadsBack) {
  Shop* shop = MakeShop("shop");
  shop->Initialize();
  EXPECT_EQ(ItemOf(shop, "sword")->count, -1) << "no file yet: no record";
  // The shield is changed first, yet the file lists the sword first: records follow the order of
  // the store's elements, not the order of the edits.
  ItemOf(shop, "shield")->count = 2;
  ItemOf(shop, "sword")->count = 7;
  ItemOf(shop, "sword")->unlocked = true;
  shop->Save();
  EXPECT_EQ(FileOf("shop"),
            R"({"datas":[{"guid":"sword","value":"{\"count\":7,\"unlocked\":true}"},)"
            R"({"guid":"shield","value":"{\"count\":2,\"unlocked\":false}"}]})");

  // The new items start at -1 and locked, so a count of 7 can only have come from the file.
  Shop* reloaded = MakeShop("shop");
  reloaded->Initialize();
  EXPECT_EQ(ItemOf(reloaded, "sword")->count, 7);
  EXPECT_TRUE(ItemOf(reloaded, "sword")->unlocked);
  EXPECT_EQ(ItemOf(reloaded, "shield")->count, 2);
  EXPECT_TRUE(ItemOf(reloaded, "shield")->IsInitialized());
}

TEST_F(DatastoreTest, ARecordThatDoesNotReadIsAnErrorAndStaysUntilItsElementSaves) {
  // Three different records: the sword's count has the wrong type, the shield's lacks "unlocked",
  // and "gone" belongs to no element of the shop.
  WriteFile("broken", R"({"datas":[{"guid":"sword","value":"{\"count\":\"many\"}"},)"
                      R"({"guid":"shield","value":"{\"count\":4}"},{"guid":"gone","value":"{}"}]})");
  engine::LogCapture log;
  Shop* shop = MakeShop("broken");
  shop->Initialize();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "sword"));
  EXPECT_EQ(ItemOf(shop, "sword")->count, -1);
  // The unreadable record doesn't skip the hand-over: FromElementSave still runs once, with null.
  EXPECT_EQ(ItemOf(shop, "sword")->initializations, 1);
  EXPECT_TRUE(ItemOf(shop, "sword")->IsInitialized());
  EXPECT_EQ(ItemOf(shop, "shield")->count, 4);
  // Loading leaves the unreadable text in the store save; only the Save below replaces it.
  EXPECT_EQ(shop->GetStoreSave()->GetData("sword"), R"({"count":"many"})");
  shop->Save();
  // Saving rewrites the sword from its current state and completes the shield's record with
  // "unlocked", while "gone" is carried over unchanged although nothing in the shop uses it.
  EXPECT_EQ(FileOf("broken"), R"({"datas":[{"guid":"sword","value":"{\"count\":-1,\"unlocked\":false}"},)"
                              R"({"guid":"shield","value":"{\"count\":4,\"unlocked\":false}"},)"
                              R"({"guid":"gone","value":"{}"}]})");
}

TEST_F(DatastoreTest, AMalformedFileStartsEveryElementWithoutRecordAndIsReplacedOnSave) {
  // The text breaks off inside a key, so the file as a whole doesn't parse and the shield gets no
  // record either, unlike one bad record in a readable file.
  WriteFile("torn", R"({"datas":[{"guid":"sword","val)");
  engine::LogCapture log;
  Shop* shop = MakeShop("torn");
  shop->Initialize();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[Save]"));
  EXPECT_EQ(ItemOf(shop, "sword")->count, -1);
  EXPECT_EQ(ItemOf(shop, "shield")->count, -1);
  EXPECT_TRUE(ItemOf(shop, "shield")->IsInitialized());
  shop->Save();
  EXPECT_EQ(FileOf("torn"), R"({"datas":[{"guid":"sword","value":"{\"count\":-1,\"unlocked\":false}"},)"
                            R"({"guid":"shield","value":"{\"count\":-1,\"unlocked\":false}"}]})");
}

TEST_F(DatastoreTest, AnElementWithoutStoreSaveReceivesNoneAndSavesNothing) {
  // Never added to a shop, so it has no store save to read from or write to.
  Item* loose = engine::DataAsset::Create<Item>()->Named("loose", "Loose");
  engine::LogCapture log;
  loose->Initialize();
  EXPECT_TRUE(loose->IsInitialized());
  EXPECT_EQ(loose->count, -1);
  loose->Save();
  // Initialize and Save together log two errors, yet the item still counts as initialized.
  EXPECT_EQ(std::count_if(log.Entries().begin(), log.Entries().end(),
                          [](const engine::LogEntry& e) { return e.type == engine::LogType::Error; }),
            2);
}

TEST_F(DatastoreTest, ASaveNameThatIsNotAPlainFileNameWritesNothing) {
  Shop* shop = MakeShop("../escaped");
  engine::LogCapture log;
  shop->Initialize();
  ItemOf(shop, "sword")->count = 1;
  shop->Save();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "not a plain file name"));
  EXPECT_FALSE(engine::FileSystem::FileExists(engine::Path::Combine(folder, "../escaped.save")));
  // Only the file is refused: the record in memory is updated all the same.
  EXPECT_EQ(shop->GetStoreSave()->GetData("sword"), R"({"count":1,"unlocked":false})");
}

}  // namespace DatastoreTests
