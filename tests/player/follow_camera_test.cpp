// The follow camera: heading, snap, height rule, head limit, rotation reset; and the zoom.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"
#include "player/follow_camera_zoom.h"
#include "tests/player/player_world.h"

using namespace playertest;
using engine::Quaternion;
using engine::Vector3;
using game::FollowCamera;
using game::FollowCameraZoom;
using game::PlayerMoveController;

namespace {

class FollowCameraTest : public PlayerWorld {
protected:
    // Player one facing `heading`, with its controller switched off so that the test sets what
    // the camera reads from it; the camera starts facing `cameraHeading`. The start-up snap is
    // cleared unless `keepSnap`.
    void Build(float heading, float cameraHeading, Json cameraFields = Json::object(), bool keepSnap = false) {
        Json follow = {{"type", "FollowCamera"}};
        follow.update(cameraFields);
        Json player = Character("p1", "PlayerMoveController", {0, 0, 0}, {{"enabled", false}}, {follow});
        player["rotation"] = {0, heading, 0};
        Json objects = {Ground(), MainCamera({0, 4, -7}, {20, cameraHeading, 0}),
                        {{"id", "zoomer"}, {"name", "zoomer"}}, player};
        for (auto& s : Sounds("p1")) objects.push_back(s);
        ASSERT_TRUE(Spawn(objects));
        camera = Find<FollowCamera>("p1");
        controller = Find<PlayerMoveController>("p1");
        if (!keepSnap) camera->snap = false;
        camera->angleVelocity = 0;
        controller->cameraLockTime = 1.0f;  // the lock long expired
    }
    // The start-up cut has already swung the camera by one step; tests of later frames start
    // it again from the heading they ask for.
    void Face(float cameraHeading) { Cam().setRotation(Quaternion::Euler(20, cameraHeading, 0)); }
    float CameraHeading() const { return camera->cameraTransform->eulerAngles().y; }
    engine::Transform& Cam() const { return *camera->cameraTransform; }

    engine::Ref<FollowCamera> camera;
    engine::Ref<PlayerMoveController> controller;
};

float HeadingError(float a, float b) { return std::fabs(engine::Mathf::DeltaAngle(a, b)); }

TEST_F(FollowCameraTest, AwakeFindsTheMainCameraTheControllerAndTheCentre) {
    Build(0, 0);
    EXPECT_EQ(camera->cameraTransform.get(), &engine::Camera::main()->transform());
    EXPECT_EQ(camera->target.get(), &camera->transform());
    EXPECT_EQ(camera->controller.get(), controller.get());
    EXPECT_EQ(camera->centreOffset, Vector3(0, 1, 0));  // the capsule's centre
    // Placed behind the character at the distance at once.
    const Vector3 flat = Cam().position() - camera->transform().position();
    EXPECT_NEAR(Vector3(flat.x, 0, flat.z).magnitude(), camera->distance, 1e-4);
}

// The first scene's Awake runs before any frame: the cut still places a camera that was left
// far off, at its height, and turns it by the cut's one-step limit.
TEST_F(FollowCameraTest, CutAtStartUpPlacesTheCamera) {
    Json follow = {{"type", "FollowCamera"}};
    Json player = Character("p1", "PlayerMoveController", {0, 0, 0}, {{"enabled", false}}, {follow});
    player["rotation"] = {0, 90, 0};
    Json objects = {Ground(), MainCamera({0, 30, -7}, {20, 0, 0}), player};
    for (auto& s : Sounds("p1")) objects.push_back(s);
    ASSERT_TRUE(Spawn(objects));
    camera = Find<FollowCamera>("p1");
    EXPECT_NEAR(Cam().position().y, 1.0f + camera->height, 0.2f);
    EXPECT_NEAR(CameraHeading(), 10.0f, 0.1f);  // the cut's max speed 10000 x its lag 0.001
}

TEST_F(FollowCameraTest, HeadingFollowsTheCharacterWithTheWalkTowardRule) {
    struct Case {
        float heading, cameraHeading, lockTime;
        bool back;
        float expected;
    } cases[] = {
        {100, 40, 1.0f, false, 100},  // eases behind the character
        {100, 40, 0.1f, false, 40},   // just started or stopped moving: held
        {10, 350, 1.0f, false, 10},   // the short way round
        {10, 350, 1.0f, true, 190},   // walking toward the camera: looks at the front instead
        {100, 280, 1.0f, true, 280},  // already facing the front: stays
        // The angle test is a plain difference, not the shorter arc: 20 degrees apart across 0
        // still counts as more than 160, and the camera turns round.
        {350, 10, 1.0f, true, 170},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.heading << " / " << c.cameraHeading << " lock " << c.lockTime
                                        << (c.back ? " back" : ""));
        Fresh();
        Build(c.heading, c.cameraHeading, {{"freeRotation", true}});
        Face(c.cameraHeading);
        controller->cameraLockTime = c.lockTime;
        controller->movingBack = c.back;
        Frames(1200);
        EXPECT_LT(HeadingError(CameraHeading(), c.expected), 1.0f) << CameraHeading();
    }
}

