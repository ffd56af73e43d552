#include "player/player_components.h"

namespace game {
void RegisterPlayerComponents(engine::TypeRegistry& registry) {}
}  // namespace game
