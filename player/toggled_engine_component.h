#pragma once
#include "engine/render/light.h"

namespace game {

// The engine component that the visibility components and the title screen switch on and off
// without using anything else of it: a light, so that switching it shows on screen.
using ToggledEngineComponent = engine::Light;

}  // namespace game
