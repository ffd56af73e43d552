/*
 * Moves its object upwards and shrinks it each frame, both in proportion to the frame time.
 */
#include "levels/collectible_fly_away.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace game {

void CollectibleFlyAway::Update() {
    const float dt = engine::Time::deltaTime();
    engine::Transform& t = transform();
    t.setPosition(t.position() + engine::Vector3::up() * (riseSpeed * dt));
    const engine::Vector3 s = t.localScale();
    const float shrink = shrinkRate * dt;
    // Clamping each axis at 0 keeps the scale from turning negative and mirroring the item. At the
    // default rate a scale of 1 reaches 0 after about 0.71 s.
    t.setLocalScale(engine::Vector3(engine::Mathf::Max(0.0f, s.x - shrink), engine::Mathf::Max(0.0f, s.y - shrink),
                                    engine::Mathf::Max(0.0f, s.z - shrink)));
}

}  // namespace game
