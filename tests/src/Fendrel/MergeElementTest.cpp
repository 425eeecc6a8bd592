// Pieces and chains: initialisation, the visual a chain puts in, the display and hide animations, the
// merge itself, the merge test, contacts and the clamp into the visible ground.
#include "BoardFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace board_test {
namespace {

// Exercises pieces and their chain assets one behaviour at a time, on a fixture whose chain has
// three levels. Most tests make pieces through MakePiece, call a piece or chain method directly
// and read back level, visual, scale or position. The animation, contact and destruction checks
// also run engine frames, because their results appear only as time passes. A merge product
// reaches the test through a listener, which has to be added before Merge is called.
class MergeElementTest : public BoardFixture {
 protected:
  // A piece off the board (the board does not listen to it).
  MergeElement3D* MakePiece(int level, const engine::Vector3& position, MergeElementType* type = nullptr) {
    MergeElementType* pieceChain = type ? type : chain;
    // A chain given here must carry a piece template, since it is dereferenced to make the clone.
    auto* piece = dynamic_cast<MergeElement3D*>(engine::Instantiate(*pieceChain->MergeElementStavel(), position,
                                                                    engine::Quaternion::Identity(), &container->GetTransform()));
    piece->Init(level, pieceChain);
    return piece;
  }
  engine::SceneObject* Visual(int level) {
    return engine::Resources::Load<engine::SceneObject>("Board/Warrior" + std::to_string(level));
  }
};

TEST_F(MergeElementTest, InitClampsTheLevelIntoTheChainAndFillsThePieceWithThatLevelsVisual) {
  struct Case {
    int asked;
    int level;
  };
  // With three levels in the chain, -3 and 0 rise to 1 and 99 drops to 3, while 1, 2 and 3 pass
  // unchanged.
  for (const Case c : {Case{-3, 1}, Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{99, 3}}) {
    MergeElement3D* piece = MakePiece(c.asked, {0, 0, 5});
    EXPECT_EQ(piece->Level, c.level) << c.asked;
    ASSERT_NE(piece->Element(), nullptr);
    EXPECT_EQ(piece->Element()->Name(), "Warrior" + std::to_string(c.level) + "(Clone)");
  }
  // The visual sits at the container's origin without rotation, with the template's own scale.
  MergeElement3D* piece = MakePiece(2, {0, 0, 5});
  const engine::Transform& visual = piece->Element()->GetTransform();
  EXPECT_EQ(visual.Parent(), &piece->ElementContainer());
  EXPECT_EQ(visual.LocalPosition(), engine::Vector3::Zero());
  EXPECT_EQ(visual.LocalRotation(), engine::Quaternion::Identity());
  EXPECT_EQ(visual.LocalScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
}

TEST_F(MergeElementTest, InitDropsEveryCloneMarkFromTheName) {
  MergeElement3D* piece = MakePiece(1, {0, 0, 5});
  EXPECT_EQ(piece->Name(), "Piece");
  piece->GetSceneObject().SetName("A(Clone)B(Clone)");
  // A second Init on the renamed piece strips both marks, the one in the middle as well as the one
  // at the end.
  piece->Init(1, chain);
  EXPECT_EQ(piece->Name(), "AB");
}

TEST_F(MergeElementTest, ChainLookupsClampAndNamesLoseTheirMarker) {
  // Levels count from 1 and are clamped: -1 gives the visual of level 1 and 10 that of level 3.
  EXPECT_EQ(chain->GetElementRef(-1), Visual(1));
  EXPECT_EQ(chain->GetElementRef(3), Visual(3));
  EXPECT_EQ(chain->GetElementRef(10), Visual(3));
  EXPECT_TRUE(chain->IsFirstLevelOfElementType(*Visual(1)));
  EXPECT_FALSE(chain->IsFirstLevelOfElementType(*Visual(2)));
  EXPECT_TRUE(chain->IsLastLevelOfElementType(*Visual(3)));
  EXPECT_FALSE(chain->IsLastLevelOfElementType(*Visual(2)));
  // The marker occurs twice, after Warrior and after Blue, and both occurrences have to go.
  chain->SetName("WarriorTypeAndCharacterBlueTypeAndCharacter");
  EXPECT_EQ(chain->TypeName(), "WarriorBlue");
  EXPECT_EQ(chain->Length(), 3);
}

TEST_F(MergeElementTest, AChainWithoutLevelsIsGuardedWithAWarning) {
  auto* empty = engine::DataAsset::Create<MergeElementType>();
  // MakePiece clones the template of the chain it is given, so this chain borrows the fixture's;
  // only its level list stays empty.
  empty->SetMergeElementStavel(chain->MergeElementStavel());
  MergeElement3D* piece = MakePiece(2, {0, 0, 5}, empty);
  EXPECT_EQ(piece->Level, 1);
  EXPECT_EQ(piece->Element(), nullptr);
  EXPECT_GE(logs.Count(engine::LogType::Warning), 1);
  EXPECT_EQ(empty->GetElementRef(0), nullptr);
  // The two questions are not symmetrical on an empty chain: no visual is its first level, yet any
  // level check for the last one answers true here.
  EXPECT_FALSE(empty->IsFirstLevelOfElementType(*Visual(1)));
  EXPECT_TRUE(empty->IsLastLevelOfElementType(*Visual(1)));
}

TEST_F(MergeElementTest, DisplayBumpsFromHalfSizeAndHideShrinksOrZeroes) {
  MergeElement3D* piece = MakePiece(1, {0, 0, 5});
  const engine::Vector3 full = piece->InitialVisualScale();
  piece->Display(false, 0.3f);
  // The half size is set by the call itself, before a frame has run.
  EXPECT_EQ(piece->ElementContainer().LocalScale(), full * 0.5f);
  engine.RunFrames(6);  // 0.1 s
  // A third of the way through the 0.3 s the scale overshoots to 1.1 of full size, then it settles
  // back to full by the end.
  EXPECT_NEAR(piece->ElementContainer().LocalScale().x, full.x * 1.1f, 1e-3f);
  engine.RunFrames(12);  // 0.2 s more
  EXPECT_NEAR(piece->ElementContainer().LocalScale().x, full.x, 1e-3f);

  for (float instant : {0.0f, 0.0009f}) {
    // Durations this short take effect inside the call, so the scale is zero with no frame run.
    piece->Hide(instant);
    EXPECT_EQ(piece->ElementContainer().LocalScale(), engine::Vector3::Zero()) << instant;
    // Back to full size, so that the next pass has to shrink the piece again instead of finding
    // the zero left by this one.
    piece->ElementContainer().SetLocalScale(full);
  }
  piece->Hide(0.2f);
  // 15 frames are 0.25 s, past the 0.2 s asked for. A timed hide stops at half size, unlike the
  // instant one, which goes to zero.
  engine.RunFrames(15);
  EXPECT_NEAR(piece->ElementContainer().LocalScale().x, full.x * 0.5f, 1e-3f);
}

TEST_F(MergeElementTest, AMergeMakesOneNextLevelPieceAtTheMidpointAndDestroysBoth) {
  // The turned parent makes the rotation check below meaningful: a piece that merely inherited
  // from the container would stand at 30 degrees.
  container->GetTransform().SetEulerAngles({0, 30, 0});
  MergeElement3D* a = MakePiece(1, {-2, 0, 4});
  MergeElement3D* b = MakePiece(1, {2, 0, 6});
  // These turn false once the pieces are destroyed, whereas the raw pointers a and b would dangle.
  const engine::Ref<MergeElement3D> refA(a), refB(b);
  MergeElement* created = nullptr;
  a->AddOnMergeListerner([&](MergeElement* x, MergeElement* y, MergeElement* n) {
    EXPECT_EQ(x, a);
    EXPECT_EQ(y, b);
    created = n;
  });
  a->Merge(*b, 0.25f);
  // Listeners run inside Merge, so the product is known without a frame; this also catches a
  // listener that was never called.
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->Level, 2);
  EXPECT_EQ(created->GetMergeElementType(), chain);
  EXPECT_EQ(created->GetTransform().Parent(), &container->GetTransform());
  // Halfway between the two pieces: x is (-2 + 2) / 2 = 0 and z is (4 + 6) / 2 = 5.
  EXPECT_NEAR(created->GetTransform().Position().x, 0, 1e-4f);
  EXPECT_NEAR(created->GetTransform().Position().z, 5, 1e-4f);
  const engine::Quaternion rotation = created->GetTransform().Rotation();
  // A quaternion and its negative are the same rotation, so w may be 1 or -1 for no rotation.
  EXPECT_NEAR(std::fabs(rotation.w), 1, 1e-5f);
  EXPECT_FALSE(dynamic_cast<MergeElement3D*>(created)->Rigidbody()->IsKinematic());
  // Still there for the rest of the frame, on the default layer.
  ASSERT_TRUE(refA);
  EXPECT_EQ(a->GetSceneObject().Layer(), 0);
  EXPECT_EQ(b->GetSceneObject().Layer(), 0);
  engine.Step();
  EXPECT_FALSE(refA);
  EXPECT_FALSE(refB);
}

TEST_F(MergeElementTest, TwoLastLevelPiecesMergeIntoTheLastLevelAgain) {
  MergeElement3D* a = MakePiece(3, {-1, 0, 5});
  MergeElement3D* b = MakePiece(3, {1, 0, 5});
  // Being at the top of the chain does not rule a merge out.
  ASSERT_TRUE(a->IsMergeable(b));
  MergeElement* created = nullptr;
  a->AddOnMergeListerner([&](MergeElement*, MergeElement*, MergeElement* n) { created = n; });
  a->Merge(*b, 0.25f);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->Level, 3);
}

