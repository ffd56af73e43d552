/*
 * Small independent timers that act on a target object. The activators and the material swap keep
 * no done flag: past the delay they act again each frame, so a target switched off elsewhere comes
 * back on.
 */
#include "frontend/timed_visibility.h"

#include "engine/core/time.h"
#include "engine/render/renderer.h"

namespace game {

void TimedActivator::Update() {
    timer += engine::Time::deltaTime();
    if (timer < delay) return;
    if (recursive) targetObject->SetActiveRecursively(true);
    else targetObject->SetActive(true);
}

void TimedRecursiveActivator::Update() {
    timer += engine::Time::deltaTime();
    if (timer >= delay) targetObject->SetActiveRecursively(true);
}

void DestroyAfterDelay::Start() { engine::Object::Destroy(&*targetObject, delay); }

void DelayedMaterialSwap::Update() {
    engine::Ref<engine::Renderer> renderer = targetObject->GetComponent<engine::Renderer>();
    // Hidden time is skipped, not reset: 2 s shown, a gap, then 1 s more reaches a delay of 3.
    if (renderer->enabled()) timer += engine::Time::deltaTime();
    if (timer >= delay) renderer->setMaterial(material);
}

void RendererShownTimer::Update() {
    if (targetObject->GetComponent<engine::Renderer>()->enabled()) timer += engine::Time::deltaTime();
}

}  // namespace game
