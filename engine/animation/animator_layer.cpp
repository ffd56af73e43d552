/*
 * Converts an Animator's layers, with their states and transitions, to scene JSON and back, and
 * refuses definitions that do not hold together. Reading descends from the list to a layer, its
 * states and their transitions, and a FieldError gains a prefix on its way up that tells where it
 * arose. The list reader first gives a layer the name and weight that go with its position, and
 * the layer reader overwrites just the keys it finds. Destinations are read as names and become
 * indices once the layer's states are all known. The caller's list is replaced only after every
 * layer has been read.
 */
#include "engine/animation/animator_layer.h"

#include <set>

namespace engine {
namespace {
// Throws on a key outside `allowed`, so a misspelt optional key such as "sped" is reported rather
// than silently leaving the default speed in place.
void RequireKeys(const Json& j, std::initializer_list<const char*> allowed, const char* what) {
    for (auto& [key, value] : j.items()) {
        bool known = false;
        for (const char* a : allowed) known = known || key == a;
        if (!known) throw FieldError(std::string("unknown key '") + key + "' in " + what);
    }
}
}  // namespace

// Exact, case-sensitive match in list order. The first hit wins, so a second state of the same
// name could never be reached through here.
int AnimatorLayer::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// The indices are positions in `states`: after adding, removing or reordering states, run this
// again. When it throws, the transitions before the failing one are already resolved and the
// failing one holds -1.
void AnimatorLayer::ResolveTransitions() {
    auto resolve = [&](std::vector<AnimatorStateTransition>& list, const std::string& where) {
        for (size_t i = 0; i < list.size(); ++i) {
            list[i].destinationIndex = FindState(list[i].destination);
            if (list[i].destinationIndex < 0)
                throw FieldError(where + "transition " + std::to_string(i) + ": no state '" + list[i].destination +
                                 "' in this layer");
        }
    };
    resolve(anyStateTransitions, "anyState: ");
    for (auto& s : states) resolve(s.transitions, "state '" + s.name + "': ");
}

Json FieldCodec<AnimatorState>::Write(const AnimatorState& state, FieldWriter& w) {
    // "clip" is written even for a state without one, because Read takes a missing "clip" as a
    // request to look up an asset with the state's name.
    Json j = {{"name", state.name},
              {"clip", FieldCodec<Ref<AnimationClip>>::Write(state.clip, w)},
              {"speed", state.speed}};
    if (!state.speedParameter.empty()) j["speedParameter"] = state.speedParameter;
    if (!state.transitions.empty())
        j["transitions"] = FieldCodec<std::vector<AnimatorStateTransition>>::Write(state.transitions, w);
    return j;
}

void FieldCodec<AnimatorState>::Read(const Json& j, AnimatorState& state, FieldReader& r) {
    AnimatorState out;
    // The short form: "Run" is both the clip to look up and the state's name. It has to yield a
    // clip; a motionless state needs the object form.
    if (j.is_string()) {
        FieldCodec<Ref<AnimationClip>>::Read(j, out.clip, r);
        if (!out.clip) throw FieldError("a state needs a clip");
        out.name = j.get<std::string>();
        state = std::move(out);
        return;
    }
    if (!j.is_object()) throw FieldError("expected a clip name or {\"name\", \"clip\", \"speed\"}");
    RequireKeys(j, {"name", "clip", "speed", "speedParameter", "transitions"}, "a state");
    if (j.contains("name")) FieldCodec<std::string>::Read(j["name"], out.name, r);
    // Name and clip can each stand in for the other: {"name": "Run"} looks up the clip "Run",
    // while {"clip": "RunClip"} takes its name from the clip that was found. The name must
    // therefore be read first.
    if (j.contains("clip")) FieldCodec<Ref<AnimationClip>>::Read(j["clip"], out.clip, r);
    else if (!out.name.empty()) FieldCodec<Ref<AnimationClip>>::Read(Json(out.name), out.clip, r);
    if (out.name.empty() && out.clip) out.name = out.clip->name();
    if (out.name.empty()) throw FieldError("a state needs a name");
    if (j.contains("speed")) FieldCodec<float>::Read(j["speed"], out.speed, r);
    if (j.contains("speedParameter")) FieldCodec<std::string>::Read(j["speedParameter"], out.speedParameter, r);
    if (j.contains("transitions")) {
        try {
            FieldCodec<std::vector<AnimatorStateTransition>>::Read(j["transitions"], out.transitions, r);
        } catch (const FieldError& e) {
            throw FieldError("state '" + out.name + "': transitions: " + e.what());
        }
    }
    state = std::move(out);
}

Json FieldCodec<AnimatorLayer>::Write(const AnimatorLayer& layer, FieldWriter& w) {
    // Name and weight are written even at their usual values, since the values used for missing
    // keys depend on the layer's place in the list.
    Json j = {{"name", layer.name},
              {"weight", layer.weight},
              {"states", FieldCodec<std::vector<AnimatorState>>::Write(layer.states, w)}};
    if (!layer.defaultState.empty()) j["default"] = layer.defaultState;
    if (!layer.anyStateTransitions.empty())
        j["anyState"] = FieldCodec<std::vector<AnimatorStateTransition>>::Write(layer.anyStateTransitions, w);
    return j;
}

void FieldCodec<AnimatorLayer>::Read(const Json& j, AnimatorLayer& layer, FieldReader& r) {
    if (!j.is_object()) throw FieldError("expected {\"name\", \"weight\", \"states\", \"default\"}");
    RequireKeys(j, {"name", "weight", "states", "default", "anyState"}, "a layer");
    // Reads straight into `layer`, unlike the state reader with its local copy: a missing key
    // keeps what the caller put there, and a throw can leave the layer half filled.
    if (j.contains("name")) FieldCodec<std::string>::Read(j["name"], layer.name, r);
    if (j.contains("weight")) FieldCodec<float>::Read(j["weight"], layer.weight, r);
    if (j.contains("states")) {
        try {
            FieldCodec<std::vector<AnimatorState>>::Read(j["states"], layer.states, r);
        } catch (const FieldError& e) {
            throw FieldError(std::string("states: ") + e.what());
        }
    }
    if (j.contains("default")) FieldCodec<std::string>::Read(j["default"], layer.defaultState, r);
    if (j.contains("anyState")) {
        try {
            FieldCodec<std::vector<AnimatorStateTransition>>::Read(j["anyState"], layer.anyStateTransitions, r);
        } catch (const FieldError& e) {
            throw FieldError(std::string("anyState: ") + e.what());
        }
    }
    // Runs before the lookups below, which go by name and would settle on the first of two equal
    // names.
    std::set<std::string> seen;
    for (const auto& s : layer.states)
        if (!seen.insert(s.name).second) throw FieldError("two states named '" + s.name + "'");
    if (!layer.defaultState.empty() && layer.FindState(layer.defaultState) < 0)
        throw FieldError("default state '" + layer.defaultState + "' is not one of the layer's states");
    // Has to wait until all states are in, as a transition may lead to a state further down the
    // list or back to its own.
    layer.ResolveTransitions();
}

Json FieldCodec<std::vector<AnimatorLayer>>::Write(const std::vector<AnimatorLayer>& layers, FieldWriter& w) {
    Json a = Json::array();
    for (const auto& layer : layers) a.push_back(FieldCodec<AnimatorLayer>::Write(layer, w));
    return a;
}

void FieldCodec<std::vector<AnimatorLayer>>::Read(const Json& j, std::vector<AnimatorLayer>& layers,
                                                   FieldReader& r) {
    if (!j.is_array()) throw FieldError("expected a list of layers");
    std::vector<AnimatorLayer> out(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        // Defaults by position, set before the read so that the file can override them: the third
        // layer starts as "Layer 2" with weight 0.
        out[i].name = i == 0 ? "Base Layer" : "Layer " + std::to_string(i);
        out[i].weight = i == 0 ? 1.0f : 0.0f;
        try {
            FieldCodec<AnimatorLayer>::Read(j[i], out[i], r);
        } catch (const FieldError& e) {
            // Completes the error's path, for example "layer 1: state 'Run': transition 0: no
            // state 'Jmp' in this layer".
            throw FieldError("layer " + std::to_string(i) + ": " + e.what());
        }
    }
    layers = std::move(out);
}

}  // namespace engine
