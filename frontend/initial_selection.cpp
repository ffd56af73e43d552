/*
 * At Start, passes the chosen object to the event system, if both exist.
 */
#include "frontend/initial_selection.h"

#include "engine/ui/event_system.h"

namespace game {

void InitialSelection::Start() {
    engine::Ref<engine::EventSystem> events = GetComponent<engine::EventSystem>();
    if (events && firstSelection) events->SetSelectedGameObject(firstSelection);
}

}  // namespace game
