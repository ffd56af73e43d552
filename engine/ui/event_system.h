#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/ui/event_data.h"

namespace engine {

class Graphic;
class StandaloneInputModule;

// One hit of a UI raycast.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Graphic* graphic = nullptr;
    int sortingOrder = 0;  // of the graphic's canvas
    int depth = 0;         // drawing order within its root canvas; higher is on top
};

// Owns the UI selection and routes UI events. The current event system is the first enabled
// one (in creation order). Once a frame the UI runs the current one's input module (see UiSystem).
class EventSystem : public Behaviour {
public:
    EventSystem();
    ~EventSystem() override;

    static EventSystem* current();

    Ref<GameObject> currentSelectedGameObject() const { return selected_; }
    // Deselects the old selection, then selects the new one (null clears the selection).
    // Ignored, with an error, from inside another selection change.
    void SetSelectedGameObject(Ref<GameObject> selected);
    bool alreadySelecting() const { return selecting_; }
    // Selected when the input module first runs, if nothing is selected then.
    Ref<GameObject> firstSelectedGameObject() const { return firstSelected_; }
    void setFirstSelectedGameObject(Ref<GameObject> value) { firstSelected_ = std::move(value); }
    // Whether the input module sends move, submit and cancel events.
    bool sendNavigationEvents() const { return sendNavigationEvents_; }
    void setSendNavigationEvents(bool value) { sendNavigationEvents_ = value; }

    // Graphics under a screen point (pixels from the bottom-left), topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // A pointer press and release at a screen point: the topmost hit is pressed (which
    // selects a selectable) and clicked. Pressing where nothing is hit clears the selection.
    // True when something was hit.
    bool ClickAt(Vector2 screenPoint);
    // A press and release on this object, as if the pointer were over it.
    void Click(GameObject* target);

    // The two halves of a click, for the input module's pointer. A press clears a selection
    // that the hit object does not take, then sends OnPointerDown up from the hit; it returns
    // the object that holds the press (the down handler, else the click handler), or null.
    Ref<GameObject> PointerPress(GameObject* hit, Vector2 screenPoint, PointerEventData::InputButton button);
    // OnPointerUp to the press, then OnPointerClick to it if the pointer is released over an
    // object whose click handler is the press.
    void PointerRelease(const Ref<GameObject>& press, GameObject* over, Vector2 screenPoint,
                        PointerEventData::InputButton button);
    // Whether the pointer is over a UI graphic (as the input module last saw it).
    bool IsPointerOverGameObject() const;

    // One frame of input: the enabled input module on this object, if any.
    void Process();

    static std::vector<EventSystem*> All();

private:
    void PointerClick(GameObject* hit, Vector2 screenPoint);
    StandaloneInputModule* ActiveModule() const;

    Ref<GameObject> selected_;
    Ref<GameObject> firstSelected_;
    bool sendNavigationEvents_ = true;
    bool selecting_ = false;
    Ref<StandaloneInputModule> activeModule_;
};

}  // namespace engine
