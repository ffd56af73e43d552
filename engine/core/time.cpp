/*
 * Answers clock queries from the one Clock record that Runtime holds, so no time is kept or
 * advanced here. deltaTime and time switch to the fixed-step values while a fixed step is running;
 * the other getters read the same field at any moment.
 */
#include "engine/core/time.h"

#include "engine/core/runtime.h"

namespace engine {
namespace {
Runtime::Clock& C() { return Runtime::Get().clock(); }
}

float Time::deltaTime() { return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime; }
float Time::unscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(C().inFixedStep ? C().fixedTime : C().time); }
float Time::fixedTime() { return static_cast<float>(C().fixedTime); }
float Time::fixedDeltaTime() { return C().fixedDeltaTime; }
// Bounded below, so that a frame's steps stay countable.
void Time::setFixedDeltaTime(float seconds) {
    // A NaN fails the comparison and so ends at the minimum, like zero and negative values.
    C().fixedDeltaTime = seconds >= Runtime::kMinFixedDeltaTime ? seconds : Runtime::kMinFixedDeltaTime;
}
float Time::maximumDeltaTime() { return C().maximumDeltaTime; }
void Time::setMaximumDeltaTime(float seconds) {
    C().maximumDeltaTime = seconds >= Runtime::kMinFixedDeltaTime ? seconds : Runtime::kMinFixedDeltaTime;
}
bool Time::inFixedTimeStep() { return C().inFixedStep; }
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
float Time::timeSinceLevelLoad() { return static_cast<float>(C().timeSinceLevelLoad); }
float Time::realtimeSinceStartup() { return static_cast<float>(C().realtime); }
float Time::timeScale() { return C().timeScale; }
// Goes through Runtime instead of writing the clock, and sets no bound on the scale itself.
void Time::setTimeScale(float scale) { Runtime::Get().SetTimeScale(scale); }
int Time::frameCount() { return C().frameCount; }
// Unlike time(), this stays on the frame's game clock inside a fixed step.
double Time::timeAsDouble() { return C().time; }
double Time::realtimeAsDouble() { return C().realtime; }

}  // namespace engine
