/*
 * Marks the whole object, not just this component, as soon as it awakes.
 */
#include "levels/persist_across_scenes.h"

#include "engine/core/game_object.h"

namespace game {

void PersistAcrossScenes::Awake() { engine::Object::DontDestroyOnLoad(&gameObject()); }

}  // namespace game
