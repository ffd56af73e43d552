#pragma once
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;
class Renderer;
class Transform;

// The values that one animated object's playing clips give the properties they
// drive, blended by weight and layer, then written once per frame. A frame runs
// Begin, then for each layer BeginLayer, Add for each playing clip, EndLayer; then Apply.
//
// Within a layer the clips' values are averaged by weight; where the weights add
// up to less than 1 the rest comes from below (the lower layers, or the value the
// property had when a clip first drove it). A layer then lies over the layers below
// by its weight. Switches (active, enabled) blend as 0..1 and are on above one half.
// Properties that no playing clip drives are left as they are.
class AnimationPose {
public:
    void Begin();
    void BeginLayer();
    // `time` is seconds into the clip, already wrapped; `who` names the animator in warnings.
    void Add(Transform& root, const AnimationClip& clip, float time, float weight, const std::string& who);
    void EndLayer(float layerWeight);
    void Apply();
    // Forgets every binding (the animated object's clips changed).
    void Clear();

private:
    struct Slot {
        Ref<GameObject> target;
        ClipProperty property;
        Ref<Renderer> renderer;  // for the renderer properties
        float rest[4] = {0, 0, 0, 0};
        float value[4] = {0, 0, 0, 0};
        bool hasValue = false;
        float layerSum[4] = {0, 0, 0, 0};
        float layerWeight = 0.0f;
        bool inLayer = false;
    };
    struct Binding {
        Ref<AnimationClip> clip;
        size_t curve;
        int slot;  // -1: the path or the component it needs is missing
    };
    int Bind(Transform& root, const AnimationClip& clip, size_t curve, const std::string& who);
    int SlotFor(GameObject& target, ClipProperty property, const std::string& who, const std::string& path);

    std::vector<Slot> slots_;
    std::vector<Binding> bindings_;
    std::vector<int> touched_;  // slots given a value in the current layer
    bool stale_ = false;
};

}  // namespace engine
