#include "levels/level_components.h"

namespace game {
void RegisterLevelComponents(engine::TypeRegistry& registry) {}
}  // namespace game
