#pragma once
#include "engine/physics/box_collider.h"

namespace game {

// The one collider type that breakables, switches and doors switch on and off.
using PropCollider = engine::BoxCollider;

}  // namespace game
