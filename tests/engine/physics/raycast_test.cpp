// Physics::Raycast: nearest hit, what it reports, and what it passes by.
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;

namespace {

class RaycastTest : public physics_test::PhysicsTest {
protected:
    // A floor with its top at 0 and a trigger volume from 1 to 3 above it.
    void SetUpFloorAndZone() {
        floor = Box("floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
        zone = Box("zone", Vector3(0, 2, 0), Vector3(2, 2, 2), true);
    }
    Ref<BoxCollider> floor, zone;
};

// The ray falls from y = 10 and meets the zone's top at 3 before the floor's at 0, so the name of
// the hit object tells whether triggers counted.
TEST_F(RaycastTest, TriggersAreHitUnlessIgnored) {
    SetUpFloorAndZone();
    const Vector3 origin(0, 10, 0);
    // The Ignore and Collide rows are each paired with the opposite global setting, which proves
    // that an explicit choice overrides it.
    const struct {
        QueryTriggerInteraction query;
        bool globalHitsTriggers;
        const char* expected;
    } cases[] = {
        {QueryTriggerInteraction::UseGlobal, true, "zone"},
        {QueryTriggerInteraction::UseGlobal, false, "floor"},
        {QueryTriggerInteraction::Ignore, true, "floor"},
        {QueryTriggerInteraction::Collide, false, "zone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // The setting is global and not part of the query, so every pass has to set it anew.
        Physics::setQueriesHitTriggers(c.globalHitsTriggers);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(origin, Vector3::down(), hit, 100, Physics::AllLayers, c.query));
        EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
    }
}

TEST_F(RaycastTest, ReportsTheNearestHitWithPointNormalAndDistance) {
    SetUpFloorAndZone();
    RaycastHit hit;
    // The direction has length 2 on purpose: the distance below is still 10, in world units and
    // not in multiples of the direction. At x = 3, z = 4 the ray also runs clear of the zone,
    // which ends at 1 on both axes.
    ASSERT_TRUE(Physics::Raycast(Vector3(3, 10, 4), Vector3(0, -2, 0), hit, 100, -1, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, Ref<Collider>(floor));
    EXPECT_TRUE(hit.point == Vector3(3, 0, 4)) << hit.point;
    EXPECT_TRUE(hit.normal == Vector3::up()) << hit.normal;
    EXPECT_FLOAT_EQ(hit.distance, 10.0f);
    EXPECT_EQ(hit.transform(), &floor->transform());
    // Too short, sideways past everything, or from inside the floor itself.
    EXPECT_FALSE(Physics::Raycast(Vector3(3, 10, 4), Vector3::down(), 9.9f, -1, QueryTriggerInteraction::Ignore));
    EXPECT_FALSE(Physics::Raycast(Vector3(3, 10, 4), Vector3::right()));
    EXPECT_FALSE(Physics::Raycast(Vector3(3, -0.5f, 4), Vector3::down()));
    // A zero direction describes no ray and counts as a miss.
    EXPECT_FALSE(Physics::Raycast(Vector3(3, 10, 4), Vector3::zero()));
    // A miss into a hit kept from before leaves nothing of it.
    EXPECT_FALSE(Physics::Raycast(Vector3(3, 10, 4), Vector3::up(), hit));
    // The hit still held the floor from the first cast, so these checks fail if a miss leaves its
    // output untouched.
    EXPECT_FALSE(hit.collider);
    EXPECT_FLOAT_EQ(hit.distance, 0.0f);
}

TEST_F(RaycastTest, EveryShapeIsHitOnItsSurface) {
    // Turned by 45 degrees, the box has its near edge at z = 10 - sqrt 2, about 8.586. The ray
    // runs at x = 0.5, where the face lies 0.5 further back, so it hits at about 9.086.
    auto turned = Box("turned", Vector3(0, 0, 10), Vector3(2, 2, 2));
    turned->transform().setRotation(Quaternion::Euler(0, 45, 0));  // an edge faces the ray
    auto ball = Place("ball", Vector3(10, 0, 10))->AddComponent<SphereCollider>();
    ball->setRadius(2);
    // The largest factor is 1, so the radius stays 2 and a ray from z = 0 hits at 10 - 2 = 8.
    // Sizing by the z factor would give a radius of 0.5 and a hit at 9.5.
    ball->transform().setLocalScale(Vector3(1, 0.5f, 0.25f));  // the largest axis sizes it
    auto pill = Place("pill", Vector3(20, 0, 10))->AddComponent<CapsuleCollider>();
    // The height includes both round ends: the pill reaches from x = 18 to 22. The ray from x = 30
    // therefore travels 8, and the one from y = 5 travels 4 to the side at y = 1.
    pill->setDirection(0);  // lying along x: 4 long, radius 1
    pill->setHeight(4);
    pill->setRadius(1);
    const struct {
        const char* what;
        Vector3 origin, direction;
        float distance;
        Vector3 normal;
    } cases[] = {
        {"a turned box's face", Vector3(0.5f, 0, 0), Vector3::forward(), 10 - 1.41421356f + 0.5f,
         Vector3(0.70710678f, 0, -0.70710678f)},
        {"a sphere, sized by its largest scale axis", Vector3(10, 0, 0), Vector3::forward(), 8, Vector3::back()},
        {"a capsule's side", Vector3(20.5f, 5, 10), Vector3::down(), 4, Vector3::up()},
        {"a capsule's rounded end", Vector3(30, 0, 10), Vector3::left(), 8, Vector3::right()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, hit));
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_NEAR(Vector3::Distance(hit.normal, c.normal), 0.0f, 1e-4f) << hit.normal;
    }
}

TEST_F(RaycastTest, DisabledCollidersInactiveObjectsAndEmptyMasksAreSkipped) {
    SetUpFloorAndZone();
    auto roof = Box("roof", Vector3(0, 5, 0), Vector3(4, 1, 4));
    RaycastHit hit;
    const Vector3 origin(0, 10, 0);
    ASSERT_TRUE(Physics::Raycast(origin, Vector3::down(), hit));
    EXPECT_EQ(hit.collider, Ref<Collider>(roof));
    // Roof and zone are taken out in two different ways, one by its collider and one by its
    // object. The ray reaches the floor only if both are passed by.
    roof->setEnabled(false);
    zone->gameObject().SetActive(false);
    ASSERT_TRUE(Physics::Raycast(origin, Vector3::down(), hit));
    EXPECT_EQ(hit.collider, Ref<Collider>(floor));
    // Every object is on layer 0: a mask hits them when it holds that layer.
    EXPECT_TRUE(Physics::Raycast(origin, Vector3::down(), 100, 1));
    // A mask of 0 holds no layer at all, and 1 << 8 holds only layer 8, so neither can find an
    // object on layer 0.
    EXPECT_FALSE(Physics::Raycast(origin, Vector3::down(), 100, 0));
    EXPECT_FALSE(Physics::Raycast(origin, Vector3::down(), 100, 1 << 8));
}

}  // namespace
