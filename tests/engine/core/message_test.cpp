// Messages by name, Invoke and coroutines.
#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "tests/engine/core/probe.h"

using namespace engine;
using probe::Journal;
using probe::Probe;

namespace {

class MessageTest : public ::testing::Test {
protected:
    void SetUp() override { probe::Fresh(); }
};

// The receiver is looked up by name and must accept the kind of argument sent. Each row expects
// exactly one journal entry and no error.
TEST_F(MessageTest, ReceiverIsChosenByNameAndArgument) {
    auto p = probe::MakeProbe("a");
    auto target = GameObject::Create("target");
    GameObject& g = p->gameObject();
    struct Case {
        std::function<void()> send;
        std::string expected;
    };
    std::vector<Case> cases = {
        {[&] { g.SendMessage("Ping"); }, "a.Ping"},
        {[&] { g.SendMessage("Ping", 3); }, "a.Ping"},  // a plain operation takes any argument
        {[&] { g.SendMessage("TakeInt", 7); }, "a.Int7"},
        {[&] { g.SendMessage("TakeFloat", 0.5f); }, "a.Float"},
        {[&] { g.SendMessage("TakeText", "hi"); }, "a.Text:hi"},
        {[&] { g.SendMessage("TakeVector", Vector3(1, 2, 3)); }, "a.Vector"},
        {[&] { g.SendMessage("TakeObject", target); }, "a.Object:target"},
        {[&] { g.SendMessage("TakeFlag", true); }, "a.Flag:true"},
        {[&] { g.SendMessage("TakeFlag", false); }, "a.Flag:false"},
        // A component reference reaches a receiver of that component type.
        {[&] { g.SendMessage("TakeTransform", Ref<Transform>(&target->transform())); }, "a.Transform:target"},
    };
    for (auto& c : cases) {
        Journal().clear();
        LogCapture log;
        c.send();
        EXPECT_EQ(Journal(), std::vector<std::string>{c.expected});
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
    }
}

TEST_F(MessageTest, MissingReceiverLogsOnlyWhenRequired) {
    auto p = probe::MakeProbe("a");
    LogCapture log;
    // Without options a receiver is required, so this is the one call here that logs an error.
    p->gameObject().SendMessage("Nobody");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Nobody"));
    p->gameObject().SendMessage("Nobody", SendMessageOptions::DontRequireReceiver);
    // An argument of the wrong kind finds no receiver either.
    p->gameObject().SendMessage("TakeInt", "text", SendMessageOptions::DontRequireReceiver);
    // The number 1 is not taken as true: a bool receiver wants a bool.
    p->gameObject().SendMessage("TakeFlag", 1, SendMessageOptions::DontRequireReceiver);
    // An object that is not of the receiver's component type does not fit it.
    p->gameObject().SendMessage("TakeTransform", Ref<GameObject>(&p->gameObject()),
                                SendMessageOptions::DontRequireReceiver);
    // Still the single error from the first call, and no receiver ran for a mismatched argument.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(MessageTest, EveryComponentOfTheTargetReceives) {
    auto p = probe::MakeProbe("a", "both");
    auto q = p->gameObject().AddComponent<Probe>();
    // The second probe awoke under the default label "p"; it is renamed and the journal cleared so
    // that only the message is compared.
    q->label = "b";
    Journal().clear();
    p->gameObject().SendMessage("Ping");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Ping", "b.Ping"}));
}

TEST_F(MessageTest, InvokeAndCancelInvokeByName) {
    auto p = probe::MakeProbe("a");
    p->Invoke("Ping", 0.5f);
    // 29 frames are about 0.483 s, so the call is still pending; the 30th frame makes it.
    Runtime::Get().RunFrames(29);
    EXPECT_TRUE(p->IsInvoking("Ping"));
    Runtime::Get().RunFrames(1);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "a.Ping"), 1);
    p->Invoke("Ping", 0.1f);
    p->CancelInvoke("Ping");
    // 20 frames pass the 0.1 s delay well over, so the count would reach 2 had the cancel not
    // worked.
    Runtime::Get().RunFrames(20);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "a.Ping"), 1);
    LogCapture log;
    // An unknown name is reported by Invoke itself; no frame has to run.
    p->Invoke("NoSuchMethod", 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// Keeps only the routine's entries, so that Update and the other callbacks do not matter to the
// caller.
std::vector<std::string> RoutineSteps() {
    std::vector<std::string> out;
    for (auto& s : Journal())
        if (s.find("Routine") != std::string::npos) out.push_back(s);
    return out;
}

TEST_F(MessageTest, CoroutineByNameWaitsOnGameTimeAndStopsByName) {
    auto p = probe::MakeProbe("a");
    p->setEnabled(false);  // a disabled component's routines still run
    p->StartCoroutine("Routine");
    // The part before the first yield runs inside StartCoroutine, before any frame.
    EXPECT_EQ(RoutineSteps(), std::vector<std::string>{"a.Routine1"});
    Runtime::Get().RunFrames(1);
    EXPECT_EQ(RoutineSteps().back(), "a.Routine2");
    Time::setTimeScale(0);
    // Two seconds of real time add nothing to the one-second wait, since it counts game time.
    Runtime::Get().RunFrames(120);  // game time stands still
    EXPECT_EQ(RoutineSteps().back(), "a.Routine2");
    Time::setTimeScale(1);
    // 59 frames leave the wait at about 0.983 s; one more completes it.
    Runtime::Get().RunFrames(59);
    EXPECT_EQ(RoutineSteps().back(), "a.Routine2");
    Runtime::Get().RunFrames(1);
    EXPECT_EQ(RoutineSteps().back(), "a.Routine3");

    Journal().clear();
    p->StartCoroutine("Routine");
    p->StopCoroutine("Routine");
    Runtime::Get().RunFrames(5);
    // Routine1 was written before the stop could act. The whole journal can be compared because
    // the component is still disabled and writes no Update.
    EXPECT_EQ(Journal(), std::vector<std::string>{"a.Routine1"});
}

TEST_F(MessageTest, DeactivationStopsCoroutinesAndDisablingDoesNot) {
    auto p = probe::MakeProbe("a");
    p->StartCoroutine("Routine");
    p->setEnabled(false);
    Runtime::Get().RunFrames(1);
    EXPECT_EQ(RoutineSteps().back(), "a.Routine2");
    p->setEnabled(true);
    // Deactivating ends the routine for good: making the object active again does not resume it,
    // though 120 frames are twice its remaining wait.
    p->gameObject().SetActive(false);
    p->gameObject().SetActive(true);
    Runtime::Get().RunFrames(120);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "a.Routine3"), 0);
}

