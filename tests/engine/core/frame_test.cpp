// The frame's order and the life cycle of components.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/data/scene_loader.h"
#include "tests/engine/core/probe.h"

using namespace engine;
using probe::Journal;
using probe::Probe;

namespace {

// Journals the points of a frame at which its own Update, invoke and routine run, so a test can
// compare their order.
class Timed : public MonoBehaviour {
public:
    void Update() override {
        // The frame count is 1 in the first frame of a fresh run, so the invoke and the routine
        // are set up once; without the check every later Update would queue another pair.
        if (Time::frameCount() == 1) {
            // A delay of zero still does not call Fire on the spot: "Invoke" is expected after
            // this Update's own entry.
            Invoke("Fire", 0.0f);
            StartCoroutine(Steps());
        }
        probe::Journal().push_back("Update");
    }
    void LateUpdate() override { probe::Journal().push_back("LateUpdate"); }
    void Fire() { probe::Journal().push_back("Invoke"); }
    Coroutine Steps() {
        probe::Journal().push_back("Routine-first");
        // Gives up the rest of this frame; the next entry is written in the following frame, after
        // its Update and before its LateUpdate.
        co_yield nullptr;
        probe::Journal().push_back("Routine-next");
    }
};

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        probe::Fresh();
        // Invoke looks Fire up by its name, so the type needs this entry; probe::Fresh registers
        // only Probe.
        TypeRegistry::Instance().Add<Timed>("Timed").Base("MonoBehaviour").Operation("Fire", &Timed::Fire);
    }
    // Uses the default frame length, which the tests below take as 1/60 s: 30 frames make 0.5 s.
    void Step(int n = 1) { Runtime::Get().RunFrames(n); }
};

TEST_F(FrameTest, AwakeAndOnEnableAtLoadStartBeforeFirstUpdate) {
    std::string error;
    ASSERT_TRUE(SceneLoader::Spawn(R"({"objects": [
        {"id": "a", "components": [{"type": "Probe", "label": "a"}]},
        {"id": "b", "components": [{"type": "Probe", "label": "b"}]}]})", error))
        << error;
    // Both calls are made inside Spawn, before any frame, and object by object: a is enabled
    // before b awakes.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    Journal().clear();
    Step();
    // Within a frame it goes phase by phase instead: both Starts, then both Updates, then both
    // LateUpdates.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                                   "b.LateUpdate"}));
}

TEST_F(FrameTest, UpdateThenInvokesThenCoroutinesThenLateUpdate) {
    GameObject::Create("t")->AddComponent<Timed>();
    Step();
    // The routine's first step runs inside StartCoroutine, during Update.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Routine-first", "Update", "Invoke", "LateUpdate"}));
    Journal().clear();
    Step();
    // The invoke fired once and is gone, and the routine ends after this entry, so a third frame
    // would hold only the two updates.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Update", "Routine-next", "LateUpdate"}));
}

TEST_F(FrameTest, DestroyIsDeferredToTheEndOfTheFrame) {
    auto p = probe::MakeProbe("a");
    Step();
    // Ref turns false once its object is destroyed, which is how the test watches the moment of
    // destruction.
    Ref<GameObject> g(&p->gameObject());
    Journal().clear();
    // Called between frames, so the frame whose end it waits for is the next Step, not the one
    // already run.
    Object::Destroy(g);
    EXPECT_TRUE(g);  // still there until the frame ends
    Step();
    EXPECT_FALSE(g);
    EXPECT_FALSE(p);
    // It still runs the frame in which it was destroyed.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(GameObject::Find("a"));
}

TEST_F(FrameTest, TimedDestroyRunsOnGameTime) {
    auto p = probe::MakeProbe("a");
    Ref<GameObject> g(&p->gameObject());
    Object::Destroy(g, 0.5f);
    // 29 frames come to about 0.483 s, short of the half second; the 30th reaches it.
    Step(29);
    EXPECT_TRUE(g);
    Step(1);
    EXPECT_FALSE(g);
}

