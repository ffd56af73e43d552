// Animator transitions and curves: triggers consumed by the transition they fire,
// bool, float and int conditions, exit times, blends, the update mode's clock,
// and bad controller data.
#include <gtest/gtest.h>

#include <functional>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/data/asset_database.h"
#include "engine/data/scene_loader.h"
#include "engine/platform/engine_setup.h"

using namespace engine;

namespace {

// Every wait below is counted in frames of this length. Most checks sit a frame or more away from
// an exit time, because sums of 1/60 may reach a bound such as 0.5 s slightly early or late.
constexpr double kStep = 1.0 / 60.0;

void Frames(int n) { Runtime::Get().RunFrames(n, kStep); }

// Sets parameters from inside Update, ahead of the same frame's animation update, as game code
// would.
class Driver : public MonoBehaviour {
public:
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

// A clip holding x at one value, looping or not.
std::string Hold(float x, float length, const char* wrap) {
    // The clip gives no "length", so its end is the time of its last key. Both keys hold the same
    // x, which makes the object's x show which state drives it at any moment, and a value between
    // two clips show a blend.
    return std::string(R"({"type": "AnimationClip", "wrapMode": ")") + wrap + R"(", "curves": [{"property": "localPosition",
        "keys": [{"time": 0, "value": [)" + std::to_string(x) + R"(, 0, 0]}, {"time": )" + std::to_string(length) +
           R"(, "value": [)" + std::to_string(x) + ", 0, 0]}]}]}";
}

class AnimatorTransitionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::testing::FreshRun();
        AnimationSystem::SetRecording(true);
        std::string error;
        // Each motion state has its own x: idle 0, walk 1, run 2, fall 5, attack 7. The opening
        // clip is the one that moves a child, lifting "Panel" from y 0 to 3 over a second, so its
        // progress can be read as y / 3.
        ASSERT_TRUE(AssetDatabase::Instance().LoadJson(Json::parse(R"({"assets": {
            "closed": )" + Hold(0, 1, "Loop") + R"(,
            "opening": {"type": "AnimationClip", "wrapMode": "Once", "curves": [
                {"path": "Panel", "property": "localPosition",
                 "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 3, 0]}]}]},
            "idle": )" + Hold(0, 1, "Loop") + R"(,
            "walk": )" + Hold(1, 0.5, "Loop") + R"(,
            "run": )" + Hold(2, 0.5, "Loop") + R"(,
            "fall": )" + Hold(5, 1, "Loop") + R"(,
            "attack": )" + Hold(7, 0.5, "Once") + "}}"),
                                                       "assets.json", error))
            << error;
    }

    // One object with an Animator of the given layers and parameters, and a child "Panel".
    Ref<Animator> Spawn(const std::string& animator) {
        // The text in `animator` closes the component, so it must not end with a comma. The child
        // has to be called "Panel" because the opening clip finds its target by that path.
        std::string error;
        EXPECT_TRUE(SceneLoader::Spawn(R"({"objects": [{"id": "a", "name": "Thing", "components": [
            {"type": "Animator", )" + animator + R"(}]},
            {"id": "p", "name": "Panel", "parent": "a"}]})",
                                       error))
            << error;
        return GameObject::Find("Thing")->GetComponent<Animator>();
    }

    static std::string Current(const Ref<Animator>& a) { return a->GetCurrentAnimatorStateInfo(0).name; }
    static float X(const Ref<Animator>& a) { return a->transform().localPosition().x; }
    // Counts how often a state was entered, which shows repeats that a look at the current state
    // would miss. Each match adds 1, as a bool turns into 0 or 1 in the sum.
    static int Entered(const std::string& state) {
        int n = 0;
        for (const auto& r : AnimationSystem::Records()) n += r.component == "Animator" && r.state == state;
        return n;
    }
};

