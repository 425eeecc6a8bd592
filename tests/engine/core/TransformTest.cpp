// World poses through a hierarchy: a transform remembers its world pose between reads, so every change
// of itself or of a parent must reach what its descendants read next.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

// The world matrix recomputed from the local poses alone, walking up the parents.
Matrix4x4 ComposedWorld(const Transform& t) {
  const Matrix4x4 local = Matrix4x4::TRS(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
  return t.Parent() ? ComposedWorld(*t.Parent()) * local : local;
}

Vector3 ComposedLossyScale(const Transform& t) {
  if (!t.Parent()) return t.LocalScale();
  const Vector3 p = ComposedLossyScale(*t.Parent());
  return Vector3(p.x * t.LocalScale().x, p.y * t.LocalScale().y, p.z * t.LocalScale().z);
}

Quaternion ComposedRotation(const Transform& t) {
  return t.Parent() ? ComposedRotation(*t.Parent()) * t.LocalRotation() : t.LocalRotation();
}

class TransformTest : public ::testing::Test {
 public:  // the table of changes below reaches the objects through the fixture
  void SetUp() override {
    root = &SceneObject::Create("root")->GetTransform();
    middle = &SceneObject::Create("middle")->GetTransform();
    leaf = &SceneObject::Create("leaf")->GetTransform();
    other = &SceneObject::Create("other")->GetTransform();
    middle->SetParent(root);
    leaf->SetParent(middle);
    root->SetLocalPosition({1, 2, 3});
    middle->SetLocalRotation(Quaternion::Euler({0, 30, 0}));
    leaf->SetLocalPosition({0, 0, 2});
    other->SetLocalPosition({-5, 0, 0});
    other->SetLocalRotation(Quaternion::Euler({0, 0, 45}));
  }

  // Reads every cached quantity of the leaf, then checks it against a recomputation.
  void ExpectLeafMatchesItsParents(const std::string& after) {
    SCOPED_TRACE(after);
    EXPECT_TRUE(leaf->LocalToWorldMatrix() == ComposedWorld(*leaf));
    const Vector3 expected = ComposedWorld(*leaf->Parent()).MultiplyPoint3x4(leaf->LocalPosition());
    EXPECT_EQ(leaf->Position(), expected);
    const Quaternion rotation = ComposedRotation(*leaf);
    const Quaternion read = leaf->Rotation();
    EXPECT_EQ(read.x, rotation.x);
    EXPECT_EQ(read.y, rotation.y);
    EXPECT_EQ(read.z, rotation.z);
    EXPECT_EQ(read.w, rotation.w);
    EXPECT_EQ(leaf->LossyScale(), ComposedLossyScale(*leaf));
  }

  Engine engine;
  Transform* root = nullptr;
  Transform* middle = nullptr;
  Transform* leaf = nullptr;
  Transform* other = nullptr;
};

struct Change {
  const char* name;
  std::function<void(TransformTest&)> apply;
};

// Changes of the leaf and of each transform above it, old and new.
const std::vector<Change>& ChangesAboveTheLeaf() {
  static const std::vector<Change> changes = {
      {"the root moves", [](TransformTest& t) { t.root->SetLocalPosition({4, 0, -1}); }},
      {"the root turns", [](TransformTest& t) { t.root->SetRotation(Quaternion::Euler({10, 0, 0})); }},
      {"the middle scales", [](TransformTest& t) { t.middle->SetLocalScale({2, 1, 3}); }},
      {"the middle moves in world space", [](TransformTest& t) { t.middle->SetPosition({0, 5, 0}); }},
      {"the leaf itself moves", [](TransformTest& t) { t.leaf->Translate({1, 0, 0}); }},
      {"the leaf itself scales", [](TransformTest& t) { t.leaf->SetLocalScale({0.5f, 0.5f, 4}); }},
      {"the root scales", [](TransformTest& t) { t.root->SetLocalScale({3, 3, 3}); }},
      {"the other object scales", [](TransformTest& t) { t.other->SetLocalScale({1, 2, 0.25f}); }},
      {"the middle goes under another parent", [](TransformTest& t) { t.middle->SetParent(t.other, false); }},
      {"the new parent turns", [](TransformTest& t) { t.other->Rotate({0, 90, 0}); }},
      {"the middle goes back under the root keeping its pose", [](TransformTest& t) { t.middle->SetParent(t.root); }},
      {"the middle goes to the top keeping its pose", [](TransformTest& t) { t.middle->SetParent(nullptr); }},
      {"the middle moves again", [](TransformTest& t) { t.middle->SetLocalPosition({7, 7, 7}); }},
  };
  return changes;
}

TEST_F(TransformTest, EveryChangeAboveALeafReachesItsNextRead) {
  ExpectLeafMatchesItsParents("set-up");
  for (const Change& change : ChangesAboveTheLeaf()) {
    change.apply(*this);
    ExpectLeafMatchesItsParents(change.name);
  }
}

// A leaf whose world position alone was read remembers nothing else; each change must still reach it.
TEST_F(TransformTest, AWorldPositionReadAloneFollowsEveryChange) {
  for (const Change& change : ChangesAboveTheLeaf()) {
    (void)leaf->Position();
    change.apply(*this);
    const Vector3 expected = ComposedWorld(*leaf->Parent()).MultiplyPoint3x4(leaf->LocalPosition());
    EXPECT_EQ(leaf->Position(), expected) << change.name;
  }
}

// The lossy scale is remembered apart from the rest of the pose (a move doesn't forget it); each change
// of a scale or a parent on the way to the root must still reach a leaf that read nothing else.
TEST_F(TransformTest, ALossyScaleReadAloneFollowsEveryChange) {
  for (const Change& change : ChangesAboveTheLeaf()) {
    (void)leaf->LossyScale();
    change.apply(*this);
    EXPECT_EQ(leaf->LossyScale(), ComposedLossyScale(*leaf)) << change.name;
  }
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseAndCountsAsAPoseChange) {
  const Vector3 before = leaf->Position();
  const uint64_t version = leaf->PoseVersion();
  middle->SetParent(other);
  EXPECT_NE(leaf->PoseVersion(), version);
  const Vector3 after = leaf->Position();
  EXPECT_NEAR(after.x, before.x, 1e-5f);
  EXPECT_NEAR(after.y, before.y, 1e-5f);
  EXPECT_NEAR(after.z, before.z, 1e-5f);
  // A change of the old parent no longer moves the leaf; one of the new parent does.
  root->SetLocalPosition({100, 0, 0});
  EXPECT_EQ(leaf->Position(), after);
  const uint64_t underOther = leaf->PoseVersion();
  other->SetLocalPosition({0, 100, 0});
  EXPECT_NE(leaf->PoseVersion(), underOther);
  ExpectLeafMatchesItsParents("after the new parent moved");
}

// Caches that follow a transform compare its pose version for equality, so the version must move to a value
// it never held at every change on the way to the root, and stay while nothing there changes. The first
// step re-parents the leaf under a transform that changed one time less than its old parent: a version
// that added up change counts came back to its earlier value there.
TEST_F(TransformTest, APoseVersionNeverComesBackAndStaysWhileNothingAboveChanges) {
  struct Step {
    const char* name;
    bool movesTheLeaf;
    std::function<void(TransformTest&)> apply;
  };
  const std::vector<Step> steps = {
      {"the leaf goes under a parent that changed less often", true,
       [](TransformTest& t) { t.leaf->SetParent(t.other, false); }},
      {"the old parent moves", false, [](TransformTest& t) { t.middle->SetLocalPosition({0, 9, 0}); }},
      {"the new parent turns", true, [](TransformTest& t) { t.other->Rotate({0, 90, 0}); }},
      {"the leaf goes back under the middle keeping its pose", true,
       [](TransformTest& t) { t.leaf->SetParent(t.middle); }},
      {"the root moves", true, [](TransformTest& t) { t.root->SetLocalPosition({2, 2, 2}); }},
      {"the other object moves", false, [](TransformTest& t) { t.other->SetLocalPosition({0, 0, 0}); }},
      {"the leaf goes to the top", true, [](TransformTest& t) { t.leaf->SetParent(nullptr); }},
      {"the root moves again", false, [](TransformTest& t) { t.root->SetLocalPosition({3, 3, 3}); }},
      {"the leaf moves", true, [](TransformTest& t) { t.leaf->SetLocalPosition({1, 1, 1}); }},
  };
  uint64_t version = leaf->PoseVersion();
  std::set<uint64_t> seen = {version};
  for (const Step& step : steps) {
    step.apply(*this);
    const uint64_t next = leaf->PoseVersion();
    if (step.movesTheLeaf) {
      EXPECT_TRUE(seen.insert(next).second) << step.name << ": an earlier version came back";
    } else {
      EXPECT_EQ(next, version) << step.name;
    }
    version = next;
  }
}

// Setting both at once is one pose change; it must leave exactly the local pose that setting the position
// and then the rotation leaves, at the top and under a moved, turned and scaled parent.
TEST_F(TransformTest, SettingPositionAndRotationTogetherEndsWhereSettingEachDoes) {
  middle->SetLocalScale({2, 0.5f, 3});
  Transform* twin = &SceneObject::Create("twin")->GetTransform();
  const Vector3 position{3, -1, 7};
  const Quaternion rotation = Quaternion::Euler({20, 35, -10});
  for (Transform* parent : {static_cast<Transform*>(nullptr), middle}) {
    leaf->SetParent(parent, false);
    twin->SetParent(parent, false);
    (void)leaf->LocalToWorldMatrix();  // a remembered pose the change must forget
    leaf->SetPositionAndRotation(position, rotation);
    twin->SetPosition(position);
    twin->SetRotation(rotation);
    EXPECT_EQ(leaf->LocalPosition(), twin->LocalPosition());
    const Quaternion a = leaf->LocalRotation();
    const Quaternion b = twin->LocalRotation();
    EXPECT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w);
    EXPECT_TRUE(leaf->LocalToWorldMatrix() == twin->LocalToWorldMatrix());
  }
}

class TakingOverTransform : public Transform {};

// A transform subclass taking the place of a parent's transform remembers nothing yet; the children's
// poses, remembered under the transform it replaced, must still follow its first move.
TEST_F(TransformTest, ChildrenFollowATransformThatTookTheirParentsPlace) {
  const Vector3 before = leaf->Position();
  const uint64_t version = leaf->PoseVersion();
  TakingOverTransform* taken = middle->GetSceneObject().AddComponent<TakingOverTransform>();
  ASSERT_EQ(leaf->Parent(), taken);
  EXPECT_EQ(leaf->Position(), before);
  taken->SetLocalPosition({0, 10, 0});
  EXPECT_NE(leaf->PoseVersion(), version);
  ExpectLeafMatchesItsParents("after the new transform moved");
}

}  // namespace
