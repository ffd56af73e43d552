#include "frontend/frontend_components.h"

#include "frontend/alpha_ramp.h"
#include "frontend/antialiasing_effect.h"
#include "frontend/alpha_ramps.h"
#include "frontend/audio_fades.h"
#include "frontend/first_run_language_selector.h"
#include "frontend/localization_table.h"
#include "frontend/localized_text_group.h"
#include "frontend/material_fader.h"
#include "frontend/material_float_fader.h"
#include "frontend/timed_visibility.h"
#include "frontend/title_menu.h"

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
    // Localisation and the first-run language.
    registry.Add<LocalizationTable>("LocalizationTable")
        .Base("MonoBehaviour")
        .Field("rightToLeftFont", &LocalizationTable::rightToLeftFont)
        .Field("table0", &LocalizationTable::table0)
        .Field("table1", &LocalizationTable::table1)
        .Field("table2", &LocalizationTable::table2)
        .Field("table3", &LocalizationTable::table3)
        .Field("table4", &LocalizationTable::table4);
    registry.Add<LocalizedTextGroup>("LocalizedTextGroup")
        .Base("MonoBehaviour")
        .Field("entries", &LocalizedTextGroup::entries)
        .Field("language", &LocalizedTextGroup::language)
        .Field("firstFrame", &LocalizedTextGroup::firstFrame)
        .Field("lastTrigger", &LocalizedTextGroup::lastTrigger)
        .Field("entryIndex", &LocalizedTextGroup::entryIndex)
        .Operation("RefreshAll", &LocalizedTextGroup::RefreshAll);
    registry.Add<FirstRunLanguageSelector>("FirstRunLanguageSelector")
        .Base("MonoBehaviour")
        .Operation("ChooseLanguage", &FirstRunLanguageSelector::ChooseLanguage);

    // The title menu and its settings panel.
    using TM = TitleMenu;
    registry.Add<TM>("TitleMenu")
        .Base("MonoBehaviour")
        .Field("loadingPanel", &TM::loadingPanel)
        .Field("eventSystem", &TM::eventSystem)
        .Field("mainPanel", &TM::mainPanel)
        .Field("settingsPanel", &TM::settingsPanel)
        .Field("mainDefaultSelection", &TM::mainDefaultSelection)
        .Field("settingsDefaultSelection", &TM::settingsDefaultSelection)
        .Field("startLabel", &TM::startLabel)
        .Field("selectionAfterConfirm", &TM::selectionAfterConfirm)
        .Field("resetConfirmPanel", &TM::resetConfirmPanel)
        .Field("confirmDefaultSelection", &TM::confirmDefaultSelection)
        .Field("resolutionLabel", &TM::resolutionLabel)
        .Field("optionLabel", &TM::optionLabel)
        .Field("qualityLabel", &TM::qualityLabel)
        .Field("languageLabel", &TM::languageLabel)
        .Field("verticalSyncIcon", &TM::verticalSyncIcon)
        .Field("verticalSyncOffSprite", &TM::verticalSyncOffSprite)
        .Field("verticalSyncOnSprite", &TM::verticalSyncOnSprite)
        .Field("antialiasingIcon", &TM::antialiasingIcon)
        .Field("antialiasingOffSprite", &TM::antialiasingOffSprite)
        .Field("antialiasingOnSprite", &TM::antialiasingOnSprite)
        .Field("startedGraphic", &TM::startedGraphic)
        .Field("soundHolder", &TM::soundHolder)
        .Field("soundPool", &TM::soundPool)
        .Field("poolIndex", &TM::poolIndex)
        .Field("clickClip", &TM::clickClip)
        .Field("upClip", &TM::upClip)
        .Field("downClip", &TM::downClip)
        .Field("leftClip", &TM::leftClip)
        .Field("rightClip", &TM::rightClip)
        .Field("backClip", &TM::backClip)
        .Field("music", &TM::music)
        .Field("resolutions", &TM::resolutions)
        .Field("resolutionIndex", &TM::resolutionIndex)
        .Field("threeWayOption", &TM::threeWayOption)
        .Field("quality", &TM::quality)
        .Field("language", &TM::language)
        .Field("verticalSync", &TM::verticalSync)
        .Field("antialiasing", &TM::antialiasing)
        .Field("lastSelected", &TM::lastSelected)
        .Field("lastSoundTime", &TM::lastSoundTime)
        .Field("locked", &TM::locked)
        .Operation("Select", &TM::Select)
        .Operation("StartGame", &TM::StartGame)
        .Operation("OpenSettings", &TM::OpenSettings)
        .Operation("CloseSettings", &TM::CloseSettings)
        .Operation("OpenResetConfirm", &TM::OpenResetConfirm)
        .Operation("ConfirmReset", &TM::ConfirmReset)
        .Operation("CloseConfirm", &TM::CloseConfirm)
        .Operation("Quit", &TM::Quit)
        .Operation("ResolutionPrev", &TM::ResolutionPrev)
        .Operation("ResolutionNext", &TM::ResolutionNext)
        .Operation("ApplyDisplay", &TM::ApplyDisplay)
        .Operation("OptionPrev", &TM::OptionPrev)
        .Operation("OptionNext", &TM::OptionNext)
        .Operation("QualityPrev", &TM::QualityPrev)
        .Operation("QualityNext", &TM::QualityNext)
        .Operation("ApplyQuality", &TM::ApplyQuality)
        .Operation("LanguagePrev", &TM::LanguagePrev)
        .Operation("LanguageNext", &TM::LanguageNext)
        .Operation("ApplyLanguage", &TM::ApplyLanguage)
        .Operation("ToggleVSync", &TM::ToggleVSync)
        .Operation("ToggleAntialiasing", &TM::ToggleAntialiasing)
        .Routine("TitleMenuStartFade", &TM::TitleMenuStartFade);
    // On the camera: follows the settings panel's antialiasing key.
    registry.Add<AntialiasingEffect>("AntialiasingEffect")
        .Base("ImageEffect")
        .Field("material", &AntialiasingEffect::material);
}

}  // namespace game
