#include "frontend/frontend_components.h"

namespace game {
void RegisterFrontendComponents(engine::TypeRegistry& registry) {}
}  // namespace game
