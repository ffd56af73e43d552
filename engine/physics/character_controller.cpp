#include "engine/physics/character_controller.h"

#include <cmath>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

using Solid = PhysicsWorld::Solid;

// Penetration left after a move that still counts as touching.
constexpr float kTolerance = 1e-3f;
constexpr float kContactSlop = 1e-5f;

// How many steps of `stepLength` cover `length`, from 1 to `most`; never an out-of-range cast,
// whatever the length (huge, infinite or NaN).
int StepCount(float length, float stepLength, int most) {
    const float n = std::ceil(length / stepLength);
    if (!(n >= 1.0f)) return 1;
    return n >= static_cast<float>(most) ? most : static_cast<int>(n);
}

// Farther than any level reaches in one move: such a motion comes from broken numbers.
constexpr float kMostMotion = 1e5f;

bool Sane(const Vector3& v, float most) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::fabs(v.x) <= most &&
           std::fabs(v.y) <= most && std::fabs(v.z) <= most;
}

struct Mover {
    const Shape& base;  // the capsule where the move began
    const std::vector<Solid>& solids;
    float groundCos;

    CollisionFlags Classify(const Vector3& normal) const {
        if (normal.y >= groundCos) return CollisionFlags::Below;
        if (normal.y <= -groundCos) return CollisionFlags::Above;
        return CollisionFlags::Sides;
    }

    // Pushes the capsule at base + offset out of every solid it entered, notes what it touched
    // and takes the part of `step` that points into each touched surface away (sliding). Walls
    // (too steep to stand on) push only sideways, so that the round bottom cannot ride up over
    // an edge or a steep slope: climbing is for ground and for stepOffset.
    void Depenetrate(Vector3& offset, Vector3& step, CollisionFlags& flags) const {
        for (int pass = 0; pass < 8; ++pass) {
            bool pushed = false;
            Shape shape = base.Translated(offset);
            for (const Solid& solid : solids) {
                Vector3 normal;
                float depth;
                if (!shape.bounds().Intersects(solid.bounds)) continue;
                if (!ShapePenetration(shape, solid.shape, normal, depth) || depth <= kContactSlop) continue;
                const CollisionFlags kind = Classify(normal);
                flags |= kind;
                const Vector3 flat(normal.x, 0.0f, normal.z);
                const float length = flat.magnitude();
                if (kind == CollisionFlags::Sides && length > 0.1f) {
                    normal = flat / length;
                    depth /= length;
                }
                offset += normal * depth;
                shape = base.Translated(offset);
                const float into = Vector3::Dot(step, normal);
                if (into < 0.0f) step -= normal * into;
                pushed = true;
            }
            if (!pushed) return;
        }
    }

    // Moves from `offset` by `motion` in steps of at most `stepLength`, sliding along what it
    // meets; a step that would end wedged inside something is not taken.
    Vector3 Sweep(Vector3 offset, const Vector3& motion, float stepLength, CollisionFlags& flags) const {
        const int steps = StepCount(motion.magnitude(), stepLength, 512);
        Vector3 step = motion / static_cast<float>(steps);
        for (int i = 0; i < steps; ++i) {
            const Vector3 before = offset;
            offset += step;
            Depenetrate(offset, step, flags);
            if (Inside(offset)) return before;
        }
        return offset;
    }

    // The deepest contact of the capsule at base + offset, if it touches anything.
    bool Touching(const Vector3& offset, Vector3& normal) const {
        const Shape shape = base.Translated(offset);
        float deepest = kContactSlop;
        for (const Solid& solid : solids) {
            Vector3 n;
            float depth;
            if (shape.bounds().Intersects(solid.bounds) && ShapePenetration(shape, solid.shape, n, depth) &&
                depth > deepest) {
                deepest = depth;
                normal = n;
            }
        }
        return deepest > kContactSlop;
    }

    // Lowers the capsule straight down by up to `distance` without sliding, to where it first
    // touches something (found by halving the last step); false if nothing is there.
    bool Drop(Vector3& offset, float distance, float stepLength, Vector3& normal) const {
        const int steps = StepCount(distance, stepLength, 512);
        const Vector3 step(0.0f, -distance / static_cast<float>(steps), 0.0f);
        for (int i = 0; i < steps; ++i) {
            Vector3 touching = offset + step;
            if (!Touching(touching, normal)) {
                offset = touching;
                continue;
            }
            for (int k = 0; k < 16; ++k) {
                const Vector3 mid = (offset + touching) * 0.5f;
                if (Touching(mid, normal)) touching = mid;
                else offset = mid;
            }
            Touching(touching, normal);
            return true;
        }
        return false;
    }

    // Whether a short ray down from `point` meets ground flat enough to stand on.
    bool GroundUnder(const Vector3& point, float reach) const {
        float best = Mathf::Infinity, distance;
        Vector3 normal, bestNormal;
        for (const Solid& solid : solids)
            if (RaycastShape(solid.shape, point, Vector3::down(), reach, distance, normal) && distance < best) {
                best = distance;
                bestNormal = normal;
            }
        return best <= reach && bestNormal.y >= groundCos;
    }

    bool Inside(const Vector3& offset) const {
        const Shape shape = base.Translated(offset);
        for (const Solid& solid : solids) {
            Vector3 normal;
            float depth;
            if (shape.bounds().Intersects(solid.bounds) && ShapePenetration(shape, solid.shape, normal, depth) &&
                depth > kTolerance)
                return true;
        }
        return false;
    }
};

}  // namespace

