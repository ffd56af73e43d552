/*
 * Registers the four built-in component types, each base before the types that name it; Transform
 * alone is not marked abstract.
 */
#include "engine/core/register_core.h"

#include "engine/core/mono_behaviour.h"
#include "engine/core/transform.h"

namespace engine {

void RegisterCoreComponents(TypeRegistry& registry) {
    registry.Add<Component>("Component").Abstract();
    registry.Add<Transform>("Transform").Base("Component");
    registry.Add<Behaviour>("Behaviour").Base("Component").Abstract();
    registry.Add<MonoBehaviour>("MonoBehaviour").Base("Behaviour").Abstract();
}

}  // namespace engine