TEST_F(FollowCameraTest, SnapSwingsBehindFastAndEndsWithinThreeDegrees) {
    Build(120, 30);
    Face(30);
    controller->cameraLockTime = 0;  // without the snap the heading would be held
    Frames(30);
    EXPECT_LT(HeadingError(CameraHeading(), 30), 0.01f);
    Script(In(40, "CameraSnap", "down") + In(41, "CameraSnap", "up"));
    RunTo(40);
    EXPECT_TRUE(camera->snap);
    RunTo(100);  // one second of snap smoothing (0.2 s lag, 720 degrees per second)
    EXPECT_FALSE(camera->snap);
    EXPECT_LT(HeadingError(CameraHeading(), 120), 3.0f);
}

TEST_F(FollowCameraTest, AStartUpSnapCompletesOverTheNextFrames) {
    Build(120, 30, Json::object(), /*keepSnap=*/true);
    controller->cameraLockTime = 0;
    EXPECT_TRUE(camera->snap);
    Frames(60);
    EXPECT_FALSE(camera->snap);
    EXPECT_LT(HeadingError(CameraHeading(), 120), 3.0f);
}

// Camera and controller in one loop: a stick held sideways steers toward the camera's side, the
// camera eases after the new heading, and that side turns with it. The character walks a circle
// with the camera at its flank, the heading turning at the angular speed limit; the camera never
// comes round behind or in front of it.
TEST_F(FollowCameraTest, ASidewaysStickCirclesWithTheCameraAtTheCharactersSide) {
    for (float stick : {1.0f, -1.0f}) {
        SCOPED_TRACE(testing::Message() << "MoveHorizontal " << stick);
        Fresh();
        Json player = Character("p1", "PlayerMoveController", {0, 0, 0}, Json::object(),
                                {{{"type", "FollowCamera"}, {"freeRotation", true}}});
        Json objects = {Ground(), MainCamera({0, 4, -7}, {20, 0, 0}), player};
        for (auto& s : Sounds("p1")) objects.push_back(s);
        ASSERT_TRUE(Spawn(objects));
        camera = Find<FollowCamera>("p1");
        EXPECT_FALSE(camera->snap);
        Script(In(5, "MoveHorizontal", std::to_string(stick)));
        RunTo(60);  // past the lock after the start

        float turned = 0, fastest = 0, widest = 0;
        for (int frame = 60; frame < 60 + 24 * 60; ++frame) {
            const float before = CameraHeading();
            Frames(1);
            const float step = engine::Mathf::DeltaAngle(before, CameraHeading());
            turned += step;
            fastest = std::max(fastest, std::fabs(step));
            // The character faces the camera's side of the stick ...
            const Vector3 look = Cam().forward();
            const float side = Vector3::SignedAngle(Vector3(look.x, 0, look.z), camera->transform().forward(),
                                                    Vector3::up());
            widest = std::max(widest, std::fabs(side - 90.0f * stick));
            // ... and the camera keeps looking at it.
            const Vector3 toCharacter = camera->transform().position() - Cam().position();
            ASSERT_LT(Vector3::Angle(Vector3(look.x, 0, look.z), Vector3(toCharacter.x, 0, toCharacter.z)), 0.5f);
        }
        EXPECT_LT(widest, 2.0f);
        EXPECT_LE(fastest, camera->angularMaxSpeed * kFrame + 1e-3f);
        // Round the character's way, at close to the speed limit: once in 24 s.
        EXPECT_NEAR(turned * stick, 24 * camera->angularMaxSpeed, 24 * 1.0f);
    }
}