Shape CharacterController::WorldShape() const {
    const Transform& t = transform();
    const Vector3 scale = t.lossyScale();
    const Vector3 c = t.position() + t.rotation() * Vector3::Scale(scale, center_);
    // Always upright, whatever the object's rotation.
    const float r = radius_ * Mathf::Max(std::fabs(scale.x), std::fabs(scale.z));
    return CapsuleCollider::MakeShape(c, Vector3::up(), r, height_ * std::fabs(scale.y));
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    if (!participates()) {
        Debug::LogWarning("CharacterController.Move called on inactive controller '" +
                          (gameObject_ ? gameObject().name() : std::string("?")) + "'");
        return CollisionFlags::None;
    }
    Transform& t = transform();
    const Vector3 start = t.position();
    if (!Sane(motion, kMostMotion) || !Sane(start, Mathf::Infinity)) {
        // Said once until the controller moves soundly again, not every frame.
        if (!refusing_)
            Debug::LogError("CharacterController.Move on '" + gameObject().name() + "': refused motion (" +
                            std::to_string(motion.x) + ", " + std::to_string(motion.y) + ", " +
                            std::to_string(motion.z) + ") from (" + std::to_string(start.x) + ", " +
                            std::to_string(start.y) + ", " + std::to_string(start.z) + ")");
        refusing_ = true;
        velocity_ = Vector3::zero();
        collisionFlags_ = CollisionFlags::None;
        return CollisionFlags::None;
    }
    refusing_ = false;
    const Shape base = WorldShape();
    const float probe = Mathf::Max(skinWidth_, 0.02f);

    Bounds area = base.bounds();
    area.Encapsulate(base.Translated(motion).bounds());
    area.Expand(2.0f * (probe + stepOffset_) + 0.1f);
    std::vector<Solid> solids;
    PhysicsWorld::Get().CollectSolids(area, &gameObject(), solids);
    const Mover mover{base, solids, std::cos(slopeLimit_ * Mathf::Deg2Rad)};

    // Steps no longer than half the radius, so that no wall or floor is passed through.
    const float stepLength = Mathf::Max(base.radius * 0.5f, 0.01f);
    CollisionFlags flags = CollisionFlags::None;
    Vector3 offset = mover.Sweep(Vector3::zero(), motion, stepLength, flags);

    // Blocked while walking on the ground: try stepping up onto what is in the way (stairs,
    // kerbs): up by stepOffset, across, and straight back down onto it. Only onto ground flat
    // enough to stand on, so that steep slopes are not climbed step by step.
    if (HasFlag(flags, CollisionFlags::Sides) && motion.y <= 0.0f && stepOffset_ > 0.0f &&
        (isGrounded() || HasFlag(flags, CollisionFlags::Below))) {
        const Vector3 across(motion.x, 0.0f, motion.z);
        CollisionFlags ignored = CollisionFlags::None;
        Vector3 stepped = mover.Sweep(Vector3::zero(), Vector3(0.0f, stepOffset_, 0.0f), stepLength, ignored);
        stepped = mover.Sweep(stepped, across, stepLength, ignored);
        Vector3 normal;
        const auto progress = [&](const Vector3& o) { return Vector3::Dot(Vector3(o.x, 0.0f, o.z), across); };
        if (mover.Drop(stepped, stepped.y - motion.y, stepLength, normal) && stepped.y > 0.0f &&
            progress(stepped) > progress(offset) + 1e-6f) {
            // Where the round bottom rests, and the ground just beyond it.
            const Vector3 contact = base.a + stepped - normal * base.radius;
            const Vector3 beyond = contact + across.normalized() * 0.02f + Vector3(0.0f, 0.02f, 0.0f);
            const float rise = contact.y - (base.a.y - base.radius);  // above the feet at the start
            if (rise <= stepOffset_ + kTolerance && (normal.y >= mover.groundCos || mover.GroundUnder(beyond, 0.04f))) {
                offset = stepped;
                flags = CollisionFlags::Below;
            }
        }
    }

    // A move that does not go up still stands on ground just below (the game sets its fall
    // speed to zero while grounded, so level moves must keep reporting the ground). Ground
    // straight below is settled onto, so that walking down a gentle slope stays on it.
    if (motion.y <= 0.0f && !HasFlag(flags, CollisionFlags::Below)) {
        Vector3 probed = offset + Vector3(0.0f, -probe, 0.0f);
        Vector3 none;
        CollisionFlags touched = CollisionFlags::None;
        mover.Depenetrate(probed, none, touched);
        if (HasFlag(touched, CollisionFlags::Below)) {
            flags |= CollisionFlags::Below;
            const Vector3 drift = probed - offset;
            if (std::fabs(drift.x) < kTolerance && std::fabs(drift.z) < kTolerance && drift.y <= 0.0f &&
                !mover.Inside(probed))
                offset = probed;
        }
    }
    if (motion.y > 0.0f) flags &= ~CollisionFlags::Below;

    if (!Sane(offset, Mathf::Infinity)) offset = Vector3::zero();  // a degenerate shape (radius 1e30) stays put
    t.setPosition(start + offset);
    const float dt = Time::deltaTime();
    velocity_ = dt > 0.0f ? offset / dt : Vector3::zero();
    collisionFlags_ = flags;
    return flags;
}

}  // namespace engine
