// Camera zones: per-frame steps toward a limit, one step past it at most, player one only.
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "player/camera_zones.h"
#include "tests/player/player_world.h"

using namespace playertest;
using game::FollowCamera;

namespace {

// The zones are driven by calling their trigger callbacks directly, so a test decides exactly in
// which frame the player enters or leaves; the last test alone walks in through physics. The
// camera reference taken in Build is what the tests read, since the zones work by changing its
// distance or height.
class CameraZones : public PlayerWorld {
protected:
    // Player one (named as the height zone looks for it) with its camera, player two, and a
    // zone of `type` with `fields`, off to the side so that nobody touches it.
    void Build(const std::string& type, Json fields, bool controllerOn = false) {
        // The FollowCamera sits on the player object itself, which is why the zone's reference
        // names player one. The controller is off by default so that the player stays put.
        Json one = Character(game::PlayerOneObjectName, "PlayerMoveController", {0, 0, 0}, {{"enabled", controllerOn}},
                             {{{"type", "FollowCamera"}}});
        // Player two gets no FollowCamera, so a zone pointed at it finds no camera to change.
        Json two = Character("p2", "PlayerTwoMoveController", {3, 0, 0}, {{"enabled", false}}, Json::array(),
                             "PlayerTwo");
        Json zone = Box("zone", {0, 1, 12}, {4, 2, 2}, true);
        Json component = {{"type", type}, {"followCameraObject", {{"ref", game::PlayerOneObjectName}}}};
        // The test's fields are merged last and win over the defaults; a test can replace
        // followCameraObject with null or with another object.
        component.update(fields);
        // Appended last, which Active relies on when it takes the zone's final component.
        zone["components"].push_back(component);
        Json objects = {Ground(), MainCamera(), one, two, zone};
        for (auto& s : Sounds(game::PlayerOneObjectName)) objects.push_back(s);
        for (auto& s : Sounds("p2")) objects.push_back(s);
        ASSERT_TRUE(Spawn(objects));
        camera = Find<FollowCamera>(game::PlayerOneObjectName);
        zone_ = engine::GameObject::Find("zone");
    }
    // What the zone's trigger would pass for a collider of `object`.
    void Enter(const std::string& object) {
        // The cast skips components that take no trigger callbacks, such as the collider.
        for (auto& c : zone_->components())
            if (auto* mb = dynamic_cast<engine::MonoBehaviour*>(c.get()))
                mb->OnTriggerEnter(Find<engine::CharacterController>(object));
    }
    void Exit(const std::string& object) {
        for (auto& c : zone_->components())
            if (auto* mb = dynamic_cast<engine::MonoBehaviour*>(c.get()))
                mb->OnTriggerExit(Find<engine::CharacterController>(object));
    }
    // The zone types are tried one by one, each for its own active member.
    bool Active() const {
        engine::Component* zone = zone_->components().back().get();
        return ActiveAs<game::CameraDistanceIncreaseZone, game::CameraDistanceDecreaseZone,
                        game::CameraDistanceSetZone, game::CameraHeightDecreaseZone,
                        game::CameraHeightIncreaseZone>(zone);
    }
    // The fold over || stops at the first type that matches, even if its flag is false, and a
    // component matching none counts as inactive.
    template <class... Zone>
    static bool ActiveAs(engine::Component* c) {
        bool active = false;
        ((dynamic_cast<Zone*>(c) ? (active = dynamic_cast<Zone*>(c)->active, true) : false) || ...);
        return active;
    }

