/*
 * Checks the rectangle's edges and hit tests, then the ray's points along its direction.
 * Rectangles are half open: Contains takes the min edges and leaves out the max edges, and
 * Overlaps ignores touching edges.
 */
#include <gtest/gtest.h>

#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "math_expect.h"

namespace engine {
namespace {

using test::Near;

TEST(Rect, EdgesAndMinMax) {
    // MinMaxRect takes two corners while the constructor takes a position and a size, so 1..4 by
    // 2..6 becomes width 3 and height 4.
    const Rect r = Rect::MinMaxRect(1, 2, 4, 6);
    EXPECT_TRUE(r == Rect(1, 2, 3, 4));
    EXPECT_EQ(r.xMin(), 1.0f);
    EXPECT_EQ(r.yMin(), 2.0f);
    EXPECT_EQ(r.xMax(), 4.0f);
    EXPECT_EQ(r.yMax(), 6.0f);
    EXPECT_TRUE(Near(r.center(), Vector2(2.5f, 4)));
    EXPECT_TRUE(Near(r.size(), Vector2(3, 4)));
    EXPECT_TRUE(Near(r.position(), Vector2(1, 2)));
}

TEST(Rect, ContainsIncludesMinEdgesAndExcludesMaxEdges) {
    const Rect r(0, 0, 10, 5);
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {{{0, 0}, true},       {{10, 0}, false},    {{0, 5}, false},
                          {{9.999f, 4.999f}, true}, {{-0.001f, 1}, false}, {{5, -0.001f}, false},
                          {{10, 5}, false},     {{5, 2.5f}, true}};
    for (const auto& c : cases)
        EXPECT_EQ(r.Contains(c.point), c.inside) << c.point;
}

TEST(Rect, OverlapsNeedsSharedInterior) {
    const Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.Overlaps(Rect(5, 5, 10, 10)));
    EXPECT_TRUE(r.Overlaps(Rect(2, 2, 1, 1)));
    // Overlap must hold both ways round, even when one rectangle lies wholly inside the other.
    EXPECT_TRUE(Rect(2, 2, 1, 1).Overlaps(r));
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));  // touching edges only
    EXPECT_FALSE(r.Overlaps(Rect(0, -5, 10, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(20, 20, 1, 1)));
}

TEST(Ray, NormalisesItsDirectionAndMeasuresAlongIt) {
    const Ray ray(Vector3(1, 2, 3), Vector3(0, 0, 5));
    EXPECT_TRUE(Near(ray.direction, Vector3::forward()));
    EXPECT_TRUE(Near(ray.GetPoint(2), Vector3(1, 2, 5)));
    EXPECT_TRUE(Near(ray.GetPoint(0), Vector3(1, 2, 3)));
    EXPECT_TRUE(Near(ray.GetPoint(-1), Vector3(1, 2, 2)));
    const Ray slanted(Vector3(), Vector3(3, 4, 0));
    // The direction is scaled to unit length, so distance 5 along (0.6, 0.8, 0) reaches (3, 4, 0).
    EXPECT_TRUE(Near(slanted.GetPoint(5), Vector3(3, 4, 0)));
    EXPECT_TRUE(Near(Ray().direction, Vector3(), 0.0f));
}

}  // namespace
}  // namespace engine
