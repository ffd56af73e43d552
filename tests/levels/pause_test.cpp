// Pause and resume: who may press what, the two ways back, and the hand-over between them.
#include <gtest/gtest.h>

#include "common/anim_names.h"
#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/data/asset_database.h"
#include "engine/data/scene_loader.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "levels/pause_companion.h"
#include "levels/pause_menu.h"
#include "levels/pause_menu_animated.h"
#include "levels/pause_message_receiver.h"
#include "player/player_components.h"
#include "player/player_two_respawn.h"
#include "tests/levels/levels_test.h"

using namespace levels_test;
using engine::Json;
using engine::Time;

namespace {

// Turns a frame number into script time in seconds, half a frame early: frame 3 gives 2.5 / 60 =
// 0.041667. The event lies midway between two frame boundaries, so cutting it to the six decimals
// of to_string cannot move it into a neighbouring frame.
std::string At(int frame) { return std::to_string((frame - 0.5) / 60.0); }
// A press and its release one frame later.
std::string Tap(int frame, const char* player, const char* action) {
    // The release comes in the next frame, which matters because player one acts on the release:
    // Tap(3, "player0", "Pause") pauses in frame 4, not 3.
    return At(frame) + " " + player + " " + action + " down\n" + At(frame + 1) + " " + player + " " + action + " up\n";
}

// PauseMenu is enabled while the game runs and PauseMenuAnimated while it is paused; pausing and
// resuming swap the two. A test calls Build, then Script, then RunTo with rising frame numbers,
// and reads the outcome from the time scale, the receiver, the enabled flags and the sound counts.
class Pause : public ::testing::Test {
protected:
    // The camera with the three pause components, the message target with the receiver and the
    // HUD counter, the pause menu, the two sounds and player two (not joined), unless left out.
    void Build(bool playerTwo = true, bool playerTwoState = true) {
        // Starts from an empty world, so a test can call Build again and count its frames from the
        // beginning.
        Fresh();
        game::RegisterPlayerComponents(engine::TypeRegistry::Instance());
        // PauseMenu alone starts enabled. The other two start disabled, so a test that finds them
        // on knows that the pause code switched them.
        Json camera = {{"id", "cam"},
                       {"name", "Main Camera"},
                       {"tag", "MainCamera"},
                       {"components",
                        {{{"type", "Camera"}},
                         {{"type", "PauseMenu"}},
                         {{"type", "PauseMenuAnimated"}, {"enabled", false}, {"menuAnimator", {{"ref", "menu"}, {"component", "Animator"}}}},
                         {{"type", "PauseCompanion"}, {"enabled", false}}}}};
        // Unscaled time lets the closing state take effect while the time scale is 0. Without it
        // the menu's animator would stand still for as long as the game is paused.
        Json animator = {{"type", "Animator"},
                         {"updateMode", "UnscaledTime"},
                         {"layers", Json::array({{{"name", "Base Layer"},
                                                  {"states", Json::array({{{"name", "PauseMenuOpen"}, {"clip", nullptr}},
                                                                          {{"name", "PauseMenuClose"}, {"clip", nullptr}}})}}})}};
        Json menu = {{"id", "menu"}, {"name", "PauseMenuPanel"}, {"active", false}, {"components", Json::array({animator})}};
        // One Animator serves all three animator references of the counter, so it declares both
        // the Bool and the Trigger parameter.
        Json hudAnimator = {{"type", "Animator"},
                            {"layers", Json::array({{{"name", "Base Layer"}, {"states", Json::array({{{"name", "Still"}, {"clip", nullptr}}})}}})},
                            {"parameters", Json::array({{{"name", "CounterIdle"}, {"type", "Bool"}}, {{"name", "CounterPulse"}, {"type", "Trigger"}}})}};
        Json counter = {{"type", "CollectibleCounter"},
                        {"text", {{"ref", "hud"}, {"component", "Text"}}},
                        {"idleAnimator", {{"ref", "hud"}, {"component", "Animator"}}},
                        {"changeAnimator", {{"ref", "hud"}, {"component", "Animator"}}},
                        {"pulseAnimator", {{"ref", "hud"}, {"component", "Animator"}}}};
        Json hud = {{"id", "hud"},
                    {"name", "Hud"},
                    {"tag", "CollectibleCounter"},
                    {"components", Json::array({hudAnimator, {{"type", "Text"}}, counter,
                                                {{"type", "PauseMessageReceiver"}, {"menuObject", {{"ref", "menu"}}}}})}};
        // With playOnAwake off, the counts from Plays hold just the sounds that pausing and
        // resuming start.
        auto sound = [](const char* name) {
            return Json{{"id", name}, {"name", name}, {"components", {{{"type", "AudioSource"}, {"clip", "beep"}, {"playOnAwake", false}}}}};
        };
        Json objects = {camera, menu, hud, sound("PauseSound"), sound("ResumeSound"),
                        {{"id", "join"}, {"name", "Join"}, {"components", {{{"type", "PlayerTwoJoinBehaviour"}, {"enabled", false}}}}}};
        // The two flags give three scenes: a complete player two, a tagged object without
        // PlayerTwoRespawn, and no such object at all. The second flag has no effect when the
        // first is false.
        if (playerTwo) {
            Json two = {{"id", "p2"}, {"name", "PlayerTwo"}, {"tag", "PlayerTwo"}, {"components", Json::array()}};
            if (playerTwoState)
                two["components"].push_back({{"type", "PlayerTwoRespawn"},
                                             {"character", {{"ref", "p2"}}},
                                             {"anchor", {{"ref", "p2"}}},
                                             {"joinObject", {{"ref", "join"}}}});
            objects.push_back(two);
        }
        std::string error;
        // The clip is loaded before the scene because both sound objects refer to it by name.
        ASSERT_TRUE(engine::AssetDatabase::Instance().LoadJson(
            Json{{"assets", {{"beep", {{"type", "AudioClip"}, {"length", 0.2}}}}}}, "assets", error))
            << error;
        ASSERT_TRUE(engine::SceneLoader::Spawn(Json{{"objects", objects}}.dump(), error)) << error;
        cam = engine::GameObject::Find("Main Camera");
        menuComponent = cam->GetComponent<game::PauseMenu>();
        animated = cam->GetComponent<game::PauseMenuAnimated>();
        companion = cam->GetComponent<game::PauseCompanion>();
        receiver = engine::GameObject::Find("Hud")->GetComponent<game::PauseMessageReceiver>();
        // Runs one frame so that start-up work, such as switching on the companion, is done before
        // a test looks.
        Step(1);
    }
    void Script(const std::string& text) {
        std::string error;
        auto script = engine::ScriptedInput::Parse(text, "test-input", error);
        ASSERT_TRUE(script) << error;
        engine::InputSystem::AddSource(std::make_unique<engine::ScriptedInput>(std::move(*script)));
    }
    // Steps by the difference to the current frame, so single Step calls in between do not shift
    // the later targets.
    void RunTo(int frame) { Step(frame - Frame()); }
    bool Paused() { return Time::timeScale() == 0.0f; }
    // Goes through the receiver's reference because Find does not return an inactive object, which
    // the closed menu is.
    bool MenuShown() { return receiver->menuObject->activeSelf(); }
    engine::Ref<game::PlayerTwoRespawn> Two() { return engine::GameObject::Find("PlayerTwo")->GetComponent<game::PlayerTwoRespawn>(); }

