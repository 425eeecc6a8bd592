/*
 * Checks planes, boxes, rectangles and rays with small figures that can be worked out by hand. The
 * main concern is the edges: touching boxes intersect, while touching rectangles do not overlap.
 * Rays have unit directions, so the values that plane and box hits give back are distances.
 * Comparisons use a tolerance where normalising or roots bring in rounding.
 */
#include <gtest/gtest.h>

#include "MathTestHelpers.h"
#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"

namespace engine {
namespace {

using test::Near;

TEST(PlaneTest, Raycast) {
  const Plane ground(Vector3::Up(), Vector3{0, 1, 0});  // y = 1, facing up
  struct Case { const char* name; Ray ray; bool hit; float enter; };
  // The first ray goes from y = 5 to y = 1, so it enters at 4 although its direction was given
  // with length 3. The slanted one drops 2 at 45 degrees, which is 2 * sqrt(2). A plane behind the
  // ray is a miss but still gives the negative distance; a parallel ray gives 0.
  const Case cases[] = {
      {"front", Ray({0, 5, 0}, {0, -3, 0}), true, 4},
      {"slanted", Ray({0, 3, 0}, {1, -1, 0}), true, 2.8284271f},
      {"from below", Ray({0, -1, 0}, {0, 1, 0}), true, 2},
      {"parallel", Ray({0, 5, 0}, {1, 0, 0}), false, 0},
      {"on the plane, parallel", Ray({0, 1, 0}, {0, 0, 1}), false, 0},
      {"behind", Ray({0, 5, 0}, {0, 1, 0}), false, -4},
  };
  for (const Case& c : cases) {
    // The odd start value shows that enter is written on a miss as well.
    float enter = 123;
    EXPECT_EQ(ground.Raycast(c.ray, enter), c.hit) << c.name;
    EXPECT_NEAR(enter, c.enter, 1e-5f) << c.name;
  }
}

TEST(PlaneTest, DistancesAndSides) {
  const Plane plane({0, 0, 0}, {0, 0, 1}, {1, 0, 0});  // y = 0; Cross(+z, +x) faces +y
  EXPECT_TRUE(Near(plane.normal, Vector3::Up()));
  EXPECT_FLOAT_EQ(plane.GetDistanceToPoint({4, 3, 2}), 3);
  EXPECT_FLOAT_EQ(plane.GetDistanceToPoint({4, -3, 2}), -3);
  EXPECT_TRUE(plane.GetSide({0, 1, 0}));
  EXPECT_FALSE(plane.GetSide({0, -1, 0}));
  EXPECT_TRUE(Near(plane.ClosestPointOnPlane({4, 3, 2}), {4, 0, 2}));
  const Plane offset({0, 10, 0}, Vector3{0, 5, 0});
  EXPECT_TRUE(Near(offset.normal, Vector3::Up()));
  // The normal is scaled to length 1 first, and the distance is minus its dot product with the
  // point: -(1 * 5) = -5.
  EXPECT_FLOAT_EQ(offset.distance, -5);
  // Height 7 is 2 above the plane at 5; flipping the plane turns that side negative.
  EXPECT_FLOAT_EQ(offset.Flipped().GetDistanceToPoint({0, 7, 0}), -2);
}

TEST(BoundsTest, IntersectsIncludesTouchingFaces) {
  // The arguments are centre and full size, so this box runs from -1 to 1 on each axis.
  const Bounds box({0, 0, 0}, {2, 2, 2});
  struct Case { Bounds other; bool expected; };
  // The third box starts at 2.01 - 1 = 1.01, just clear of the face at 1. The last one overlaps on
  // x and z, but one separated axis is enough for a miss.
  const Case cases[] = {
      {Bounds({1, 1, 1}, {1, 1, 1}), true},      // overlapping corner
      {Bounds({2, 0, 0}, {2, 2, 2}), true},      // faces touch at x = 1
      {Bounds({2.01f, 0, 0}, {2, 2, 2}), false},
      {Bounds({0, 0, 0}, {0.5f, 0.5f, 0.5f}), true},  // inside
      {Bounds({0, 5, 0}, {10, 2, 10}), false},   // wide but above
  };
  for (const Case& c : cases) {
    EXPECT_EQ(box.Intersects(c.other), c.expected) << c.other.center.ToString();
    // Asked both ways round, since the answer must not depend on which box is the caller.
    EXPECT_EQ(c.other.Intersects(box), c.expected) << c.other.center.ToString();
  }
}

TEST(BoundsTest, ContainsAndClosestPoint) {
  const Bounds box({1, 1, 1}, {2, 4, 6});
  // Extents are half the size, so the box reaches from centre minus (1, 2, 3) to centre plus (1,
  // 2, 3).
  EXPECT_EQ(box.extents, Vector3(1, 2, 3));
  EXPECT_EQ(box.Min(), Vector3(0, -1, -2));
  EXPECT_EQ(box.Max(), Vector3(2, 3, 4));
  EXPECT_TRUE(box.Contains({2, 3, 4}));
  EXPECT_FALSE(box.Contains({2.01f, 3, 4}));
  EXPECT_EQ(box.ClosestPoint({1, 0, 1}), Vector3(1, 0, 1));  // inside: unchanged
  EXPECT_EQ(box.ClosestPoint({5, 0, -9}), Vector3(2, 0, -2));
  // The point is 3 past the box on x, level on y and 7 past on z, so the squares are 9 and 49.
  EXPECT_FLOAT_EQ(box.SqrDistance({5, 0, -9}), 9 + 49);
}

TEST(BoundsTest, GrowsAndResets) {
  Bounds box({0, 0, 0}, {2, 2, 2});
  box.Encapsulate(Vector3{3, 0, 0});
  EXPECT_EQ(box.Min(), Vector3(-1, -1, -1));
  // Only the side facing the point moves: x now runs from -1 to 3, which also shifts the centre to
  // x = 1.
  EXPECT_EQ(box.Max(), Vector3(3, 1, 1));
  box.Encapsulate(Bounds({0, -5, 0}, {2, 2, 2}));
  // The added box is centred at y = -5 and reaches 1 below that, to -6.
  EXPECT_EQ(box.Min(), Vector3(-1, -6, -1));
  box.SetMinMax({0, 0, 0}, {4, 2, 8});
  EXPECT_EQ(box.center, Vector3(2, 1, 4));
  EXPECT_EQ(box.Size(), Vector3(4, 2, 8));
  // The amount is added to the whole size, so each face moves out by 1.
  box.Expand(2);
  EXPECT_EQ(box.Size(), Vector3(6, 4, 10));
}

TEST(BoundsTest, IntersectRay) {
  const Bounds box({0, 0, 5}, {2, 2, 2});
  float distance = -1;
  EXPECT_TRUE(box.IntersectRay(Ray({0, 0, 0}, {0, 0, 1}), distance));
  // The near face is at 5 - 1 = 4.
  EXPECT_FLOAT_EQ(distance, 4);
  EXPECT_TRUE(box.IntersectRay(Ray({0, 0, 5}, {1, 0, 0}), distance));
  EXPECT_FLOAT_EQ(distance, 0);  // starts inside
  EXPECT_FALSE(box.IntersectRay(Ray({0, 0, 0}, {0, 0, -1})));
  // The ray runs parallel to the box at y = 3, above its top at 1.
  EXPECT_FALSE(box.IntersectRay(Ray({0, 3, 0}, {0, 0, 1})));
}

TEST(RectTest, EdgesContainsAndOverlaps) {
  const Rect r(1, 2, 4, 6);
  EXPECT_EQ(r.XMax(), 5);
  EXPECT_EQ(r.YMax(), 8);
  EXPECT_EQ(r.Center(), Vector2(3, 5));
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 5, 8), r);
  EXPECT_TRUE(r.Contains({1, 2}));   // min edges are inside
  EXPECT_FALSE(r.Contains({5, 5}));  // max edges are not
  // The shared part is x 4 to 5 and y 7 to 8.
  EXPECT_TRUE(r.Overlaps(Rect(4, 7, 2, 2)));
  EXPECT_FALSE(r.Overlaps(Rect(5, 2, 2, 2)));  // touching edge
  Rect moved = r;
  // Moving the left edge keeps the right edge at 5, so the width grows from 4 to 5.
  moved.SetXMin(0);
  EXPECT_EQ(moved.XMax(), 5);
  EXPECT_EQ(moved.width, 5);
}

TEST(RayTest, DirectionIsNormalised) {
  const Ray ray({1, 0, 0}, {0, 0, 10});
  EXPECT_EQ(ray.direction, Vector3::Forward());
  // The direction was given with length 10; because it is normalised, 3 means three units along
  // the ray.
  EXPECT_EQ(ray.GetPoint(3), Vector3(1, 0, 3));
}

}  // namespace
}  // namespace engine
