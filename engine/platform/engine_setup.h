#pragma once
#include <nlohmann/json.hpp>

namespace engine {

// Registers every engine component type and asset kind, and puts the engine's
// services into the frame. Safe to call more than once.
void InitEngine();

// The whole state for --dump: clock, scene, objects with their components and fields, preferences.
nlohmann::json DumpState();

// Switches on every headless recorder (the render frame, animation states, audio requests,
// GUI draw calls) until the next fresh run: for a reader of them, a test or the dump.
void RecordEverything();

namespace testing {
// A fresh run for a test: no objects, clock at zero, class-wide state reset,
// empty preference store without a file, fresh input, no assets.
void FreshRun();
}  // namespace testing

}  // namespace engine
