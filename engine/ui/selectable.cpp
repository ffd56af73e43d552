/*
 * Decides whether a UI element may take input, and moves the event system's selection between
 * elements. A move event picks a neighbour, either one set explicitly or the best-scoring
 * candidate among the live selectables, and hands its object to the event system, which holds the
 * selection; nothing here stores it. Candidates come from an instance list that the constructor
 * and destructor maintain. Rects are laid out before their positions are read, because the search
 * compares world points.
 */
#include "engine/ui/selectable.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/instance_list.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Selectable::Selectable() { InstanceList<Selectable>::Add(this); }
Selectable::~Selectable() { InstanceList<Selectable>::Remove(this); }

std::vector<Selectable*> Selectable::allSelectables() {
    std::vector<Selectable*> out;
    // Instances are listed from construction to destruction, so ones that are dead or have no
    // object in the world must be filtered out. The result is a snapshot of raw pointers that own
    // nothing.
    for (Selectable* s : InstanceList<Selectable>::items())
        if (s->alive() && s->gameObject_ && s->gameObject_->inWorld()) out.push_back(s);
    return out;
}

bool Selectable::IsInteractable() const {
    return interactable_ && gameObject_ && CanvasGroup::AllowsInteraction(gameObject());
}

bool Selectable::IsSelected() const {
    EventSystem* es = EventSystem::current();
    return es && es->currentSelectedGameObject().get() == gameObject_;
}

void Selectable::Select() {
    EventSystem* es = EventSystem::current();
    // A request made while alreadySelecting() holds is dropped, not queued.
    if (!es || es->alreadySelecting()) return;
    es->SetSelectedGameObject(Ref<GameObject>(gameObject_));
}

bool Selectable::Navigable() const {
    return IsActive() && IsInteractable() && navigation_.mode != Navigation::Mode::None;
}

Vector3 Selectable::WorldCenter() const {
    if (auto rt = GetComponent<RectTransform>()) {
        rt->ForceUpdateRectTransforms();
        // The rect's origin is its pivot, not its middle: with pivot (0, 0) and size (100, 40) the
        // centre is local (50, 20).
        Vector2 c = rt->rect().center();
        return transform().TransformPoint(Vector3(c.x, c.y, 0.0f));
    }
    return transform().position();
}

Ref<Selectable> Selectable::FindSelectable(Vector3 direction) const {
    direction = direction.normalized();
    // Start from where the direction leaves this rect, so that a wide neighbour beside a
    // narrow one scores by its distance from the edge rather than from the centre.
    auto rt = GetComponent<RectTransform>();
    if (rt) rt->ForceUpdateRectTransforms();
    Vector3 origin = transform().position();
    if (rt) {
        Vector3 localDir = transform().InverseTransformDirection(direction);
        Rect r = rt->rect();
        Vector2 d(localDir.x, localDir.y);
        // Scaling the larger component to 1 puts the start on the rect's border: in a centred 200
        // by 50 rect, (1, 0) gives (100, 0) and an even diagonal gives the corner (100, 25). A
        // direction square to the rect's plane leaves d at zero and starts from the centre.
        float m = std::max(std::fabs(d.x), std::fabs(d.y));
        if (m > 0.0f) d = d / m;
        Vector2 edge(r.center().x + d.x * r.width * 0.5f, r.center().y + d.y * r.height * 0.5f);
        origin = transform().TransformPoint(Vector3(edge.x, edge.y, 0.0f));
    }
    Selectable* best = nullptr;
    float bestScore = -INFINITY;
    for (Selectable* s : allSelectables()) {
        if (s == this || !s->Navigable()) continue;
        Vector3 offset = s->WorldCenter() - origin;
        float dot = Vector3::Dot(direction, offset);
        // Drops candidates behind or exactly sideways, and also a zero offset, which would divide
        // by zero below.
        if (dot <= 0.0f) continue;
        // Favours near and straight ahead: going right, an offset of (50, 0) scores 0.02, (100, 0)
        // 0.01 and (100, 100) 0.005. On a tie the earlier candidate stays.
        float score = dot / offset.sqrMagnitude();
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return Ref<Selectable>(best);
}

// Explicit mode returns the set neighbour even when it is null, with no search as fallback.
// Otherwise the direction turns with the element, so left stays its own left on a rotated canvas.
Ref<Selectable> Selectable::FindSelectableOnLeft() const {
    if (navigation_.mode == Navigation::Mode::Explicit) return navigation_.selectOnLeft;
    if (navigation_.mode == Navigation::Mode::Horizontal || navigation_.mode == Navigation::Mode::Automatic)
        return FindSelectable(transform().rotation() * Vector3::left());
    return {};
}

Ref<Selectable> Selectable::FindSelectableOnRight() const {
    if (navigation_.mode == Navigation::Mode::Explicit) return navigation_.selectOnRight;
    if (navigation_.mode == Navigation::Mode::Horizontal || navigation_.mode == Navigation::Mode::Automatic)
        return FindSelectable(transform().rotation() * Vector3::right());
    return {};
}

Ref<Selectable> Selectable::FindSelectableOnUp() const {
    if (navigation_.mode == Navigation::Mode::Explicit) return navigation_.selectOnUp;
    if (navigation_.mode == Navigation::Mode::Vertical || navigation_.mode == Navigation::Mode::Automatic)
        return FindSelectable(transform().rotation() * Vector3::up());
    return {};
}

Ref<Selectable> Selectable::FindSelectableOnDown() const {
    if (navigation_.mode == Navigation::Mode::Explicit) return navigation_.selectOnDown;
    if (navigation_.mode == Navigation::Mode::Vertical || navigation_.mode == Navigation::Mode::Automatic)
        return FindSelectable(transform().rotation() * Vector3::down());
    return {};
}

// The event is used only when a target is accepted. Left unused, it lets the input module go on to
// submit and cancel in the same frame.
void Selectable::OnMove(AxisEventData& eventData) {
    Ref<Selectable> next;
    switch (eventData.moveDir()) {
        case MoveDirection::Left: next = FindSelectableOnLeft(); break;
        case MoveDirection::Right: next = FindSelectableOnRight(); break;
        case MoveDirection::Up: next = FindSelectableOnUp(); break;
        case MoveDirection::Down: next = FindSelectableOnDown(); break;
        case MoveDirection::None: return;
    }
    // An explicit neighbour that cannot be selected now stops the move.
    if (!next || !next->IsActive() || !next->IsInteractable()) return;
    if (EventSystem* es = eventData.eventSystem()) es->SetSelectedGameObject(Ref<GameObject>(&next->gameObject()));
    eventData.Use();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left) return;
    if (IsInteractable() && navigation_.mode != Navigation::Mode::None)
        if (EventSystem* es = eventData.eventSystem()) es->SetSelectedGameObject(Ref<GameObject>(gameObject_));
    // Set even when the element is not interactable; IsPressed() checks that when asked.
    isPointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left) return;
    isPointerDown_ = false;
}

}  // namespace engine
