#pragma once

namespace engine {

// The engine clock. Real time advances by the frame's real step; game time by
// the step times the time scale, at most maximumDeltaTime a frame. The harness owns the real
// step (headless: a fixed one), so anything that waits or measures in real time (menu repeat
// gates, real-time waits, hit-stop) reads realtimeSinceStartup and never the system clock:
// every run is repeatable. Physics runs in fixed steps of fixedDeltaTime of game time; inside
// one (FixedUpdate, trigger messages) deltaTime is the fixed step and time is fixedTime.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    // The game time the physics has reached: the end of the latest fixed step.
    static float fixedTime();
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float seconds);
    static float maximumDeltaTime();
    static void setMaximumDeltaTime(float seconds);
    static bool inFixedTimeStep();
    static float unscaledTime();
    static float timeSinceLevelLoad();
    static float realtimeSinceStartup();
    static float timeScale();
    static void setTimeScale(float scale);
    static int frameCount();

    // Full-precision clocks, for the engine's own waits.
    static double timeAsDouble();
    static double realtimeAsDouble();
};

// Whether a clock has reached a moment. Clocks add up float steps, so a wait due
// "now" must not slip a frame.
inline bool TimeReached(double now, double at) { return now + 1e-6 >= at; }

}  // namespace engine
