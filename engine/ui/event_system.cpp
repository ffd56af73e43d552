/*
 * Turns screen points into UI events and keeps the UI selection. A click runs from RaycastAll,
 * which orders the graphics under the point, through PointerPress, which may clear the selection
 * and sends the down event, to PointerRelease, which sends up and perhaps click. Handlers run
 * between these steps and may destroy objects, so the objects are held as Ref and tested again
 * before later steps use them. Process picks and runs the frame's input module and remembers it in
 * activeModule_ for the pointer-over query.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <map>

#include "engine/core/debug.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/instance_list.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/standalone_input_module.h"

namespace engine {
namespace {

// Numbers the tree depth first, a parent before its children and siblings in list order. A root
// with children A and B, where A has a child A1, gives root 0, A 1, A1 2 and B 3, so B ranks above
// A1.
void NumberTree(const Transform& t, std::map<const GameObject*, int>& order, int& next) {
    order[&t.gameObject()] = next++;
    for (const Transform* child : t.children()) NumberTree(*child, order, next);
}

// Walks up from the given canvas to the first enabled one that overrides sorting or is a root
// canvas. A nested canvas without an override therefore takes its order from above, not from its
// own field.
int SortingOrderOf(Canvas* canvas) {
    for (const Transform* t = &canvas->transform(); t; t = t->parent())
        if (auto c = t->gameObject().GetComponent<Canvas>(); c && c->enabled() && (c->overrideSorting() || c->isRootCanvas()))
            return c->sortingOrder();
    return canvas->sortingOrder();
}

}  // namespace

EventSystem::EventSystem() { InstanceList<EventSystem>::Add(this); }
EventSystem::~EventSystem() { InstanceList<EventSystem>::Remove(this); }

// The raw list also holds destroyed instances and ones outside the world, which are dropped here.
// Creation order is kept, and current() relies on it to pick the first enabled one.
std::vector<EventSystem*> EventSystem::All() {
    std::vector<EventSystem*> out;
    for (EventSystem* e : InstanceList<EventSystem>::items())
        if (e->alive() && e->gameObject_ && e->gameObject_->inWorld()) out.push_back(e);
    return out;
}

EventSystem* EventSystem::current() {
    for (EventSystem* e : All())
        if (e->isActiveAndEnabled()) return e;
    return nullptr;
}

void EventSystem::SetSelectedGameObject(Ref<GameObject> selected) {
    // Select and deselect handlers can call back into this method. Without the guard, a change
    // made inside OnDeselect would be overwritten by the outer assignment below.
    if (selecting_) {
        Debug::LogError("Attempting to select " + (selected ? selected->name() : std::string("nothing")) +
                        " while already selecting an object");
        return;
    }
    if (selected.get() == selected_.get()) {
        selected_ = selected;  // a destroyed selection reads as none either way
        return;
    }
    selecting_ = true;
    BaseEventData data(this);
    ExecuteEvents::Execute<IDeselectHandler>(selected_.get(), "OnDeselect",
                                             [&](IDeselectHandler& h) { h.OnDeselect(data); });
    // Assigned between the two events, so OnDeselect handlers still read the old selection and
    // OnSelect handlers already read the new one.
    selected_ = selected;
    ExecuteEvents::Execute<ISelectHandler>(selected_.get(), "OnSelect", [&](ISelectHandler& h) { h.OnSelect(data); });
    selecting_ = false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<RaycastResult> hits;
    std::map<const Canvas*, std::map<const GameObject*, int>> depthByRoot;
    for (Graphic* g : Graphic::All()) {
        if (!g->isActiveAndEnabled() || !g->raycastTarget()) continue;
        Canvas* canvas = g->canvas();
        if (!canvas || !canvas->isActiveAndEnabled()) continue;
        Canvas* root = canvas->rootCanvas();
        if (root->renderMode() == RenderMode::WorldSpace) continue;  // needs a camera ray
        if (!g->Raycast(screenPoint, nullptr)) continue;
        auto& order = depthByRoot[root];
        // An empty map means this root has not been numbered during this call, since NumberTree
        // enters at least the root itself. Each root is thus walked at most once, and only if one
        // of its graphics is hit.
        if (order.empty()) {
            int next = 0;
            NumberTree(root->transform(), order, next);
        }
        hits.push_back(RaycastResult{Ref<GameObject>(&g->gameObject()), g, SortingOrderOf(canvas),
                                     order[&g->gameObject()]});
    }
    // Full ties, such as two graphics on one object, stay in the creation order of Graphic::All()
    // because the sort is stable.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
    return hits;
}

Ref<GameObject> EventSystem::PointerPress(GameObject* hit, Vector2 screenPoint,
                                          PointerEventData::InputButton button) {
    Ref<GameObject> target(hit);
    PointerEventData data(this, screenPoint, button);
    data.pointerEnter = target;
    // Pressing anything that does not take the selection clears it, as a press on empty space does.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(hit) != selected_.get()) SetSelectedGameObject(nullptr);
    // Covers a press on empty space as well as a hit object destroyed by the deselect handlers
    // above. The raw `hit` must not be used before this test.
    if (!target) return {};
    GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    if (!target) return {};
    // With no down handler, the click handler holds the press, so that PointerRelease can still
    // match it and send the click.
    if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    return Ref<GameObject>(press);
}

void EventSystem::PointerRelease(const Ref<GameObject>& press, GameObject* over, Vector2 screenPoint,
                                 PointerEventData::InputButton button) {
    Ref<GameObject> overRef(over);
    PointerEventData data(this, screenPoint, button);
    data.pointerPress = press;
    data.pointerEnter = overRef;
    ExecuteEvents::Execute<IPointerUpHandler>(press.get(), "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // An up handler may have destroyed either object.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(overRef.get());
    // The press must also be the click handler found from the release point. Releasing over a
    // child of a button still clicks the button if the child has no click handler, while releasing
    // elsewhere sends only OnPointerUp.
    if (press && press.get() == clickHandler)
        ExecuteEvents::Execute<IPointerClickHandler>(press.get(), "OnPointerClick",
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

void EventSystem::PointerClick(GameObject* hit, Vector2 screenPoint) {
    Ref<GameObject> target(hit);
    Ref<GameObject> press = PointerPress(hit, screenPoint, PointerEventData::InputButton::Left);
    // If the press destroyed the hit object, the release is skipped entirely, so no up event is
    // sent either.
    if (!target) return;
    PointerRelease(press, target.get(), screenPoint, PointerEventData::InputButton::Left);
}

bool EventSystem::ClickAt(Vector2 screenPoint) {
    auto hits = RaycastAll(screenPoint);
    if (hits.empty()) {
        SetSelectedGameObject(nullptr);
        return false;
    }
    PointerClick(hits.front().gameObject.get(), screenPoint);
    return true;
}

void EventSystem::Click(GameObject* target) {
    if (!target || !target->alive()) return;
    Vector3 p = target->transform().position();
    if (auto rt = target->GetComponent<RectTransform>()) {
        // Layout is written to the transform lazily, so it has to be brought up to date before
        // TransformPoint reads it.
        rt->ForceUpdateRectTransforms();
        // The centre is used because the transform's position is the pivot, which may lie on an
        // edge: a 100 by 40 rect with pivot (0, 0) has its centre at local (50, 20).
        Vector2 c = rt->rect().center();
        p = target->transform().TransformPoint(Vector3(c.x, c.y, 0.0f));
    }
    PointerClick(target, Vector2(p.x, p.y));
}

StandaloneInputModule* EventSystem::ActiveModule() const {
    StandaloneInputModule* module = activeModule_.get();
    // activeModule_ changes only in Process, so the module may have been disabled or destroyed
    // since then and is checked again.
    return module && module->isActiveAndEnabled() && &module->gameObject() == gameObject_ ? module : nullptr;
}

bool EventSystem::IsPointerOverGameObject() const {
    StandaloneInputModule* module = ActiveModule();
    return module && module->pointerOverGameObject();
}

void EventSystem::Process() {
    Ref<StandaloneInputModule> module;
    for (auto& m : gameObject().GetComponents<StandaloneInputModule>())
        if (m->isActiveAndEnabled()) {
            module = m;
            break;
        }
    // Activation happens only when the chosen module changes, and before its Process call. A frame
    // without an enabled module stores null, so the same module is activated again when it
    // returns.
    if (module.get() != activeModule_.get()) {
        activeModule_ = module;
        if (module) module->ActivateModule(*this);
    }
    if (module) module->Process(*this);
}

}  // namespace engine
