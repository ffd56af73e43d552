// When a jump starts (buffer, grace, repeat guard), how high it goes, and what it tells.
#include <gtest/gtest.h>

#include "tests/player/player_world.h"

using namespace playertest;
using game::PlayerMoveController;
using game::PlayerTwoMoveController;

namespace {

template <class C>
class JumpRules : public PlayerWorld {};
using Controllers = ::testing::Types<PlayerMoveController, PlayerTwoMoveController>;
TYPED_TEST_SUITE(JumpRules, Controllers);

// The frame whose move first ends on the ground, for a character dropped from y = 6.
template <class C>
int LandingFrame() {
    auto c = SpawnOne<C>({}, {0, 6, 0}, 0);
    for (int f = 1; f <= 120; ++f) {
        Frames(1);
        if (c->IsGrounded()) return f;
    }
    return -1;
}

TYPED_TEST(JumpRules, APressCountsForAShortWhileBeforeLanding) {
    const int landing = LandingFrame<TypeParam>();
    ASSERT_GT(landing, 45);  // the early presses come well after the grace that the run starts with
    // The first HandleJump that finds the character grounded runs in the frame after landing.
    struct Case {
        int framesEarly;
        bool jumps;
    } cases[] = {{0, true}, {6, true}, {8, true}, {10, false}, {20, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.framesEarly);
        Fresh();
        auto who = SpawnOne<TypeParam>({}, {0, 6, 0}, 0);
        Script(In<TypeParam>(landing + 1 - c.framesEarly, "Jump", "down"));
        Frames(landing + 30);
        auto log = Find<MessageLog>("p1");
        EXPECT_EQ(log->FrameOf("StartJump"), c.jumps ? landing + 1 : -1);
    }
}

TYPED_TEST(JumpRules, LeavingTheGroundLeavesAFixedGraceForOneJump) {
    struct Case {
        int framesAfter;
        float bufferTime;
        bool jumps;
    } cases[] = {
        {5, 0.15f, true}, {12, 0.15f, true}, {17, 0.15f, true}, {19, 0.15f, false}, {30, 0.15f, false},
        // The grace does not follow the tuning of the buffer.
        {19, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.framesAfter << " frames after leaving, buffer " << c.bufferTime);
        Fresh();
        auto who = SpawnOne<TypeParam>({{"jumpBufferTime", c.bufferTime}}, {0, 0, 0}, 10);
        const int left = engine::Time::frameCount();
        engine::GameObject::Find("ground")->SetActive(false);  // the floor drops away
        Script(In<TypeParam>(left + c.framesAfter, "Jump", "down"));
        Frames(c.framesAfter + 5);
        EXPECT_EQ(Find<MessageLog>("p1")->FrameOf("StartJump"), c.jumps ? left + c.framesAfter : -1);
    }
}

TYPED_TEST(JumpRules, NoSecondJumpInTheAir) {
    // A press that only counts in its own frame, so that it cannot wait for the landing.
    auto who = SpawnOne<TypeParam>({{"jumpBufferTime", 0.01f}}, {0, 0, 0}, 10);
    Script(In<TypeParam>(12, "Jump", "down") + In<TypeParam>(17, "Jump", "up") + In<TypeParam>(19, "Jump", "down"));
    Frames(60);
    auto log = Find<MessageLog>("p1");
    EXPECT_EQ(log->Count("StartJump"), 1);
    EXPECT_EQ(log->FrameOf("StartJump"), 12);
}

TYPED_TEST(JumpRules, JumpsStartAtLeastTheRepeatTimeApart) {
    // A hop so small that the character is back on the ground within two frames, with a second
    // press at once: only the repeat guard holds the second jump back.
    for (float repeat : {0.05f, 0.0f}) {
        SCOPED_TRACE(repeat);
        Fresh();
        auto who = SpawnOne<TypeParam>({{"jumpHeight", 0.0005f}, {"jumpRepeatTime", repeat}}, {0, 0, 0}, 10);
        Script(In<TypeParam>(12, "Jump", "down") + In<TypeParam>(13, "Jump", "up") +
               In<TypeParam>(14, "Jump", "down"));
        Frames(20);
        auto log = Find<MessageLog>("p1");
        ASSERT_GE(log->Count("StartJump"), 2);
        const int first = log->FrameOf("StartJump", 0), second = log->FrameOf("StartJump", 1);
        EXPECT_EQ(first, 12);
        if (repeat > 0) {
            EXPECT_GE((second - first) / 60.0, repeat - 1e-4);
            EXPECT_LE(second - first, 4);
        } else {
            EXPECT_EQ(second, 14);
        }
    }
}

TYPED_TEST(JumpRules, AJumpUsesUpItsPress) {
    // Back on the ground within the press's 0.15 s, the same press does not jump again.
    auto who = SpawnOne<TypeParam>({{"jumpHeight", 0.0005f}}, {0, 0, 0}, 10);
    Script(In<TypeParam>(12, "Jump", "down"));
    RunTo(30);
    EXPECT_EQ(Find<MessageLog>("p1")->Count("StartJump"), 1);
}

TYPED_TEST(JumpRules, CanJumpOffMeansNoJump) {
    auto who = SpawnOne<TypeParam>({{"canJump", false}}, {0, 0, 0}, 10);
    Script(In<TypeParam>(12, "Jump", "down"));
    Frames(30);
    EXPECT_EQ(Find<MessageLog>("p1")->Count("StartJump"), 0);
    EXPECT_FALSE(who->IsJumping());
}

// Highest point of the character's feet in a jump pressed at frame 12 and held for `hold`
// frames, with gravity set just before the take-off.
template <class C>
float PeakOfJump(float gravity, int hold) {
    Fresh();
    auto who = SpawnOne<C>({}, {0, 0, 0}, 10);
    who->gravity = gravity;
    Script(In<C>(12, "Jump", "down") + In<C>(12 + hold, "Jump", "up"));
    float peak = 0;
    for (int f = 0; f < 120; ++f) {
        Frames(1);
        peak = std::max(peak, who->transform().position().y);
    }
    EXPECT_FALSE(who->IsJumping()) << "the jump should have landed";
    return peak;
}

TEST_F(PlayerWorld, JumpHeightAndTheJumpCut) {
    // The discrete rise overshoots the height by about half a frame of take-off speed.
    struct Case {
        const char* what;
        float (*peak)(float, int);
        float gravity;
        int hold;
        float min, max;
    } cases[] = {
        {"one, held", &PeakOfJump<PlayerMoveController>, 20, 60, 0.50f, 0.56f},
        {"two, held", &PeakOfJump<PlayerTwoMoveController>, 20, 60, 0.50f, 0.56f},
        {"one, gravity doubled before take-off", &PeakOfJump<PlayerMoveController>, 40, 60, 0.50f, 0.57f},
        {"two, gravity doubled before take-off", &PeakOfJump<PlayerTwoMoveController>, 40, 60, 0.50f, 0.57f},
        {"one, released at once: a short hop", &PeakOfJump<PlayerMoveController>, 20, 1, 0.07f, 0.08f},
        {"two, released at once: no cut", &PeakOfJump<PlayerTwoMoveController>, 20, 1, 0.50f, 0.56f},
        // A take-off speed above 10 rises uncut until it has fallen to 10.
        {"one, fast take-off released at once", &PeakOfJump<PlayerMoveController>, 150, 1, 0.36f, 0.375f},
        {"one, fast take-off held", &PeakOfJump<PlayerMoveController>, 150, 60, 0.5f, 0.62f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float peak = c.peak(c.gravity, c.hold);
        EXPECT_GE(peak, c.min);
        EXPECT_LE(peak, c.max);
    }
}

TEST_F(PlayerWorld, ReleasingDuringTheRiseEndsItThatFrame) {
    auto one = SpawnOne({}, {0, 0, 0}, 10);
    Script(In(12, "Jump", "down") + In(16, "Jump", "up"));
    Frames(15 - 10);
    EXPECT_GT(one->verticalSpeed, 0);
    Frames(1);  // frame 16: the release is seen
    EXPECT_FLOAT_EQ(one->verticalSpeed, -one->gravity * static_cast<float>(kFrame));  // cut to 0, then gravity
    EXPECT_TRUE(one->apexReached);
    EXPECT_EQ(Find<MessageLog>("p1")->FrameOf("JumpApexReached"), 16);
}

TYPED_TEST(JumpRules, AJumpTellsItsStartApexAndLandingOnce) {
    engine::LogCapture log;
    auto who = SpawnOne<TypeParam>({}, {0, 0, 0}, 10);
    Script(In<TypeParam>(12, "Jump", "down") + In<TypeParam>(50, "Jump", "up"));
    Frames(80);
    auto heard = Find<MessageLog>("p1");
    EXPECT_EQ(heard->Count("StartJump"), 1);
    EXPECT_EQ(heard->Count("JumpApexReached"), 1);
    EXPECT_EQ(heard->Count("JumpLanded"), 1);
    EXPECT_LT(heard->FrameOf("StartJump"), heard->FrameOf("JumpApexReached"));
    EXPECT_LT(heard->FrameOf("JumpApexReached"), heard->FrameOf("JumpLanded"));
    EXPECT_FALSE(who->IsJumping());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);  // nobody in the game answers apex and landing
}

TYPED_TEST(JumpRules, SwitchedOffItKeepsItsStateAndGoesOnFromIt) {
    auto who = SpawnOne<TypeParam>({}, {0, 0, 0}, 10);
    Script(In<TypeParam>(12, "Jump", "down"));
    Frames(4);  // frame 14, in the rise
    const engine::Vector3 where = who->transform().position();
    const float speed = who->verticalSpeed;
    who->setEnabled(false);
    Frames(30);
    EXPECT_EQ(who->transform().position(), where);
    EXPECT_EQ(who->verticalSpeed, speed);
    EXPECT_TRUE(who->IsJumping());
    who->setEnabled(true);
    Frames(1);
    EXPECT_GT(who->transform().position().y, where.y);  // still rising from where it stopped
}

}  // namespace
