#pragma once
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/texture2d.h"

namespace engine {

// How a style looks in one state (normal, hover, active).
struct GUIStyleState {
    Color textColor = Color::black();
    Ref<Texture2D> background;
    friend bool operator==(const GUIStyleState&, const GUIStyleState&) = default;
};

}  // namespace engine
