#pragma once
#include "engine/render/material.h"
#include "engine/ui/graphic.h"

namespace game {

// Alpha writes that keep the colour's red, green and blue; nothing is clamped, so fades
// may overshoot 1 and go on below 0.
inline void SetAlpha(engine::Material& material, float alpha) {
    engine::Color c = material.color();
    c.a = alpha;
    material.setColor(c);
}
inline void AddAlpha(engine::Material& material, float step) { SetAlpha(material, material.color().a + step); }
inline void SetAlpha(engine::Graphic& graphic, float alpha) {
    engine::Color c = graphic.color();
    c.a = alpha;
    graphic.setColor(c);
}
inline void AddAlpha(engine::Graphic& graphic, float step) { SetAlpha(graphic, graphic.color().a + step); }

}  // namespace game
