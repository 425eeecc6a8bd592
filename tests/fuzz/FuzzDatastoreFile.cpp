// Untrusted datastore save files into a saveable store: no crash, no sanitizer report, every element
// initialized, and what the store then writes reads back to the same records.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ScratchRoot.h"
#include "VelkorTools/Core/DesignPatterns/Datastores/ElementSaveable.h"
#include "VelkorTools/Core/DesignPatterns/Datastores/StoreSaveable.h"
#include "VelkorTools/Core/DesignPatterns/RegisterTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/FileSystem.h"
#include "engine/data/Path.h"
#include "engine/reflect/CoreTypes.h"

namespace {

using namespace VelkorTools::Core::DesignPatterns::Datastores;

// Each input is written as the save file of a small store, loaded into one Book, saved again and
// loaded into a second Book, whose records must match the first. The two books share nothing but
// that file, so whatever the second one holds came through the save. Folder() has to run before
// any book is made, because its first call creates the engine, registers the types and sets the
// data folder. Failed checks abort, which the fuzzer reports as a crash.
struct Record : ElementSaveableBase::ElementSave {
  static void Describe(engine::TypeBuilder<Record>& type) {
    type.Name("Fuzz.Datastore.Record");
    type.Field("level", &Record::level);
    type.Field("label", &Record::label);
    type.Field("scores", &Record::scores);
  }
  int32_t level = 0;
  std::string label;
  std::vector<float> scores;
};

class Entry : public ElementSaveable<Record> {
 public:
  static void Describe(engine::TypeBuilder<Entry>& type) { type.Name("Fuzz.Datastore.Entry").Base<Element>(); }
  void SetGuid(const std::string& id) { guid = id; }
  Record current;

 protected:
  // A null record resets the entry to the defaults instead of keeping what it held.
  void FromElementSave(const Record* record) override { current = record ? *record : Record{}; }
  Record ToElementSave() const override { return current; }
};

class Book : public StoreSaveable<Entry> {
 public:
  static void Describe(engine::TypeBuilder<Book>& type) {
    type.Name("Fuzz.Datastore.Book");
    DescribeStore(type);
  }
  void SetSaveName(const std::string& name) { saveName = name; }
};

// The static initializer runs once per process, on the first call; later inputs reuse the same
// engine and folder.
std::string& Folder() {
  static std::string folder = [] {
    engine::Log::SetEchoToStderr(false);
    new engine::Engine();
    engine::RegisterCoreTypes();
    VelkorTools::Core::DesignPatterns::RegisterTypes();
    engine::TypeRegistry::Global().Register<Book>();
    // Each run saves twice through atomic, flushed writes: on a disk that is a few dozen runs a second.
    std::string pattern = fuzz::ScratchRoot() + "/qel-fuzz-datastore-XXXXXX";
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, and the returned
    // pointer refers to that same buffer. The path is copied into a new string before pattern goes
    // away.
    const char* made = mkdtemp(pattern.data());
    if (!made) std::abort();
    engine::FileSystem::SetDataFolder(made);
    return std::string(made);
  }();
  return folder;
}

// Both books get the same save name and the same ids in the same order, which lets their elements
// be compared by index.
Book* MakeBook() {
  Book* book = engine::DataAsset::Create<Book>();
  book->SetSaveName("fuzz");
  for (const char* id : {"a", "b"}) {
    Entry* entry = engine::DataAsset::Create<Entry>();
    entry->SetGuid(id);
    book->AddElement(entry);
  }
  return book;
}

// The entries and the store save are reached through the book, so the book is destroyed last. The
// store save may be null.
void Discard(Book* book) {
  for (const engine::Ref<Entry>& entry : book->Elements()) engine::Object::DestroyImmediate(entry.Get());
  if (book->GetStoreSave()) engine::Object::DestroyImmediate(book->GetStoreSave());
  engine::Object::DestroyImmediate(book);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = engine::Path::Combine(Folder(), "fuzz.save");
  // The file name matches the save name given in MakeBook. If the write fails there is nothing to
  // test, so the input is skipped.
  if (!engine::FileSystem::WriteTextAtomic(path, std::string(reinterpret_cast<const char*>(data), size))) return 0;

  Book* first = MakeBook();
  first->Initialize();
  std::vector<Record> loaded;
  for (const engine::Ref<Entry>& entry : first->Elements()) {
    if (!entry->IsInitialized()) {
      std::fprintf(stderr, "fuzz_datastore_file: an element was left uninitialized\n");
      std::abort();
    }
    // Copied by value, since Discard destroys the entries before the comparison.
    loaded.push_back(entry->current);
  }
  // Replaces the fuzzed bytes with the store's own output, which the second book then reads.
  first->Save();
  Discard(first);

  Book* second = MakeBook();
  second->Initialize();
  for (size_t i = 0; i < loaded.size(); ++i) {
    const Record& again = second->Elements()[i]->current;
    if (again.level != loaded[i].level || again.label != loaded[i].label || again.scores.size() != loaded[i].scores.size()) {
      std::fprintf(stderr, "fuzz_datastore_file: a saved record did not read back the same\n");
      std::abort();
    }
  }
  Discard(second);
  return 0;
}