TEST_F(MergeElementTest, AChainWithoutAPieceTemplateMakesMergeANoOp) {
  auto* bare = engine::DataAsset::Create<MergeElementType>();
  bare->SetElementRef({Visual(1), Visual(2)});
  MergeElement3D* a = MakePiece(1, {-1, 0, 5});
  MergeElement3D* b = MakePiece(1, {1, 0, 5});
  // The pieces are made from the ordinary chain and moved to the bare one afterwards, because
  // MakePiece itself needs a template to clone.
  a->Init(1, bare);
  b->Init(1, bare);
  int merges = 0;
  a->AddOnMergeListerner([&](MergeElement*, MergeElement*, MergeElement*) { ++merges; });
  a->Merge(*b, 0.25f);
  EXPECT_EQ(merges, 0);
  // With no product to replace them, the originals must survive; both the component and its scene
  // object are checked.
  EXPECT_FALSE(a->IsPendingDestroy() || a->GetSceneObject().IsPendingDestroy());
}

TEST_F(MergeElementTest, MergeableMeansAnotherPieceOfTheSameChainAssetAndLevel) {
  // Chains are compared as assets, not by content, so a piece of this one never matches.
  MergeElementType* other = engine::Resources::Load<MergeElementType>("Board/OtherChain");
  MergeElement3D* piece = MakePiece(2, {0, 0, 5});
  struct Case {
    const char* name;
    const MergeElement* candidate;
    bool mergeable;
  };
  // Several candidates share one spot, which does not matter because no frame runs and so no
  // contact arises.
  const Case cases[] = {
      {"itself", piece, false},
      {"none", nullptr, false},
      {"same chain and level", MakePiece(2, {1, 0, 5}), true},
      {"same chain, other level", MakePiece(1, {1, 0, 5}), false},
      {"an equal chain in another asset", MakePiece(2, {1, 0, 5}, other), false},
  };
  for (const Case& c : cases) EXPECT_EQ(piece->IsMergeable(c.candidate), c.mergeable) << c.name;
}

