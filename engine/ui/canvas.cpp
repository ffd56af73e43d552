/*
 * Keeps a registry of canvases and lays the root screen-space ones out over the screen. A layout
 * pass goes through the live canvases, skips disabled, world-space and nested ones, and sets
 * scale, position and size before the rects are updated. Nesting counts only enabled canvases on
 * ancestors, so disabling a parent canvas can make its child a root.
 */
#include "engine/ui/canvas.h"

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/instance_list.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Canvas::Canvas() { InstanceList<Canvas>::Add(this); }
Canvas::~Canvas() { InstanceList<Canvas>::Remove(this); }

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> out;
    for (Canvas* c : InstanceList<Canvas>::items())
        if (c->alive() && c->gameObject_ && c->gameObject_->inWorld()) out.push_back(c);
    return out;
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent, so this canvas's own enabled state plays no part.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto c = t->gameObject().GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // No early exit: each enabled canvas found higher up replaces the last, leaving the outermost.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto c = t->gameObject().GetComponent<Canvas>(); c && c->enabled()) root = c.get();
    return root;
}

float Canvas::scaleFactor() const {
    Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    if (root->renderMode_ == RenderMode::WorldSpace) return 1.0f;
    auto scaler = root->GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled()) return 1.0f;
    float s = scaler->ComputeScaleFactor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // A zero, negative or NaN scale becomes 1, so ForceUpdateCanvases never divides by zero.
    return s > 0.0f ? s : 1.0f;
}

void Canvas::ForceUpdateCanvases() {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    for (Canvas* c : All()) {
        if (!c->enabled() || c->renderMode_ == RenderMode::WorldSpace || !c->isRootCanvas()) continue;
        float s = c->scaleFactor();
        // The scaler also tells the canvas how many sprite pixels make one UI unit, as it does
        // the scale.
        if (auto scaler = c->GetComponent<CanvasScaler>(); scaler && scaler->enabled())
            c->referencePixelsPerUnit_ = scaler->referencePixelsPerUnit();
        Transform& t = c->transform();
        t.setPosition(Vector3(w * 0.5f, h * 0.5f, 0.0f));
        t.setRotation(Quaternion::identity());
        t.setLocalScale(Vector3(s, s, s));
        // A canvas always has a rect, so that children anchored to its corners find the screen's.
        Ref<RectTransform> rt = c->GetComponent<RectTransform>();
        if (!rt) rt = c->gameObject().AddComponent<RectTransform>();
        // Size times scale gives back the screen: 1920 x 1080 at scale 2 makes a 960 x 540 rect.
        Vector2 size(w / s, h / s);
        if (!(rt->sizeDelta() == size)) rt->setSizeDelta(size);
    }
    // Comes after the loop so that the update sees every canvas's new size.
    RectTransform::UpdateAll();
}

}  // namespace engine