// Holds routines that wait on real time, wait for another routine, or throw after a yield. Each
// writes its progress into steps, apart from the shared journal.
class Waiter : public MonoBehaviour {
public:
    std::vector<std::string> steps;
    Coroutine Inner() {
        steps.push_back("inner1");
        co_yield WaitForSecondsRealtime(0.5f);
        steps.push_back("inner2");
    }
    Coroutine Outer() {
        steps.push_back("outer1");
        // Yielding a routine starts it at once and holds Outer back until Inner has run to its
        // end.
        co_yield Inner();
        steps.push_back("outer2");
    }
    Coroutine Throws() {
        steps.push_back("t1");
        co_yield nullptr;
        Ref<GameObject> none;
        // Using an empty Ref throws, so "t2" is never reached.
        none->SetActive(true);
        steps.push_back("t2");
    }
};

TEST_F(MessageTest, NestedRoutineOnRealTimeIgnoresTimeScale) {
    auto w = GameObject::Create("w")->AddComponent<Waiter>();
    w->StartCoroutine(w->Outer());
    EXPECT_EQ(w->steps, (std::vector<std::string>{"outer1", "inner1"}));
    Time::setTimeScale(0);
    // With game time stopped, 29 frames still add about 0.483 s of real time; the 30th ends the
    // wait and both routines finish in that frame.
    Runtime::Get().RunFrames(29);
    EXPECT_EQ(w->steps.size(), 2u);
    Runtime::Get().RunFrames(1);
    EXPECT_EQ(w->steps, (std::vector<std::string>{"outer1", "inner1", "inner2", "outer2"}));
}

TEST_F(MessageTest, AThrowingRoutineIsLoggedAndEnds) {
    auto w = GameObject::Create("w")->AddComponent<Waiter>();
    LogCapture log;
    w->StartCoroutine(w->Throws());
    // The first frame resumes the routine and it throws; the other two show that it is not resumed
    // again, as the error count stays at 1.
    Runtime::Get().RunFrames(3);
    EXPECT_EQ(w->steps, std::vector<std::string>{"t1"});
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace

namespace {

TEST_F(MessageTest, StopAllCoroutinesEndsEveryRoutineOfThatComponentOnly) {
    auto a = probe::MakeProbe("a");
    auto b = probe::MakeProbe("b");
    a->StartCoroutine("Routine");
    // Started from a coroutine object rather than by name, so the stop must cover both ways of
    // starting.
    a->StartCoroutine(a->Routine());
    b->StartCoroutine("Routine");
    a->Invoke("Ping", 0.5f);
    // Drops the three Routine1 entries already written by the starts.
    Journal().clear();
    a->StopAllCoroutines();
    // 90 frames are 1.5 s, enough for the invoke at 0.5 s and for b's one-second wait, which
    // begins in the first frame.
    Runtime::Get().RunFrames(90);
    // b's routine runs to its end; a's two stop before their second step; invokes are not routines.
    std::vector<std::string> seen;
    for (auto& s : Journal())
        if (s.find("Routine") != std::string::npos || s.find("Ping") != std::string::npos) seen.push_back(s);
    EXPECT_EQ(seen, (std::vector<std::string>{"b.Routine2", "a.Ping", "b.Routine3"}));
    a->StartCoroutine("Routine");  // the component can start new ones afterwards
    EXPECT_EQ(Journal().back(), "a.Routine1");
}

}  // namespace
