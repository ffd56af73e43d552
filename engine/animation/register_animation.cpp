/*
 * Makes the animation components and the clip asset kind known by name, tying each component's
 * property names to its getters and setters. The components go into the registry passed in, while
 * the asset kind is registered through a static call on AssetDatabase.
 */
#include "engine/animation/register_animation.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/data/asset_database.h"

namespace engine {

void RegisterAnimationComponents(TypeRegistry& registry) {
    registry.Add<Animator>("Animator")
        .Base("Behaviour")
        .Property("speed", &Animator::speed, &Animator::setSpeed)
        .Property("updateMode", &Animator::updateMode, &Animator::setUpdateMode)
        .Property("layers", &Animator::layers, &Animator::setLayers)
        .Property("parameters", &Animator::parameters, &Animator::setParameters)
        .Check(&Animator::CheckDefinition);
    registry.Add<Animation>("Animation")
        .Base("Behaviour")
        .Property("clip", &Animation::clip, &Animation::setClip)
        .Property("clips", &Animation::clips, &Animation::setClips)
        .Property("playAutomatically", &Animation::playAutomatically, &Animation::setPlayAutomatically);
    // A clip is built from its JSON alone, so the name and the resolver go unused.
    AssetDatabase::RegisterKind("AnimationClip", [](const std::string&, const Json& def, AssetResolver&) {
        return AnimationClip::FromDefinition(def);
    });
}

}  // namespace engine
