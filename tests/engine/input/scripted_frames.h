#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"

// Drives the input the way the headless frame loop does: frame n polls at n/60 s of real time,
// summed step by step.
class ScriptedFrames : public ::testing::Test {
protected:
    void SetUp() override { engine::InputSystem::Reset(); }
    void TearDown() override { engine::InputSystem::Reset(); }

    void Script(std::string_view text) {
        std::string error;
        auto script = engine::ScriptedInput::Parse(text, "test.txt", error);
        ASSERT_TRUE(script) << error;
        engine::InputSystem::AddSource(std::make_unique<engine::ScriptedInput>(std::move(*script)));
    }
    void Frame() {
        ++frame_;
        realTime_ += 1.0 / 60.0;
        engine::InputSystem::Poll(realTime_);
    }
    void RunTo(int frame) {
        while (frame_ < frame) Frame();
    }

    int frame_ = 0;
    double realTime_ = 0.0;
};
