// Switches, the behaviour toggle zone and the door.
#include <gtest/gtest.h>

#include "common/tags.h"
#include "engine/animation/animation.h"
#include "engine/physics/box_collider.h"
#include "levels/behaviour_toggle_zone.h"
#include "levels/door_trigger.h"
#include "levels/switch_triggers.h"
#include "levels/toggled_behaviours.h"
#include "tests/levels/props_test.h"

using namespace props_test;

namespace {

// One scene serves all the switches: the object under test is passed as JSON, while the colliders,
// lever and holder it may refer to keep fixed ids. The helpers read back the state that a switch
// can change, so each test compares whole results and also notices a part that should have been
// left alone.
class Switches : public PropWorld {
protected:
    void SetUp() override {
        // Tests with several rows call this by hand as well, to start each row from a new world.
        PropWorld::SetUp();
        // Both clips must be known as assets before a scene names them in the lever's list.
        AddAssets({"Lever", game::SwitchOffAnimation});
    }
    // Colliders c1..c4 (on unless given), the lever's animation, a holder of both toggled behaviours.
    void LoadWith(const std::string& trigger, std::array<bool, 4> on = {true, true, true, true}) {
        // The ids count from 1 and the array from 0, so box(3) reads on[2]. With {true, false,
        // true, false}, c2 and c4 start disabled.
        auto box = [&](int i) {
            return R"({"id": "c)" + std::to_string(i) + R"(", "name": "c)" + std::to_string(i) +
                   R"(", "components": [{"type": "BoxCollider", "enabled": )" + (on[i - 1] ? "true" : "false") + "}]}";
        };
        // The lever does not play by itself, so a playing clip means that the trigger started it.
        // Both behaviours on the holder start disabled for the same reason.
        Load({trigger, box(1), box(2), box(3), box(4),
              R"({"id": "lever", "name": "lever", "components": [{"type": "Animation", "clips": ["Lever", "SwitchOffAnimation"],
                  "playAutomatically": false}]})",
              R"({"id": "holder", "name": "holder", "components": [{"type": "ToggledBehaviourA", "enabled": false},
                  {"type": "ToggledBehaviourB", "enabled": false}]})"});
    }
    // Gives the states in the order c1 to c4, so a result compares directly with the array passed
    // to LoadWith.
    static std::array<bool, 4> Colliders() {
        std::array<bool, 4> out{};
        for (int i = 0; i < 4; ++i) out[i] = Get<engine::BoxCollider>("c" + std::to_string(i + 1))->enabled();
        return out;
    }
    static bool Playing(const char* clip) { return Get<engine::Animation>("lever")->IsPlaying(clip); }
    // First is ToggledBehaviourA and second is ToggledBehaviourB, whichever field of the switch
    // refers to them.
    static std::pair<bool, bool> Held() {
        return {Get<game::ToggledBehaviourA>("holder")->enabled(), Get<game::ToggledBehaviourB>("holder")->enabled()};
    }
};

// All four colliders are wired for each type, even those it leaves alone, so that an unexpected
// change would show.
std::string ClipSwitch(const char* type, const std::string& id = "sw") {
    return R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "components": [{"type": ")" + std::string(type) +
           R"(", "animatedObject": {"ref": "lever"}, "clipName": "Lever", "colliderObject1": {"ref": "c1"},
             "colliderObject2": {"ref": "c2"}, "colliderObject3": {"ref": "c3"}, "colliderObject4": {"ref": "c4"}}]})";
}

