// Goal triggers record their goal in their flag and key; activators show their target at start.
#include <gtest/gtest.h>

#include <functional>

#include "common/progress_keys.h"
#include "common/tags.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "engine/storage/player_prefs.h"
#include "levels/level_goal_activators.h"
#include "levels/level_goal_triggers.h"
#include "tests/levels/levels_test.h"

using engine::GameObject;
using engine::LogCapture;
using engine::PlayerPrefs;
using engine::Ref;
using levels_test::Enter;
using levels_test::Scene;
using levels_test::Step;
using levels_test::World;

namespace {

// A goal trigger of the given type with three marker renderers, the second one shown or not.
std::string GoalObjects(const std::string& type, bool marker2Shown = true) {
    // Returns four objects in one comma-separated text. All three markers carry a renderer, and
    // only the second can start hidden.
    return R"({"id": "goal", "name": "Goal", "components": [{"type": ")" + type + R"(",
            "marker1": {"ref": "m1"}, "marker2": {"ref": "m2"}, "marker3": {"ref": "m3"}}]},
        {"id": "m1", "name": "Marker1", "components": [{"type": "MeshRenderer"}]},
        {"id": "m2", "name": "Marker2", "components": [{"type": "MeshRenderer", "enabled": )" +
           (marker2Shown ? "true" : "false") + R"(}]},
        {"id": "m3", "name": "Marker3", "components": [{"type": "MeshRenderer"}]})";
}

// Asks for the common base type, so one helper serves all the numbered trigger types.
Ref<game::LevelGoalTrigger> Goal() { return GameObject::Find("Goal")->GetComponent<game::LevelGoalTrigger>(); }

// The flags of the five activators, in order.
std::vector<bool> Flags() {
    // The flags are static members, so they can be read with no activator in the scene and they
    // outlast the world that set them.
    return {game::LevelGoalActivator1::done, game::LevelGoalActivator2::done, game::LevelGoalActivator3::done,
            game::LevelGoalActivator4::done, game::LevelGoalActivator5::done};
}

class GoalTest : public ::testing::Test {
protected:
    // The flags and the stored keys live outside the scene, so without a fresh run a goal reached
    // in one test would count in the next.
    void SetUp() override { levels_test::Fresh(); }
};

// Triggers 1 to 4 set both their flag and their key. Trigger 5 sets only the flag of activator 1,
// and trigger 6 sets only its key, which is why those two rows differ.
TEST_F(GoalTest, EachTriggerRecordsItsGoalWhereItsRowSays) {
    const struct {
        const char* type;
        const char* createdKey;  // at start, null for none
        std::vector<bool> flags;
        const char* setKey;  // null for none
    } rows[] = {
        {"LevelGoalTrigger1", game::PrefGoal1Done, {true, false, false, false, false}, game::PrefGoal1Done},
        {"LevelGoalTrigger2", game::PrefGoal2Done, {false, true, false, false, false}, game::PrefGoal2Done},
        {"LevelGoalTrigger3", game::PrefGoal3Done, {false, false, true, false, false}, game::PrefGoal3Done},
        {"LevelGoalTrigger4", game::PrefGoal4Done, {false, false, false, true, false}, game::PrefGoal4Done},
        {"LevelGoalTrigger5", nullptr, {true, false, false, false, false}, nullptr},
        {"LevelGoalTrigger6", game::PrefGoal6Done, {false, false, false, false, false}, game::PrefGoal6Done},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        // Each row starts from cleared flags and an empty store, so whatever is found afterwards
        // was put there by this row's trigger.
        SetUp();
        World world(Scene({GoalObjects(row.type)}));
        ASSERT_TRUE(world.Load());
        Step();
        // The start creates the key with its value, 0 on a fresh store.
        for (const char* key : game::ProgressKeys)
            EXPECT_EQ(PlayerPrefs::HasKey(key), row.createdKey && std::string(key) == row.createdKey) << key;
        Enter(Goal(), game::PlayerTag);
        EXPECT_EQ(Flags(), row.flags);
        // Walks through all the progress keys, so a trigger that wrote to another goal's key would
        // fail too. The null test has to come first, because a std::string cannot be built from
        // the null key of trigger 5.
        for (const char* key : game::ProgressKeys)
            EXPECT_EQ(PlayerPrefs::GetInt(key, 0), row.setKey && std::string(key) == row.setKey ? 1 : 0) << key;
        // A second completion changes nothing further.
        Enter(Goal(), game::PlayerTag);
        EXPECT_EQ(Flags(), row.flags);
    }
}