TEST_F(MergeElementTest, TouchingPiecesOfOneChainAndLevelRecordEachOtherAndShockOnlyWithAnEffect) {
  auto collide = [&](int levelA, int levelB, float z) {
    MergeElement3D* a = MakePiece(levelA, {-1, 0, z});
    MergeElement3D* b = MakePiece(levelB, {1, 0, z});
    for (MergeElement3D* p : {a, b}) p->Rigidbody()->SetIsKinematic(false);
    a->Rigidbody()->SetVelocity({3, 0, 0});
    b->Rigidbody()->SetVelocity({-3, 0, 0});
    // The centres start 2 apart and close at 3 + 3 = 6 units a second, so half a second is enough
    // for them to meet.
    engine.RunFrames(30);
    return std::pair{a, b};
  };
  auto [a, b] = collide(1, 1, 5);
  EXPECT_EQ(a->CollidedMergePair.Get(), b);
  EXPECT_EQ(b->CollidedMergePair.Get(), a);
  EXPECT_TRUE(Haptics().empty());  // no shock effect, no haptic

  // Each pair gets its own z, 5 apart, so that pieces left over from an earlier collision stay out
  // of the way.
  auto [c, d] = collide(1, 2, 10);
  EXPECT_EQ(c->CollidedMergePair.Get(), nullptr);
  EXPECT_EQ(d->CollidedMergePair.Get(), nullptr);

  MergeElement3D* e = MakePiece(1, {-1, 0, 15});
  // Only e carries an effect, so one contact yields a single haptic, and the clone is looked for
  // under f.
  e->SetShockParticle(engine::Resources::Load<engine::SceneObject>("Board/TileA"));
  MergeElement3D* f = MakePiece(1, {1, 0, 15});
  for (MergeElement3D* p : {e, f}) p->Rigidbody()->SetIsKinematic(false);
  e->Rigidbody()->SetVelocity({3, 0, 0});
  f->Rigidbody()->SetVelocity({-3, 0, 0});
  engine.RunFrames(30);
  EXPECT_EQ(Haptics(), std::vector<int>{4});
  const engine::Transform* effect = f->GetTransform().Find("TileA(Clone)");
  EXPECT_NE(effect, nullptr);  // under the other piece
}

TEST_F(MergeElementTest, TheClampKeepsThePieceInsideItsGameArea) {
  engine::SceneObject* areaObject = engine::SceneObject::Create("GameArea");
  auto* area = areaObject->AddComponent<engine::BoxCollider>();
  area->SetSize({2, 1, 2});
  MergeElement3D* piece = PutAt(1, 0, 0);  // scaled to 0.75: half-extents 0.375
  piece->GameArea = area;
  // Out past the area on x and z and below the ground. The area reaches from -1 to 1, so the
  // centre may go no farther than 1 - 0.375 = 0.625.
  piece->Rigidbody()->SetPosition({3, -1, 3});
  piece->ClampPosition(*camera);
  EXPECT_NEAR(piece->Position().x, 0.625f, 1e-4f);
  EXPECT_NEAR(piece->Position().y, 0.0f, 1e-4f);  // lifted to the ground
  EXPECT_NEAR(piece->Position().z, 0.625f, 1e-4f);
  // Already inside, so x and z must come through unchanged.
  piece->Rigidbody()->SetPosition({-0.2f, 0.5f, 0.1f});
  piece->ClampPosition(*camera);
  EXPECT_NEAR(piece->Position().x, -0.2f, 1e-4f);
  EXPECT_NEAR(piece->Position().z, 0.1f, 1e-4f);
}

}  // namespace
}  // namespace board_test
