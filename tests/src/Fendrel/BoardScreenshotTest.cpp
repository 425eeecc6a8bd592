// A headless frame of the board test scene: the tiles' checkerboard and the pieces show where the camera
// sees them. The engine can't clone renderers yet, so the test dresses the tiles and visuals itself.
#include <memory>

#include "BoardFixture.h"
#include "engine/math/Color32.h"
#include "engine/render/BuiltinMeshes.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/WindowSystem.h"

namespace board_test {
namespace {

// The four colours lie much further apart than the tolerance of 8 used by Near, so a pixel can
// match only one of them. The two tile colours, for instance, differ by 0.5 in each channel, about
// 127 of 255 steps.
const engine::Color c_tileA(0.1f, 0.4f, 0.1f);
const engine::Color c_tileB(0.6f, 0.9f, 0.6f);
const engine::Color c_piece(0.9f, 0.1f, 0.1f);
const engine::Color c_background(0.1f, 0.1f, 0.5f);

// Hangs a coloured mesh under the parent, so the surface follows the tile or piece it dresses. The
// scale is local and multiplies with whatever scale the parent already has.
void Dress(engine::Transform& parent, engine::PrimitiveType shape, const engine::Color& color, float scale) {
  engine::SceneObject* surface = engine::SceneObject::Create("Surface");
  surface->GetTransform().SetParent(&parent, false);
  surface->GetTransform().SetLocalScale(engine::Vector3(scale, scale, scale));
  auto* renderer = surface->AddComponent<engine::MeshRenderer>();
  renderer->SetMesh(engine::BuiltinMeshes::Get(shape));
  // Each call makes its own material, so colouring one surface can't recolour another. Unlit keeps
  // lighting out of the result, which lets Near compare a pixel with the plain colour.
  auto material = std::make_shared<engine::Material>(engine::ShaderKind::Unlit);
  material->SetColor(color);
  renderer->SetSharedMaterial(material);
}

::testing::AssertionResult Near(engine::Color32 actual, const engine::Color& expected) {
  // The expected colour goes through the same 8-bit form as the pixel, so both sides are compared
  // in steps of 0 to 255. Alpha is not compared.
  const engine::Color32 e(expected);
  // The int parameters let a difference go below zero instead of wrapping. Against an expected
  // 100, both 92 and 108 pass, while 91 and 109 fail.
  auto close = [](int a, int b) { return a - b <= 8 && b - a <= 8; };
  if (close(actual.r, e.r) && close(actual.g, e.g) && close(actual.b, e.b)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                                       << ") is not near (" << int(e.r) << ", " << int(e.g) << ", " << int(e.b) << ")";
}

TEST_F(BoardFixture, AHeadlessFrameShowsTheTilesAndThePiecesWhereTheCameraSeesThem) {
  std::string error;
  ASSERT_TRUE(engine.GetService<engine::WindowSystem>().OpenHeadless(108, 192, error)) << error;
  engine::RenderSystem& renderer = engine.GetService<engine::RenderSystem>();
  camera->SetBackgroundColor(c_background);

  for (int x = 0; x < grid->Columns(); ++x) {
    for (int y = 0; y < grid->Rows(); ++y) {
      engine::SceneObject* tile = grid->GetCellGraphic(Cell(x, y));
      ASSERT_NE(tile, nullptr);
      Dress(tile->GetTransform(), engine::PrimitiveType::Plane, (x + y) % 2 == 0 ? c_tileA : c_tileB, 0.1f);
    }
  }
  // The cell sums are 2 and 5, so one piece stands on a tile of colour A and the other on colour
  // B. The bare tiles probed below are in other cells.
  for (const engine::Vector2& cell : {Cell(1, 1), Cell(3, 2)}) {
    MergeElement3D* piece = PutAt(1, static_cast<int>(cell.x), static_cast<int>(cell.y));
    Dress(piece->Element()->GetTransform(), engine::PrimitiveType::Cube, c_piece, 1.0f);
  }
  engine.RunFrames(2);
  const std::shared_ptr<engine::Texture> frame = renderer.CaptureFrame();
  // Fatal, because pixelAt dereferences the frame.
  ASSERT_TRUE(frame);

  auto pixelAt = [&](const engine::Vector3& world) {
    const engine::Vector2 p = ScreenOf(world);
    return frame->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  // A tile's corner area, away from any piece: the checkerboard.
  EXPECT_TRUE(Near(pixelAt(grid->GetCellPosition(Cell(0, 0))), c_tileA));
  EXPECT_TRUE(Near(pixelAt(grid->GetCellPosition(Cell(1, 0))), c_tileB));
  EXPECT_TRUE(Near(pixelAt(grid->GetCellPosition(Cell(0, 1))), c_tileB));
  EXPECT_TRUE(Near(pixelAt(grid->GetCellPosition(Cell(2, 2))), c_tileA));
  // The pieces over their cells, and the tile showing around a piece.
  EXPECT_TRUE(Near(pixelAt(grid->GetCellPosition(Cell(1, 1))), c_piece));
  EXPECT_TRUE(Near(pixelAt(grid->GetCellPosition(Cell(3, 2))), c_piece));
  // Cell (1, 1) is centred on (-0.5, 0, 0) and reaches 0.5 each way. An offset of 0.42 therefore
  // stays on the same tile, near its corner, and must fall outside the cube.
  EXPECT_TRUE(Near(pixelAt(grid->GetCellPosition(Cell(1, 1)) + engine::Vector3(0.42f, 0, 0.42f)), c_tileA));
  // Beyond the board: the background.
  EXPECT_TRUE(Near(pixelAt({0, 0, 3}), c_background));
  // The board spans x from -2 to 2, so this point misses its side by 0.6.
  EXPECT_TRUE(Near(pixelAt({2.6f, 0, 0}), c_background));
}

}  // namespace
}  // namespace board_test
