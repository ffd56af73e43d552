#pragma once
#include "engine/core/scene_event.h"
#include "engine/ui/selectable.h"

namespace engine {

// A selectable that runs its click list when clicked (with the left button) or submitted while
// active and interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    SceneEvent& onClick() { return onClick_; }
    const SceneEvent& onClick() const { return onClick_; }
    void setOnClick(SceneEvent value) { onClick_ = std::move(value); }

    // What a click does: the click list, if active and interactable.
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    SceneEvent onClick_;
};

}  // namespace engine
