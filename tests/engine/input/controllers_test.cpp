/*
 * Plays scripted input frame by frame and checks which controller each player used last and when
 * connect and disconnect listeners are called. The frame numbers follow from the script times at
 * 60 frames per second, so a line at 0.1 takes effect at frame 6. Controllers are connected by
 * name and shared by the players, while the last active one is kept per player. Listeners have to
 * be added before the frame whose events they are to see.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/input/re_input.h"
#include "scripted_frames.h"

using engine::Controller;
using engine::ControllerType;
using engine::InputPlayer;
using engine::ReInput;

namespace {

using Controllers = ScriptedFrames;

// Turns the null pointer of a player without an active controller into "(none)", so that tests can
// compare plain strings.
std::string LastName(int player) {
    const Controller* c = ReInput::GetPlayer(player)->GetLastActiveController();
    return c ? c->name : "(none)";
}

// ---- The last active controller.

TEST_F(Controllers, NoneUntilAnActionIsUsedThenTheKeyboard) {
    Script("0.1 button Jump down\n0.1 key Space down\n0.1 axis MoveVertical 1\n"
           "0.2 player0 Jump down\n");
    // The button, key and axis lines at 0.1 have been played by now, and none of them counts as
    // the player using a controller.
    RunTo(6);
    EXPECT_EQ(LastName(0), "(none)") << "the engine's own input is not the input kit's";
    RunTo(12);
    const Controller* c = ReInput::GetPlayer(0)->GetLastActiveController();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name, "Keyboard");
    EXPECT_EQ(c->type, ControllerType::Keyboard);
    EXPECT_EQ(LastName(1), "(none)");
}

TEST_F(Controllers, ControllerLineSetsItAndActionsKeepIt) {
    Script("0.1 controller1 Gamepad down\n"
           "0.2 player1 Jump down\n"
           "0.3 controller1 Gamepad up\n"
           "0.4 player1 Jump up\n");
    RunTo(6);
    const Controller* pad = ReInput::GetPlayer(1)->GetLastActiveController();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->name, "Gamepad");
    EXPECT_EQ(pad->type, ControllerType::Joystick);
    EXPECT_EQ(LastName(0), "(none)");
    RunTo(12);
    // An action alone does not switch the player back to the keyboard while the pad is still
    // there.
    EXPECT_EQ(ReInput::GetPlayer(1)->GetLastActiveController(), pad);
    RunTo(18);
    EXPECT_EQ(LastName(1), "(none)") << "a controller that goes away is no longer the last active";
    RunTo(24);
    // With the pad gone, the next action falls back to the keyboard, even though it is only the
    // release of Jump.
    EXPECT_EQ(LastName(1), "Keyboard");
}

TEST_F(Controllers, SwitchingDevicesKeepsEachControllerObject) {
    // Prompts remember the pointer and compare it with the current one every frame.
    Script("0.1 controller0 Gamepad down\n0.2 controller0 Mouse down\n"
           "0.3 controller0 Gamepad down\n0.4 controller0 Keyboard down\n");
    InputPlayer* p = ReInput::GetPlayer(0);
    RunTo(6);
    const Controller* pad = p->GetLastActiveController();
    RunTo(12);
    ASSERT_NE(p->GetLastActiveController(), nullptr);
    EXPECT_EQ(p->GetLastActiveController()->type, ControllerType::Mouse);
    EXPECT_EQ(p->GetLastActiveController()->name, "Mouse");
    RunTo(18);
    // The same address as before, not merely an equal name, after the mouse was active in between.
    EXPECT_EQ(p->GetLastActiveController(), pad);
    RunTo(24);
    EXPECT_EQ(p->GetLastActiveController(), &engine::InputSystem::state().keyboard());
}

// ---- Connection events.

struct Recorder {
    std::vector<std::string> calls;
    int connected = 0;
    int disconnected = 0;
    // The listeners capture this, so the recorder must stay where it is for as long as events can
    // reach them. The ids are kept for RemoveListener.
    void Listen() {
        connected = ReInput::AddControllerConnectedListener(
            [this](const Controller& c) { calls.push_back("connected " + c.name); });
        disconnected = ReInput::AddControllerDisconnectedListener(
            [this](const Controller& c) { calls.push_back("disconnected " + c.name); });
    }
};

TEST_F(Controllers, ConnectOnFirstUseAndDisconnectOnUpFromThePoll) {
    Script("0.1 controller0 Gamepad down\n"
           "0.2 controller1 Gamepad down\n"  // already connected
           "0.2 controller0 Keyboard down\n"  // always there
           "0.3 controller0 Stick up\n"       // never connected
           "0.4 controller1 Gamepad up\n"
           "0.5 controller0 Gamepad down\n");
    Recorder r;
    r.Listen();
    RunTo(5);
    EXPECT_TRUE(r.calls.empty());
    RunTo(6);
    EXPECT_EQ(r.calls, std::vector<std::string>{"connected Gamepad"});
    RunTo(18);
    // None of the three lines played since then is a change of connection, so no call was added.
    EXPECT_EQ(r.calls.size(), 1u);
    RunTo(24);
    // Player 1's line disconnects the pad that player 0's line had connected.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"connected Gamepad", "disconnected Gamepad"}));
    RunTo(30);
    EXPECT_EQ(r.calls.back(), "connected Gamepad") << "plugged in again";
}

TEST_F(Controllers, LastActiveIsClearedBeforeDisconnectListenersRun) {
    Script("0.1 controller0 Gamepad down\n0.2 controller0 Gamepad up");
    std::string seen = "not called";
    // Asks for the last active controller from inside the callback, as the state after the frame
    // would not reveal the order of the two steps.
    ReInput::AddControllerDisconnectedListener([&](const Controller&) { seen = LastName(0); });
    RunTo(12);
    EXPECT_EQ(seen, "(none)");
}

TEST_F(Controllers, RemovedListenersAreNotCalled) {
    Script("0.1 controller0 PadA down\n0.2 controller0 PadA up\n"
           "0.3 controller0 PadB down\n0.4 controller0 PadB up\n");
    Recorder r;
    r.Listen();
    // Removes itself on its first call.
    int selfRemoving = 0;
    int selfId = 0;
    // The id is known only once this call returns, so the lambda captures the variable by
    // reference and reads it when it is called.
    selfId = ReInput::AddControllerDisconnectedListener([&](const Controller&) {
        ++selfRemoving;
        ReInput::RemoveListener(selfId);
    });
    RunTo(12);
    EXPECT_EQ(selfRemoving, 1);
    // Only the connect listener goes, so PadB's arrival is missing from the calls while its
    // departure is still logged.
    ReInput::RemoveListener(r.connected);
    RunTo(24);
    EXPECT_EQ(selfRemoving, 1);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"connected PadA", "disconnected PadA",
                                                 "disconnected PadB"}));
}

TEST_F(Controllers, ListenerRemovedDuringDispatchIsSkipped) {
    Script("0.1 controller0 Gamepad down");
    int second = 0;
    int secondId = 0;
    // Added first and so called first, which lets it remove the other listener before the same
    // dispatch gets to it.
    ReInput::AddControllerConnectedListener(
        [&](const Controller&) { ReInput::RemoveListener(secondId); });
    secondId = ReInput::AddControllerConnectedListener([&](const Controller&) { ++second; });
    RunTo(6);
    EXPECT_EQ(second, 0);
}

TEST_F(Controllers, FailingListenerIsLoggedAndThePollGoesOn) {
    Script("0.1 controller0 Gamepad down\n0.1 player0 Jump down");
    engine::LogCapture log;
    ReInput::AddControllerConnectedListener(
        [](const Controller&) { throw std::runtime_error("watcher broke"); });
    int later = 0;
    ReInput::AddControllerConnectedListener([&](const Controller&) { ++later; });
    RunTo(6);
    // The exception is caught and logged once. The next listener still runs, and the Jump line of
    // the same poll still takes effect.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("watcher broke"));
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(ReInput::GetPlayer(0)->GetButtonDown("Jump"));
    EXPECT_EQ(LastName(0), "Gamepad");
}

}  // namespace
