#pragma once
#include "engine/math/rect.h"

namespace game {

// Something a screen panel draws inside itself.
class GuiDrawable {
public:
    virtual ~GuiDrawable() = default;
    virtual void Draw(int fontSize, const engine::Rect& rect) = 0;
};

}  // namespace game