    engine::Ref<engine::GameObject> cam;
    engine::Ref<game::PauseMenu> menuComponent;
    engine::Ref<game::PauseMenuAnimated> animated;
    engine::Ref<game::PauseCompanion> companion;
    engine::Ref<game::PauseMessageReceiver> receiver;
};

TEST_F(Pause, PlayerOnePausesOnTheReleaseAndPauseResumesAtOnceAsOftenAsWanted) {
    Build();
    // The first press is held from frame 3 to 10 to tell press from release. The taps are released
    // in frames 21, 31 and 41, which resume, pause and resume again.
    Script(At(3) + " player0 Pause down\n" + At(10) + " player0 Pause up\n" + Tap(20, "player0", "Pause") +
           Tap(30, "player0", "Pause") + Tap(40, "player0", "Pause"));
    RunTo(9);
    EXPECT_FALSE(Paused());  // held, not yet released
    EXPECT_TRUE(companion->enabled());  // switched on at start
    RunTo(10);
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(receiver->paused);
    EXPECT_TRUE(MenuShown());
    EXPECT_FALSE(menuComponent->enabled());
    EXPECT_TRUE(animated->enabled());
    EXPECT_EQ(Plays("PauseSound"), 1);
    // Level time must stand still during the pause; the same value is expected ten frames later.
    const float frozen = Time::timeSinceLevelLoad();
    RunTo(20);
    // Pause is down again in this frame but not yet released, so the game is still paused.
    EXPECT_TRUE(Paused());
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), frozen);
    RunTo(21);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(receiver->paused);
    EXPECT_FALSE(MenuShown());
    EXPECT_TRUE(menuComponent->enabled());
    EXPECT_FALSE(animated->enabled());
    EXPECT_EQ(Plays("ResumeSound"), 1);
    // Again: the sibling handed to in a frame does not act on that frame's release.
    RunTo(31);
    EXPECT_TRUE(Paused());
    // Four more frames show that the pause holds, and that the release in frame 31 was not also
    // taken as a resume.
    RunTo(35);
    EXPECT_TRUE(Paused());
    RunTo(41);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(Plays("PauseSound"), 2);
}

