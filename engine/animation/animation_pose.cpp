/*
 * Blends sampled clip curves into one value per driven property and writes the results to the
 * objects. Each curve is resolved once to a slot, keyed by target object and property, so clips
 * that drive the same property meet in one slot. Add sums weighted samples there, EndLayer lays
 * their mean over what the slot holds so far, and Apply writes the outcome. Slots and bindings
 * outlive the frame and are dropped together, because a binding stores an index into the slots.
 */
#include "engine/animation/animation_pose.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {
Quaternion ToQuaternion(const float v[4]) { return Quaternion(v[0], v[1], v[2], v[3]); }

// The object at `path` below `root`; each name picks the first child of that name.
GameObject* FindBelow(Transform& root, const std::string& path) {
    Transform* at = &root;
    size_t start = 0;
    // An empty path skips the loop and yields the root's own object. For "Arm/Hand" the first pass
    // takes "Arm" and moves start to 4, and the second takes "Hand" and breaks. With a trailing
    // slash start equals the size, and the last name looked for is empty.
    while (at && start <= path.size() && !path.empty()) {
        size_t slash = path.find('/', start);
        std::string_view name = std::string_view(path).substr(start, slash == std::string::npos ? std::string::npos
                                                                                                : slash - start);
        Transform* next = nullptr;
        for (Transform* c : at->children())
            if (c->gameObject().name() == name) {
                next = c;
                break;
            }
        // No match sets this to null, which ends the walk. There is no backtracking into a later
        // sibling of the same name.
        at = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at ? &at->gameObject() : nullptr;
}
}  // namespace

// Rest values go with the slots, so the next binding takes the property's value at that moment as
// its new rest.
void AnimationPose::Clear() {
    slots_.clear();
    bindings_.clear();
    touched_.clear();
    stale_ = false;
}

void AnimationPose::Begin() {
    // An object that a curve drove went away: bind everything afresh.
    for (const Slot& s : slots_)
        if (!s.target) stale_ = true;
    if (stale_) Clear();
    // Without this the first layer would blend over last frame's result instead of the rest value.
    for (Slot& s : slots_) s.hasValue = false;
}

void AnimationPose::BeginLayer() {
    // The list still holds the slots of the layer before, perhaps from the last frame; only their
    // sums need zeroing.
    for (int i : touched_) {
        Slot& s = slots_[i];
        s.inLayer = false;
        s.layerWeight = 0.0f;
        for (float& f : s.layerSum) f = 0.0f;
    }
    touched_.clear();
}

int AnimationPose::SlotFor(GameObject& target, ClipProperty property, const std::string& who,
                           const std::string& path) {
    // The property is part of the key, so euler angles and rotation of one object get separate
    // slots, and Apply lets the later slot have the last word.
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].target.get() == &target && slots_[i].property == property) return static_cast<int>(i);
    Slot s;
    s.target = Ref<GameObject>(&target);
    s.property = property;
    Transform& t = target.transform();
    auto put = [&](float a, float b, float c, float d) { s.rest[0] = a, s.rest[1] = b, s.rest[2] = c, s.rest[3] = d; };
    switch (property) {
        case ClipProperty::LocalPosition: {
            Vector3 v = t.localPosition();
            put(v.x, v.y, v.z, 0);
            break;
        }
        case ClipProperty::LocalEulerAngles: {
            Vector3 v = t.localEulerAngles();
            put(v.x, v.y, v.z, 0);
            break;
        }
        case ClipProperty::LocalRotation: {
            Quaternion q = t.localRotation();
            put(q.x, q.y, q.z, q.w);
            break;
        }
        case ClipProperty::LocalScale: {
            Vector3 v = t.localScale();
            put(v.x, v.y, v.z, 0);
            break;
        }
        case ClipProperty::Active: put(target.activeSelf() ? 1.0f : 0.0f, 0, 0, 0); break;
        case ClipProperty::RendererEnabled:
        case ClipProperty::MaterialColor: {
            s.renderer = target.GetComponent<Renderer>();
            if (!s.renderer) {
                Debug::LogWarning("Animation: the clip curve " + std::string(ClipPropertyName(property)) + " of '" +
                                  path + "' on '" + who + "' has no Renderer to drive on '" + target.name() + "'");
                // No slot is added, and Bind remembers the -1, so the warning comes once per clip
                // curve until Clear.
                return -1;
            }
            if (property == ClipProperty::RendererEnabled) {
                put(s.renderer->enabled() ? 1.0f : 0.0f, 0, 0, 0);
            } else {
                Ref<Material> m = s.renderer->sharedMaterial();
                // Without a material the rest colour is white.
                Color c = m ? m->color() : Color(1, 1, 1, 1);
                put(c.r, c.g, c.b, c.a);
            }
            break;
        }
    }
    slots_.push_back(std::move(s));
    return static_cast<int>(slots_.size() - 1);
}

