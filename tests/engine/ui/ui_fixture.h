/*
 * Gives UI tests a clean engine for each test and small helpers to drive it. A test spawns objects
 * from scene JSON, queues scripted input and then steps frames, in which that input takes effect.
 * Listener components append what they receive to one shared journal, which tests read back in
 * call order. SetUp clears that journal, so a fixture that overrides SetUp must call this one
 * first.
 */
#pragma once
// A fresh run with a journaling listener component, scripted input and scene spawning.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"
#include "engine/data/scene_loader.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/platform/engine_setup.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"

namespace uitest {

// The list is a static local of an inline function, so the program has a single journal however
// many test files include this header. It outlives each test.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Writes "label.Call" for each operation and UI event it receives.
class Listener : public engine::MonoBehaviour, public engine::ICancelHandler {
public:
    std::string label = "l";
    void Ping() { Journal().push_back(label + ".Ping"); }
    void Pong() { Journal().push_back(label + ".Pong"); }
    // A missing target is recorded as "null" instead of being dereferenced.
    void Select(engine::Ref<engine::GameObject> target) {
        Journal().push_back(label + ".Select:" + (target ? target->name() : std::string("null")));
    }
    void SetCount(int n) { Journal().push_back(label + ".Count:" + std::to_string(n)); }
    void OnCancel(engine::BaseEventData&) override { Journal().push_back(label + ".OnCancel"); }
};

class UiTest : public ::testing::Test {
protected:
    // Registers Listener once per process, guarded by the static flag, so the registration has to
    // outlast the resets between tests. The registered names are what scene JSON uses for the
    // type, its field and its callable operations.
    void SetUp() override {
        engine::testing::FreshRun();
        static bool registered = false;
        if (!registered) {
            registered = true;
            engine::TypeRegistry::Instance()
                .Add<Listener>("Listener")
                .Base("MonoBehaviour")
                .Field("label", &Listener::label)
                .Operation("Ping", &Listener::Ping)
                .Operation("Pong", &Listener::Pong)
                .Operation("Select", &Listener::Select)
                .Operation("SetCount", &Listener::SetCount);
        }
        Journal().clear();
    }
    void TearDown() override { engine::testing::FreshRun(); }

    // The assert returns from this helper alone. On a bad scene the failure is recorded, but the
    // calling test runs on. The same holds for Script().
    void Spawn(const std::string& json) {
        std::string error;
        ASSERT_TRUE(engine::SceneLoader::Spawn(json, error)) << error;
    }
    void Script(const std::string& text) {
        std::string error;
        auto script = engine::ScriptedInput::Parse(text, "test", error);
        ASSERT_TRUE(script) << error;
        // The parsed script is moved into a source that the input system then owns, so the text
        // need not outlive this call.
        engine::InputSystem::AddSource(std::make_unique<engine::ScriptedInput>(std::move(*script)));
    }
    void Step(int frames = 1, double dt = 1.0 / 60.0) {
        for (int i = 0; i < frames; ++i) engine::Runtime::Get().Step(dt);
    }
    // Hands out a plain pointer without ownership, to be used only while the object lives.
    static engine::GameObject* Find(const std::string& name) { return engine::GameObject::Find(name).get(); }
    // Keeps two cases apart: no event system gives a marker text, while an event system with
    // nothing selected gives an empty string.
    static std::string Selected() {
        engine::EventSystem* es = engine::EventSystem::current();
        if (!es) return "<no event system>";
        auto s = es->currentSelectedGameObject();
        return s ? s->name() : "";
    }
};

}  // namespace uitest