TEST_F(FollowCameraTest, HeightIgnoresSmallHopsButFollowsDrops) {
    struct Case {
        bool jumping;
        float rise;
        bool follows;
    } cases[] = {
        {false, 1.0f, true}, {false, -1.0f, true}, {true, 1.0f, false},
        {true, 4.9f, false}, {true, 5.5f, true},   {true, -1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.jumping ? "jumping, " : "on the ground, ") << c.rise);
        Fresh();
        Build(0, 0);
        Frames(2);
        const float before = camera->targetHeight;
        EXPECT_FLOAT_EQ(before, 1.0f + camera->height);  // centre + height
        controller->jumping = c.jumping;
        camera->transform().setPosition({0, c.rise, 0});
        Frames(1);
        EXPECT_FLOAT_EQ(camera->targetHeight, c.follows ? 1.0f + c.rise + camera->height : before);
    }
}

TEST_F(FollowCameraTest, TheCameraEasesToTheTargetHeightAndTakesTheDistanceAtOnce) {
    Build(0, 0);
    Frames(120);
    EXPECT_NEAR(Cam().position().y, 1.0f + camera->height, 0.01f);
    camera->distance = 10;
    Frames(1);
    const Vector3 flat = Cam().position() - camera->transform().position();
    EXPECT_NEAR(Vector3(flat.x, 0, flat.z).magnitude(), 10.0f, 1e-4);
}

TEST_F(FollowCameraTest, ACentreAboveTheHeadLineTiltsTheCameraUpToIt) {
    Build(90, 90, {{"heightSmoothLag", 1000.0f}});  // the camera stays low while the character rises
    Frames(2);
    auto view = engine::Camera::main();
    const Quaternion plain = Cam().rotation();
    const float plainCentre = view->WorldToViewportPoint(camera->transform().position() + camera->centreOffset).y;
    EXPECT_LT(plainCentre, camera->headScreenLimit);
    // Below the line the plain look-down stands.
    EXPECT_LT(Quaternion::Angle(plain, Quaternion::Euler(std::atan2(3.0f, 7.0f) * engine::Mathf::Rad2Deg, 90, 0)),
              0.1f);

    camera->transform().setPosition({0, 4.0f, 0});
    Frames(1);
    const float centre = view->WorldToViewportPoint(camera->transform().position() + camera->centreOffset).y;
    EXPECT_GT(Quaternion::Angle(Cam().rotation(), plain), 10.0f);
    EXPECT_NEAR(centre, camera->headScreenLimit, 0.01f);
}

TEST_F(FollowCameraTest, AHeadLineThatCannotBeMeasuredLeavesTheCameraUntilted) {
    // Straight above the character the centre and head-line rays meet the distance at one height.
    Build(90, 90, {{"distance", 0.0f}, {"freeRotation", true}});
    Frames(3);
    const Quaternion q = Cam().rotation();
    for (float v : {q.x, q.y, q.z, q.w}) EXPECT_TRUE(std::isfinite(v));
    EXPECT_LT(Vector3::Angle(Cam().forward(), Vector3::down()), 0.1f);
}

TEST_F(FollowCameraTest, RotationsPitchedUpOrFacingPast180FallBackToAFixedView) {
    const Quaternion fixed = Quaternion::Euler(30, 90, 0);
    struct Case {
        float heading, height;
        bool freeRotation, reset;
    } cases[] = {
        {90, 3, false, false},  {170, 3, false, false}, {200, 3, false, true},
        {300, 3, false, true},  {90, -3, false, true},  {200, 3, true, false},
        {90, -3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "heading " << c.heading << " height " << c.height
                                        << (c.freeRotation ? " free" : ""));
        Fresh();
        // Awake places the camera behind the character with the test in force.
        Build(c.heading, c.heading, {{"height", c.height}, {"freeRotation", c.freeRotation}});
        if (c.reset) {
            EXPECT_TRUE(Cam().rotation() == fixed);
        } else {
            EXPECT_FALSE(Cam().rotation() == fixed);
            EXPECT_LT(HeadingError(CameraHeading(), c.heading), 0.5f);
        }
    }
}

