// Scene files place and configure every physics component; clones copy them.
#include "engine/data/scene_loader.h"
#include "engine/physics/capsule_collider.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;

namespace {

class PhysicsSceneFileTest : public physics_test::PhysicsTest {};

// The zone reaches from y = 0 to 2 and the ground's top is at 0. The ball has no gravity and falls
// by its start velocity alone: at 6 a second with drag 0.5 it could travel almost 12 units, well
// over the 4.75 it needs to reach the ground. The hero at x = 10 stands outside the zone, which
// ends at x = 2.
constexpr const char* kScene = R"({"objects": [
  {"id": "zone", "name": "zone", "position": [0, 1, 0], "components": [
    {"type": "BoxCollider", "isTrigger": true, "size": [4, 2, 4], "center": [0, 0, 0]},
    {"type": "Recorder", "label": "zone"}]},
  {"id": "ground", "name": "ground", "components": [
    {"type": "BoxCollider", "size": [20, 1, 20], "center": [0, -0.5, 0]}]},
  {"id": "hero", "name": "hero", "position": [10, 1, 0], "components": [
    {"type": "CharacterController", "height": 1.8, "radius": 0.4, "center": [0, 0.1, 0],
     "slopeLimit": 50, "stepOffset": 0.25, "skinWidth": 0.05},
    {"type": "Recorder", "label": "hero"}]},
  {"id": "ball", "name": "ball", "position": [0, 5, 0], "components": [
    {"type": "SphereCollider", "radius": 0.25, "center": [0, 0, 0]},
    {"type": "Rigidbody", "mass": 3, "drag": 0.5, "angularDrag": 1, "useGravity": false,
     "isKinematic": false, "maxAngularVelocity": 100, "velocity": [0, -6, 0], "angularVelocity": [0, 50, 0]}]},
  {"id": "pill", "name": "pill", "components": [
    {"type": "CapsuleCollider", "enabled": false, "radius": 0.3, "height": 3, "direction": 2, "center": [1, 0, 0]}]}
]})";

TEST_F(PhysicsSceneFileTest, EveryFieldIsReadAndTheSceneRuns) {
    std::string error;
    ASSERT_TRUE(SceneLoader::Spawn(kScene, error)) << error;
    auto hero = GameObject::Find("hero")->GetComponent<CharacterController>();
    EXPECT_FLOAT_EQ(hero->height(), 1.8f);
    EXPECT_FLOAT_EQ(hero->radius(), 0.4f);
    EXPECT_TRUE(hero->center() == Vector3(0, 0.1f, 0));
    EXPECT_FLOAT_EQ(hero->slopeLimit(), 50);
    EXPECT_FLOAT_EQ(hero->stepOffset(), 0.25f);
    EXPECT_FLOAT_EQ(hero->skinWidth(), 0.05f);
    // The collider's centre is an offset from the object: (10, 1, 0) plus (0, 0.1, 0).
    EXPECT_TRUE(hero->bounds().center == Vector3(10, 1.1f, 0));
    auto body = GameObject::Find("ball")->GetComponent<Rigidbody>();
    EXPECT_FLOAT_EQ(body->mass(), 3);
    EXPECT_FLOAT_EQ(body->drag(), 0.5f);
    EXPECT_FLOAT_EQ(body->angularDrag(), 1);
    EXPECT_FALSE(body->useGravity());
    EXPECT_FLOAT_EQ(body->maxAngularVelocity(), 100);
    EXPECT_TRUE(body->angularVelocity() == Vector3(0, 50, 0));  // not cut to the default limit of 7
    auto pill = GameObject::Find("pill")->GetComponent<CapsuleCollider>();
    EXPECT_FALSE(pill->enabled());
    EXPECT_EQ(pill->direction(), 2);
    // Direction 2 lays the capsule along z, so the full height of 3 shows there and twice the
    // radius, 0.6, on the other axes. The bounds are expected to hold although the collider is
    // disabled.
    EXPECT_TRUE(pill->bounds().size() == Vector3(0.6f, 0.6f, 3)) << pill->bounds().size();
    EXPECT_TRUE(GameObject::Find("zone")->GetComponent<BoxCollider>()->isTrigger());

    // The ball drops into the zone and comes to rest on the ground; the zone hears it.
    for (int i = 0; i < 120; ++i) Step();
    // The ball's centre rests one radius above the ground's top.
    EXPECT_NEAR(body->position().y, 0.25f, 1e-3f);
    // Only the ball enters the zone, and it carries no recorder, so the first line comes from the
    // zone's side.
    EXPECT_EQ(physics_test::Journal().front(), "zone:Enter(ball)");
}

TEST_F(PhysicsSceneFileTest, ClonesCopyTheFields) {
    std::string error;
    ASSERT_TRUE(SceneLoader::Spawn(kScene, error)) << error;
    // The clone is made before any step, so drag has not yet changed the velocity that the file
    // gave the ball.
    auto copy = Object::Instantiate(GameObject::Find("ball"));
    auto body = copy->GetComponent<Rigidbody>();
    EXPECT_FLOAT_EQ(body->mass(), 3);
    EXPECT_TRUE(body->velocity() == Vector3(0, -6, 0));
    EXPECT_FLOAT_EQ(copy->GetComponent<SphereCollider>()->radius(), 0.25f);
    auto pill = Object::Instantiate(GameObject::Find("pill"))->GetComponent<CapsuleCollider>();
    // The disabled state has to be copied too, or the clone would come up as a live collider.
    EXPECT_FALSE(pill->enabled());
    EXPECT_FLOAT_EQ(pill->height(), 3);
}

}  // namespace