TEST_F(FrameTest, InactiveObjectAwakesWhenFirstActivated) {
    std::string error;
    ASSERT_TRUE(SceneLoader::Spawn(R"({"objects": [
        {"id": "a", "active": false, "components": [{"type": "Probe", "label": "a"}]}]})", error));
    EXPECT_TRUE(Journal().empty());
    Step();
    EXPECT_TRUE(Journal().empty());
    // The scene spawned a single object, so the front of the list is a, listed though it is
    // inactive.
    Ref<GameObject> a(Runtime::Get().Objects().front());
    a->SetActive(true);
    // SetActive makes both calls before it returns; Start still waits for a frame.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    Journal().clear();
    // Switched off and on before its first frame: Awake is not repeated, and the pending Start
    // survives and runs once.
    a->SetActive(false);
    a->SetActive(true);
    Step();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.OnDisable", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(FrameTest, DisabledComponentAwakesButStartsOnlyWhenEnabled) {
    std::string error;
    ASSERT_TRUE(SceneLoader::Spawn(R"({"objects": [
        {"id": "a", "components": [{"type": "Probe", "label": "a", "enabled": false}]}]})", error));
    // Awake depends on the object being active; OnEnable and Start also need the component to be
    // enabled.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Awake"}));
    Step();
    Journal().clear();
    auto p = Runtime::Get().Objects().front()->GetComponent<Probe>();
    p->setEnabled(true);
    Step();
    // OnEnable comes from setEnabled itself, the other three from the frame, with the held-back
    // Start ahead of the first Update.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(FrameTest, ErrorBoundaryEndsOnlyThatCallback) {
    // Label and object name differ on purpose: the journal shows "a", while the log line must name
    // the object, 'Thrower'.
    auto p = probe::MakeProbe("a", "Thrower");
    p->throwInUpdate = true;
    auto q = probe::MakeProbe("b");
    LogCapture log;
    Step();
    // Stops the test on a wrong count, since front() below needs at least one entry.
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    const std::string& line = log.entries().front().text;
    EXPECT_NE(line.find("NullReferenceException"), std::string::npos);
    EXPECT_NE(line.find("Probe.Update"), std::string::npos);
    EXPECT_NE(line.find("'Thrower'"), std::string::npos);
    // Earlier steps stay done, later ones are skipped, other components run, and it is called again.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "a.after-throw"), 0);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "b.Update"), 1);
    Step();
    // The throw does not take the component off the list: two frames give two Update entries and
    // two errors.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "a.Update"), 2);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(FrameTest, TimeAdvancesByScaledAndRealSteps) {
    Runtime::Get().Step(0.1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
    Time::setTimeScale(0.5f);
    // Half of 0.1 s is added to game time (0.1 + 0.05 = 0.15), the whole of it to real time (0.1 +
    // 0.1 = 0.2).
    Runtime::Get().Step(0.1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::time(), 0.15f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.2f);
    Time::setTimeScale(0);
    Runtime::Get().Step(0.1);
    // Compared exactly, as a scale of zero must give a true zero; the frame is still counted,
    // hence 3 below.
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::time(), 0.15f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.3f);  // real time runs on while paused
    EXPECT_EQ(Time::frameCount(), 3);
}

TEST_F(FrameTest, ComponentAddedDuringPlayAwakesAtOnce) {
    Step();
    auto g = GameObject::Create("late");
    // AddComponent runs Awake and OnEnable before it returns, so the entries carry the default
    // label "p"; MakeProbe would have cleared them.
    auto p = g->AddComponent<Probe>();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
}

}  // namespace

namespace {

// OnDisable and OnEnable follow the combined state, enabled and active in the scene. A switch that
// leaves that state as it was calls nothing.
TEST_F(FrameTest, EnabledAndActiveSwitchesCallOnDisableAndOnEnableAtOnceAndStartOnlyOnce) {
    auto p = probe::MakeProbe("a");
    // Uses up Start here, so its absence from every row below shows that enabling again does not
    // repeat it.
    Step();
    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> atOnce, nextFrame;
    };
    // The rows form one sequence: each starts from the state the row before left, so their order
    // matters. "activate while disabled", for example, calls nothing only because the row above it
    // disabled the component.
    const std::vector<Case> cases = {
        {"disable", [&] { p->setEnabled(false); }, {"a.OnDisable"}, {}},
        {"disable again", [&] { p->setEnabled(false); }, {}, {}},
        {"enable", [&] { p->setEnabled(true); }, {"a.OnEnable"}, {"a.Update", "a.LateUpdate"}},
        {"deactivate", [&] { p->gameObject().SetActive(false); }, {"a.OnDisable"}, {}},
        {"disable while inactive", [&] { p->setEnabled(false); }, {}, {}},
        {"activate while disabled", [&] { p->gameObject().SetActive(true); }, {}, {}},
        {"enable while active", [&] { p->setEnabled(true); }, {"a.OnEnable"}, {"a.Update", "a.LateUpdate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Journal().clear();
        c.act();
        EXPECT_EQ(Journal(), c.atOnce);
        // Splits what the switch itself called from what the next frame calls.
        Journal().clear();
        Step();
        EXPECT_EQ(Journal(), c.nextFrame);
    }
}

// The frame loop tests one flag per behaviour, kept by the engine: a switch made by an earlier
// Update must hold for the later ones in the same frame, and a behaviour without Update must
// leave the list without taking others with it.
class Switcher : public MonoBehaviour {
public:
    std::function<void()> onUpdate;
    void Update() override {
        probe::Journal().push_back("switcher.Update");
        // Calling an empty std::function throws, and the first frame runs before a test has set
        // one.
        if (onUpdate) onUpdate();
    }
};

TEST_F(FrameTest, SwitchesByAnEarlierUpdateHoldForTheLaterOnesInTheSameFrame) {
    auto switcher = GameObject::Create("switcher")->AddComponent<Switcher>();
    // Has no Update of its own and sits between switcher and b, so dropping it from the update
    // list must not disturb its neighbours.
    GameObject::Create("no update")->AddComponent<MonoBehaviour>();
    auto b = probe::MakeProbe("b");
    auto rig = GameObject::Create("rig");
    auto c = probe::MakeProbe("c");
    // c is switched only through its parent, which covers a change of active state coming down the
    // hierarchy.
    c->transform().SetParent(&rig->transform());
    // Gets the Start calls out of the way before the journal is compared.
    Step();
    Journal().clear();
    switcher->onUpdate = [&] {
        b->setEnabled(false);
        rig->SetActive(false);
    };
    Step();
    // The switcher was created first and updates first, so b and c are off before their turn and
    // get neither Update nor LateUpdate in this frame.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"switcher.Update", "b.OnDisable", "c.OnDisable"}));
    Journal().clear();
    switcher->onUpdate = [&] {
        b->setEnabled(true);
        rig->SetActive(true);
    };
    Step();
    // Switched on before their turn, b and c run in this very frame, without a second Start.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"switcher.Update", "b.OnEnable", "c.OnEnable", "b.Update",
                                                   "c.Update", "b.LateUpdate", "c.LateUpdate"}));
}

}  // namespace