    engine::Ref<FollowCamera> camera;
    engine::Ref<engine::GameObject> zone_;
};

// The limit is tested after the step. From 7.0 with limit 8.98, 39 steps of 0.05 reach 8.95, still
// short, and the 40th reaches 9.0 and ends it. A start already past the limit therefore still
// moves once. With rate 0.25 the height lands exactly on 2.0 in four steps, and equality is enough
// to stop.
TEST_F(CameraZones, SteppingZonesStepOncePerFrameAndStopOneStepPastTheLimit) {
    struct Case {
        const char* type;
        const char* field;  // of FollowCamera
        float start;
        Json zone;
        int steps;  // frames that change the field
        float end;
    } cases[] = {
        {"CameraDistanceIncreaseZone", "distance", 7.0f, {{"limit", 8.98f}}, 40, 9.0f},
        {"CameraDistanceIncreaseZone", "distance", 7.0f, {{"limit", 7.02f}}, 1, 7.05f},
        {"CameraDistanceIncreaseZone", "distance", 10.0f, {{"limit", 9.0f}}, 1, 10.05f},  // already past
        {"CameraDistanceDecreaseZone", "distance", 7.0f, {{"limit", 6.92f}}, 2, 6.9f},
        {"CameraDistanceDecreaseZone", "distance", 7.0f, {{"limit", 6.02f}}, 20, 6.0f},
        {"CameraHeightIncreaseZone", "height", 3.0f, {{"limit", 3.12f}}, 3, 3.15f},
        {"CameraHeightDecreaseZone", "height", 3.0f, {{"limit", 2.0f}, {"rate", 0.25f}}, 4, 2.0f},
        {"CameraHeightDecreaseZone", "height", 3.0f, {{"limit", 2.1f}, {"rate", 0.25f}}, 4, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " from " << c.start << " " << c.zone.dump());
        // Each case needs its own world, because the camera keeps the value the previous case
        // left.
        Fresh();
        Build(c.type, c.zone);
        // A reference into the live camera, so it must be taken after Build and follows the zone's
        // changes from frame to frame.
        float& value = std::string(c.field) == "distance" ? camera->distance : camera->height;
        value = c.start;
        Enter(game::PlayerOneObjectName);
        Exit(game::PlayerOneObjectName);  // leaving does not stop a stepping zone
        EXPECT_TRUE(Active());
        int changed = 0;
        // The longest case takes 40 frames; the remaining ones show that the value then stays
        // still.
        for (int f = 0; f < 100; ++f) {
            const float before = value;
            Frames(1);
            if (value != before) ++changed;
        }
        EXPECT_EQ(changed, c.steps);
        EXPECT_NEAR(value, c.end, 1e-4);
        EXPECT_FALSE(Active());
        // Entering again after the limit makes exactly one more step.
        Enter(game::PlayerOneObjectName);
        // Entering has not moved the camera yet, so this is the value before the extra step.
        const float reached = value;
        Frames(5);
        // The absolute value serves zones going up and down alike. Five frames still amount to one
        // step: 0.25 from the rate given above, or the fixed 0.05.
        EXPECT_NEAR(std::fabs(value - reached), std::string(c.type) == "CameraHeightDecreaseZone" ? 0.25f : 0.05f,
                    1e-5);
    }
}

TEST_F(CameraZones, AHeightZoneWithoutRateStaysActiveForEver) {
    // A step of 0 never brings the height from 3.0 to 1.0, so the condition that ends the zone is
    // not met.
    Build("CameraHeightDecreaseZone", {{"limit", 1.0f}, {"rate", 0.0f}});
    Enter(game::PlayerOneObjectName);
    Frames(100);
    EXPECT_TRUE(Active());
    EXPECT_FLOAT_EQ(camera->height, 3.0f);
}

TEST_F(CameraZones, TheSetZoneHoldsTheDistanceWhilePlayerOneIsInside) {
    Build("CameraDistanceSetZone", {{"value", 12.0f}});
    Enter(game::PlayerOneObjectName);
    Frames(1);
    EXPECT_FLOAT_EQ(camera->distance, 12.0f);
    camera->distance = 5;  // anyone else's change is overwritten every frame
    Frames(1);
    EXPECT_FLOAT_EQ(camera->distance, 12.0f);
    // This zone has no limit to end it, so leaving is what makes it inactive, unlike the stepping
    // zones.
    Exit(game::PlayerOneObjectName);
    EXPECT_FALSE(Active());
    camera->distance = 5;
    // The hold is gone, so the 5 set from outside survives.
    Frames(3);
    EXPECT_FLOAT_EQ(camera->distance, 5.0f);
}

TEST_F(CameraZones, OnlyPlayerOneSetsThemOff) {
    struct Case {
        const char* type;
        Json fields;
    } cases[] = {
        {"CameraDistanceIncreaseZone", {{"limit", 100.0f}}}, {"CameraDistanceDecreaseZone", {{"limit", 1.0f}}},
        {"CameraDistanceSetZone", {{"value", 20.0f}}},       {"CameraHeightDecreaseZone", {{"limit", 1.0f}, {"rate", 1.0f}}},
        {"CameraHeightIncreaseZone", {{"limit", 100.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Fresh();
        Build(c.type, c.fields);
        Enter("p2");
        Frames(5);
        EXPECT_FALSE(Active());
        // 7 and 3 are the camera's starting values. The limits lie far from them, so a zone that
        // had been set off would have moved one of them within five frames.
        EXPECT_FLOAT_EQ(camera->distance, 7.0f);
        EXPECT_FLOAT_EQ(camera->height, 3.0f);
    }
}

TEST_F(CameraZones, TheHeightIncreaseZoneFindsPlayerOneByName) {
    // The reference is null on purpose: the step below can then come only from the lookup by name.
    Build("CameraHeightIncreaseZone", {{"limit", 4.0f}, {"followCameraObject", nullptr}});
    Enter(game::PlayerOneObjectName);
    Frames(1);
    EXPECT_FLOAT_EQ(camera->height, 3.05f);
    // Without an object of that name it is reported, changes nothing and stays active.
    engine::LogCapture log;
    camera->gameObject().setName("renamed");
    Frames(3);
    EXPECT_FLOAT_EQ(camera->height, 3.05f);
    EXPECT_TRUE(Active());
    // The lookup is repeated in each frame, giving one error for each of the three frames.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
}

TEST_F(CameraZones, AZoneWithoutItsCameraChangesNothing) {
    engine::LogCapture log;
    // Player two exists but carries no FollowCamera, so the reference resolves to an object while
    // the camera on it is missing.
    Build("CameraDistanceIncreaseZone", {{"limit", 9.0f}, {"followCameraObject", {{"ref", "p2"}}}});
    Enter(game::PlayerOneObjectName);
    Frames(2);
    EXPECT_FLOAT_EQ(camera->distance, 7.0f);
    // No step means that the limit is not checked off either, so the zone keeps trying and logs
    // once per frame.
    EXPECT_TRUE(Active());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(CameraZones, WalkingIntoTheTriggerSetsItOff) {
    // This test needs the controller on, since the movement itself has to cause the trigger
    // callback.
    Build("CameraDistanceIncreaseZone", {{"limit", 8.0f}}, /*controllerOn=*/true);
    Script(In(5, "MoveVertical", "1") + In(5, "Run", "down"));
    float most = 0;
    for (int f = 0; f < 300; ++f) {
        Frames(1);
        // The highest distance is kept over the whole run, so an overshoot would be seen even if
        // the distance fell again later.
        most = std::max(most, camera->distance);
    }
    EXPECT_GT(camera->transform().position().z, 14.0f);  // through the zone and out again
    // One step past the limit is 0.05; the rest of the tolerance is for rounding.
    EXPECT_NEAR(most, 8.0f, 0.051f);
    EXPECT_FALSE(Active());
}

}  // namespace
