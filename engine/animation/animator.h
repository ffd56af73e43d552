#pragma once
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_pose.h"
#include "engine/animation/animator_layer.h"
#include "engine/animation/animator_parameter.h"
#include "engine/animation/animator_state_info.h"
#include "engine/core/component.h"

namespace engine {

// Which clock drives an Animator: game time, or real time (menus that animate while paused).
enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

// Scene files name the mode: "Normal", "AnimatePhysics" or "UnscaledTime".
template <> struct FieldCodec<AnimatorUpdateMode> {
    static Json Write(AnimatorUpdateMode mode, FieldWriter& w);
    static void Read(const Json& j, AnimatorUpdateMode& mode, FieldReader& r);
};

// A state machine: layers of named states, switched by Play and CrossFade or by
// the transitions the states define (conditions on parameters, exit times), and
// free-form parameters. Switches asked for during a frame take effect in that
// frame's animation update (after LateUpdate), so the state info shows the old
// state until the next frame. That update, on the update mode's clock, applies
// pending switches, advances the states, takes at most one transition per layer,
// and writes the curves of the playing clips (a blend mixes both states' clips;
// layers above the first lie over it by their weight).
class Animator : public Behaviour {
public:
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    Animator();
    ~Animator() override;

    // layer -1: the first layer that has the state. normalizedTime kKeepTime: from
    // the start, or on from where it is when the state is already the current one.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    // Blends into the state over `seconds`; the old state stays current until the blend ends.
    void CrossFade(std::string_view stateName, float seconds, int layer = -1, float normalizedTime = kKeepTime);

    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void setUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

    // Setting an unknown parameter creates it with that type.
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;  // also reads a trigger's flag
    bool HasParameter(std::string_view name) const;

    int layerCount() const { return static_cast<int>(layers_.size()); }
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view layerName) const;  // -1 when there is none
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state being blended in; empty when the layer is not in a blend.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, std::string_view stateName) const;

    static int StringToHash(std::string_view text);

    // Fields: the layers with their states, and the parameters with their values.
    const std::vector<AnimatorLayer>& layers() const { return layers_; }
    void setLayers(std::vector<AnimatorLayer> layers);
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    void setParameters(std::vector<AnimatorParameter> parameters);
    // Throws FieldError for a transition condition on a parameter the Animator does not
    // have, or of a type its mode cannot test (the scene loader calls it once all fields are read).
    void CheckDefinition() const;

private:
    friend class AnimationSystem;
    void OnWorldStateChanged() override;
    struct Request {
        int state;
        float normalizedTime;
        float fade;  // seconds; 0 for Play
        bool crossFade;
    };
    struct LayerRun {
        int current = -1;
        double time = 0;  // seconds into the current state's clip
        int next = -1;    // the state being blended in
        double nextTime = 0;
        double fadeLength = 0, fadeElapsed = 0;
        float weight = 0;
        std::optional<Request> pending;
    };

    // The animation update of a frame; the system calls it for live animators only.
    void AnimationUpdate();
    // Called by the system whenever it looks: notices activation and deactivation.
    void SyncActive();
    void Queue(std::string_view stateName, int layer, float normalizedTime, float fade, bool crossFade,
               const char* what);
    void Apply(int layer, const Request& request);
    void Enter(int layer, int state);
    void ResetLayers();
    bool CheckLayer(int layer, const char* what) const;
    float ClipLength(int layer, int state) const;
    float Multiplier(int layer, int state) const;
    AnimatorStateInfo Info(int layer, int state, double time) const;
    void TakeTransition(int layer, double previousTime);
    bool CanFire(const AnimatorStateTransition& t, int layer, double previousTime) const;
    bool Holds(const AnimatorCondition& c) const;
    void Fire(int layer, const AnimatorStateTransition& t);
    void WritePose();
    AnimatorParameter* FindParameter(std::string_view name);
    const AnimatorParameter* FindParameter(std::string_view name) const;
    AnimatorParameter* ParameterFor(std::string_view name, AnimatorControllerParameterType type, const char* what);
    std::string OwnerName() const;

    std::vector<AnimatorLayer> layers_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<LayerRun> run_;
    AnimationPose pose_;
    std::vector<double> previousTimes_;  // per layer, this frame's time before the step; NaN while blending
    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool live_ = false;
    bool pending_ = false, listed_ = false;  // the system's bookkeeping
    bool everLive_ = false;
};

}  // namespace engine
