#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/navigation.h"

namespace engine {

// A UI element that can be selected and navigated to, and that knows whether the pointer is
// over it and holds it pressed (the left button only).
class Selectable : public Behaviour,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    Selectable();
    ~Selectable() override;

    bool interactable() const { return interactable_; }
    void setInteractable(bool value) { interactable_ = value; }
    const Navigation& navigation() const { return navigation_; }
    void setNavigation(const Navigation& value) { navigation_ = value; }

    // Its own flag and every canvas group above it allow interaction.
    bool IsInteractable() const;
    bool IsActive() const { return isActiveAndEnabled(); }
    // Whether it is the current event system's selection.
    bool IsSelected() const;
    bool isPointerInside() const { return isPointerInside_; }
    bool isPointerDown() const { return isPointerDown_; }
    // Held down by the pointer while active and interactable.
    bool IsPressed() const { return IsActive() && IsInteractable() && isPointerDown_; }

    // Makes it the current event system's selection.
    void Select();

    // The neighbour a move in that direction goes to, or null.
    Ref<Selectable> FindSelectableOnLeft() const;
    Ref<Selectable> FindSelectableOnRight() const;
    Ref<Selectable> FindSelectableOnUp() const;
    Ref<Selectable> FindSelectableOnDown() const;
    // The best selectable in a world direction: the highest dot(dir, offset) / |offset|^2 from
    // the point where the direction leaves this rect to each candidate's centre.
    Ref<Selectable> FindSelectable(Vector3 direction) const;

    void OnSelect(BaseEventData& eventData) override {}
    void OnDeselect(BaseEventData& eventData) override {}
    void OnMove(AxisEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override { isPointerInside_ = true; }
    void OnPointerExit(PointerEventData& eventData) override { isPointerInside_ = false; }

    // Live selectables in the world, in creation order.
    static std::vector<Selectable*> allSelectables();

    // --- used by the UI: an object that goes inactive is no longer hovered or held ---
    void ForgetPointer() { isPointerInside_ = isPointerDown_ = false; }

private:
    // Candidates for navigation: active, interactable and not navigation None.
    bool Navigable() const;
    Vector3 WorldCenter() const;

    bool interactable_ = true;
    Navigation navigation_;
    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
};

}  // namespace engine