// From all off, entry switches on; from all on, exit switches off; the clip plays on entry only.
TEST_F(Switches, ClipSwitchesTurnTheirCollidersOnAndOff) {
    struct Row {
        const char* type;
        std::array<bool, 4> afterEntryFromOff, afterExitFromOn;
    };
    // Read against the starting state: SwitchTrigger3 turns c1 on at entry and c2 and c4 off at
    // exit. SwitchTrigger4 turns on c1 to c3 and turns off c4. SwitchTrigger5 changes no collider
    // at entry and turns off c2 and c4 at exit.
    const Row rows[] = {
        {"SwitchTrigger3", {true, false, false, false}, {true, false, true, false}},
        {"SwitchTrigger4", {true, true, true, false}, {true, true, true, false}},
        {"SwitchTrigger5", {false, false, false, false}, {true, false, true, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        // googletest calls SetUp once for the whole test, so each row has to ask for its own
        // world.
        SetUp();
        LoadWith(ClipSwitch(row.type), {false, false, false, false});
        Touch("sw", row.type, game::PlayerTag);
        EXPECT_TRUE(Playing("Lever"));
        EXPECT_EQ(Colliders(), row.afterEntryFromOff);

        // The exit half needs another new world: the clip started by the entry would otherwise
        // still be playing and hide whether the exit plays it.
        SetUp();
        LoadWith(ClipSwitch(row.type));
        Touch("sw", row.type, game::PlayerTag, Callback::Exit);
        EXPECT_FALSE(Playing("Lever"));
        EXPECT_EQ(Colliders(), row.afterExitFromOn);
    }
}

TEST_F(Switches, SwitchThreeEnteredAgainRestoresOnlyItsFirstCollider) {
    // All start on. Leaving turns c2 and c4 off, and entering again sets c1, which is still on, so
    // neither of the other two comes back.
    LoadWith(ClipSwitch("SwitchTrigger3"));
    Touch("sw", "SwitchTrigger3", game::PlayerTag, Callback::Exit);
    Touch("sw", "SwitchTrigger3", game::PlayerTag);
    EXPECT_EQ(Colliders(), (std::array<bool, 4>{true, false, true, false}));
}

TEST_F(Switches, BehaviourSwitchesEndWithTheirOwnBehaviourOn) {
    struct Row {
        const char* type;
        const char* second;  // the second field's component
        std::pair<bool, bool> ends;
    };
    // The last column is the pair from Held. With different components, SwitchTrigger1 ends with
    // its first field on and SwitchTrigger2 with its second.
    const Row rows[] = {
        {"SwitchTrigger1", "ToggledBehaviourB", {true, false}},
        {"SwitchTrigger2", "ToggledBehaviourB", {false, true}},
        // One component in both fields: switched off first, so it ends on.
        {"SwitchTrigger1", "ToggledBehaviourA", {true, false}},
        {"SwitchTrigger2", "ToggledBehaviourA", {true, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.type) + " with " + row.second);
        SetUp();
        LoadWith(R"({"id": "sw", "name": "sw", "components": [{"type": ")" + std::string(row.type) +
                 R"(", "firstBehaviour": {"ref": "holder", "component": "ToggledBehaviourA"},
                     "secondBehaviour": {"ref": "holder", "component": ")" + row.second + R"("}}]})");
        // Entering twice must give the same end as entering once; a switch that flipped its
        // behaviours would return to the start.
        for (int i = 0; i < 2; ++i) Touch("sw", row.type, game::PlayerTag);
        EXPECT_EQ(Held(), row.ends);
    }
}

TEST_F(Switches, SwitchSixMakesItsColliderSolid) {
    // All colliders start off, so the one change expected is c2.
    LoadWith(R"({"id": "sw", "name": "sw", "components": [{"type": "SwitchTrigger6", "colliderObject": {"ref": "c2"}}]})",
             {false, false, false, false});
    Touch("sw", "SwitchTrigger6", game::PlayerTag);
    EXPECT_EQ(Colliders(), (std::array<bool, 4>{false, true, false, false}));
}

TEST_F(Switches, TheToggleZoneHoldsBothOnWhileInsideAndPlaysTheClipOnExit) {
    LoadWith(R"({"id": "zone", "name": "zone", "components": [{"type": "BehaviourToggleZone",
                 "holder": {"ref": "holder"}, "animatedObject": {"ref": "lever"}}]})");
    Touch("zone", "BehaviourToggleZone", game::PlayerTag);
    EXPECT_EQ(Held(), std::make_pair(true, true));
    // Turned off by hand while the player is inside, to show that Stay switches it on again rather
    // than relying on Enter alone.
    Get<game::ToggledBehaviourA>("holder")->setEnabled(false);
    Touch("zone", "BehaviourToggleZone", game::PlayerTag, Callback::Stay);
    EXPECT_EQ(Held(), std::make_pair(true, true));
    EXPECT_TRUE(Get<game::BehaviourToggleZone>("zone")->inside);
    // Leaving undoes the hold: both behaviours go off, the clip starts and the inside flag drops.
    Touch("zone", "BehaviourToggleZone", game::PlayerTag, Callback::Exit);
    EXPECT_EQ(Held(), std::make_pair(false, false));
    EXPECT_TRUE(Playing(game::SwitchOffAnimation));
    EXPECT_FALSE(Get<game::BehaviourToggleZone>("zone")->inside);
}