TEST_F(Pause, ConfirmClosesTheMenuAndResumesAfterPointEightSecondsThenCanPauseAgain) {
    Build();
    Script(Tap(3, "player0", "Pause") + Tap(10, "player0", "Confirm") + Tap(100, "player0", "Pause"));
    RunTo(4);
    ASSERT_TRUE(Paused());
    RunTo(11);
    EXPECT_TRUE(animated->resuming);
    EXPECT_FALSE(companion->dimmed);
    EXPECT_TRUE(Paused());
    Step(1);  // the menu's animator runs on real time while the game stands still
    EXPECT_TRUE(engine::GameObject::Find("PauseMenuPanel")->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(game::PauseMenuCloseState));
    // 0.8 s is 48 frames at 60 per second. The checks at 47 and 49 frames leave one frame of
    // rounding on either side.
    RunTo(11 + 47);
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(receiver->paused);
    RunTo(11 + 49);  // 0.8 s of real time after the Confirm
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(receiver->paused);
    EXPECT_FALSE(MenuShown());
    EXPECT_FALSE(animated->resuming);
    EXPECT_TRUE(menuComponent->enabled());
    EXPECT_FALSE(animated->enabled());
    // Resuming through Confirm is silent, unlike resuming with Pause.
    EXPECT_EQ(Plays("ResumeSound"), 0);
    Step(1);
    EXPECT_TRUE(companion->dimmed);  // armed again once the game runs
    RunTo(101);
    EXPECT_TRUE(Paused());  // the scene can be paused again
}

TEST_F(Pause, PauseWinsOverConfirmInOnePausedFrame) {
    Build();
    // Both buttons go down in frame 10 and up in frame 11, so both releases reach the same update.
    Script(Tap(3, "player0", "Pause") + At(10) + " player0 Pause down\n" + At(10) + " player0 Confirm down\n" + At(11) +
           " player0 Pause up\n" + At(11) + " player0 Confirm up\n" + Tap(120, "player0", "Pause"));
    RunTo(11);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(animated->resuming);
    EXPECT_TRUE(companion->dimmed);
    // Frame 100 is well past the 48 frames a closing would take, so a resume still pending would
    // have shown by then.
    RunTo(100);  // no late resume from a closing that never started
    EXPECT_FALSE(receiver->paused);
    RunTo(121);
    EXPECT_TRUE(Paused());
}