int AnimationPose::Bind(Transform& root, const AnimationClip& clip, size_t curve, const std::string& who) {
    // Failed lookups are found here too. The root is not part of the key, so one pose serves one
    // root between calls to Clear.
    for (const Binding& b : bindings_)
        if (b.curve == curve && b.clip.get() == &clip) return b.slot;
    const ClipCurve& c = clip.curves()[curve];
    int slot = -1;
    if (GameObject* target = c.path.empty() ? &root.gameObject() : FindBelow(root, c.path)) {
        slot = SlotFor(*target, c.property, who, c.path);
    } else {
        Debug::LogWarning("Animation: clip '" + clip.name() + "' on '" + who + "' animates '" + c.path +
                          "', which is not below it");
    }
    bindings_.push_back(Binding{Ref<AnimationClip>(const_cast<AnimationClip*>(&clip)), curve, slot});
    return slot;
}

void AnimationPose::Add(Transform& root, const AnimationClip& clip, float time, float weight, const std::string& who) {
    // Written this way round, the test turns away NaN as well as zero and negative weights.
    if (!(weight > 0)) return;
    const auto& curves = clip.curves();
    for (size_t i = 0; i < curves.size(); ++i) {
        int index = Bind(root, clip, i, who);
        if (index < 0) continue;
        // Taken only after Bind, which may grow the vector and move its slots.
        Slot& s = slots_[index];
        if (!s.target) continue;
        float v[4];
        curves[i].Sample(time, v);
        if (!s.inLayer) {
            s.inLayer = true;
            touched_.push_back(index);
        }
        // A quaternion and its negative are the same rotation, but summed they cancel: (0,0,0,1)
        // and (0,0,0,-1) at equal weight give zero. The first sample has no sum to compare with.
        if (s.property == ClipProperty::LocalRotation && s.layerWeight > 0 &&
            Quaternion::Dot(ToQuaternion(s.layerSum), ToQuaternion(v)) < 0)
            for (float& f : v) f = -f;  // the same turn, on the near side of the sum
        for (int k = 0; k < 4; ++k) s.layerSum[k] += v[k] * weight;
        s.layerWeight += weight;
    }
}

void AnimationPose::EndLayer(float layerWeight) {
    const float lw = std::clamp(layerWeight, 0.0f, 1.0f);
    for (int i : touched_) {
        Slot& s = slots_[i];
        if (!(s.layerWeight > 0)) continue;
        float mean[4];
        for (int k = 0; k < 4; ++k) mean[k] = s.layerSum[k] / s.layerWeight;
        // Values 2 and 4 at weight 0.25 each sum to 1.5, so the mean is 3 and u is 0.5 under a
        // full layer; over a base of 1 the result is 2. Weights that add up to more than 1 do not
        // overshoot the mean.
        const float u = std::min(1.0f, s.layerWeight) * lw;
        const float* base = s.hasValue ? s.value : s.rest;
        float out[4];
        if (s.property == ClipProperty::LocalRotation) {
            // A weighted mean of unit quaternions is generally shorter than unit length, hence the
            // normalising.
            Quaternion q = Quaternion::Slerp(ToQuaternion(base), Quaternion::Normalize(ToQuaternion(mean)), u);
            out[0] = q.x, out[1] = q.y, out[2] = q.z, out[3] = q.w;
        } else {
            for (int k = 0; k < 4; ++k) out[k] = base[k] + (mean[k] - base[k]) * u;
        }
        std::copy(out, out + 4, s.value);
        s.hasValue = true;
    }
}

void AnimationPose::Apply() {
    // The size is read afresh on each pass, and a slot added during the walk has no value yet, so
    // it is skipped.
    for (size_t i = 0; i < slots_.size(); ++i) {
        // Copied: writing a property may run game code (OnEnable) that adds slots.
        if (!slots_[i].hasValue) continue;
        Slot s = slots_[i];
        GameObject* g = s.target.get();
        if (!g) continue;
        Transform& t = g->transform();
        const float* v = s.value;
        switch (s.property) {
            case ClipProperty::LocalPosition: t.setLocalPosition(Vector3(v[0], v[1], v[2])); break;
            case ClipProperty::LocalEulerAngles: t.setLocalEulerAngles(Vector3(v[0], v[1], v[2])); break;
            case ClipProperty::LocalRotation: t.setLocalRotation(ToQuaternion(v)); break;
            case ClipProperty::LocalScale: t.setLocalScale(Vector3(v[0], v[1], v[2])); break;
            case ClipProperty::Active:
                // SetActive is called only on a real change, not on each frame. A value of exactly
                // 0.5 counts as off.
                if (g->activeSelf() != (v[0] > 0.5f)) g->SetActive(v[0] > 0.5f);
                break;
            case ClipProperty::RendererEnabled:
                if (Renderer* r = s.renderer.get(); r && r->enabled() != (v[0] > 0.5f)) r->setEnabled(v[0] > 0.5f);
                break;
            case ClipProperty::MaterialColor:
                if (Renderer* r = s.renderer.get())
                    if (Ref<Material> m = r->material()) m->setColor(Color(v[0], v[1], v[2], v[3]));
                break;
        }
    }
}

}  // namespace engine
