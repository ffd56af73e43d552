#include "frontend/frontend_components.h"

#include "frontend/alpha_ramp.h"
#include "frontend/alpha_ramps.h"
#include "frontend/audio_fades.h"
#include "frontend/material_fader.h"
#include "frontend/material_float_fader.h"
#include "frontend/timed_visibility.h"

namespace game {

void RegisterFrontendComponents(engine::TypeRegistry& registry) {
    // Fades and timed visibility.
    registry.Add<MaterialFader>("MaterialFader")
        .Base("MonoBehaviour")
        .Field("targetRenderer", &MaterialFader::targetRenderer)
        .Field("instant", &MaterialFader::instant)
        .Routine("MaterialFaderRoutine", &MaterialFader::MaterialFaderRoutine);
    // The renderer messages carry other names than their receivers: one row each.
    registry.Add<MaterialFloatFader>("MaterialFloatFader")
        .Base("MonoBehaviour")
        .Operation("RendererNotice", &MaterialFloatFader::FadeOut)
        .Operation("FadeOut", &MaterialFloatFader::FadeOut)
        .Operation("ObjectRevealed", &MaterialFloatFader::FadeIn)
        .Operation("FadeIn", &MaterialFloatFader::FadeIn);
    registry.Add<AlphaRamp>("AlphaRamp")
        .Base("MonoBehaviour")
        .Field("target", &AlphaRamp::target)
        .Field("steps", &AlphaRamp::steps)
        .Field("holdTime", &AlphaRamp::holdTime)
        .Field("timer", &AlphaRamp::timer)
        .Field("triggered", &AlphaRamp::triggered);
    registry.Add<AlphaRampUp>("AlphaRampUp")
        .Base("MonoBehaviour")
        .Field("targetObject", &AlphaRampUp::targetObject)
        .Field("rate", &AlphaRampUp::rate);
    registry.Add<AlphaRampDown>("AlphaRampDown")
        .Base("MonoBehaviour")
        .Field("targetObject", &AlphaRampDown::targetObject)
        .Field("rate", &AlphaRampDown::rate);
    registry.Add<DelayedAlphaFadeOut>("DelayedAlphaFadeOut")
        .Base("MonoBehaviour")
        .Field("targetObject", &DelayedAlphaFadeOut::targetObject)
        .Field("rate", &DelayedAlphaFadeOut::rate)
        .Field("delay", &DelayedAlphaFadeOut::delay)
        .Field("timer", &DelayedAlphaFadeOut::timer);
    registry.Add<ColorRamp>("ColorRamp")
        .Base("MonoBehaviour")
        .Field("objectA", &ColorRamp::objectA)
        .Field("objectB", &ColorRamp::objectB)
        .Field("objectC", &ColorRamp::objectC)
        .Field("rate", &ColorRamp::rate)
        .Field("delay", &ColorRamp::delay)
        .Field("timer", &ColorRamp::timer);
    registry.Add<TagTriggeredAlphaRamp>("TagTriggeredAlphaRamp")
        .Base("MonoBehaviour")
        .Field("targetObject", &TagTriggeredAlphaRamp::targetObject)
        .Field("triggered", &TagTriggeredAlphaRamp::triggered)
        .Field("duration", &TagTriggeredAlphaRamp::duration)
        .Field("timer", &TagTriggeredAlphaRamp::timer);
    registry.Add<AudioFadeOut>("AudioFadeOut")
        .Base("MonoBehaviour")
        .Field("targetObject", &AudioFadeOut::targetObject)
        .Field("level", &AudioFadeOut::level)
        .Field("appliedVolume", &AudioFadeOut::appliedVolume);
    registry.Add<AudioVolumeDecay>("AudioVolumeDecay")
        .Base("MonoBehaviour")
        .Field("targetObject", &AudioVolumeDecay::targetObject);
    registry.Add<TimedActivator>("TimedActivator")
        .Base("MonoBehaviour")
        .Field("targetObject", &TimedActivator::targetObject)
        .Field("delay", &TimedActivator::delay)
        .Field("timer", &TimedActivator::timer)
        .Field("recursive", &TimedActivator::recursive);
    registry.Add<TimedRecursiveActivator>("TimedRecursiveActivator")
        .Base("MonoBehaviour")
        .Field("targetObject", &TimedRecursiveActivator::targetObject)
        .Field("delay", &TimedRecursiveActivator::delay)
        .Field("timer", &TimedRecursiveActivator::timer);
    registry.Add<DestroyAfterDelay>("DestroyAfterDelay")
        .Base("MonoBehaviour")
        .Field("delay", &DestroyAfterDelay::delay)
        .Field("targetObject", &DestroyAfterDelay::targetObject);
    registry.Add<DelayedMaterialSwap>("DelayedMaterialSwap")
        .Base("MonoBehaviour")
        .Field("targetObject", &DelayedMaterialSwap::targetObject)
        .Field("material", &DelayedMaterialSwap::material)
        .Field("delay", &DelayedMaterialSwap::delay)
        .Field("timer", &DelayedMaterialSwap::timer);
    registry.Add<RendererShownTimer>("RendererShownTimer")
        .Base("MonoBehaviour")
        .Field("targetObject", &RendererShownTimer::targetObject)
        .Field("timer", &RendererShownTimer::timer);
    registry.Add<EmptyBehaviourA>("EmptyBehaviourA").Base("MonoBehaviour");
    registry.Add<EmptyBehaviourB>("EmptyBehaviourB").Base("MonoBehaviour");
    registry.Add<EmptyBehaviourC>("EmptyBehaviourC").Base("MonoBehaviour");
}

}  // namespace game
