// Checkpoints, the respawn positioner, the respawn trigger and the fall volume.
#include <gtest/gtest.h>

#include "common/messages.h"
#include "common/object_names.h"
#include "common/tags.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/data/asset_database.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_group.h"
#include "levels/checkpoint_trigger.h"
#include "levels/fall_respawn.h"
#include "levels/respawn_positioner.h"
#include "levels/respawn_trigger.h"
#include "levels/screen_fader.h"
#include "tests/levels/levels_test.h"

using engine::GameObject;
using engine::LogCapture;
using engine::Ref;
using engine::Vector3;
using levels_test::Enter;
using levels_test::Plays;
using levels_test::Scene;
using levels_test::Step;
using levels_test::World;

namespace {

// The respawn trigger pauses the follow camera by its type name; only `enabled` matters here.
class FollowCamera : public engine::MonoBehaviour {};

// One scene object as bare JSON, without a trailing comma, so that scenes can join it to others.
// Alpha starts at 0, which makes a final alpha of 0 mean that the screen is clear again.
constexpr const char* kFader =
    R"({"id": "fader", "name": "Fader", "components": [{"type": "CanvasGroup", "alpha": 0}, {"type": "ScreenFader"}]})";

// Each test builds its own World, since the scenes differ. SetUp only prepares what their JSON
// refers to by name, so it has to run before a scene is loaded.
class RespawnTest : public ::testing::Test {
protected:
    void SetUp() override {
        levels_test::Fresh();
        // Scene JSON names component types by string, so the local class needs this registration
        // before "FollowCamera" can be loaded.
        engine::TypeRegistry::Instance().Add<FollowCamera>("FollowCamera").Base("MonoBehaviour");
        // The clip that the audio sources in these scenes name, and the material that the
        // checkpoint markers start with.
        engine::AssetDatabase::Instance().Add("ding", std::make_unique<engine::AudioClip>(0.5f));
        engine::AssetDatabase::Instance().Add("white", std::make_unique<engine::Material>());
    }
    // The name must belong to an object in the scene: the result of Find is used without a null
    // check.
    static Vector3 Position(const char* name) { return GameObject::Find(name)->transform().position(); }
    // Reads through the static instance, so it is only for scenes that contain a fader.
    static float FaderAlpha() { return game::ScreenFader::instance->canvasGroup->alpha(); }
};

// Compares each component with a few units of float rounding allowed. EXPECT rather than ASSERT
// lets one failure report all three components.
void ExpectAt(const Vector3& actual, const Vector3& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
}

// Four objects for one checkpoint. CheckpointObjects(1, 10) gives cp1, cp1_spawn at (0, 0, 10),
// cp1_marker and cp1_flag, named Checkpoint1, Spawn1, Marker1 and Flag1. The animator starts
// disabled and the flag inactive, so a test can see the checkpoint switch them on. The scene must
// also hold an object with the id "positioner".
std::string CheckpointObjects(int n, float z) {
    const std::string id = "cp" + std::to_string(n);
    // References inside the JSON go by id, while the tests look objects up by name, so both carry
    // the number.
    return R"({"id": ")" + id + R"(", "name": "Checkpoint)" + std::to_string(n) + R"(", "components": [
            {"type": "CheckpointTrigger", "positioner": {"ref": "positioner", "component": "RespawnPositioner"},
             "spawnPoint": {"ref": ")" + id + R"(_spawn"}, "markerRenderer": {"ref": ")" + id +
           R"(_marker", "component": "MeshRenderer"},
             "behaviour": {"ref": ")" + id + R"(_marker", "component": "Animator"}, "shownObject": {"ref": ")" +
           id + R"(_flag"}}]},
        {"id": ")" + id + R"(_spawn", "name": "Spawn)" + std::to_string(n) + R"(", "position": [0, 0, )" +
           std::to_string(z) + R"(]},
        {"id": ")" + id + R"(_marker", "name": "Marker)" + std::to_string(n) + R"(", "components": [
            {"type": "MeshRenderer", "materials": ["white"]}, {"type": "Animator", "enabled": false}]},
        {"id": ")" + id + R"(_flag", "name": "Flag)" + std::to_string(n) + R"(", "active": false})";
}