TEST_F(Switches, TheDoorIsSolidWhileInsideAndOpensOnLeaving) {
    LoadWith(R"({"id": "door", "name": "door", "components": [{"type": "DoorTrigger", "holder": {"ref": "holder"},
                 "animatedObject": {"ref": "lever"}, "door": {"ref": "c1"}}]})",
             {false, false, false, false});
    // Entering the door does not switch these on, so they are enabled by hand to make the
    // switching off at exit visible.
    Get<game::ToggledBehaviourA>("holder")->setEnabled(true);
    Get<game::ToggledBehaviourB>("holder")->setEnabled(true);
    Touch("door", "DoorTrigger", game::PlayerTag);
    EXPECT_TRUE(Get<engine::BoxCollider>("c1")->enabled());
    // Entry closes the door silently; the clip belongs to the exit.
    EXPECT_FALSE(Playing(game::SwitchOffAnimation));
    Touch("door", "DoorTrigger", game::PlayerTag, Callback::Exit);
    EXPECT_FALSE(Get<engine::BoxCollider>("c1")->enabled());
    EXPECT_EQ(Held(), std::make_pair(false, false));
    EXPECT_TRUE(Playing(game::SwitchOffAnimation));
    EXPECT_TRUE(Get<game::DoorTrigger>("door")->opened);
    // In again: solid again, nothing more.
    Get<engine::Animation>("lever")->Stop();
    // The lever was stopped just before, so a clip playing after this entry would have been
    // started by it.
    Touch("door", "DoorTrigger", game::PlayerTag);
    EXPECT_TRUE(Get<engine::BoxCollider>("c1")->enabled());
    EXPECT_EQ(Held(), std::make_pair(false, false));
    EXPECT_FALSE(Playing(game::SwitchOffAnimation));
}

// Player two (or anything but player one) works none of them.
TEST_F(Switches, OnlyPlayerOneWorksThem) {
    // Each trigger has the id "t", so the loop can touch it by type without knowing how it is
    // wired.
    const std::pair<const char*, std::string> rows[] = {
        {"SwitchTrigger1", R"({"id": "t", "name": "t", "components": [{"type": "SwitchTrigger1",
            "firstBehaviour": {"ref": "holder", "component": "ToggledBehaviourA"},
            "secondBehaviour": {"ref": "holder", "component": "ToggledBehaviourB"}}]})"},
        {"SwitchTrigger2", R"({"id": "t", "name": "t", "components": [{"type": "SwitchTrigger2",
            "firstBehaviour": {"ref": "holder", "component": "ToggledBehaviourA"},
            "secondBehaviour": {"ref": "holder", "component": "ToggledBehaviourB"}}]})"},
        {"SwitchTrigger3", ClipSwitch("SwitchTrigger3", "t")},
        {"SwitchTrigger4", ClipSwitch("SwitchTrigger4", "t")},
        {"SwitchTrigger5", ClipSwitch("SwitchTrigger5", "t")},
        {"SwitchTrigger6", R"({"id": "t", "name": "t", "components": [{"type": "SwitchTrigger6", "colliderObject": {"ref": "c1"}}]})"},
        {"BehaviourToggleZone", R"({"id": "t", "name": "t", "components": [{"type": "BehaviourToggleZone",
            "holder": {"ref": "holder"}, "animatedObject": {"ref": "lever"}}]})"},
        {"DoorTrigger", R"({"id": "t", "name": "t", "components": [{"type": "DoorTrigger", "holder": {"ref": "holder"},
            "animatedObject": {"ref": "lever"}, "door": {"ref": "c1"}}]})"},
    };
    for (const auto& [type, text] : rows) {
        for (const char* tag : {game::PlayerTwoTag, game::InteractTag}) {
            SCOPED_TRACE(std::string(type) + " " + tag);
            SetUp();
            // A mixed start, with c1 and c3 on, shows a trigger that sets all four colliders alike
            // in either direction.
            LoadWith(text, {true, false, true, false});
            // The callbacks run in the order of a real visit, and the state is checked once after
            // all three.
            for (Callback c : {Callback::Enter, Callback::Stay, Callback::Exit}) Touch("t", type, tag, c);
            EXPECT_EQ(Colliders(), (std::array<bool, 4>{true, false, true, false}));
            EXPECT_EQ(Held(), std::make_pair(false, false));
            EXPECT_FALSE(Playing("Lever"));
            EXPECT_FALSE(Playing(game::SwitchOffAnimation));
        }
    }
}

}  // namespace
