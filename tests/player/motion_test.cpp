// Ground movement: camera-relative steering, gaits, air control, camera-lock time, gliding,
// facing and the Animator states that go with them.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "tests/player/player_world.h"

using namespace playertest;
using engine::Vector3;
using game::PlayerMoveController;
using game::PlayerMoveState;
using game::PlayerTwoMoveController;

namespace {

template <class C>
class Motion : public PlayerWorld {};
using Controllers = ::testing::Types<PlayerMoveController, PlayerTwoMoveController>;
TYPED_TEST_SUITE(Motion, Controllers);

TYPED_TEST(Motion, TheStickSteersRelativeToTheCamera) {
    struct Case {
        float cameraYaw;
        const char* axis;
        float value;
        Vector3 direction;
    } cases[] = {
        {0, "MoveVertical", 1, {0, 0, 1}},     {0, "MoveHorizontal", 1, {1, 0, 0}},
        {0, "MoveVertical", -1, {0, 0, -1}},   {90, "MoveVertical", 1, {1, 0, 0}},
        {90, "MoveHorizontal", 1, {0, 0, -1}}, {180, "MoveHorizontal", -1, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "camera " << c.cameraYaw << ", " << c.axis << " " << c.value);
        Fresh();
        auto who = SpawnOne<TypeParam>();
        engine::Camera::main()->transform().setEulerAngles({25, c.cameraYaw, 0});  // pitch must not matter
        const Vector3 start = who->transform().position();
        Script(In<TypeParam>(6, c.axis, std::to_string(c.value)));
        Frames(60);
        const Vector3 moved = who->transform().position() - start;
        EXPECT_GT(moved.magnitude(), 1.0f);
        EXPECT_LT(Vector3::Angle(moved, c.direction), 1.0f);
        // Grounded, the character faces its move direction.
        EXPECT_LT(Vector3::Angle(who->transform().forward(), c.direction), 1.0f);
    }
}

TYPED_TEST(Motion, WalkingTurnsIntoTrottingAfterThreeSecondsAndRunIsAtOnce) {
    auto who = SpawnOne<TypeParam>();
    Script(In<TypeParam>(6, "MoveVertical", "1"));
    RunTo(65);
    EXPECT_EQ(static_cast<int>(who->moveState), static_cast<int>(PlayerMoveState::Walking));
    EXPECT_NEAR(who->moveSpeed, who->walkSpeed, 0.01f);
    RunTo(6 + 174);  // 2.9 s after the stick went over
    EXPECT_EQ(static_cast<int>(who->moveState), static_cast<int>(PlayerMoveState::Walking));
    RunTo(6 + 192);  // 3.2 s
    EXPECT_EQ(static_cast<int>(who->moveState), static_cast<int>(PlayerMoveState::Trotting));
    Frames(60);
    EXPECT_NEAR(who->moveSpeed, who->trotSpeed, 0.01f);

    Fresh();
    who = SpawnOne<TypeParam>();
    Script(In<TypeParam>(6, "MoveVertical", "1") + In<TypeParam>(6, "Run", "down"));
    Frames(2);
    EXPECT_EQ(static_cast<int>(who->moveState), static_cast<int>(PlayerMoveState::Running));
    Frames(60);
    EXPECT_NEAR(who->moveSpeed, who->runSpeed, 0.01f);
}

TYPED_TEST(Motion, SlowingDownRestartsTheTrotCount) {
    auto who = SpawnOne<TypeParam>();
    // 2.5 s of walking, a quarter-second stop (enough to drop below 0.3 x walk speed, not to
    // standstill), then 2.5 s more: never 3 s in one go.
    Script(In<TypeParam>(6, "MoveVertical", "1") + In<TypeParam>(156, "MoveVertical", "0") +
           In<TypeParam>(171, "MoveVertical", "1"));
    RunTo(171);
    EXPECT_LT(who->moveSpeed, 0.3f * who->walkSpeed);
    EXPECT_GT(who->moveSpeed, 0.05f * who->walkSpeed);
    RunTo(171 + 150);
    EXPECT_EQ(static_cast<int>(who->moveState), static_cast<int>(PlayerMoveState::Walking));
    EXPECT_NEAR(who->moveSpeed, who->walkSpeed, 0.01f);
}

TYPED_TEST(Motion, TheSpeedTableIsReadEveryFrame) {
    auto who = SpawnOne<TypeParam>();
    Script(In<TypeParam>(6, "MoveVertical", "0.5"));
    Frames(60);
    EXPECT_NEAR(who->moveSpeed, 0.5f * who->walkSpeed, 0.01f);  // the stick's deflection scales the gait
    who->walkSpeed = 1.0f;                                     // as a slow zone would
    Frames(60);
    EXPECT_NEAR(who->moveSpeed, 0.5f, 0.01f);
}

TYPED_TEST(Motion, AirControlAddsVelocityThatLandingClears) {
    auto who = SpawnOne<TypeParam>({}, {0, 0, 0}, 10);
    Script(In<TypeParam>(12, "Jump", "down") + In<TypeParam>(14, "MoveHorizontal", "1"));
    RunTo(12);  // take-off, standing still
    const float speedAtTakeOff = who->moveSpeed;
    RunTo(22);  // in the air, the stick held from frame 14 on
    ASSERT_TRUE(who->IsJumping());
    EXPECT_NEAR(who->inAirVelocity.x, 9 * kFrame * who->inAirAcceleration, 1e-4);
    EXPECT_NEAR(who->inAirVelocity.z, 0.0f, 1e-6);
    EXPECT_EQ(who->moveSpeed, speedAtTakeOff);  // the ground speed stays as it was in the air
    Frames(60);
    EXPECT_FALSE(who->IsJumping());
    EXPECT_EQ(who->inAirVelocity, Vector3::zero());
}

TYPED_TEST(Motion, InTheAirTheMoveDirectionTurnsAtTheRotateSpeed) {
    // Walking forward, then a jump with the stick thrown to the right: the ground speed is kept,
    // so the direction can only turn at the limited rate.
    auto who = SpawnOne<TypeParam>();
    Script(In<TypeParam>(6, "MoveVertical", "1") + In<TypeParam>(60, "Jump", "down") +
           In<TypeParam>(61, "MoveVertical", "0") + In<TypeParam>(61, "MoveHorizontal", "1"));
    RunTo(61);
    ASSERT_TRUE(who->IsJumping());
    const float before = Vector3::SignedAngle(Vector3::forward(), who->moveDirection, Vector3::up());
    Frames(6);
    const float after = Vector3::SignedAngle(Vector3::forward(), who->moveDirection, Vector3::up());
    EXPECT_NEAR(after - before, 6 * 500.0f * kFrame, 0.5f);
}

// Facing after 20 airborne frames of a jump from standstill with the stick thrown sideways.
template <class C>
Vector3 FacingInTheAir() {
    Fresh();
    auto who = SpawnOne<C>({}, {0, 0, 0}, 10);
    Script(In<C>(12, "Jump", "down") + In<C>(13, "MoveHorizontal", "1"));
    RunTo(32);
    EXPECT_TRUE(who->IsJumping());
    return who->transform().forward();
}

TEST_F(PlayerWorld, InTheAirPlayerOneFacesItsDriftAndPlayerTwoOnlyAFastOne) {
    // Player one weighs the drift in units per second; player two weighs the frame's step, which
    // a drift of about 1 u/s keeps under the threshold.
    EXPECT_LT(Vector3::Angle(FacingInTheAir<PlayerMoveController>(), Vector3::right()), 1.0f);
    EXPECT_LT(Vector3::Angle(FacingInTheAir<PlayerTwoMoveController>(), Vector3::forward()), 1.0f);
}

TYPED_TEST(Motion, CameraLockTimeCountsSinceMovingLastChanged) {
    auto who = SpawnOne<TypeParam>();
    Script(In<TypeParam>(20, "MoveVertical", "1") + In<TypeParam>(80, "MoveVertical", "0") +
           In<TypeParam>(120, "Jump", "down"));
    RunTo(20);
    EXPECT_FLOAT_EQ(who->GetCameraLockTime(), 0.0f);  // started moving
    RunTo(50);
    EXPECT_NEAR(who->GetCameraLockTime(), 30 * kFrame, 1e-4);
    RunTo(80);
    EXPECT_FLOAT_EQ(who->GetCameraLockTime(), 0.0f);  // stopped
    RunTo(119);
    EXPECT_NEAR(who->GetCameraLockTime(), 39 * kFrame, 1e-4);
    // The take-off frame still counts; from the first airborne frame it is held at 0.
    RunTo(120);
    ASSERT_TRUE(who->IsJumping());
    for (int f = 0; f < 20; ++f) {
        Frames(1);
        if (who->IsJumping()) {
            EXPECT_FLOAT_EQ(who->GetCameraLockTime(), 0.0f);
        }
    }
    Frames(60);
    EXPECT_FALSE(who->IsJumping());
    EXPECT_GT(who->GetCameraLockTime(), 0.5f);
}

TYPED_TEST(Motion, StickPulledBackIsMovingBack) {
    auto who = SpawnOne<TypeParam>();
    struct Case {
        const char* value;
        bool back;
    } cases[] = {{"-1", true}, {"-0.3", true}, {"-0.15", false}, {"1", false}};
    int frame = 6;
    for (const Case& c : cases) {
        Script(In<TypeParam>(frame, "MoveVertical", c.value));
        RunTo(frame);
        EXPECT_EQ(who->IsMovingBack(), c.back) << c.value;
        frame += 5;
    }
}

// How far the character goes in the second after the stick is let go, having walked for 2 s.
template <class C>
float GlideAfterRelease(bool slippery) {
    Fresh();
    auto who = SpawnOne<C>({{"onSlipperyGround", slippery}});
    Script(In<C>(6, "MoveVertical", "1") + In<C>(126, "MoveVertical", "0"));
    RunTo(126);
    const Vector3 at = who->transform().position();
    Frames(60);
    return (who->transform().position() - at).magnitude();
}

TEST_F(PlayerWorld, OnSlipperyGroundPlayerOneGlidesAndPlayerTwoDoesNot) {
    const float grip = GlideAfterRelease<PlayerMoveController>(false);
    EXPECT_LT(grip, 0.3f);
    EXPECT_GT(GlideAfterRelease<PlayerMoveController>(true), 4 * grip);
    EXPECT_FLOAT_EQ(GlideAfterRelease<PlayerTwoMoveController>(true), grip);
}

TEST_F(PlayerWorld, SlipperySpeedAndDirectionFollowAtTheFrameRate) {
    auto one = SpawnOne({{"onSlipperyGround", true}});
    Script(In(6, "MoveHorizontal", "1"));
    RunTo(6);
    // One frame from standstill: the controlled speed jumps toward the gait, the used one creeps.
    const float t = static_cast<float>(kFrame);
    EXPECT_NEAR(one->smoothedSpeed, one->moveSpeed * t, 1e-5);
    EXPECT_NEAR(one->smoothedDirection.x, t * 1.0f, 1e-5);  // lerped from zero toward (1, 0, 0)
    // Facing follows the controls, not the glide.
    EXPECT_LT(Vector3::Angle(one->transform().forward(), Vector3::right()), 0.5f);
}

TYPED_TEST(Motion, AnimatorStatesFollowGaitAndVelocity) {
    auto who = SpawnOne<TypeParam>();
    auto animator = who->template GetComponent<engine::Animator>();
    using A = game::PlayerAnimState;
    auto state = [&] { return static_cast<A>(who->animationState); };

    RunTo(10);  // standing: walking gait, idle state, chosen by velocity alone
    EXPECT_EQ(static_cast<int>(who->moveState), static_cast<int>(PlayerMoveState::Walking));
    EXPECT_EQ(state(), A::Idle);
    EXPECT_FLOAT_EQ(animator->GetFloat(game::AnimIdleSpeed), 1.0f);

    Script(In<TypeParam>(11, "MoveVertical", "1") + In<TypeParam>(300, "Run", "down") +
           In<TypeParam>(360, "Jump", "down") + In<TypeParam>(420, "MoveVertical", "0") +
           In<TypeParam>(420, "Run", "up"));
    RunTo(70);
    EXPECT_EQ(state(), A::Walking);
    EXPECT_FLOAT_EQ(animator->GetFloat(game::AnimWalkSpeed), who->walkAnimationSpeedLimit);  // 2 u/s clamped
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    RunTo(270);  // past 3 s: trotting, the same walk state
    EXPECT_EQ(state(), A::Trotting);
    EXPECT_FLOAT_EQ(animator->GetFloat(game::AnimWalkSpeed), who->trotAnimationSpeedLimit);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    RunTo(302);
    EXPECT_EQ(state(), A::Running);
    RunTo(330);  // the cross-fade has ended
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    RunTo(360);
    EXPECT_EQ(state(), A::Jumping);
    EXPECT_FLOAT_EQ(animator->GetFloat(game::AnimJumpSpeed), who->jumpAnimationSpeed);
    RunTo(362);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    EXPECT_FLOAT_EQ(animator->speed(), 1.0f);
    RunTo(480);
    EXPECT_EQ(state(), A::Idle);
}

TYPED_TEST(Motion, PushingAgainstAWallShowsIdle) {
    // The state follows the body's actual velocity, not the gait's speed.
    Json objects = {Ground(), MainCamera(), Box("wall", {0, 1, 3.5}, {4, 2, 1}), Character("p1", Rig<TypeParam>::type)};
    for (auto& s : Sounds("p1")) objects.push_back(s);
    ASSERT_TRUE(Spawn(objects));
    auto who = Find<TypeParam>("p1");
    Script(In<TypeParam>(6, "MoveVertical", "1"));
    RunTo(40);
    EXPECT_EQ(who->animationState, decltype(who->animationState)::Walking);
    RunTo(120);
    EXPECT_NEAR(who->transform().position().z, 2.5f, 0.01f);  // against the wall
    EXPECT_NEAR(who->moveSpeed, who->walkSpeed, 0.01f);
    EXPECT_EQ(who->animationState, decltype(who->animationState)::Idle);
}

TYPED_TEST(Motion, WithoutAnAnimatorItStillMovesAndJumps) {
    engine::LogCapture log;
    Json objects = {Ground(), MainCamera(), Character("p1", Rig<TypeParam>::type)};
    objects[2]["components"].erase(1);  // the Animator
    for (auto& s : Sounds("p1")) objects.push_back(s);
    ASSERT_TRUE(Spawn(objects));
    auto who = Find<TypeParam>("p1");
    Script(In<TypeParam>(6, "MoveVertical", "1") + In<TypeParam>(20, "Jump", "down"));
    RunTo(25);
    EXPECT_TRUE(who->IsJumping());
    EXPECT_GT(who->transform().position().z, 0.2f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
