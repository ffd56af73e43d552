/*
 * Adds up frame time until launchInterval is reached, then launches one clone and counts again
 * from zero.
 */
#include "levels/prefab_launcher.h"

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"

namespace game {

void PrefabLauncher::Update() {
    launchTimer += engine::Time::deltaTime();
    if (launchTimer < launchInterval) return;
    // Only the launch point's position is used; its rotation affects neither the clone nor the
    // push.
    const engine::Vector3 at = launchPoint->transform().position();
    auto clone = engine::Object::Instantiate(projectilePrefab, at, engine::Quaternion::identity());
    if (auto body = clone->GetComponent<engine::Rigidbody>())
        body->AddForce(transform().forward() * kLaunchForce);
    else
        engine::Debug::LogError("PrefabLauncher on '" + gameObject().name() + "': the clone of '" +
                                projectilePrefab->gameObject().name() + "' has no Rigidbody to push");
    // With an interval of 1.5, a timer at 1.6 loses the extra 0.1.
    launchTimer = 0.0f;
}

}  // namespace game
