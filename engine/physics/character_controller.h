#pragma once
#include "engine/physics/collider.h"

namespace engine {

// What a CharacterController::Move touched, as bit flags.
enum class CollisionFlags {
    None = 0,
    Sides = 1,
    Above = 2,
    Below = 4,
    // The older names of the same bits.
    CollidedSides = 1,
    CollidedAbove = 2,
    CollidedBelow = 4,
};
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr CollisionFlags operator~(CollisionFlags a) { return static_cast<CollisionFlags>(~static_cast<int>(a) & 7); }
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
constexpr CollisionFlags& operator&=(CollisionFlags& a, CollisionFlags b) { return a = a & b; }
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags bit) { return (flags & bit) != CollisionFlags::None; }

// An upright capsule moved by Move, which slides it along static colliders (and those of
// kinematic bodies). It is moved only by Move and by its transform; it pushes nothing.
class CharacterController : public Collider {
public:
    CharacterController() { character_ = true; }

    float height() const { return height_; }
    void setHeight(float h) { height_ = h < 0.0f ? 0.0f : h; }
    float radius() const { return radius_; }
    void setRadius(float r) { radius_ = r < 0.0f ? 0.0f : r; }
    Vector3 center() const { return center_; }
    void setCenter(const Vector3& c) { center_ = c; }
    // Degrees: a surface steeper than this is a wall (Sides), a flatter one is ground (Below).
    float slopeLimit() const { return slopeLimit_; }
    void setSlopeLimit(float degrees) { slopeLimit_ = Mathf::Clamp(degrees, 0.0f, 180.0f); }
    float stepOffset() const { return stepOffset_; }
    void setStepOffset(float h) { stepOffset_ = h < 0.0f ? 0.0f : h; }
    // Also how far below the capsule ground still counts as under it.
    float skinWidth() const { return skinWidth_; }
    void setSkinWidth(float w) { skinWidth_ = w < 0.0f ? 0.0f : w; }

    // Moves by `motion` at once, sliding along what it meets and never ending inside it.
    // Below: the move ends standing on ground (never for a move that goes up);
    // Above: it struck something overhead; Sides: it struck a wall.
    CollisionFlags Move(const Vector3& motion);

    bool isGrounded() const { return HasFlag(collisionFlags_, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return collisionFlags_; }
    // The last move's actual displacement over the frame's delta time (zero when time stands still).
    Vector3 velocity() const { return velocity_; }

    Shape WorldShape() const override;

private:
    float height_ = 2.0f;
    float radius_ = 0.5f;
    Vector3 center_;
    float slopeLimit_ = 45.0f;
    float stepOffset_ = 0.3f;
    float skinWidth_ = 0.08f;
    CollisionFlags collisionFlags_ = CollisionFlags::None;
    Vector3 velocity_;
    bool refusing_ = false;  // the last move was refused and said so
};

}  // namespace engine
