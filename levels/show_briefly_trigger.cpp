/*
 * Entry enables the renderer, and Update adds up frame time for as long as it finds that renderer
 * enabled. The renderer's own flag is the link between the two; entered is set but not read here.
 */
#include "levels/show_briefly_trigger.h"

#include "common/tags.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace game {

void ShowBrieflyTrigger::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (other->tag() != PlayerTag && other->tag() != PlayerTwoTag) return;
    entered = true;
    animatedObject->GetComponent<engine::Animation>()->Play(RevealAnimation);
    soundObject->GetComponent<engine::AudioSource>()->Play();
    shownObject->GetComponent<engine::Renderer>()->setEnabled(true);
}

void ShowBrieflyTrigger::Update() {
    auto renderer = shownObject->GetComponent<engine::Renderer>();
    if (!renderer->enabled()) return;
    shownTimer += engine::Time::deltaTime();
    if (shownTimer >= showTime) {
        renderer->setEnabled(false);
        // Lets the next showing count from zero; with showTime 1 and frames of 0.4 s, hiding comes
        // on the third frame, at 1.2 s.
        shownTimer = 0.0f;
    }
}

}  // namespace game
