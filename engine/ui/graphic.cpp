/*
 * Finds the canvas a UI element belongs to and decides whether a pointer hits it. Constructor and
 * destructor keep the element in a shared list, which All() narrows to live elements in the world.
 * Raycast tests the element's own rect, then the canvas groups, then the raycast filters from the
 * object upwards, and ends at the first refusal.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_raycast_filter.h"
#include "engine/ui/instance_list.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

Graphic::Graphic() { InstanceList<Graphic>::Add(this); }
Graphic::~Graphic() { InstanceList<Graphic>::Remove(this); }

std::vector<Graphic*> Graphic::All() {
    std::vector<Graphic*> out;
    for (Graphic* g : InstanceList<Graphic>::items())
        if (g->alive() && g->gameObject_ && g->gameObject_->inWorld()) out.push_back(g);
    return out;
}

Ref<RectTransform> Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto c = t->gameObject().GetComponent<Canvas>(); c && c->enabled()) return c.get();
    return nullptr;
}

bool Graphic::Raycast(Vector2 screenPoint, Camera* eventCamera) {
    auto rt = rectTransform();
    if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(rt.get(), screenPoint, eventCamera)) return false;
    if (!CanvasGroup::AllowsRaycasts(gameObject())) return false;
    for (Transform* t = &transform(); t; t = t->parent()) {
        bool stop = false;
        for (auto& c : t->gameObject().components()) {
            if (!c->alive()) continue;
            // A canvas with its own sorting shields the element from filters further up. The walk
            // stops only after this object's other components are asked, so a filter beside the
            // canvas still counts.
            if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->enabled() && canvas->overrideSorting())
                stop = true;
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c.get());
            if (!filter) continue;
            // A filter that is not a Behaviour has no enabled flag and is asked regardless.
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->enabled()) continue;
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
        if (stop) break;
    }
    return true;
}

}  // namespace engine
