/*
 * Runs a state machine per layer and turns the playing states into a pose. Requests from Play and
 * CrossFade wait in the layer's run until AnimationUpdate, which applies them, advances the
 * clocks, finishes blends, writes the pose and only then tests transitions. layers_ holds the
 * definition and run_ the playback, index for index, so both must be replaced together, as
 * setLayers does. A state index of -1 means none, and a next of 0 or more means a blend is under
 * way. Parameters feed both the transition conditions and the speed multipliers.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/animation/animation_system.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {
namespace {
// A blend that is this close to its end counts as done (frame steps are floats).
constexpr double kFadeEpsilon = 1e-6;

// Marks a layer that gets no transition test this frame. It has to be checked with isnan, since
// NaN compares unequal even to itself.
constexpr double kNoTime = std::numeric_limits<double>::quiet_NaN();

// Negative infinity asks to keep the state's present time; other values are a start position in
// clip lengths.
bool KeepsTime(float normalizedTime) { return std::isinf(normalizedTime) && normalizedTime < 0; }
}  // namespace

Json FieldCodec<AnimatorUpdateMode>::Write(AnimatorUpdateMode mode, FieldWriter&) {
    switch (mode) {
        case AnimatorUpdateMode::AnimatePhysics: return "AnimatePhysics";
        case AnimatorUpdateMode::UnscaledTime: return "UnscaledTime";
        default: return "Normal";
    }
}

void FieldCodec<AnimatorUpdateMode>::Read(const Json& j, AnimatorUpdateMode& mode, FieldReader&) {
    // Anything but a string becomes empty text and so ends in the error below.
    std::string text = j.is_string() ? j.get<std::string>() : "";
    if (text == "Normal") mode = AnimatorUpdateMode::Normal;
    else if (text == "AnimatePhysics") mode = AnimatorUpdateMode::AnimatePhysics;
    else if (text == "UnscaledTime") mode = AnimatorUpdateMode::UnscaledTime;
    else throw FieldError("expected \"Normal\", \"AnimatePhysics\" or \"UnscaledTime\"");
}

// This only queues the animator; whether it has an object in the world is judged later, in
// SyncActive.
Animator::Animator() { AnimationSystem::Instance().Add(this); }
Animator::~Animator() { AnimationSystem::Instance().Remove(this); }
// The same call serves coming and going, because SyncActive works out which of the two happened.
void Animator::OnWorldStateChanged() { AnimationSystem::Instance().Add(this); }

std::string Animator::OwnerName() const { return gameObject_ ? gameObject_->name() : std::string("?"); }

int Animator::StringToHash(std::string_view text) {
    std::uint32_t h = 2166136261u;  // FNV-1a: stable across runs and platforms
    // Unsigned, so that bytes above 127 do not sign-extend into the upper bits of the hash.
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(static_cast<std::int32_t>(h));
}

// --- layers and states ---

void Animator::setLayers(std::vector<AnimatorLayer> layers) {
    layers_ = std::move(layers);
    for (auto& layer : layers_) {
        // Caught per layer, so one bad transition does not keep the remaining layers from being
        // resolved.
        try {
            layer.ResolveTransitions();
        } catch (const FieldError& e) {  // layers built in code; a transition to nowhere never fires
            Debug::LogWarning("Animator on '" + OwnerName() + "', layer '" + layer.name + "': " + e.what());
        }
    }
    // This also drops waiting requests, whose state indices belonged to the old layers. It must
    // come before ResetLayers, which indexes run_ by the new layer count.
    run_.assign(layers_.size(), LayerRun{});
    ResetLayers();
}

void Animator::ResetLayers() {
    for (size_t i = 0; i < layers_.size(); ++i) {
        LayerRun& run = run_[i];
        const AnimatorLayer& layer = layers_[i];
        // Without a named default the first state starts, and a layer with no states gets -1 and
        // stays idle.
        run.current = layer.defaultState.empty() ? (layer.states.empty() ? -1 : 0) : layer.FindState(layer.defaultState);
        run.time = 0;
        run.next = -1;
        run.fadeLength = run.fadeElapsed = 0;
        // Restores the defined weight, undoing SetLayerWeight. A pending request is left alone, so
        // a Play made while the object was inactive still takes effect at the next update.
        run.weight = layer.weight;
    }
}

void Animator::SyncActive() {
    bool live = gameObject_ && gameObject_->inWorld() && isActiveAndEnabled();
    // Only a change of liveness goes further, so repeated looks by the system do not restart the
    // states.
    if (live == live_) return;
    live_ = live;
    // Going inactive leaves the run untouched, so state queries keep answering with the last state
    // and time.
    if (!live) return;
    // As the original engine: an animator that comes back starts over in its default states.
    if (everLive_) ResetLayers();
    // The first time round nothing is reset, so layer weights set before the object came alive
    // survive.
    everLive_ = true;
    for (size_t i = 0; i < run_.size(); ++i)
        if (run_[i].current >= 0) Enter(static_cast<int>(i), run_[i].current);
}

// The text in `what` names the public call, so the warning points at the caller's own line of use.
bool Animator::CheckLayer(int layer, const char* what) const {
    if (layer >= 0 && layer < layerCount()) return true;
    Debug::LogWarning(std::string(what) + ": invalid layer index " + std::to_string(layer) + " (the Animator on '" +
                      OwnerName() + "' has " + std::to_string(layerCount()) + " layers)");
    return false;
}

std::string Animator::GetLayerName(int layer) const {
    return CheckLayer(layer, "Animator.GetLayerName") ? layers_[layer].name : std::string();
}

// An unknown name gives -1 without a warning, unlike the index-based calls.
int Animator::GetLayerIndex(std::string_view layerName) const {
    for (size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].name == layerName) return static_cast<int>(i);
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    return CheckLayer(layer, "Animator.GetLayerWeight") ? run_[layer].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // Stored as given; the pose clamps it to 0..1 when the layer ends, and for layer 0 it ignores
    // it.
    if (CheckLayer(layer, "Animator.SetLayerWeight")) run_[layer].weight = weight;
}

bool Animator::HasState(int layer, std::string_view stateName) const {
    // The name goes to FindState as it is; the "Layer.State" form is split only in Queue.
    return layer >= 0 && layer < layerCount() && layers_[layer].FindState(stateName) >= 0;
}

// Both indices must be valid, as nothing is checked here. A state without a clip has length 0,
// which callers treat as over at once.
float Animator::ClipLength(int layer, int state) const {
    const auto& clip = layers_[layer].states[state].clip;
    return clip ? clip->length() : 0.0f;
}

float Animator::Multiplier(int layer, int state) const {
    const std::string& param = layers_[layer].states[state].speedParameter;
    if (param.empty()) return 1.0f;
    const AnimatorParameter* p = FindParameter(param);
    // A multiplier nobody has set yet leaves the speed as it is.
    return p && p->type == AnimatorControllerParameterType::Float ? p->floatValue : 1.0f;
}

// Length is in played seconds: a 2 s clip at speed -0.5 and multiplier 1 reports 4. At rate 0 the
// plain clip length stands in, avoiding a division by zero. Normalized time keeps counting past 1,
// so 5 s into that clip is 2.5.
AnimatorStateInfo Animator::Info(int layer, int state, double time) const {
    AnimatorStateInfo info;
    if (state < 0) return info;
    const AnimatorState& s = layers_[layer].states[state];
    float clipLength = ClipLength(layer, state);
    float multiplier = Multiplier(layer, state);
    float rate = std::abs(s.speed * multiplier);
    info.length = rate > 0 ? clipLength / rate : clipLength;
    // A clip of no length is over as soon as it starts.
    info.normalizedTime = clipLength > 0 ? static_cast<float>(time / clipLength) : 1.0f;
    info.speed = s.speed;
    info.speedMultiplier = multiplier;
    info.loop = s.clip && s.clip->isLooping();
    info.name = s.name;
    info.fullPath = layers_[layer].name + "." + s.name;
    info.shortNameHash = StringToHash(info.name);
    info.fullPathHash = StringToHash(info.fullPath);
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!CheckLayer(layer, "Animator.GetCurrentAnimatorStateInfo")) return {};
    // During a blend this is still the state being left; it changes only when the blend ends.
    return Info(layer, run_[layer].current, run_[layer].time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!CheckLayer(layer, "Animator.GetNextAnimatorStateInfo")) return {};
    // With no blend, next is -1 and Info returns a default value, so the leftover nextTime does
    // not show.
    return Info(layer, run_[layer].next, run_[layer].nextTime);
}

bool Animator::IsInTransition(int layer) const {
    return CheckLayer(layer, "Animator.IsInTransition") && run_[layer].next >= 0;
}

// --- switching states ---

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Queue(stateName, layer, normalizedTime, 0.0f, false, "Animator.Play");
}

void Animator::CrossFade(std::string_view stateName, float seconds, int layer, float normalizedTime) {
    // Negative, infinite or NaN seconds become 0, an immediate switch. The crossFade flag stays
    // true even then, and Apply uses it to tell this call from Play when the target is already
    // blending in.
    Queue(stateName, layer, normalizedTime, std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f, true,
          "Animator.CrossFade");
}

void Animator::Queue(std::string_view stateName, int layer, float normalizedTime, float fade, bool crossFade,
                     const char* what) {
    // Layer -1 searches the layers in order and takes the first that has the state.
    if (layer != -1 && !CheckLayer(layer, what)) return;
    // A state is found by its name, or by its full path "Layer.State".
    auto find = [&](int l) {
        int s = layers_[l].FindState(stateName);
        const std::string& prefix = layers_[l].name;
        // For layer "Base", "Base.Run" is longer than 5 characters and has its dot at index 4, so
        // "Run" is looked up. The whole text is tried first, so a state whose own name contains
        // the dot wins.
        if (s < 0 && stateName.size() > prefix.size() + 1 && stateName.substr(0, prefix.size()) == prefix &&
            stateName[prefix.size()] == '.')
            s = layers_[l].FindState(stateName.substr(prefix.size() + 1));
        return s;
    };
    int foundLayer = -1, state = -1;
    for (int l = layer == -1 ? 0 : layer; l < layerCount() && state < 0; ++l) {
        state = find(l);
        foundLayer = l;
        // A given layer is the only one searched.
        if (layer != -1) break;
    }
    if (state < 0) {
        Debug::LogWarning(std::string(what) + ": state '" + std::string(stateName) + "' could not be found" +
                          (layer == -1 ? std::string() : " in layer " + std::to_string(layer)) +
                          " on the Animator of '" + OwnerName() + "'");
        // A failed request leaves an earlier one of the same frame in place.
        return;
    }
    // A NaN start would otherwise spread into the state's clock and stay there.
    if (std::isnan(normalizedTime)) normalizedTime = 0.0f;
    // The last request of a frame wins, as in the original engine.
    run_[foundLayer].pending = Request{state, normalizedTime, fade, crossFade};
}

void Animator::Apply(int layer, const Request& request) {
    LayerRun& run = run_[layer];
    int s = request.state;
    bool keep = KeepsTime(request.normalizedTime);
    // A start of 0.5 in a 4 s clip is 2 s. The keep case needs its own 0, because negative
    // infinity times the length is no usable time.
    double start = keep ? 0.0 : static_cast<double>(request.normalizedTime) * ClipLength(layer, s);
    if (keep && s == run.current) {  // already playing: go on from where it is, no blend
        // Any blend away from the current state is called off, and no entry is recorded.
        run.next = -1;
        return;
    }
    if (keep && s == run.next) {
        if (!request.crossFade) {  // jump to the end of the blend
            run.current = run.next;
            run.time = run.nextTime;
            run.next = -1;
        }
        // For CrossFade the running blend simply goes on, and the new fade length is not used.
        return;
    }
    // A blend needs a state to come from. If another blend is running, its target is replaced and
    // the fade starts again from the current state.
    if (request.crossFade && request.fade > 0 && run.current >= 0) {
        run.next = s;
        run.nextTime = start;
        run.fadeLength = request.fade;
        run.fadeElapsed = 0;
        // The state is recorded when its blend begins, and not again when the blend ends.
        Enter(layer, s);
        return;
    }
    run.current = s;
    run.time = start;
    run.next = -1;
    Enter(layer, s);
}

void Animator::Enter(int layer, int state) {
    AnimationSystem::Instance().RecordState(OwnerName(), "Animator", layer, layers_[layer].states[state].name);
}

void Animator::AnimationUpdate() {
    float step = updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // A negative speed_ runs the states backwards.
    double dt = static_cast<double>(step) * speed_;
    previousTimes_.assign(run_.size(), kNoTime);
    for (size_t i = 0; i < run_.size(); ++i) {
        int layer = static_cast<int>(i);
        LayerRun& run = run_[i];
        if (run.pending) {
            Request request = *run.pending;
            // Cleared before use, so each request is applied once.
            run.pending.reset();
            Apply(layer, request);
        }
        // An idle layer keeps its NaN mark and so is not tested for transitions either.
        if (run.current < 0) continue;
        const auto& states = layers_[i].states;
        double previous = run.time;
        run.time += dt * states[run.current].speed * Multiplier(layer, run.current);
        if (run.next >= 0) {
            // If the blend ends in this step, the incoming state becomes the current one, so its
            // earlier time is what the exit test needs.
            previous = run.nextTime;
            run.nextTime += dt * states[run.next].speed * Multiplier(layer, run.next);
            // The absolute value lets a fade finish even when time runs backwards. With steps of
            // 0.1 and a fade of 0.25, it ends on the third step.
            run.fadeElapsed += std::abs(dt);
            if (run.fadeElapsed + kFadeEpsilon >= run.fadeLength) {
                run.current = run.next;
                // The incoming clock has run since the blend began, so handing it over causes no
                // jump.
                run.time = run.nextTime;
                run.next = -1;
            }
        }
        // A layer still blending keeps the NaN mark, so a transition cannot interrupt a blend;
        // Play and CrossFade can.
        if (run.next < 0) previousTimes_[i] = previous;
    }
    // The pose comes before the transitions, so that a state left at its exit time
    // shows its last frame; the state taken over shows from the next frame on.
    WritePose();
    // (Game code run by the pose, OnEnable of an object it shows, may have replaced the layers.)
    for (size_t i = 0; i < run_.size() && i < previousTimes_.size(); ++i)
        if (!std::isnan(previousTimes_[i]) && run_[i].current >= 0 && run_[i].next < 0)
            TakeTransition(static_cast<int>(i), previousTimes_[i]);
}

// --- transitions ---

bool Animator::Holds(const AnimatorCondition& c) const {
    const AnimatorParameter* p = FindParameter(c.parameter);
    // A missing parameter fails in every mode, IfNot and NotEqual included.
    if (!p) return false;
    using T = AnimatorControllerParameterType;
    const bool numeric = p->type == T::Float || p->type == T::Int;
    // Integers are compared as float, so beyond 2^24 neighbouring values may count as equal.
    const float value = p->type == T::Float ? p->floatValue : static_cast<float>(p->intValue);
    switch (c.mode) {
        case AnimatorConditionMode::If: return (p->type == T::Bool || p->type == T::Trigger) && p->boolValue;
        // Triggers can be tested for being set, but not for being unset.
        case AnimatorConditionMode::IfNot: return p->type == T::Bool && !p->boolValue;
        case AnimatorConditionMode::Greater: return numeric && value > c.threshold;
        case AnimatorConditionMode::Less: return numeric && value < c.threshold;
        case AnimatorConditionMode::Equals: return numeric && value == c.threshold;
        case AnimatorConditionMode::NotEqual: return numeric && value != c.threshold;
    }
    return false;
}

bool Animator::CanFire(const AnimatorStateTransition& t, int layer, double previousTime) const {
    // A destination that was not resolved keeps the transition from firing, whatever its
    // conditions say.
    if (t.destinationIndex < 0) return false;
    // All conditions must hold; an empty list passes.
    for (const auto& c : t.conditions)
        if (!Holds(c)) return false;
    if (!t.hasExitTime) return true;
    const LayerRun& run = run_[layer];
    const float length = ClipLength(layer, run.current);
    if (!(length > 0)) return true;  // a state of no length is over as soon as it starts
    const double before = previousTime / length, now = run.time / length, e = t.exitTime;
    const auto& clip = layers_[layer].states[run.current].clip;
    // An exit time below 1 comes up once per loop. With e = 0.75, going from 1.7 to 1.8 takes the
    // floor from 0 to 1 and fires; going from 1.8 to 1.9 leaves it at 1, so a condition met late
    // waits for the next loop. The first test keeps negative times from firing.
    if (clip && clip->isLooping() && e < 1.0) return now >= e && std::floor(now - e) > std::floor(before - e);
    // Otherwise the exit time, once passed, stays passed, and the transition waits only for its
    // conditions.
    return now >= e;
}

void Animator::TakeTransition(int layer, double previousTime) {
    const AnimatorLayer& l = layers_[layer];
    const int current = run_[layer].current;
    // Any-state transitions go before the state's own, and within a list the first that can fire
    // wins. At most one is taken per layer and frame.
    for (const auto& t : l.anyStateTransitions)
        if ((t.canTransitionToSelf || t.destinationIndex != current) && CanFire(t, layer, previousTime)) {
            Fire(layer, t);
            return;
        }
    for (const auto& t : l.states[current].transitions)
        if (CanFire(t, layer, previousTime)) {
            Fire(layer, t);
            return;
        }
}

void Animator::Fire(int layer, const AnimatorStateTransition& t) {
    // Only the transition that fires uses up its triggers. Layers are tested in order and share
    // the parameters, so a later layer no longer sees a trigger consumed here.
    for (const auto& c : t.conditions)
        if (AnimatorParameter* p = FindParameter(c.parameter); p && p->type == AnimatorControllerParameterType::Trigger)
            p->boolValue = false;
    LayerRun& run = run_[layer];
    const int dest = t.destinationIndex;
    // The offset is a fraction of the destination clip: 0.25 of a 4 s clip starts at 1 s.
    const double start = static_cast<double>(t.offset) * ClipLength(layer, dest);
    if (t.duration > 0) {
        // The clocks start moving at the next update, since this frame's pose is already written.
        run.next = dest;
        run.nextTime = start;
        run.fadeLength = t.duration;
        run.fadeElapsed = 0;
    } else {
        run.current = dest;
        run.time = start;
        run.next = -1;
    }
    Enter(layer, dest);
}

// Throws at the first condition that names an unknown parameter or tests one of the wrong type.
// While playing, the same mismatch would just make Holds return false, and the transition would
// silently never fire.
void Animator::CheckDefinition() const {
    using T = AnimatorControllerParameterType;
    for (const auto& layer : layers_) {
        auto check = [&](const std::vector<AnimatorStateTransition>& list, const std::string& where) {
            for (size_t i = 0; i < list.size(); ++i)
                for (size_t k = 0; k < list[i].conditions.size(); ++k) {
                    const AnimatorCondition& c = list[i].conditions[k];
                    std::string at = "layer '" + layer.name + "', " + where + "transition " + std::to_string(i) +
                                     " to '" + list[i].destination + "', condition " + std::to_string(k) + ": ";
                    const AnimatorParameter* p = FindParameter(c.parameter);
                    if (!p) throw FieldError(at + "no parameter '" + c.parameter + "' among the Animator's parameters");
                    bool fits = false;
                    // These pairings mirror the ones in Holds, and the two have to be kept in
                    // step.
                    switch (c.mode) {
                        case AnimatorConditionMode::If: fits = p->type == T::Bool || p->type == T::Trigger; break;
                        case AnimatorConditionMode::IfNot: fits = p->type == T::Bool; break;
                        default: fits = p->type == T::Float || p->type == T::Int; break;
                    }
                    if (!fits)
                        throw FieldError(at + "mode " + ConditionModeName(c.mode) + " cannot test '" + c.parameter +
                                         "', a " + ParameterTypeName(p->type) + " parameter");
                }
        };
        check(layer.anyStateTransitions, "anyState ");
        for (const auto& s : layer.states) check(s.transitions, "state '" + s.name + "' ");
    }
}

// --- curves ---

void Animator::WritePose() {
    pose_.Begin();
    auto add = [&](int layer, int state, double time, float weight) {
        const AnimationClip* clip = layers_[layer].states[state].clip.get();
        // A clip without curves contributes no weight, so what lies below shows through by that
        // share.
        if (!clip || clip->curves().empty()) return;
        // A state holds its clip's end unless the clip loops.
        WrapMode mode = clip->wrapMode() == WrapMode::Loop || clip->wrapMode() == WrapMode::PingPong
                            ? clip->wrapMode()
                            : WrapMode::ClampForever;
        pose_.Add(transform(), *clip, AnimationClip::WrapTime(time, clip->length(), mode), weight, OwnerName());
    };
    for (size_t i = 0; i < run_.size(); ++i) {
        const LayerRun& run = run_[i];
        if (run.current < 0) continue;
        int layer = static_cast<int>(i);
        // At 0.1 s into a 0.4 s fade the incoming state weighs 0.25 and the outgoing one 0.75. A
        // property that only one of them drives gets only that share and takes the rest from
        // below.
        float blend = run.next >= 0 && run.fadeLength > 0
                          ? static_cast<float>(std::min(1.0, run.fadeElapsed / run.fadeLength))
                          : 0.0f;
        pose_.BeginLayer();
        add(layer, run.current, run.time, 1.0f - blend);
        if (run.next >= 0) add(layer, run.next, run.nextTime, blend);
        // As in the original engine, the first layer always weighs 1.
        pose_.EndLayer(i == 0 ? 1.0f : run.weight);
    }
    // Comes after the loop because writing may run game code that replaces the layers, and the
    // loop holds references into run_.
    pose_.Apply();
}

// --- parameters ---

void Animator::setParameters(std::vector<AnimatorParameter> parameters) {
    // Values set at run time are lost too; the new list brings its own.
    parameters_.clear();
    for (auto& p : parameters) {
        if (AnimatorParameter* existing = FindParameter(p.name)) *existing = std::move(p);  // the last one wins
        else parameters_.push_back(std::move(p));
    }
}

AnimatorParameter* Animator::FindParameter(std::string_view name) {
    // The result points into the vector, so it must not be kept past a call that may add a
    // parameter.
    for (auto& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

const AnimatorParameter* Animator::FindParameter(std::string_view name) const {
    for (auto& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

bool Animator::HasParameter(std::string_view name) const { return FindParameter(name) != nullptr; }

AnimatorParameter* Animator::ParameterFor(std::string_view name, AnimatorControllerParameterType type,
                                          const char* what) {
    AnimatorParameter* p = FindParameter(name);
    if (!p) {
        // Setting an unknown name creates the parameter, and that first call fixes its type; later
        // setters of another type only warn and change nothing.
        parameters_.push_back(AnimatorParameter{std::string(name), type});
        return &parameters_.back();
    }
    if (p->type == type) return p;
    Debug::LogWarning(std::string(what) + ": parameter '" + std::string(name) + "' of the Animator on '" +
                      OwnerName() + "' is a " + ParameterTypeName(p->type) + ", not a " + ParameterTypeName(type));
    return nullptr;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (auto* p = ParameterFor(name, AnimatorControllerParameterType::Float, "Animator.SetFloat")) p->floatValue = value;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (auto* p = ParameterFor(name, AnimatorControllerParameterType::Int, "Animator.SetInteger")) p->intValue = value;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (auto* p = ParameterFor(name, AnimatorControllerParameterType::Bool, "Animator.SetBool")) p->boolValue = value;
}

void Animator::SetTrigger(std::string_view name) {
    // The trigger stays set until a transition that tests it fires or ResetTrigger clears it.
    if (auto* p = ParameterFor(name, AnimatorControllerParameterType::Trigger, "Animator.SetTrigger"))
        p->boolValue = true;
}

void Animator::ResetTrigger(std::string_view name) {
    // On an unknown name this adds an unset trigger.
    if (auto* p = ParameterFor(name, AnimatorControllerParameterType::Trigger, "Animator.ResetTrigger"))
        p->boolValue = false;
}

// Reading a parameter nobody has set gives its type's zero, like a fresh parameter.
float Animator::GetFloat(std::string_view name) const {
    // Reading does not create the parameter, unlike setting it.
    const AnimatorParameter* p = FindParameter(name);
    if (!p) return 0.0f;
    if (p->type == AnimatorControllerParameterType::Float) return p->floatValue;
    Debug::LogWarning("Animator.GetFloat: parameter '" + std::string(name) + "' on '" + OwnerName() + "' is a " +
                      ParameterTypeName(p->type));
    return 0.0f;
}

int Animator::GetInteger(std::string_view name) const {
    const AnimatorParameter* p = FindParameter(name);
    if (!p) return 0;
    // Nothing is converted: a Float parameter read here warns and gives 0.
    if (p->type == AnimatorControllerParameterType::Int) return p->intValue;
    Debug::LogWarning("Animator.GetInteger: parameter '" + std::string(name) + "' on '" + OwnerName() + "' is a " +
                      ParameterTypeName(p->type));
    return 0;
}

bool Animator::GetBool(std::string_view name) const {
    const AnimatorParameter* p = FindParameter(name);
    if (!p) return false;
    // Reading a trigger does not use it up.
    if (p->type == AnimatorControllerParameterType::Bool || p->type == AnimatorControllerParameterType::Trigger)
        return p->boolValue;
    Debug::LogWarning("Animator.GetBool: parameter '" + std::string(name) + "' on '" + OwnerName() + "' is a " +
                      ParameterTypeName(p->type));
    return false;
}

}  // namespace engine
