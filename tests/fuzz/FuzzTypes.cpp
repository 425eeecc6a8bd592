/*
 * Gives the fuzz classes and their members the names by which input text can address them. Each
 * Describe fills the builder for its own class, and RegisterFuzzTypes puts the classes into the
 * global registry after the core types. The quoted names are separate from the C++ ones: renaming
 * a member leaves the text form alone, while changing a string means that inputs using the old
 * name no longer match it.
 */
#include "FuzzTypes.h"

#include "engine/reflect/CoreTypes.h"

namespace fuzz {

void Entry::Describe(engine::TypeBuilder<Entry>& type) {
  type.Name("Fuzz.Entry");
  type.Field("name", &Entry::name);
  // A public member in C++, but described as private and serialized, so that this combination is
  // covered too; no other field here carries these marks.
  type.Field("count", &Entry::count).Private().Serialized();
  type.Field("values", &Entry::values);
  type.Field("kind", &Entry::kind);
}

void Asset::Describe(engine::TypeBuilder<Asset>& type) {
  type.Name("Fuzz.Asset");
  type.Field("level", &Asset::level);
}

void Record::Describe(engine::TypeBuilder<Record>& type) {
  type.Name("Fuzz.Record");
  type.Field("flag", &Record::flag);
  type.Field("i32", &Record::i32);
  type.Field("i64", &Record::i64);
  type.Field("f", &Record::f);
  type.Field("d", &Record::d);
  type.Field("text", &Record::text);
  type.Field("kind", &Record::kind);
  type.Field("v2", &Record::v2);
  type.Field("v3", &Record::v3);
  type.Field("v4", &Record::v4);
  type.Field("q", &Record::q);
  type.Field("color", &Record::color);
  type.Field("rect", &Record::rect);
  type.Field("entry", &Record::entry);
  type.Field("entries", &Record::entries);
  type.Field("grid", &Record::grid);
  type.Field("names", &Record::names);
  type.Field("asset", &Record::asset);
}

void Part::Describe(engine::TypeBuilder<Part>& type) {
  type.Name("Fuzz.Part");
  type.Field("speed", &Part::speed);
  type.Field("other", &Part::other);
  type.Field("object", &Part::object);
  type.Field("transform", &Part::transform);
  type.Field("parts", &Part::parts);
  type.Field("onEvent", &Part::onEvent);
  type.Field("record", &Part::record);
  // Poke takes an int32_t, the same argument that onEvent carries, so it fits as a listener of
  // that event.
  type.Method("Poke", &Part::Poke);
}

void Boss::Describe(engine::TypeBuilder<Boss>& type) {
  type.Name("Fuzz.Boss");
  type.Field("hp", &Boss::hp);
  type.Field("part", &Boss::part);
}

// Call this before reading documents that use these classes. Entry is not in the list: it has a
// description, but appears here only as the type of Record's fields.
void RegisterFuzzTypes() {
  engine::RegisterCoreTypes();
  engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  registry.Register<Asset>();
  registry.Register<Record>();
  registry.Register<Part>();
  registry.Register<Boss>();
}

}  // namespace fuzz
