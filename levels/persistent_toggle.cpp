/*
 * Awake keeps the holder alive and takes over the shared instance; the other methods need
 * childObject to be set.
 */
#include "levels/persistent_toggle.h"

namespace game {

void PersistentToggle::Awake() {
    engine::Object::DontDestroyOnLoad(&gameObject());
    instance = this;
}

void PersistentToggle::Hide() { childObject->SetActive(false); }
void PersistentToggle::Dismiss() { childObject->SetActive(false); }
void PersistentToggle::SetVisible(bool visible) { childObject->SetActive(visible); }

}  // namespace game