TEST_F(Pause, PlayerTwoCountsOnlyOnceJoinedAndStrictlyAfterTheJoin) {
    Build();
    // Frame 5: player two joins with Pause; frame 20: pauses on the press itself; 30: player one
    // resumes.
    Script(Tap(5, "player1", "Pause") + Tap(20, "player1", "Pause") + Tap(30, "player0", "Pause"));
    RunTo(6);
    EXPECT_TRUE(Two()->joined);
    EXPECT_FALSE(Paused());  // the joining press does not pause
    RunTo(20);
    EXPECT_TRUE(Paused());  // down, not released
    RunTo(31);
    EXPECT_FALSE(Paused());

    // Joined while paused: the join time is the frozen clock, so no press counts until it runs.
    Build();
    // Player two joins in frame 10 while level time is frozen. In frame 20 the clock still equals
    // joinTime, and a strict comparison rejects the press. After the resume in frame 31 the clock
    // moves on, so the press in frame 40 counts.
    Script(Tap(3, "player0", "Pause") + Tap(10, "player1", "Pause") + Tap(20, "player1", "Pause") +
           Tap(30, "player0", "Pause") + Tap(40, "player1", "Pause"));
    RunTo(11);
    ASSERT_TRUE(Paused());
    EXPECT_TRUE(Two()->joined);
    EXPECT_FLOAT_EQ(Two()->joinTime, Time::timeSinceLevelLoad());
    RunTo(21);
    EXPECT_TRUE(Paused());  // player two's press did not resume
    RunTo(31);
    EXPECT_FALSE(Paused());
    RunTo(40);
    EXPECT_TRUE(Paused());
}

TEST_F(Pause, AJoinedPlayerTwosConfirmClosesTheMenu) {
    Build();
    // Joined at frame 5, paused by player one at 20; player two's Confirm at 30 regroups on the
    // press and closes the menu on the release.
    Script(Tap(5, "player1", "Pause") + Tap(20, "player0", "Pause") + Tap(30, "player1", "Confirm"));
    RunTo(6);
    const float joined = Two()->joinTime;
    RunTo(21);
    ASSERT_TRUE(Paused());
    RunTo(32);
    EXPECT_TRUE(Two()->returning);  // the press regrouped...
    EXPECT_FLOAT_EQ(Two()->joinTime, joined);  // ...and left the join time alone
    EXPECT_TRUE(animated->resuming);
    RunTo(31 + 49);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(receiver->paused);
}

TEST_F(Pause, ARequestPausesAtTheNextUpdateWithoutTheSound) {
    Build();
    // A request is only noted and takes effect in the next update. Asking twice still leads to one
    // pause.
    menuComponent->RequestPause();
    menuComponent->RequestPause();
    EXPECT_FALSE(Paused());
    Step(1);
    EXPECT_TRUE(Paused());
    EXPECT_EQ(Plays("PauseSound"), 0);
}

TEST_F(Pause, ASceneWithoutPlayerTwoCanBePausedByPlayerOne) {
    for (bool tagged : {false, true}) {
        SCOPED_TRACE(tagged ? "player two without its join component" : "no player two");
        // The second argument is false in both passes, so the passes differ in whether the tagged
        // object exists.
        Build(tagged, false);
        // Capturing begins after Build, so messages from loading the scene are not counted.
        engine::LogCapture log;
        Script(Tap(3, "player1", "Pause") + Tap(10, "player0", "Pause"));
        // Frame 8 lies several frames after the press, so an error repeated in each frame would
        // push the count above 1.
        RunTo(8);
        EXPECT_FALSE(Paused());
        // Only a player-two object without the join component is a fault, on the press alone.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), tagged ? 1 : 0);
        RunTo(11);
        EXPECT_TRUE(Paused());
    }
}

}  // namespace