// Closed comes first and is the default. Opening it needs only the trigger, while closing needs
// the trigger and a finished opening clip, since "exitTime" 1 is the clip's end. Neither
// transition has a duration, so both switch at once.
const char* kDoor = R"("parameters": [{"name": "Open", "type": "Trigger"}, {"name": "Close", "type": "Trigger"}],
    "layers": [{"states": [
        {"name": "Closed", "clip": "closed", "transitions": [
            {"to": "Opening", "conditions": [{"parameter": "Open", "mode": "If"}]}]},
        {"name": "Opening", "clip": "opening", "transitions": [
            {"to": "Closed", "conditions": [{"parameter": "Close", "mode": "If"}], "exitTime": 1}]}]}])";

// Follows a door through a full cycle. A trigger is cleared only by the transition that it fires;
// until then it stays set, whether the current state has no use for it or its transition is still
// waiting.
TEST_F(AnimatorTransitionsTest, ATriggerFiresItsTransitionOnceAndIsConsumed) {
    Ref<Animator> door = Spawn(kDoor);
    auto driver = door->gameObject().AddComponent<Driver>();
    std::vector<std::string> seen;
    driver->onUpdate = [&] {
        seen.push_back(Current(door));
        // Set in frame 3's Update, the trigger is used by the animation update of that same frame,
        // so the hook first reads Opening in frame 4.
        if (Time::frameCount() == 3) door->SetTrigger("Open");
    };
    Frames(5);
    EXPECT_EQ(seen, (std::vector<std::string>{"Closed", "Closed", "Closed", "Opening", "Opening"}));
    EXPECT_FALSE(door->GetBool("Open")) << "the transition consumed its trigger";
    EXPECT_EQ(Entered("Opening"), 1);

    // The panel follows the opening clip from the frame the transition fired.
    Frames(28);  // 30 frames of opening in all
    // The frame that fires a transition shows the new state at its start. Counting begins with
    // frame 4: 2 + 28 frames are 0.5 s, half of the 3 units.
    EXPECT_NEAR(door->transform().Find("Panel")->localPosition().y, 1.5f, 1e-3);

    // A trigger that no transition of the current state uses stays set...
    door->SetTrigger("Open");
    Frames(10);  // 40 frames of opening
    EXPECT_TRUE(door->GetBool("Open"));
    EXPECT_EQ(Entered("Opening"), 1);
    // Left set, this trigger would reopen the door as soon as Closed was entered, and the check
    // for Closed further down would fail.
    door->ResetTrigger("Open");
    // ...and so does one whose transition waits for its exit time.
    door->SetTrigger("Close");
    // This reaches 50 of the clip's 60 frames, so the condition holds but the exit time does not
    // yet.
    Frames(10);
    EXPECT_EQ(Current(door), "Opening");
    EXPECT_TRUE(door->GetBool("Close"));
    Frames(12);  // past the end of the opening clip, at 60 frames
    EXPECT_EQ(Current(door), "Closed");
    EXPECT_FALSE(door->GetBool("Close"));
    // The closed clip has no curve for the panel, so nothing moves it back. The last value that
    // the opening clip wrote remains.
    EXPECT_FLOAT_EQ(door->transform().Find("Panel")->localPosition().y, 3.0f)
        << "a state left at its exit time shows its last frame, and the panel stays there";
    door->SetTrigger("Open");
    Frames(1);
    EXPECT_EQ(Current(door), "Opening");
    EXPECT_FALSE(door->GetBool("Open"));
    EXPECT_EQ(Entered("Opening"), 2);
}

