#include "engine/physics/raycast_hit.h"

#include "engine/core/transform.h"
#include "engine/physics/collider.h"

namespace engine {

Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

}  // namespace engine