// The players start at different places, (1, 0, 1) and (5, 0, 5), so a respawn that brings both to
// one point shows up in player two as well.
constexpr const char* kPlayersAndPositioner = R"(
    {"id": "p1", "name": "PlayerOne", "tag": "Player", "position": [1, 0, 1], "components": [{"type": "FollowCamera"}]},
    {"id": "p2", "name": "PlayerTwo", "tag": "PlayerTwo", "position": [5, 0, 5]},
    {"id": "positioner", "name": "Positioner", "components": [{"type": "RespawnPositioner",
        "firstObject": {"ref": "p1"}, "secondObject": {"ref": "p2"}}]})";

Ref<game::CheckpointTrigger> Checkpoint(int n) {
    return GameObject::Find("Checkpoint" + std::to_string(n))->GetComponent<game::CheckpointTrigger>();
}
Ref<game::RespawnPositioner> Positioner() {
    return GameObject::Find("Positioner")->GetComponent<game::RespawnPositioner>();
}
// Sets the position directly and runs no frame, so a test can place an object between two steps.
void Move(const char* name, Vector3 to) { GameObject::Find(name)->transform().setPosition(to); }

TEST_F(RespawnTest, ACheckpointLightsUpOnceForPlayerOneAndBecomesCurrent) {
    World world(Scene({kPlayersAndPositioner, CheckpointObjects(1, 10)}));
    ASSERT_TRUE(world.Load());
    // The first frame runs Start, where the positioner takes player one's position as the place to
    // respawn without a checkpoint.
    Step();
    auto cp = Checkpoint(1);
    // Contacts by other tags come first, because a checkpoint once reached would hide whether they
    // had any effect.
    for (const char* tag : {game::PlayerTwoTag, game::InteractTag}) Enter(cp, tag);
    EXPECT_FALSE(cp->reached);
    EXPECT_FALSE(Positioner()->currentCheckpoint);
    Enter(cp, game::PlayerTag);
    EXPECT_TRUE(cp->reached);
    EXPECT_EQ(Positioner()->currentCheckpoint, cp);
    EXPECT_TRUE(GameObject::Find("Marker1")->GetComponent<engine::Animator>()->enabled());
    auto marker = GameObject::Find("Marker1")->GetComponent<engine::Renderer>()->material();
    // The colour is black straight after the contact, before another frame has run.
    EXPECT_EQ(marker->color(), engine::Color::black());
    // From black towards white over a second of game time, ending just short of white.
    Step(30);
    // A step is a sixtieth of a second, so 30 frames are half of the one-second fade: 30 / 60 =
    // 0.5. Equal channels show that the colour passes through greys.
    EXPECT_NEAR(marker->color().r, 0.5f, 1e-4f);
    EXPECT_EQ(marker->color().g, marker->color().r);
    // This makes 90 frames, 1.5 s in all, so the fade is over. The bounds below admit 59 / 60,
    // about 0.983, the value one frame short of the full second.
    Step(60);
    EXPECT_GT(marker->color().b, 0.98f);
    EXPECT_LT(marker->color().b, 1.0f);
    const engine::Color last = marker->color();
    // Another half second without change shows that the fade has ended and is not still creeping
    // towards white.
    Step(30);
    EXPECT_EQ(marker->color(), last);
    // The flag was loaded inactive, so it is picked out of the runtime's own object list by name.
    for (GameObject* g : engine::Runtime::Get().Objects())
        if (g->name() == "Flag1") {
            EXPECT_TRUE(g->activeSelf());
        }
}