// Walks one controller through a chain of parameter changes. Each step starts in the state and
// with the parameters that the last one left, so the steps cannot be reordered or removed on their
// own.
TEST_F(AnimatorTransitionsTest, BoolFloatAndIntConditionsAllHaveToHold) {
    Ref<Animator> a = Spawn(R"("parameters": [{"name": "Speed", "type": "Float"}, {"name": "Grounded", "type": "Bool", "value": true},
                                   {"name": "Gait", "type": "Int"}],
        "layers": [{"states": [
            {"name": "Idle", "clip": "idle", "transitions": [
                {"to": "Walk", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1},
                                              {"parameter": "Gait", "mode": "NotEqual", "threshold": 2}]},
                {"to": "Run", "conditions": [{"parameter": "Gait", "mode": "Equals", "threshold": 2}]}]},
            {"name": "Walk", "clip": "walk", "transitions": [
                {"to": "Idle", "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 0.1}]}]},
            {"name": "Run", "clip": "run", "transitions": [
                {"to": "Idle", "conditions": [{"parameter": "Gait", "mode": "Less", "threshold": 2}]}]},
            {"name": "Fall", "clip": "fall", "transitions": [
                {"to": "Idle", "conditions": [{"parameter": "Grounded", "mode": "If"}]}]}],
          "anyState": [{"to": "Fall", "conditions": [{"parameter": "Grounded", "mode": "IfNot"}],
                        "canTransitionToSelf": false}]}])");
    struct Step {
        std::function<void()> set;
        const char* state;
        float x;
    };
    // At speed 0.05 the first step stays below the 0.1 threshold. Setting Gait to 0 while falling
    // changes nothing at once, but it decides the landing: with Gait still 2, Idle would pass
    // straight on to Run. Speed is 0 by then, so Walk is ruled out as well.
    const Step steps[] = {
        {[&] { a->SetFloat("Speed", 0.05f); }, "Idle", 0},
        {[&] { a->SetFloat("Speed", 0.5f); }, "Walk", 1},
        {[&] { a->SetFloat("Speed", 0.0f); }, "Idle", 0},
        {[&] { a->SetInteger("Gait", 2); }, "Run", 2},
        {[&] { a->SetBool("Grounded", false); }, "Fall", 5},
        {[&] { a->SetInteger("Gait", 0); }, "Fall", 5},
        {[&] { a->SetBool("Grounded", true); }, "Idle", 0},
        {[&] { a->SetFloat("Speed", 1.0f); }, "Walk", 1},
    };
    Frames(1);
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        steps[i].set();
        // The first frame takes the transition. The second gives the new clip a frame to drive x,
        // and would also show a state that does not stay put.
        Frames(2);
        EXPECT_EQ(Current(a), steps[i].state);
        EXPECT_FLOAT_EQ(X(a), steps[i].x);
    }
    // Grounded stays false for two steps, four frames in all. Without "canTransitionToSelf": false
    // the condition would hold again in each of them and re-enter Fall.
    EXPECT_EQ(Entered("Fall"), 1) << "an any-state transition that may not re-enter its state fires once";
}

// An exit time is counted in passes of the clip. It can stand alone, as on Attack, or be joined
// with conditions, and then both have to hold. For a looping state a fraction such as 0.5 comes
// round again in every pass.
TEST_F(AnimatorTransitionsTest, ExitTimesWaitForTheStateToPlayThatFar) {
    Ref<Animator> a = Spawn(R"("parameters": [{"name": "Stop", "type": "Bool"}],
        "layers": [{"states": [
            {"name": "Attack", "clip": "attack", "transitions": [{"to": "Walk", "exitTime": 1}]},
            {"name": "Walk", "clip": "walk", "transitions": [
                {"to": "Idle", "exitTime": 0.5, "conditions": [{"parameter": "Stop", "mode": "If"}]}]},
            {"name": "Idle", "clip": "idle"}]}])");
    // The attack clip is half a second long: it leaves at the frame its time reaches 1.
    Frames(29);
    EXPECT_EQ(Current(a), "Attack");
    EXPECT_FLOAT_EQ(X(a), 7.0f);
    Frames(2);
    EXPECT_EQ(Current(a), "Walk");
    // Walk loops every 0.5 s; with Stop set a tenth of a second in, it leaves at its half, 0.25 s in.
    Frames(6);
    a->SetBool("Stop", true);
    // Walk has played 13 or 14 frames here, depending on the frame in which Attack left. Its half
    // lies at 15, which the next two frames reach.
    Frames(7);
    EXPECT_EQ(Current(a), "Walk");
    Frames(2);
    EXPECT_EQ(Current(a), "Idle");

    // Set after the half of a pass, it waits for the half of the next pass.
    a->Play("Walk", 0, 0.0f);
    // Stop is still true from above. It has to be cleared before frames run, or Walk would leave
    // at the half of its first pass.
    a->SetBool("Stop", false);
    Frames(1);
    // With the landing frame of Play this makes 19 of 30 frames, so the first pass is already
    // beyond its half when Stop is set.
    Frames(18);  // 0.6 of a pass
    a->SetBool("Stop", true);
    // The total is now 44 frames, or 1.47 passes. The next chance to leave is at 1.5 passes, frame
    // 45, so two more frames are enough.
    Frames(25);  // up to 1.47 passes
    EXPECT_EQ(Current(a), "Walk");
    Frames(2);
    EXPECT_EQ(Current(a), "Idle");
}

