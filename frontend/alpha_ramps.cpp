/*
 * Moves material colour channels by small steps, one per Update. All the components here go
 * through StepMaterialChannel and differ in when they start, which channels they touch and whether
 * they stop.
 */
#include "frontend/alpha_ramps.h"

#include "common/tags.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace game {

using engine::Color;

// The channel is a pointer to member, so one function serves red, green, blue and alpha. The
// object must have a Renderer.
void StepMaterialChannel(engine::GameObject& object, float Color::*channel, float step) {
    engine::Ref<engine::Material> material = object.GetComponent<engine::Renderer>()->material();
    Color c = material->color();
    c.*channel += step;
    material->setColor(c);
}

void AlphaRampUp::Awake() {
    // The rate is fixed; whatever the scene stored is replaced.
    rate = 1.3f;
}

// At the fixed rate of 1.3 a step is 0.013, so alpha climbs from 0 to 1 in about 77 frames.
void AlphaRampUp::Update() { StepMaterialChannel(*targetObject, &Color::a, rate * 0.01f); }

void AlphaRampDown::Update() { StepMaterialChannel(*targetObject, &Color::a, -rate * 0.01f); }

void DelayedAlphaFadeOut::Update() {
    timer += engine::Time::deltaTime();
    if (timer >= delay) StepMaterialChannel(*targetObject, &Color::a, -rate * 0.01f);
}

void ColorRamp::Update() {
    timer += engine::Time::deltaTime();
    if (timer < delay) return;
    float step = rate * 0.01f;
    StepMaterialChannel(*objectA, &Color::a, step);
    // Pointers are listed so that the loop copies no references.
    for (const auto* object : {&objectB, &objectC})
        for (float Color::*channel : {&Color::r, &Color::g, &Color::b}) StepMaterialChannel(**object, channel, step);
}

void TagTriggeredAlphaRamp::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (other->gameObject().CompareTag(InteractTag)) triggered = true;
}

void TagTriggeredAlphaRamp::Update() {
    if (!triggered) return;
    timer += engine::Time::deltaTime();
    StepMaterialChannel(*targetObject, &Color::a, 0.01f);
    // Tested after the step, so the frame that reaches the duration still ramps.
    if (timer >= duration) triggered = false;
}

}  // namespace game
