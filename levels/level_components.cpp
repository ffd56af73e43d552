#include "levels/level_components.h"

#include "engine/core/runtime.h"
#include "levels/continue_loader.h"
#include "levels/delayed_scene_loader.h"
#include "levels/fade_then_load.h"
#include "levels/level_exit_triggers.h"
#include "levels/level_portal.h"
#include "levels/loading_overlay.h"
#include "levels/loading_overlay_hook.h"
#include "levels/persist_across_scenes.h"
#include "levels/persistent_toggle.h"
#include "levels/progress_mirror.h"
#include "levels/save_wipe_switch.h"
#include "levels/scene_index_loader.h"
#include "levels/screen_fader.h"
#include "levels/skip_to_scene.h"
#include "levels/start_prompt.h"
#include "levels/started_flag_setter.h"
#include "levels/timed_scene_loader.h"

namespace game {

namespace {

// The two exit types share their fields.
template <class T>
void AddLevelExit(engine::TypeRegistry& registry, const char* name) {
    registry.Add<T>(name)
        .Base("MonoBehaviour")
        .Field("soundObject", &T::soundObject)
        .Field("fadeObject", &T::fadeObject)
        .Field("targetScene", &T::targetScene)
        .Field("triggered", &T::triggered)
        .Field("delay", &T::delay)
        .Field("elapsed", &T::elapsed)
        .Field("leaveFadeOff", &T::leaveFadeOff);
}

}  // namespace

void RegisterLevelComponents(engine::TypeRegistry& registry) {
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // Class-wide references last for a run; a fresh run forgets them.
        engine::Runtime::AddResetHook([] {
            ScreenFader::instance = nullptr;
            LoadingOverlay::instance = nullptr;
            PersistentToggle::instance = nullptr;
            PersistentToggle::trophyService = nullptr;
        });
    }

    // Progress and the save file.
    registry.Add<ProgressMirror>("ProgressMirror")
        .Base("MonoBehaviour")
        .Field("record", &ProgressMirror::record)
        .Operation("LoadIntoPrefs", &ProgressMirror::LoadIntoPrefs)
        .Operation("SaveFromPrefs", &ProgressMirror::SaveFromPrefs)
        .Operation("IsSaving", &ProgressMirror::IsSaving);
    registry.Add<SaveWipeSwitch>("SaveWipeSwitch").Base("MonoBehaviour").Field("wipe", &SaveWipeSwitch::wipe);

    // Screen fader and loading overlay.
    registry.Add<ScreenFader>("ScreenFader")
        .Base("MonoBehaviour")
        .Field("canvasGroup", &ScreenFader::canvasGroup)
        .Field("duration", &ScreenFader::duration)
        .Field("busy", &ScreenFader::busy)
        .Field("fadeInStarted", &ScreenFader::fadeInStarted)
        .Field("fadeInFinished", &ScreenFader::fadeInFinished)
        .Field("fadeOutStarted", &ScreenFader::fadeOutStarted)
        .Field("fadeOutFinished", &ScreenFader::fadeOutFinished)
        .Routine("FadeInRoutine", &ScreenFader::FadeInRoutine)
        .Routine("FadeOutRoutine", &ScreenFader::FadeOutRoutine)
        .Operation("FadeFromBlack", &ScreenFader::FadeFromBlack)
        .Operation("StartFadeIn", &ScreenFader::StartFadeIn)
        .Operation("FadeToBlack", &ScreenFader::FadeToBlack)
        .Operation("ShowLoading", &ScreenFader::ShowLoading)
        .Operation("HideLoading", &ScreenFader::HideLoading);
    registry.Add<LoadingOverlay>("LoadingOverlay")
        .Base("MonoBehaviour")
        .Field("canvasGroup", &LoadingOverlay::canvasGroup)
        .Operation("ClaimInstance", &LoadingOverlay::ClaimInstance)
        .Operation("Show", &LoadingOverlay::Show)
        .Operation("Hide", &LoadingOverlay::Hide);
    registry.Add<LoadingOverlayHook>("LoadingOverlayHook")
        .Base("MonoBehaviour")
        .Operation("ShowLoadingScreen", &LoadingOverlayHook::ShowLoadingScreen);
    registry.Add<PersistentToggle>("PersistentToggle")
        .Base("MonoBehaviour")
        .Field("childObject", &PersistentToggle::childObject)
        .Operation("Hide", &PersistentToggle::Hide)
        .Operation("Dismiss", &PersistentToggle::Dismiss)
        .Operation("SetVisible", &PersistentToggle::SetVisible);
    registry.Add<PersistAcrossScenes>("PersistAcrossScenes").Base("MonoBehaviour");

    // Scene loaders.
    registry.Add<LevelPortal>("LevelPortal")
        .Base("MonoBehaviour")
        .Field("sound", &LevelPortal::sound)
        .Field("targetScene", &LevelPortal::targetScene)
        .Field("busy", &LevelPortal::busy)
        .Operation("ClearBusy", &LevelPortal::ClearBusy);
    registry.Add<StartPrompt>("StartPrompt")
        .Base("MonoBehaviour")
        .Field("firstText", &StartPrompt::firstText)
        .Field("secondText", &StartPrompt::secondText)
        .Field("thirdText", &StartPrompt::thirdText)
        .Field("chosen", &StartPrompt::chosen)
        .Field("loading", &StartPrompt::loading)
        .Field("savedGame", &StartPrompt::savedGame)
        .Field("rechecked", &StartPrompt::rechecked)
        .Field("option", &StartPrompt::option)
        .Operation("ResetPrompt", &StartPrompt::ResetPrompt)
        .Operation("CheckSavedGame", &StartPrompt::CheckSavedGame)
        .Routine("LoadRoutine", &StartPrompt::LoadRoutine);
    registry.Add<TimedSceneLoader>("TimedSceneLoader")
        .Base("MonoBehaviour")
        .Field("targetScene", &TimedSceneLoader::targetScene)
        .Routine("LoadRoutine", &TimedSceneLoader::LoadRoutine);
    registry.Add<SceneIndexLoader>("SceneIndexLoader")
        .Base("MonoBehaviour")
        .Field("targetScene", &SceneIndexLoader::targetScene)
        .Operation("LoadConfiguredScene", &SceneIndexLoader::LoadConfiguredScene);
    AddLevelExit<LevelExitTrigger1>(registry, "LevelExitTrigger1");
    AddLevelExit<LevelExitTrigger2>(registry, "LevelExitTrigger2");
    registry.Add<ContinueLoader>("ContinueLoader")
        .Base("MonoBehaviour")
        .Field("targetScene", &ContinueLoader::targetScene)
        .Field("startedCopy", &ContinueLoader::startedCopy);
    registry.Add<StartedFlagSetter>("StartedFlagSetter").Base("MonoBehaviour");
    registry.Add<SkipToScene>("SkipToScene")
        .Base("MonoBehaviour")
        .Field("count", &SkipToScene::count)
        .Field("targetScene", &SkipToScene::targetScene);
    registry.Add<DelayedSceneLoader>("DelayedSceneLoader")
        .Base("MonoBehaviour")
        .Field("delay", &DelayedSceneLoader::delay)
        .Field("elapsed", &DelayedSceneLoader::elapsed);
    registry.Add<FadeThenLoad>("FadeThenLoad")
        .Base("MonoBehaviour")
        .Field("fadedObject", &FadeThenLoad::fadedObject)
        .Field("targetScene", &FadeThenLoad::targetScene)
        .Field("duration", &FadeThenLoad::duration)
        .Field("elapsed", &FadeThenLoad::elapsed);
}

}  // namespace game
