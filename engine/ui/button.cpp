/*
 * Routes left clicks and submits to Press, which invokes the click list only while the button is
 * active and interactable.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData& eventData) { Press(); }

}  // namespace engine
