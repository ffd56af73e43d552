/*
 * Converts transitions and their conditions to scene JSON and back, checking each on its own:
 * known keys, finite numbers, and a threshold exactly where the mode compares. Whatever needs the
 * surroundings is left for later: the layer turns the destination's name into an index, and the
 * Animator checks that the parameters exist and suit the modes. Both readers fill a local object
 * and move it out last, so a failed read leaves the caller's object unchanged.
 */
#include "engine/animation/animator_transition.h"

#include <cmath>

namespace engine {
namespace {
struct ModeName {
    AnimatorConditionMode mode;
    const char* name;
};
// Serves both directions, writing and reading, so a new mode needs its name only here. The message
// texts that list the modes are separate and have to be kept in step.
constexpr ModeName kModes[] = {{AnimatorConditionMode::If, "If"},           {AnimatorConditionMode::IfNot, "IfNot"},
                               {AnimatorConditionMode::Greater, "Greater"}, {AnimatorConditionMode::Less, "Less"},
                               {AnimatorConditionMode::Equals, "Equals"},   {AnimatorConditionMode::NotEqual, "NotEqual"}};

// The finite check comes after the conversion to float: 1e39 is a valid JSON number but too large
// for a float, and becomes infinity.
float ReadNumber(const Json& j, const char* key) {
    if (!j.is_number()) throw FieldError(std::string("\"") + key + "\" must be a number");
    float v = j.get<float>();
    if (!std::isfinite(v)) throw FieldError(std::string("\"") + key + "\" must be finite");
    return v;
}
}  // namespace

const char* ConditionModeName(AnimatorConditionMode mode) {
    for (const auto& m : kModes)
        if (m.mode == mode) return m.name;
    return "If";
}

Json FieldCodec<AnimatorCondition>::Write(const AnimatorCondition& c, FieldWriter&) {
    Json j = {{"parameter", c.parameter}, {"mode", ConditionModeName(c.mode)}};
    // If and IfNot test a flag and have no threshold. Writing one anyway would produce a file that
    // Read rejects.
    if (c.mode != AnimatorConditionMode::If && c.mode != AnimatorConditionMode::IfNot) j["threshold"] = c.threshold;
    return j;
}

void FieldCodec<AnimatorCondition>::Read(const Json& j, AnimatorCondition& c, FieldReader&) {
    if (!j.is_object()) throw FieldError("expected {\"parameter\", \"mode\", \"threshold\"}");
    for (auto& [key, v] : j.items())
        if (key != "parameter" && key != "mode" && key != "threshold")
            throw FieldError("unknown key '" + key + "' in a condition");
    AnimatorCondition out;
    // An empty name is refused along with a missing one or one that is not a string.
    if (!j.contains("parameter") || !j["parameter"].is_string() || j["parameter"].get<std::string>().empty())
        throw FieldError("a condition needs the name of its \"parameter\"");
    out.parameter = j["parameter"].get<std::string>();
    if (!j.contains("mode") || !j["mode"].is_string())
        throw FieldError("a condition needs a \"mode\": If, IfNot, Greater, Less, Equals or NotEqual");
    const std::string mode = j["mode"].get<std::string>();
    bool known = false;
    for (const auto& m : kModes)
        if (mode == m.name) {
            out.mode = m.mode;
            known = true;
        }
    if (!known) throw FieldError("unknown mode '" + mode + "' (If, IfNot, Greater, Less, Equals or NotEqual)");
    // Makes the threshold required or forbidden, never optional: "Greater" without one throws, and
    // so does "If" with one.
    const bool compares = out.mode != AnimatorConditionMode::If && out.mode != AnimatorConditionMode::IfNot;
    if (j.contains("threshold")) {
        if (!compares) throw FieldError("mode " + mode + " takes no \"threshold\"");
        out.threshold = ReadNumber(j["threshold"], "threshold");
    } else if (compares) {
        throw FieldError("mode " + mode + " needs a \"threshold\"");
    }
    c = std::move(out);
}

Json FieldCodec<AnimatorStateTransition>::Write(const AnimatorStateTransition& t, FieldWriter& w) {
    // The destination goes out by name; its index depends on the order of the states and is worked
    // out again on loading.
    Json j = {{"to", t.destination},
              {"conditions", FieldCodec<std::vector<AnimatorCondition>>::Write(t.conditions, w)},
              {"duration", t.duration},
              {"offset", t.offset}};
    // The key's presence carries the flag: an exit time of 0 is written and read back as an exit
    // time, while no key means there is none.
    if (t.hasExitTime) j["exitTime"] = t.exitTime;
    if (!t.canTransitionToSelf) j["canTransitionToSelf"] = false;
    return j;
}

void FieldCodec<AnimatorStateTransition>::Read(const Json& j, AnimatorStateTransition& t, FieldReader& r) {
    if (!j.is_object()) throw FieldError("expected {\"to\", \"conditions\", \"exitTime\", \"duration\", \"offset\"}");
    for (auto& [key, v] : j.items())
        if (key != "to" && key != "conditions" && key != "exitTime" && key != "duration" && key != "offset" &&
            key != "canTransitionToSelf")
            throw FieldError("unknown key '" + key + "' in a transition");
    // Keys that are absent keep the defaults of this fresh object, not whatever `t` held before.
    // Its destinationIndex is not set here but by AnimatorLayer::ResolveTransitions.
    AnimatorStateTransition out;
    if (!j.contains("to") || !j["to"].is_string()) throw FieldError("a transition needs the state it goes \"to\"");
    out.destination = j["to"].get<std::string>();
    if (j.contains("conditions")) {
        try {
            FieldCodec<std::vector<AnimatorCondition>>::Read(j["conditions"], out.conditions, r);
        } catch (const FieldError& e) {
            // Names the list at fault; the callers that read states and layers put their own
            // prefixes in front.
            throw FieldError(std::string("conditions: ") + e.what());
        }
    }
    if (j.contains("exitTime")) {
        out.hasExitTime = true;
        out.exitTime = ReadNumber(j["exitTime"], "exitTime");
        if (out.exitTime < 0) throw FieldError("\"exitTime\" must be 0 or more");
    }
    if (j.contains("duration")) {
        out.duration = ReadNumber(j["duration"], "duration");
        if (out.duration < 0) throw FieldError("\"duration\" must be 0 or more seconds");
    }
    if (j.contains("offset")) {
        out.offset = ReadNumber(j["offset"], "offset");
        if (out.offset < 0) throw FieldError("\"offset\" must be 0 or more");
    }
    if (j.contains("canTransitionToSelf")) {
        if (!j["canTransitionToSelf"].is_boolean()) throw FieldError("\"canTransitionToSelf\" must be true or false");
        out.canTransitionToSelf = j["canTransitionToSelf"].get<bool>();
    }
    // A transition must have something that decides when it is taken. An empty "conditions" list
    // counts as none, so {"to": "Idle", "conditions": []} throws, while adding "exitTime": 0 makes
    // it valid.
    if (out.conditions.empty() && !out.hasExitTime)
        throw FieldError("a transition to '" + out.destination + "' needs conditions or an \"exitTime\"");
    t = std::move(out);
}

}  // namespace engine
