// Exact overlap and penetration tests of boxes, spheres and capsules.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/shape.h"

using namespace engine;

namespace {

// The size is given as a half extent: the default cube reaches from -1 to 1 around its centre. The
// angles are in degrees.
Shape Cube(const Vector3& center, const Vector3& euler = Vector3::zero(), float half = 1.0f) {
    return Shape::Box(center, Quaternion::Euler(euler), Vector3(half, half, half));
}

TEST(ShapeTest, OverlapsWhereTheVolumesMeetNotWhereTheirBoundsDo) {
    const float r2 = std::sqrt(2.0f);
    // Most rows come in pairs just either side of contact. The box corner is sqrt 0.75, about
    // 0.866, from the sphere's centre, between the radii 0.8 and 0.9. The skew capsules' cores are
    // 1 apart, against radii that add up to 0.8 and 1.2. Boxes that only share a face do not
    // overlap. The last two spheres are about 2.12 apart with radii adding up to 2, yet their
    // bounds do meet.
    const struct {
        const char* what;
        Shape a, b;
        bool overlap;
    } cases[] = {
        {"boxes face to face, touching", Cube(Vector3::zero()), Cube(Vector3(2, 0, 0)), false},
        {"boxes face to face, sunk in", Cube(Vector3::zero()), Cube(Vector3(1.9f, 0, 0)), true},
        // Only the cross product of the two edges (the y axis) separates these two.
        {"crossed edges, apart", Cube(Vector3::zero(), Vector3(0, 0, 45)), Cube(Vector3(0, 2 * r2 + 0.05f, 0), Vector3(45, 0, 0)),
         false},
        {"crossed edges, sunk in", Cube(Vector3::zero(), Vector3(0, 0, 45)),
         Cube(Vector3(0, 2 * r2 - 0.05f, 0), Vector3(45, 0, 0)), true},
        {"a sphere by a box corner, apart", Cube(Vector3::zero()), Shape::Sphere(Vector3(1.5f, 1.5f, 1.5f), 0.8f), false},
        {"a sphere by a box corner, touching it", Cube(Vector3::zero()), Shape::Sphere(Vector3(1.5f, 1.5f, 1.5f), 0.9f),
         true},
        // The capsule's core passes the box's edge at sqrt 2, nearest in the middle of the core.
        {"a capsule across a box edge, apart", Cube(Vector3::zero()),
         Shape::Capsule(Vector3(3, 1, 0), Vector3(1, 3, 0), 1.35f), false},
        {"a capsule across a box edge, touching it", Cube(Vector3::zero()),
         Shape::Capsule(Vector3(3, 1, 0), Vector3(1, 3, 0), 1.5f), true},
        {"a capsule through a box", Cube(Vector3::zero()), Shape::Capsule(Vector3(-5, 0, 0), Vector3(5, 0, 0), 0.1f),
         true},
        {"skew capsules, apart", Shape::Capsule(Vector3(-2, 0, 0), Vector3(2, 0, 0), 0.4f),
         Shape::Capsule(Vector3(0, 1, -2), Vector3(0, 1, 2), 0.4f), false},
        {"skew capsules, touching", Shape::Capsule(Vector3(-2, 0, 0), Vector3(2, 0, 0), 0.6f),
         Shape::Capsule(Vector3(0, 1, -2), Vector3(0, 1, 2), 0.6f), true},
        {"spheres", Shape::Sphere(Vector3::zero(), 1), Shape::Sphere(Vector3(1.5f, 1.5f, 0), 1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ShapesOverlap(c.a, c.b), c.overlap);
        // The answer must not depend on which shape is passed first.
        EXPECT_EQ(ShapesOverlap(c.b, c.a), c.overlap);
        // Shapes that overlap must have bounds that meet, or a first check by bounds would drop
        // real contacts. The reverse is not demanded, as the last row shows.
        if (c.overlap) {
            EXPECT_TRUE(c.a.bounds().Intersects(c.b.bounds()));
        }
    }
}

TEST(ShapeTest, PenetrationIsTheShortestPushOut) {
    // Half extents again: the top is at y = 0.5 and the sides are at x = 5 and -5.
    const Shape floor = Shape::Box(Vector3::zero(), Quaternion::identity(), Vector3(5, 0.5f, 5));
    // The depth is how far the first shape must move along the normal to come free. The first
    // sphere's lowest point is 0.7 - 0.5 = 0.2, which is 0.3 below the top. The capsule's core
    // ends 0.1 below the top, and its radius of 0.5 adds up to 0.6. The side sphere reaches in to
    // x = 4.7, and the small box down to y = 0.4.
    const struct {
        const char* what;
        Shape s;
        Vector3 normal;
        float depth;
    } cases[] = {
        {"a sphere sunk into the top", Shape::Sphere(Vector3(0.3f, 0.7f, 0), 0.5f), Vector3::up(), 0.3f},
        {"a capsule whose core reaches inside", Shape::Capsule(Vector3(0, 0.4f, 0), Vector3(0, 2, 0), 0.5f),
         Vector3::up(), 0.6f},
        {"a sphere against the side", Shape::Sphere(Vector3(5.2f, 0, 1), 0.5f), Vector3::right(), 0.3f},
        {"a box resting on it, sunk a little", Shape::Box(Vector3(1, 0.9f, 1), Quaternion::identity(), Vector3(0.5f, 0.5f, 0.5f)),
         Vector3::up(), 0.1f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Vector3 normal;
        float depth = 0;
        // The normal points the way the first shape has to go to leave the second, so swapping the
        // two below flips it and keeps the depth.
        ASSERT_TRUE(ShapePenetration(c.s, floor, normal, depth));
        EXPECT_NEAR(Vector3::Distance(normal, c.normal), 0.0f, 1e-5f) << normal;
        EXPECT_NEAR(depth, c.depth, 1e-5f);
        // From the other side: the same push, the other way.
        ASSERT_TRUE(ShapePenetration(floor, c.s, normal, depth));
        EXPECT_NEAR(Vector3::Distance(normal, -c.normal), 0.0f, 1e-5f) << normal;
        EXPECT_NEAR(depth, c.depth, 1e-5f);
    }
}

}  // namespace