// Tries the two conditions separately before trying them together: the right tag with a marker
// hidden, then the wrong tags with it hidden and with it shown.
TEST_F(GoalTest, AllThreeMarkersMustBeShownAndOnlyPlayerOneCounts) {
    World world(Scene({GoalObjects("LevelGoalTrigger1")}));
    ASSERT_TRUE(world.Load());
    Step();
    auto marker3 = GameObject::Find("Marker3")->GetComponent<engine::Renderer>();
    marker3->setEnabled(false);
    Enter(Goal(), game::PlayerTag);
    for (const char* tag : {game::PlayerTwoTag, game::InteractTag}) Enter(Goal(), tag);
    marker3->setEnabled(true);
    for (const char* tag : {game::PlayerTwoTag, game::InteractTag}) Enter(Goal(), tag);
    // None of the five entries so far met both conditions, so neither the flag nor the key may
    // have changed.
    EXPECT_FALSE(game::LevelGoalActivator1::done);
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefGoal1Done, 0), 0);
    // Differs from the refused entries only in having the player's tag and all markers shown at
    // once.
    Enter(Goal(), game::PlayerTag);
    EXPECT_TRUE(game::LevelGoalActivator1::done);
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefGoal1Done, 0), 1);
}

TEST_F(GoalTest, MarkersAreTestedInOrderAndTheFirstHiddenOneEndsTheTest) {
    // Marker 2 hidden and marker 3 without a renderer: nothing is reported, nothing recorded.
    World world(Scene({R"({"id": "goal", "name": "Goal", "components": [{"type": "LevelGoalTrigger2",
            "marker1": {"ref": "m1"}, "marker2": {"ref": "m2"}, "marker3": {"ref": "m3"}}]},
        {"id": "m1", "name": "Marker1", "components": [{"type": "MeshRenderer"}]},
        {"id": "m2", "name": "Marker2", "components": [{"type": "MeshRenderer", "enabled": false}]},
        {"id": "m3", "name": "Bare"})"}));
    ASSERT_TRUE(world.Load());
    Step();
    LogCapture log;
    Enter(Goal(), game::PlayerTag);
    // The third object has no renderer at all, so an error here would mean that the test went on
    // past the hidden second marker.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // With marker 2 shown the missing renderer is reached: reported, and nothing recorded.
    GameObject::Find("Marker2")->GetComponent<engine::Renderer>()->setEnabled(true);
    Enter(Goal(), game::PlayerTag);
    // The missing renderer ends the guarded callback before the goal is recorded, so the checks
    // below still find the flag and the key unset.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_FALSE(game::LevelGoalActivator2::done);
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefGoal2Done, 0), 0);
}

// An activator of the given type whose target (with a child) starts inactive.
std::string ActivatorObjects(const std::string& type, const std::string& extra = "") {
    // The child is inactive in its own right, so switching on the target alone would leave its
    // flag false. The extra text is inserted right after the target field and must therefore begin
    // with a comma.
    return R"({"id": "act", "name": "Activator", "components": [{"type": ")" + type +
           R"(", "target": {"ref": "target"})" + extra + R"(}]},
        {"id": "target", "name": "Target", "active": false},
        {"id": "child", "name": "Child", "parent": "target", "active": false})";
}

// Whether the activator's target came on at the start of a scene holding it.
bool TargetShown(const std::string& type, const std::string& extra = "") {
    // The world lives only for this call, while flags and keys stay, so a test can call this
    // repeatedly to see what a later scene would show.
    World world(Scene({ActivatorObjects(type, extra)}));
    EXPECT_TRUE(world.Load());
    Step();
    // Searches the runtime's whole object list by name, so the target is found whether it is
    // active or not.
    auto all = engine::Runtime::Get().Objects();
    for (GameObject* g : all)
        if (g->name() == "Target") {
            // Switched on together with its children, or not at all.
            for (GameObject* c : all)
                if (c->name() == "Child") {
                    EXPECT_EQ(c->activeSelf(), g->activeSelf());
                }
            return g->activeSelf();
        }
    // Reported explicitly, since the false returned below would otherwise satisfy a case that
    // expects a hidden target.
    ADD_FAILURE() << "no target";
    return false;
}

