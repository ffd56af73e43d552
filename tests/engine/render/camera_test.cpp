// Cameras: projection between world, viewport and screen, rays, and which camera is main.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/platform/engine_setup.h"
#include "engine/render/camera.h"

using namespace engine;

namespace {

// The tolerance is absolute and the same for each component: for a screen point it means pixels in
// x and y but world units of depth in z.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs before anything is created, so that cameras of an earlier test are not counted
        // here: several tests expect exact camera counts.
        engine::testing::FreshRun();
        // The expected pixels below, such as the centre (640, 360), and the aspect of 16:9 rest on
        // this size.
        Screen::SetResolution(1280, 720, false);
        cam = GameObject::Create("Cam")->AddComponent<Camera>();
    }
    // Starts untagged at the origin, looking along +Z. It is created before the other cameras of a
    // test, which puts it first in scene order.
    Ref<Camera> cam;
};

// Camera::main answers from the render system's list of cameras, which must follow cameras
// and tags as they change.
TEST_F(CameraTest, MainFollowsCamerasAndTagsAsTheyChange) {
    EXPECT_FALSE(Camera::main()) << "no camera is tagged MainCamera";
    auto second = GameObject::Create("Second");
    second->setTag(Camera::kMainCameraTag);
    Ref<Camera> other = second->AddComponent<Camera>();
    EXPECT_EQ(Camera::main().get(), other.get());
    // This camera gets its tag later than the other one but was created earlier, and scene order
    // decides.
    cam->gameObject().setTag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::main().get(), cam.get()) << "the first in scene order";
    cam->setEnabled(false);
    EXPECT_EQ(Camera::main().get(), other.get()) << "disabled";
    cam->setEnabled(true);
    second->SetActive(false);
    EXPECT_EQ(Camera::main().get(), cam.get());
    // Just cam is counted, because the other camera sits on an inactive object.
    EXPECT_EQ(Camera::allCamerasCount(), 1);
    cam->gameObject().SetActive(false);
    EXPECT_FALSE(Camera::main()) << "both inactive";
    second->SetActive(true);
    EXPECT_EQ(Camera::main().get(), other.get());
    second->setTag("Untagged");
    EXPECT_FALSE(Camera::main()) << "untagged again";
    second->setTag(Camera::kMainCameraTag);
    Object::Destroy(other);
    // The checks follow a full frame step, so they do not promise that the camera is gone right
    // after Destroy.
    Runtime::Get().Step(1.0 / 60);
    EXPECT_FALSE(Camera::main()) << "destroyed";
    // One camera is destroyed and the other's object is still inactive, so neither counts.
    EXPECT_EQ(Camera::allCamerasCount(), 0);
    cam->gameObject().SetActive(true);
    EXPECT_EQ(Camera::main().get(), cam.get());
}

TEST_F(CameraTest, DefaultsAndPixelSize) {
    EXPECT_EQ(cam->fieldOfView(), 60.0f);
    EXPECT_FLOAT_EQ(cam->nearClipPlane(), 0.3f);
    EXPECT_EQ(cam->farClipPlane(), 1000.0f);
    EXPECT_EQ(cam->pixelWidth(), 1280);
    EXPECT_EQ(cam->pixelHeight(), 720);
    EXPECT_FLOAT_EQ(cam->aspect(), 1280.0f / 720.0f);
}

TEST_F(CameraTest, KnownPointsProject) {
    // tan(30 degrees) is about 0.577, so at depth 10 the view reaches 5.77 up and, times the
    // aspect of 1.778, 10.26 sideways. The last case goes half that far right and down: 640 + 320
    // = 960 and 360 - 180 = 180. Screen y therefore counts from the bottom, and z carries the
    // depth.
    float t = std::tan(30.0f * Mathf::Deg2Rad);  // half the vertical view at depth 1
    float a = 1280.0f / 720.0f;
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    const Case cases[] = {
        {{0, 0, 10}, {640, 360, 10}},
        {{0, 10 * t, 10}, {640, 720, 10}},      // top edge
        {{-10 * t * a, 0, 10}, {0, 360, 10}},  // left edge
        {{5 * t * a, -5 * t, 10}, {960, 180, 10}},
    };
    for (const Case& c : cases) ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
    // Viewport points give the same place as a fraction of the view, from 0 to 1, and keep the
    // depth in z.
    ExpectNear(cam->WorldToViewportPoint(Vector3(0, 0, 10)), Vector3(0.5f, 0.5f, 10));
}