TEST_F(FollowCameraTest, WithoutAControllerTheCameraStaysPut) {
    engine::LogCapture log;
    Json objects = {Ground(), MainCamera({1, 2, 3}, {10, 20, 0}),
                    {{"id", "p1"}, {"name", "p1"}, {"components", {{{"type", "FollowCamera"}}}}}};
    ASSERT_TRUE(Spawn(objects));
    EXPECT_TRUE(log.Contains(game::ControllerMissingLog));
    Frames(10);
    EXPECT_EQ(engine::Camera::main()->transform().position(), Vector3(1, 2, 3));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(FollowCameraTest, WithoutACameraItSwitchesItselfOff) {
    engine::LogCapture log;
    Json objects = {Ground(),
                    Character("p1", "PlayerMoveController", {0, 0, 0}, Json::object(), {{{"type", "FollowCamera"}}})};
    for (auto& s : Sounds("p1")) objects.push_back(s);
    ASSERT_TRUE(Spawn(objects));
    EXPECT_TRUE(log.Contains(game::CameraMissingLog));
    EXPECT_FALSE(Find<FollowCamera>("p1")->enabled());
}

// --- zoom ---

class ZoomTest : public FollowCameraTest {
protected:
    void BuildZoom() {
        Build(0, 0);
        zoom = engine::GameObject::Find("zoomer")->AddComponent<FollowCameraZoom>();
        zoom->cameraObject = engine::GameObject::Find("p1");
    }
    engine::Ref<FollowCameraZoom> zoom;
};

TEST_F(ZoomTest, TheLastDeviceScalesTheInput) {
    struct Case {
        const char* what;
        std::string devices;  // script lines before the zoom axis
        std::string after;    // and after it, in the same frame
        float factor;
    } cases[] = {
        {"keyboard", At(3) + " controller0 Keyboard down\n", "", 5},
        {"mouse", At(3) + " controller0 Mouse down\n", "", 50},
        {"gamepad", At(3) + " controller0 Pad down\n", "", 10},
        {"none", At(3) + " controller0 Pad down\n", At(3) + " controller0 Pad up\n", 1},
    };
    const float smooth = engine::Mathf::SmoothStep(0, 1, static_cast<float>(kFrame) * 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        BuildZoom();
        Script(c.devices + At(3) + " player0 CameraZoom -1\n" + c.after);
        RunTo(2);
        EXPECT_EQ(zoom->zoomStep, 0.0f);
        RunTo(3);
        EXPECT_NEAR(zoom->zoomInput, 0.3f * c.factor, 1e-5);
        EXPECT_NEAR(zoom->zoomStep, 0.3f * c.factor * smooth, 1e-5);
        EXPECT_EQ(zoom->followCamera.get(), camera.get());
    }
}

TEST_F(ZoomTest, ZoomOutStopsAtTheMaximumAndZoomInAtTwoAndAHalf) {
    BuildZoom();
    camera->distance = 70;
    Script(At(3) + " controller0 Keyboard down\n" + At(3) + " player0 CameraZoom -1\n");
    Frames(60);
    EXPECT_EQ(zoom->zoomInput, 0.0f);
    EXPECT_LT(camera->distance, 70.5f);

    Fresh();
    BuildZoom();
    Script(At(3) + " controller0 Mouse down\n" + At(3) + " player0 CameraZoom 1\n");
    Frames(300);
    // The target froze at its last value of 2.5 or more, and the distance settled there.
    EXPECT_GE(zoom->targetDistance, 2.5f);
    EXPECT_LT(zoom->targetDistance, 7.0f);
    EXPECT_NEAR(camera->distance, zoom->targetDistance, 1e-3);
}

TEST_F(ZoomTest, WithoutInputTheDistanceSettlesAndKeepsAZonesChange) {
    BuildZoom();
    Frames(30);
    EXPECT_FLOAT_EQ(camera->distance, 7.0f);
    camera->distance = 9;  // as a camera zone would
    Frames(30);
    EXPECT_FLOAT_EQ(camera->distance, 9.0f);
    // Below 2.5 with no zoom step, the distance goes back to the last target: none yet, so 0.
    Fresh();
    BuildZoom();
    camera->distance = 1.0f;
    Frames(60);
    EXPECT_NEAR(camera->distance, 0.0f, 1e-3);
}

TEST_F(ZoomTest, ItLooksForTheFollowCameraUntilThereIsOne) {
    engine::LogCapture log;
    Build(0, 0);
    auto z = engine::GameObject::Find("zoomer")->AddComponent<FollowCameraZoom>();
    Frames(3);  // no camera object: reported each frame
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
    z->cameraObject = engine::GameObject::Find("p1");
    Frames(1);
    EXPECT_EQ(z->followCamera.get(), camera.get());
}

}  // namespace