TEST_F(RespawnTest, RespawnUsesTheLastCheckpointReachedAndIgnoresOnesReachedBefore) {
    World world(Scene({kPlayersAndPositioner, CheckpointObjects(1, 10), CheckpointObjects(2, 20)}));
    ASSERT_TRUE(world.Load());
    Step();
    // Away from the start, so that a return to (1, 0, 1) proves the start was recorded earlier and
    // not read at the respawn.
    Move("PlayerOne", Vector3(7, 7, 7));
    Positioner()->Respawn();  // before any checkpoint: both at player one's start
    ExpectAt(Position("PlayerOne"), Vector3(1, 0, 1));
    ExpectAt(Position("PlayerTwo"), Vector3(1, 0, 1));

    Enter(Checkpoint(1), game::PlayerTag);
    Enter(Checkpoint(2), game::PlayerTag);
    Enter(Checkpoint(1), game::PlayerTag);  // going back does not make it current again
    // Checkpoint 1 was already marked as reached, so its second contact did not hand it to the
    // positioner.
    EXPECT_EQ(Positioner()->currentCheckpoint, Checkpoint(2));
    // Answered as the message of that name.
    GameObject::Find("Positioner")->SendMessage(game::Respawn);
    ExpectAt(Position("PlayerOne"), Vector3(0, 0, 20));
    ExpectAt(Position("PlayerTwo"), Vector3(0, 0, 20));

    // A destroyed checkpoint counts as none.
    engine::Object::Destroy(Checkpoint(2));
    // A frame passes after the destroy, so the positioner meets a checkpoint reference whose
    // target is gone and falls back to the start.
    Step();
    Positioner()->Respawn();
    ExpectAt(Position("PlayerOne"), Vector3(1, 0, 1));
    // Setting the checkpoint directly bypasses the reached flag, so checkpoint 1 can be current
    // once more and its spawn point at z = 10 is used.
    Positioner()->SetCheckpoint(Checkpoint(1));
    Positioner()->Respawn();
    ExpectAt(Position("PlayerTwo"), Vector3(0, 0, 10));
}