TEST_F(CameraTest, PointBehindHasNegativeDepth) {
    Vector3 s = cam->WorldToScreenPoint(Vector3(1, 2, -5));
    // The sign of z is what tells a caller that a point is behind the camera; x and y are still
    // ordinary finite numbers there.
    EXPECT_FLOAT_EQ(s.z, -5.0f);
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
    // Exactly in the camera's plane stays finite as well.
    Vector3 p = cam->WorldToScreenPoint(Vector3(1, 0, 0));
    // The depth here is 0, which a plain perspective divide would turn into infinity.
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST_F(CameraTest, PlacementAndTurnAreFollowed) {
    // A camera moved up and turned to look along +X sees (10, 5, 0) in the centre.
    cam->transform().setPosition(Vector3(0, 5, 0));
    cam->transform().setEulerAngles(Vector3(0, 90, 0));
    // A turn of 90 degrees about Y swings the view from +Z to +X, so the depth of 10 is now the
    // distance along x.
    ExpectNear(cam->WorldToScreenPoint(Vector3(10, 5, 0)), Vector3(640, 360, 10));
    // Left-handed: with +X forward, +Z is to the left.
    EXPECT_LT(cam->WorldToScreenPoint(Vector3(10, 5, 1)).x, 640.0f);
}

TEST_F(CameraTest, ScreenAndViewportRoundTrips) {
    cam->transform().setPosition(Vector3(3, -2, 1));
    cam->transform().setEulerAngles(Vector3(20, -35, 5));
    for (bool ortho : {false, true}) {
        cam->setOrthographic(ortho);
        // The last point is just half a unit from the camera, where a small error in depth shifts
        // the perspective result the most.
        for (Vector3 world : {Vector3(4, -1, 9), Vector3(-6, 3, 20), Vector3(3, -2, 1.5f)}) {
            ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(world)), world);
            ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(world)), world);
        }
        // Now the other way round, from a pixel at depth 7 into the world and back.
        Vector3 screen(100, 600, 7);
        ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(screen)), screen);
    }
}

TEST_F(CameraTest, ScreenToWorldPointUsesDistanceInFront) {
    ExpectNear(cam->ScreenToWorldPoint(Vector3(640, 360, 4)), Vector3(0, 0, 4));
    // The z passed in is a distance along the view, not a world coordinate: after a half turn the
    // same input lands at z -4 instead of 4.
    cam->transform().setEulerAngles(Vector3(0, 180, 0));
    ExpectNear(cam->ScreenToWorldPoint(Vector3(640, 360, 4)), Vector3(0, 0, -4));
}

TEST_F(CameraTest, ViewportRaysStartOnTheNearPlane) {
    Ray centre = cam->ViewportPointToRay(Vector3(0.5f, 0.5f, 1));
    // The ray begins at the near plane's distance of 0.3, although the viewport point was given
    // with z 1.
    ExpectNear(centre.origin, Vector3(0, 0, 0.3f));
    ExpectNear(centre.direction, Vector3(0, 0, 1));
    // Through the top edge: the ray climbs by tan(30 degrees) per unit of depth.
    Ray top = cam->ViewportPointToRay(Vector3(0.5f, 1.0f, 1));
    Vector3 at = top.GetPoint(10);
    // The ratio holds at whatever distance is picked, because the ray's line runs through the
    // camera at the origin.
    EXPECT_NEAR(at.y / at.z, std::tan(30.0f * Mathf::Deg2Rad), 1e-4f);
    // Pixel (640, 720) is the same spot as viewport (0.5, 1), so both calls have to agree.
    ExpectNear(cam->ScreenPointToRay(Vector3(640, 720, 0)).direction, top.direction);
    EXPECT_NEAR(Vector3::Angle(centre.direction, top.direction), 30.0f, 1e-3f);
    // Orthographic rays are parallel to the view.
    cam->setOrthographic(true);
    ExpectNear(cam->ViewportPointToRay(Vector3(0, 1, 0)).direction, Vector3(0, 0, 1));
    // Viewport (0, 1) is the top-left corner. The orthographic view reaches 5 up and 5 * 16/9,
    // about 8.89, to the left, and the origin still lies on the near plane.
    ExpectNear(cam->ViewportPointToRay(Vector3(0, 1, 0)).origin, Vector3(-5 * cam->aspect(), 5, 0.3f));
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraOnAnActiveObject) {
    EXPECT_FALSE(Camera::main());  // untagged
    auto inactive = GameObject::Create("Inactive");
    inactive->setTag("MainCamera");
    inactive->AddComponent<Camera>();
    // The inactive and the disabled camera are created ahead of "First", so main has to pass over
    // tagged cameras that do not qualify instead of taking the first tag it meets.
    inactive->SetActive(false);
    auto disabled = GameObject::Create("Disabled");
    disabled->setTag("MainCamera");
    disabled->AddComponent<Camera>()->setEnabled(false);
    auto first = GameObject::Create("First");
    first->setTag("MainCamera");
    first->AddComponent<Camera>();
    auto second = GameObject::Create("Second");
    second->setTag("MainCamera");
    second->AddComponent<Camera>();

    ASSERT_TRUE(Camera::main());
    EXPECT_EQ(Camera::main()->gameObject().name(), "First");
    // The count ignores tags, so the untagged fixture camera is in it, while the inactive and the
    // disabled one are not.
    EXPECT_EQ(Camera::allCamerasCount(), 3);  // Cam, First, Second

    Object::Destroy(first);
    Runtime::Get().Step(1.0 / 60);
    EXPECT_EQ(Camera::main()->gameObject().name(), "Second");
    second->SetActive(false);
    EXPECT_FALSE(Camera::main());
    // With no main camera the returned reference is empty, and using -> on it throws an exception
    // that a caller can catch.
    EXPECT_THROW(Camera::main()->transform(), NullReferenceError);
}

}  // namespace