// With a duration, the old state stays current and the new one is reported as next until the blend
// ends. Meanwhile the object gets the weighted mix of both clips.
TEST_F(AnimatorTransitionsTest, ADurationBlendsTheTwoStatesClips) {
    Ref<Animator> a = Spawn(R"("parameters": [{"name": "Go", "type": "Trigger"}],
        "layers": [{"states": [
            {"name": "Idle", "clip": "idle", "transitions": [
                {"to": "Run", "duration": 0.5, "offset": 0.5, "conditions": [{"parameter": "Go", "mode": "If"}]}]},
            {"name": "Run", "clip": "run"}]}])");
    Frames(2);
    a->SetTrigger("Go");
    // The trigger fires in this frame, but neither the blend nor Run has advanced yet, so Run's
    // time is exactly its offset, half a pass.
    Frames(1);
    EXPECT_TRUE(a->IsInTransition(0));
    EXPECT_EQ(a->GetNextAnimatorStateInfo(0).name, "Run");
    EXPECT_NEAR(a->GetNextAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5) << "the destination starts at its offset";
    Frames(15);  // a quarter second into the blend
    EXPECT_EQ(Current(a), "Idle");
    // The blend lasts 0.5 s, or 30 frames. After 15 both clips weigh one half: 0.5 * 0 + 0.5 * 2 =
    // 1. Run holds a single x, so its offset does not affect this value.
    EXPECT_NEAR(X(a), 1.0f, 1e-3) << "half way from idle's 0 to run's 2";
    Frames(15);
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_EQ(Current(a), "Run");
    EXPECT_FLOAT_EQ(X(a), 2.0f);
}

// Checks the clock through the movement of an object and not only through the state's time. Both
// doors play the same clip through the same 30 frames, so the update mode is the one thing that
// sets them apart.
TEST_F(AnimatorTransitionsTest, UnscaledAnimatorsMoveThingsAtTimeScaleZero) {
    std::string error;
    ASSERT_TRUE(SceneLoader::Spawn(R"({"objects": [
        {"id": "m", "name": "MenuDoor", "components": [
            {"type": "Animator", "updateMode": "UnscaledTime", "layers": [{"states": ["opening"]}]}]},
        {"id": "mp", "name": "Panel", "parent": "m"},
        {"id": "g", "name": "GameDoor", "components": [
            {"type": "Animator", "layers": [{"states": ["opening"]}]}]},
        {"id": "gp", "name": "Panel", "parent": "g"}]})",
                                   error))
        << error;
    Time::setTimeScale(0.0f);
    Frames(30);
    // Both children are called "Panel", so each is looked up under its own door. Half a second of
    // unscaled time lifts the panel to half of 3.
    EXPECT_NEAR(GameObject::Find("MenuDoor")->transform().Find("Panel")->localPosition().y, 1.5f, 1e-3);
    EXPECT_FLOAT_EQ(GameObject::Find("GameDoor")->transform().Find("Panel")->localPosition().y, 0.0f);
}