TEST_F(RespawnTest, MissingObjectsStopThePositionerWhereTheyAreNeeded) {
    {
        // No first object: Start stops, the start is the origin, the second still moves.
        World world(Scene({R"({"id": "p2", "name": "PlayerTwo", "position": [5, 0, 5]},
            {"id": "positioner", "name": "Positioner", "components": [{"type": "RespawnPositioner",
                "secondObject": {"ref": "p2"}}]})"}));
        ASSERT_TRUE(world.Load());
        // The capture begins after loading, so the single error counted below is the one from
        // Start in the first frame.
        LogCapture log;
        Step();
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        // The call goes through the same error boundary as the frame loop, so an exception in
        // Respawn would be logged as an error and not end the test.
        engine::Runtime::Get().CallGuarded(Positioner().get(), "Respawn", [] { Positioner()->Respawn(); });
        ExpectAt(Position("PlayerTwo"), Vector3(0, 0, 0));
        // The count has not grown: Respawn passes over the missing first object without an error
        // and still moves the second.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    }
    // A current checkpoint without a spawn point: nobody moves.
    SetUp();
    // The inner block has ended the first world, so the two never overlap. This checkpoint has a
    // positioner but neither a spawn point nor a behaviour.
    World world(Scene({kPlayersAndPositioner,
                       R"({"id": "cp", "name": "Checkpoint1", "components": [{"type": "CheckpointTrigger",
                           "positioner": {"ref": "positioner", "component": "RespawnPositioner"}}]})"}));
    ASSERT_TRUE(world.Load());
    Step();
    LogCapture log;
    Enter(Checkpoint(1), game::PlayerTag);  // stops at the missing behaviour, but is current
    EXPECT_EQ(Positioner()->currentCheckpoint, Checkpoint(1));
    // Neither the start nor a spawn point, so staying here also rules out a fallback to (1, 0, 1).
    Move("PlayerOne", Vector3(3, 3, 3));
    engine::Runtime::Get().CallGuarded(Positioner().get(), "Respawn", [] { Positioner()->Respawn(); });
    ExpectAt(Position("PlayerOne"), Vector3(3, 3, 3));
    ExpectAt(Position("PlayerTwo"), Vector3(5, 0, 5));
    // One error from the contact and one from Respawn.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

// A respawn trigger for player one: with a message target (the positioner) or a spawn position.
std::string RespawnTriggerScene(bool withMessageTarget, bool withSound = true) {
    // The delay of 3.0 is there to be overruled. The spawn position is always given, so the
    // message target decides the outcome: with it both players go to (1, 0, 1), without it player
    // one goes to (0, 5, 0).
    std::string s = std::string(kFader) + "," + kPlayersAndPositioner + R"(,
        {"id": "trigger", "name": "Trigger", "components": [{"type": "RespawnTrigger", "player": {"ref": "p1"},
            "spawnPosition": [0, 5, 0], "delay": 3.0)" +
                    (withMessageTarget ? R"(, "messageTarget": {"ref": "positioner"})" : "") + "}]}";
    // The trigger finds its sound by object name and not through a reference, so leaving this
    // object out is enough to make the lookup fail.
    if (withSound)
        s += R"(, {"id": "sound", "name": ")" + std::string(game::RespawnSoundName) +
             R"(", "components": [{"type": "AudioSource", "clip": "ding", "playOnAwake": false}]})";
    return s;
}

Ref<game::RespawnTrigger> Trigger() { return GameObject::Find("Trigger")->GetComponent<game::RespawnTrigger>(); }
bool CameraOn() { return GameObject::Find("PlayerOne")->GetComponent<FollowCamera>()->enabled(); }

// Frames until player one leaves the given position, at most `limit`.
int FramesUntilMoved(const Vector3& from, int limit) {
    // The step comes before the check, so the result counts from 1, and -1 means no move within
    // the limit. The comparison is exact, so `from` must be the player's present position, or the
    // first frame already counts as a move.
    for (int i = 1; i <= limit; ++i) {
        Step();
        if (!(GameObject::Find("PlayerOne")->transform().position() == from)) return i;
    }
    return -1;
}

TEST_F(RespawnTest, TheRespawnTriggerRespawnsASecondAfterContactWhateverTheSceneSays) {
    World world(Scene({RespawnTriggerScene(/*withMessageTarget=*/false)}));
    ASSERT_TRUE(world.Load());
    Step();
    // After the first frame the delay is 1 s, although the scene says 3.
    EXPECT_EQ(Trigger()->delay, 1.0f);
    // The scene gives the trigger no fader, so it has taken the static instance.
    EXPECT_EQ(Trigger()->fader, game::ScreenFader::instance);
    for (const char* tag : {game::PlayerTwoTag, game::InteractTag}) Enter(Trigger(), tag);
    EXPECT_FALSE(Trigger()->busy);
    Move("PlayerOne", Vector3(2, -30, 2));
    LogCapture log;
    // No frame runs between this reading and the contact, so it is the game time of the contact
    // itself.
    const double contact = engine::Time::timeAsDouble();
    Enter(Trigger(), game::PlayerTag);
    EXPECT_TRUE(Trigger()->busy);
    EXPECT_EQ(Plays(game::RespawnSoundName), 1);
    EXPECT_TRUE(game::ScreenFader::instance->busy);  // going black
    Step();
    EXPECT_FALSE(CameraOn());  // held still while the respawn is pending
    // The limit of 120 frames is 2 s, twice the expected delay.
    const int frames = FramesUntilMoved(Vector3(2, -30, 2), 120);
    const double movedAt = engine::Time::timeAsDouble();
    // The move may come no earlier than 1 s and less than one frame after it; the 1e-4 absorbs
    // rounding in the summed frame times.
    EXPECT_GE(movedAt - contact, 1.0 - 1e-4);
    EXPECT_LT(movedAt - contact, 1.0 + 1.0 / 60.0 + 1e-4) << frames;
    ExpectAt(Position("PlayerOne"), Vector3(0, 5, 0));
    EXPECT_TRUE(CameraOn());
    // Busy flag and timer are both reset at the move, so a later contact starts a full second
    // again.
    EXPECT_FALSE(Trigger()->busy);
    EXPECT_EQ(Trigger()->elapsed, 0.0f);
    EXPECT_EQ(FaderAlpha(), 1.0f);  // black when the player moves
    // The fade back starts 1.2 s after the contact and takes a second.
    Step(12);
    // The 12 frames since the move are 0.2 s, which brings the time to the 1.2 s at which the fade
    // back is logged.
    EXPECT_EQ(log.Count("fading from black"), 1);
    Step(60);
    EXPECT_EQ(FaderAlpha(), 0.0f);
    EXPECT_FALSE(game::ScreenFader::instance->busy);
}

TEST_F(RespawnTest, ASecondContactReplaysSoundAndFadesButKeepsTheFirstTimer) {
    World world(Scene({RespawnTriggerScene(/*withMessageTarget=*/true)}));
    ASSERT_TRUE(world.Load());
    Step();
    Move("PlayerOne", Vector3(2, -30, 2));
    // Player two is displaced as well, because only the positioner, reached by message, moves both
    // players.
    Move("PlayerTwo", Vector3(8, -30, 8));
    LogCapture log;
    const double contact = engine::Time::timeAsDouble();
    Enter(Trigger(), game::PlayerTag);
    Step(30);
    Enter(Trigger(), game::PlayerTag);  // 0.5 s later
    EXPECT_EQ(Plays(game::RespawnSoundName), 2);
    FramesUntilMoved(Vector3(2, -30, 2), 120);
    // Had the second contact restarted the timer, the move would come at about 1.5 s.
    EXPECT_NEAR(engine::Time::timeAsDouble() - contact, 1.0, 1.0 / 60.0 + 1e-4);
    // The positioner answered: both players at player one's start.
    ExpectAt(Position("PlayerOne"), Vector3(1, 0, 1));
    ExpectAt(Position("PlayerTwo"), Vector3(1, 0, 1));
    // Three seconds cover everything still pending: the fade back runs from 1.2 s to 2.2 s, so the
    // second request at 0.5 + 1.2 = 1.7 s falls inside it and is dropped.
    Step(180);
    // The second fade to black found the fader busy, and so did its fade back at 1.7 s.
    EXPECT_EQ(log.Count("fading to black"), 1);
    EXPECT_EQ(log.Count("fading from black"), 1);
    EXPECT_EQ(FaderAlpha(), 0.0f);
}

TEST_F(RespawnTest, WithoutTheSoundObjectTheRespawnStillHappensButNothingFades) {
    World world(Scene({RespawnTriggerScene(false, /*withSound=*/false)}));
    ASSERT_TRUE(world.Load());
    Step();
    LogCapture log;
    Enter(Trigger(), game::PlayerTag);
    // The contact stops at the missing sound. By then busy is set, so the timer runs on, but the
    // fades are not yet requested.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(Trigger()->busy);
    EXPECT_FALSE(game::ScreenFader::instance->busy);
    // 70 frames are about 1.17 s, just past the delay.
    Step(70);
    ExpectAt(Position("PlayerOne"), Vector3(0, 5, 0));
    EXPECT_EQ(FaderAlpha(), 0.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(RespawnTest, APlayerWithoutAFollowCameraIsNeverRespawned) {
    // Player one has no FollowCamera here, while fader and sound are present, so the contact
    // itself gets through.
    World world(Scene({kFader, R"({"id": "p1", "name": "PlayerOne", "position": [2, 2, 2]},
        {"id": "trigger", "name": "Trigger", "components": [{"type": "RespawnTrigger", "player": {"ref": "p1"}}]},
        {"id": "sound", "name": ")" + std::string(game::RespawnSoundName) + R"(", "components": [{"type": "AudioSource"}]})"}));
    ASSERT_TRUE(world.Load());
    Step();
    LogCapture log;
    Enter(Trigger(), game::PlayerTag);
    Step(90);
    EXPECT_TRUE(Trigger()->busy);
    ExpectAt(Position("PlayerOne"), Vector3(2, 2, 2));
    // Each frame stops at the missing camera before the respawn, so the trigger stays busy and
    // logs again: 90 frames, 90 errors, and none from the contact.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 90);  // every busy frame
}

// The volume plays the audio source on its own object and moves "falling", not whatever touched
// it. The fade duration is a parameter so that a fade can outlast the volume's one-second wait.
std::string FallScene(float fadeDuration = 1.0f) {
    return R"({"id": "fader", "name": "Fader", "components": [{"type": "CanvasGroup", "alpha": 0},
            {"type": "ScreenFader", "duration": )" +
           std::to_string(fadeDuration) + R"(}]},
        {"id": "falling", "name": "Falling", "position": [0, -20, 0]},
        {"id": "spawn", "name": "Spawn", "position": [0, 1, -4]},
        {"id": "volume", "name": "Volume", "components": [{"type": "AudioSource", "clip": "ding", "playOnAwake": false},
            {"type": "FallRespawn", "target": {"ref": "falling"}, "sound": {"ref": "volume", "component": "AudioSource"},
             "spawnPoint": {"ref": "spawn"}}]})";
}

Ref<game::FallRespawn> Fall() { return GameObject::Find("Volume")->GetComponent<game::FallRespawn>(); }

// Steps until the falling object is back at the spawn point; the game time at which it arrived.
double StepUntilBack(int limit) {
    for (int i = 0; i < limit; ++i) {
        Step();
        // Checked after every step, so the time returned is that of the first frame at the spawn
        // point. The exact comparison holds because the object is placed there, not moved towards
        // it. Callers treat -1 as never arrived.
        if (GameObject::Find("Falling")->transform().position() == Vector3(0, 1, -4)) return engine::Time::timeAsDouble();
    }
    return -1;
}

TEST_F(RespawnTest, TheFallVolumeFadesBackOnceTheFaderIsFreeThenMovesItsTarget) {
    World world(Scene({FallScene()}));
    ASSERT_TRUE(world.Load());
    Step();
    const double contact = engine::Time::timeAsDouble();
    Enter(Fall(), game::UntaggedTag);  // anything sets it off
    EXPECT_EQ(Plays("Volume"), 1);
    const double back = StepUntilBack(200);
    ASSERT_GT(back, 0);
    // The one-second wait ends with the fade to black; the move waits for the fader to be free,
    // and comes with the start of the fade back.
    EXPECT_GE(back - contact, 1.0 - 1e-4);
    // Up to three frames are allowed for the sequence to notice that the fader is free.
    EXPECT_LT(back - contact, 1.0 + 3.0 / 60.0);
    EXPECT_TRUE(game::ScreenFader::instance->busy);
    // At most a few frames of the fade back have passed, each taking off about 1 / 60 of the
    // alpha.
    EXPECT_GT(FaderAlpha(), 0.9f);
    Step(62);
    EXPECT_EQ(FaderAlpha(), 0.0f);  // the screen does not stay black
    EXPECT_FALSE(game::ScreenFader::instance->busy);
}

TEST_F(RespawnTest, ASlowFadeToBlackIsWaitedForFrameByFrame) {
    World world(Scene({FallScene(2.5f)}));
    ASSERT_TRUE(world.Load());
    Step();
    const double contact = engine::Time::timeAsDouble();
    Enter(Fall(), game::PlayerTag);
    const double back = StepUntilBack(400);
    // The fade takes 2.5 s, well past the one-second wait, so the move has to follow the fader and
    // not the fixed time. Two frames of slack cover the handover.
    EXPECT_NEAR(back - contact, 2.5, 2.0 / 60.0);
    // 160 frames are about 2.67 s, enough for a fade back of 2.5 s.
    Step(160);
    EXPECT_EQ(FaderAlpha(), 0.0f);
}

TEST_F(RespawnTest, AFallIsOneSequenceForItsTargetMovedOnceBehindBlack) {
    // A second volume with the same target, as a neighbour the body and its child may share.
    World world(Scene({FallScene(), R"({"id": "volume2", "name": "Volume2", "components": [
            {"type": "AudioSource", "clip": "ding", "playOnAwake": false},
            {"type": "FallRespawn", "target": {"ref": "falling"}, "sound": {"ref": "volume2", "component": "AudioSource"},
             "spawnPoint": {"ref": "spawn"}}]})"}));
    ASSERT_TRUE(world.Load());
    Step();
    LogCapture log;
    Enter(Fall(), game::PlayerTag);  // the body...
    Step(2);
    Enter(Fall(), game::InteractTag);  // ...and its interact child two frames later
    Enter(GameObject::Find("Volume2")->GetComponent<game::FallRespawn>(), game::PlayerTag);
    // The sum over both volumes is one, so the running sequence belongs to the target and also
    // holds off the other volume.
    EXPECT_EQ(Plays("Volume") + Plays("Volume2"), 1);
    for (const char* tag : {game::PlayerTag, game::PlayerTwoTag}) {
        auto other = levels_test::Toucher(tag);
        Fall()->OnTriggerExit(other);
    }
    // Two exits were made and only one of the tags is logged.
    EXPECT_EQ(log.Count("left the fall volume"), 1);
    ASSERT_GT(StepUntilBack(200), 0);
    EXPECT_EQ(FaderAlpha(), 1.0f);  // moved behind black
    Move("Falling", Vector3(5, 1, 5));  // walks off once it can see again
    // 200 frames are over 3 s, longer than a whole sequence, so a second one waiting behind the
    // first would have pulled the object back by now.
    Step(200);
    ExpectAt(Position("Falling"), Vector3(5, 1, 5));  // never moved a second time
    EXPECT_EQ(FaderAlpha(), 0.0f);
    EXPECT_EQ(log.Count("fading to black"), 1);
    EXPECT_EQ(log.Count("fading from black"), 1);

    // The sequence over, the next fall is a new one.
    Enter(Fall(), game::InteractTag);
    // The interact tag can start a fall by itself, so it was the running sequence that held it off
    // before. The object stands at (5, 1, 5), so the wait below cannot succeed on a leftover
    // position.
    EXPECT_EQ(Plays("Volume"), 2);
    EXPECT_GT(StepUntilBack(200), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(RespawnTest, AFallWhoseFadeToBlackWasDroppedAsksAgainBeforeTheMove) {
    World world(Scene({FallScene()}));
    ASSERT_TRUE(world.Load());
    Step();
    // Alpha is set to black by hand, so that the fade from black has something to fade.
    game::ScreenFader::instance->canvasGroup->setAlpha(1.0f);
    game::ScreenFader::instance->FadeFromBlack();  // busy when the fall comes
    // Half of the one-second fade is left, so the fader is still busy and drops the request made
    // by the fall.
    Step(30);
    Enter(Fall(), game::PlayerTag);
    // 300 frames are 5 s, room for the rest of the old fade and a complete new one before the
    // move.
    ASSERT_GT(StepUntilBack(300), 0);
    // The old fade alone would have left the alpha at 0, so full black here shows that a new fade
    // to black was made.
    EXPECT_EQ(FaderAlpha(), 1.0f);
    Step(70);
    EXPECT_EQ(FaderAlpha(), 0.0f);
}

TEST_F(RespawnTest, WithoutAFaderTheSequencesStopAtTheirFirstFade) {
    World world(Scene({R"({"id": "falling", "name": "Falling", "position": [0, -20, 0]},
        {"id": "spawn", "name": "Spawn", "position": [0, 1, -4]},
        {"id": "volume", "name": "Volume", "components": [{"type": "AudioSource", "clip": "ding", "playOnAwake": false},
            {"type": "FallRespawn", "target": {"ref": "falling"}, "sound": {"ref": "volume", "component": "AudioSource"},
             "spawnPoint": {"ref": "spawn"}}]})"}));
    ASSERT_TRUE(world.Load());
    Step();
    LogCapture log;
    Enter(Fall(), game::PlayerTag);
    // Two seconds, twice the normal wait, so a move that was merely late would show.
    Step(120);
    // A single error over all these frames: the sequence ends at the missing fader and does not
    // try again each frame, so the target stays where it fell.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    ExpectAt(Position("Falling"), Vector3(0, -20, 0));
}

}  // namespace
