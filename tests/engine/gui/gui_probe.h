/*
 * Gives the GUI tests a fixture that starts and ends each test with a fresh run, records what is
 * drawn and advances the engine in steps of 1/60 s. Tests hand it a lambda, which a probe
 * behaviour calls for each GUI event.
 */
#pragma once
// A behaviour whose OnGUI runs a test's drawing code, on a fresh run.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/runtime.h"
#include "engine/gui/event.h"
#include "engine/gui/gui.h"
#include "engine/gui/gui_input.h"
#include "engine/gui/gui_recorder.h"
#include "engine/platform/engine_setup.h"

namespace guitest {

class GuiProbe : public engine::MonoBehaviour {
public:
    std::function<void()> draw;
    void OnGUI() override {
        // A probe without a function is allowed and does nothing.
        if (draw) draw();
    }
};

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::testing::FreshRun();
        engine::GuiRecorder::SetRecording(true);
    }
    void TearDown() override { engine::testing::FreshRun(); }

    engine::Ref<GuiProbe> Probe(const std::string& name, std::function<void()> draw) {
        auto p = engine::GameObject::Create(name)->AddComponent<GuiProbe>();
        p->draw = std::move(draw);
        return p;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Runtime::Get().Step(1.0 / 60.0);
    }
    // Only for use inside a probe's function, since there is no current event outside OnGUI.
    static engine::EventType Type() { return engine::Event::current()->type(); }
};

}  // namespace guitest