// A bad transition stops the whole scene from loading, and the error has to lead to the object,
// the layer or state, and the item inside it.
TEST_F(AnimatorTransitionsTest, BadTransitionsAreRefusedNamingTheStateAndCondition) {
    struct Case {
        const char* animator;
        const char* message;
    };
    // Most cases fail while the "layers" field is being read. The last two need the parameter list
    // as well, to check that a condition's parameter exists and that its mode suits the type.
    // Their messages therefore name the component, or the parameter and its type.
    const Case cases[] = {
        {R"("layers": [{"states": [{"name": "Idle", "clip": "idle", "transitions": [{"to": "Wlak", "exitTime": 1}]}]}])",
         "field 'layers': layer 0: state 'Idle': transition 0: no state 'Wlak' in this layer"},
        {R"("layers": [{"states": ["idle"], "anyState": [{"to": "Fall", "exitTime": 1}]}])",
         "anyState: transition 0: no state 'Fall'"},
        {R"("layers": [{"states": [{"name": "Idle", "clip": "idle", "transitions": [{"to": "Idle"}]}]}])",
         "transitions: item 0: a transition to 'Idle' needs conditions or an \"exitTime\""},
        {R"("layers": [{"states": [{"name": "Idle", "clip": "idle", "transitions": [
             {"to": "Idle", "conditions": [{"parameter": "S", "mode": "Bigger", "threshold": 1}]}]}]}])",
         "conditions: item 0: unknown mode 'Bigger'"},
        {R"("layers": [{"states": [{"name": "Idle", "clip": "idle", "transitions": [
             {"to": "Idle", "conditions": [{"parameter": "S", "mode": "Greater"}]}]}]}])",
         "mode Greater needs a \"threshold\""},
        {R"("layers": [{"states": [{"name": "Idle", "clip": "idle", "transitions": [
             {"to": "Idle", "exitTime": -0.5}]}]}])",
         "\"exitTime\" must be 0 or more"},
        {R"("layers": [{"states": [{"name": "Idle", "clip": "idle", "transitions": [
             {"to": "Idle", "duration": 0.2, "blend": true, "exitTime": 1}]}]}])",
         "unknown key 'blend' in a transition"},
        {R"("layers": [{"states": [{"name": "Idle", "clip": "idle", "transitions": [
             {"to": "Idle", "conditions": [{"parameter": "Open", "mode": "If"}]}]}]}])",
         "component 'Animator': layer 'Base Layer', state 'Idle' transition 0 to 'Idle', condition 0: "
         "no parameter 'Open' among the Animator's parameters"},
        {R"("parameters": [{"name": "Open", "type": "Trigger"}], "layers": [{"states": [{"name": "Idle", "clip": "idle",
             "transitions": [{"to": "Idle", "conditions": [{"parameter": "Open", "mode": "Greater", "threshold": 1}]}]}]}])",
         "condition 0: mode Greater cannot test 'Open', a Trigger parameter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animator);
        std::string error;
        EXPECT_FALSE(SceneLoader::Spawn(std::string(R"({"objects": [{"id": "door", "components": [
            {"type": "Animator", )") + c.animator + "}]}]}",
                                        error));
        EXPECT_NE(error.find("object 'door'"), std::string::npos) << error;
        // Only a part of the message is compared, so text before or after it may change without
        // touching these cases.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// What the dump writes for a transition uses the same keys and mode names as a scene file.
TEST_F(AnimatorTransitionsTest, TransitionsSurviveTheDump) {
    Ref<Animator> door = Spawn(kDoor);
    Json dump = DumpState();
    for (const auto& o : dump["objects"]) {
        if (o["name"] != "Thing") continue;
        // States keep their order from the scene, so index 1 is Opening. Its transition is the one
        // to check because it has both an exit time and a condition.
        const Json& t = o["components"][0]["fields"]["layers"][0]["states"][1]["transitions"][0];
        EXPECT_EQ(t["to"], "Closed");
        EXPECT_EQ(t["exitTime"], 1.0);
        EXPECT_EQ(t["conditions"][0]["mode"], "If");
    }
}

}  // namespace
