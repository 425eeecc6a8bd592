/*
 * Declares the data shapes that fuzz input is read into. They nest: a Part holds a Record, which
 * holds single, listed and doubly listed values as well as Entry structs with lists of their own.
 * They also refer to each other, as Part points to other parts and Boss to a Part that it reads on
 * waking. A new field takes part only once it is also named in its class's Describe.
 */
#pragma once
// Registered classes with one field of every kind, for the fuzz targets.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/reflect/DataAsset.h"
#include "engine/reflect/TypeRegistry.h"

namespace fuzz {

// With a fixed underlying type, any int32_t is a valid value of the enum in C++, even though only
// 0 and 1 have names.
enum class Kind : int32_t { A = 0, B = 1 };

struct Entry {
  std::string name;
  int32_t count = 0;
  std::vector<float> values;
  Kind kind = Kind::A;
  static void Describe(engine::TypeBuilder<Entry>& type);
};

class Asset : public engine::DataAsset {
 public:
  int32_t level = 0;
  static void Describe(engine::TypeBuilder<Asset>& type);
};

// A plain class: the overwrite target, made fresh on the stack for every input.
struct Record {
  bool flag = false;
  int32_t i32 = 0;
  int64_t i64 = 0;
  float f = 0.0f;
  double d = 0.0;
  std::string text;
  Kind kind = Kind::A;
  engine::Vector2 v2;
  engine::Vector3 v3;
  engine::Vector4 v4;
  engine::Quaternion q;
  engine::Color color;
  engine::Rect rect;
  Entry entry;
  std::vector<Entry> entries;
  // The rows are separate vectors, so they may differ in length or be empty.
  std::vector<std::vector<int32_t>> grid;
  std::vector<std::string> names;
  engine::Ref<Asset> asset;
  static void Describe(engine::TypeBuilder<Record>& type);
};

class Part : public engine::Component {
 public:
  static constexpr int c_executionOrder = 5;
  float speed = 0.0f;
  // Can point to any Part, this one included, so references may form a cycle.
  engine::Ref<Part> other;
  engine::Ref<engine::SceneObject> object;
  engine::Ref<engine::Transform> transform;
  std::vector<engine::Ref<Part>> parts;
  engine::Event<int32_t> onEvent;
  Record record;
  void Poke(int32_t value) { speed += static_cast<float>(value); }
  static void Describe(engine::TypeBuilder<Part>& type);
};

class Boss : public engine::Component {
 public:
  // Differs from Part's 5, so a scene holding both classes mixes two execution orders.
  static constexpr int c_executionOrder = -1000;
  int32_t hp = 0;
  engine::Ref<Part> part;
  static void Describe(engine::TypeBuilder<Boss>& type);

 protected:
  // Waking may touch its references: they must be alive or none.
  void Awake() override {
    // Reads through the reference rather than just testing it, so that one left pointing at a
    // destroyed Part shows up under the sanitizers. With hp 10 and a part listing 3 others, hp
    // becomes 13; with no part it stays 10.
    if (part) hp += static_cast<int32_t>(part->parts.size());
  }
};

void RegisterFuzzTypes();

}  // namespace fuzz