// An activator shows its target when its flag is set or its key holds exactly 1; a 2 does not
// count. Activator 4 takes its key from the scene text, activator 5 reads goal 6's key, and the
// saved flag activator can be forced whatever its key holds.
TEST_F(GoalTest, ActivatorsShowTheirTargetByFlagOrByAKeyOfExactlyOne) {
    const struct {
        const char* name;
        // Prepares the flags or the store for the case; it is a function so that it runs after the
        // fresh start and not while the table is being built.
        std::function<void()> given;
        const char* type;
        std::string extra;
        bool shown;
    } cases[] = {
        {"fresh store", [] {}, "LevelGoalActivator1", "", false},
        {"flag 1", [] { game::LevelGoalActivator1::done = true; }, "LevelGoalActivator1", "", true},
        {"key 1", [] { PlayerPrefs::SetInt(game::PrefGoal1Done, 1); }, "LevelGoalActivator1", "", true},
        {"key 1 holds 2", [] { PlayerPrefs::SetInt(game::PrefGoal1Done, 2); }, "LevelGoalActivator1", "", false},
        {"key 2", [] { PlayerPrefs::SetInt(game::PrefGoal2Done, 1); }, "LevelGoalActivator2", "", true},
        {"key 3", [] { PlayerPrefs::SetInt(game::PrefGoal3Done, 1); }, "LevelGoalActivator3", "", true},
        {"another's key", [] { PlayerPrefs::SetInt(game::PrefGoal1Done, 1); }, "LevelGoalActivator3", "", false},
        {"activator 4 reads its own key", [] { PlayerPrefs::SetInt("SecretRoom", 1); }, "LevelGoalActivator4",
         R"(, "key": "SecretRoom")", true},
        {"activator 4, not goal 4's key", [] { PlayerPrefs::SetInt(game::PrefGoal4Done, 1); },
         "LevelGoalActivator4", R"(, "key": "SecretRoom")", false},
        {"flag 4", [] { game::LevelGoalActivator4::done = true; }, "LevelGoalActivator4", R"(, "key": "x")", true},
        {"activator 5 reads goal 6", [] { PlayerPrefs::SetInt(game::PrefGoal6Done, 1); }, "LevelGoalActivator5", "",
         true},
        {"saved flag, key", [] { PlayerPrefs::SetInt(game::PrefGoal4Done, 1); }, "SavedFlagActivator",
         std::string(R"(, "key": ")") + game::PrefGoal4Done + "\"", true},
        {"saved flag, forced", [] {}, "SavedFlagActivator", R"(, "key": "none", "force": true)", true},
        {"saved flag, key holds 2", [] { PlayerPrefs::SetInt("k", 2); }, "SavedFlagActivator", R"(, "key": "k")",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Must stand between the two calls: SetUp would wipe it if it came earlier, and the
        // activator decides at the start of the scene that TargetShown loads.
        c.given();
        EXPECT_EQ(TargetShown(c.type, c.extra), c.shown);
    }
}

TEST_F(GoalTest, AGoalReachedShowsInLaterScenesAndAfterARestartOnlyTheKeyCounts) {
    {
        // Kept in its own block because World's destructor clears the runtime's scene source; if
        // it ran after the next world was built, that world would have nothing to load from.
        World world(Scene({GoalObjects("LevelGoalTrigger5")}));
        ASSERT_TRUE(world.Load());
        Step();
        Enter(Goal(), game::PlayerTag);
    }
    // Trigger 5 stores no key, so it is the flag alone that carries the goal into this new scene.
    EXPECT_TRUE(TargetShown("LevelGoalActivator1"));
    // A progress reset clears the key but not the flag.
    PlayerPrefs::SetInt(game::PrefGoal1Done, 0);
    // The key now holds 0, yet the flag is enough by itself.
    EXPECT_TRUE(TargetShown("LevelGoalActivator1"));
    // Trigger 6 records its goal only in its key, which activator 5 reads in this run and, once
    // stored, after a restart; trigger 5's goal is gone then.
    {
        World world(Scene({GoalObjects("LevelGoalTrigger6")}));
        ASSERT_TRUE(world.Load());
        Step();
        Enter(Goal(), game::PlayerTag);
    }
    EXPECT_TRUE(TargetShown("LevelGoalActivator5"));
    // Copied before the fresh start empties the store. At this point goal 1's key holds 0 and goal
    // 6's holds 1.
    const nlohmann::json stored = PlayerPrefs::Snapshot();
    levels_test::Fresh();  // a restart: class-wide flags start false, the store is read again
    for (auto& [key, value] : stored.items()) PlayerPrefs::SetInt(key, value.get<int>());
    EXPECT_EQ(Flags(), (std::vector<bool>{false, false, false, false, false}));
    // Both sources are gone: the flag was reset, and the key came back with the 0 it held.
    EXPECT_FALSE(TargetShown("LevelGoalActivator1"));
    // Goal 6's key was put back as 1, and activator 5 needs nothing else.
    EXPECT_TRUE(TargetShown("LevelGoalActivator5"));
}

// The target is only touched once the flag or key calls for it, so a missing one stays unnoticed
// in the first scene and is logged in the second.
TEST_F(GoalTest, AnActivatorWithoutATargetIsReportedOnlyWhenItWouldShowIt) {
    LogCapture log;
    World idle(Scene({R"({"id": "a", "components": [{"type": "LevelGoalActivator2"}]})"}));
    ASSERT_TRUE(idle.Load());
    Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    game::LevelGoalActivator2::done = true;
    // Built while the first world still exists: its constructor replaces the scene source, and
    // being declared later it is also destroyed first.
    World reached(Scene({R"({"id": "a", "components": [{"type": "LevelGoalActivator2"}]})"}));
    ASSERT_TRUE(reached.Load());
    Step();
    // The capture spans both scenes, and the first added nothing, so this single error belongs to
    // the second.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
