#pragma once
#include "engine/core/mono_behaviour.h"

namespace game {

// Scroll the main texture of the object's own material by the absolute game time: the plain
// one vertically, the other horizontally.
class TextureScroller : public engine::MonoBehaviour {
public:
    float speed = -0.5f;
    void Update() override;
};

class TextureScrollerAlt : public engine::MonoBehaviour {
public:
    float speed = -0.5f;
    void Update() override;
};

}  // namespace game
