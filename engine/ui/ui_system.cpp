/*
 * Lays out the canvases and then lets the current event system, if there is one, process input
 * against that fresh layout.
 */
#include "engine/ui/ui_system.h"

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"

namespace engine {

UiSystem& UiSystem::Instance() {
    static UiSystem system;
    return system;
}

void UiSystem::PollInput(double) {
    Canvas::ForceUpdateCanvases();
    if (EventSystem* es = EventSystem::current())
        Runtime::Get().CallGuarded(es, "EventSystem", [&] { es->Process(); });
}

void UiSystem::OnActiveChanged(GameObject* object) {
    // Only deactivation matters, and only the object's own selectables are visited, not its
    // children's.
    if (!object || object->activeInHierarchy()) return;
    for (auto& s : object->GetComponents<Selectable>()) s->ForgetPointer();
}

}  // namespace engine
