/*
 * Prints the follow camera's pose for reading by eye; the only checks are that the scenes spawn.
 * The first part shows the camera right after the scene starts and again one frame later, for
 * three character headings, beside the plain look rotation for that heading. The second part
 * raises the character step by step and prints where its centre falls in the viewport.
 */
#include "tests/player/player_world.h"
#include "engine/render/camera.h"
using namespace playertest;
TEST_F(PlayerWorld, Dbg) {
  for (float h : {90.f, 200.f, 300.f}) {
    Fresh();
    Json follow = {{"type", "FollowCamera"}};
    Json player = Character("p1", "PlayerMoveController", {0, 0, 0}, {{"enabled", false}}, {follow});
    player["rotation"] = {0, h, 0};
    Json objects = {Ground(), MainCamera({0, 4, -7}, {20, h, 0}), player};
    for (auto& s : Sounds("p1")) objects.push_back(s);
    ASSERT_TRUE(Spawn(objects));
    auto cam = Find<game::FollowCamera>("p1");
    cam->snap = false;
    auto q = cam->cameraTransform->rotation();
    std::cout << h << " after awake q " << q << " e " << q.eulerAngles() << "\n";
    Frames(1);
    q = cam->cameraTransform->rotation();
    std::cout << h << " q " << q << " e " << q.eulerAngles() << " base " << engine::Quaternion::LookRotation(engine::Quaternion::Euler(0,h,0)*engine::Vector3::forward()) << "\n";
  }
  // tilt
  Fresh();
  // A lag of 1000 keeps the camera near its starting height, so raising the character lifts its
  // centre up the view.
  Json follow = {{"type", "FollowCamera"}, {"heightSmoothLag", 1000.0f}};
  Json player = Character("p1", "PlayerMoveController", {0, 0, 0}, {{"enabled", false}}, {follow});
  player["rotation"] = {0, 90, 0};
  Json objects = {Ground(), MainCamera({0, 4, -7}, {20, 90, 0}), player};
  for (auto& s : Sounds("p1")) objects.push_back(s);
  ASSERT_TRUE(Spawn(objects));
  auto cam = Find<game::FollowCamera>("p1");
  cam->snap=false;
  Frames(2);
  auto view = engine::Camera::main();
  for (float y : {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.f, 4.f, 6.f}) {
    cam->transform().setPosition({0, y, 0});
    Frames(1);
    std::cout << "y " << y << " cam " << cam->cameraTransform->position() << " e " << cam->cameraTransform->eulerAngles() << " vp " << view->WorldToViewportPoint(cam->transform().position() + cam->centreOffset) << "\n";
  }
}
