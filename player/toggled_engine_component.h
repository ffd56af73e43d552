#pragma once
#include "engine/render/light.h"

namespace game {

// The engine component type that the animator-driven visibility switches on and off beside a
// renderer (a glow with a thrown prop, say). Only its enabled flag is used.
using ToggledEngineComponent = engine::Light;

}  // namespace game
