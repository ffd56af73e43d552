/*
 * Describes the level components to the type registry: their names, bases, fields, constants,
 * operations and routines. RegisterLevelComponents is the entry point; the templates before it
 * serve families of classes with the same members, and the other classes get a chain of their own
 * on the builder that Add returns. Class-wide values belong to no instance, so those meant for the
 * dump go to ClassState as functions that read them when called. The first registration also
 * installs the hook that clears class-wide state between runs. Member pointers are checked by the
 * compiler, while the name strings beside them are not.
 */
#include "levels/level_components.h"

#include <functional>

#include "engine/core/class_state.h"
#include "engine/core/runtime.h"
#include "levels/activate_on_trigger.h"
#include "levels/behaviour_swap_trigger.h"
#include "levels/behaviour_toggle_zone.h"
#include "levels/breakable_props.h"
#include "levels/checkpoint_trigger.h"
#include "levels/collectible_counter.h"
#include "levels/collectible_fly_away.h"
#include "levels/collectible_gate.h"
#include "levels/collectible_lock.h"
#include "levels/collectible_pickup.h"
#include "levels/collectible_total.h"
#include "levels/collectible_total_text.h"
#include "levels/continue_loader.h"
#include "levels/delayed_scene_loader.h"
#include "levels/destroy_reveal_triggers.h"
#include "levels/door_trigger.h"
#include "levels/fade_then_load.h"
#include "levels/fall_respawn.h"
#include "levels/flag_reveal_trigger.h"
#include "levels/global_settings.h"
#include "levels/hazard_trigger.h"
#include "levels/level_collectible_tally.h"
#include "levels/level_exit_triggers.h"
#include "levels/level_gate.h"
#include "levels/level_goal_activators.h"
#include "levels/level_goal_triggers.h"
#include "levels/level_portal.h"
#include "levels/loading_overlay.h"
#include "levels/loading_overlay_hook.h"
#include "levels/material_choice_trigger.h"
#include "levels/material_match.h"
#include "levels/pause_companion.h"
#include "levels/pause_menu.h"
#include "levels/pause_menu_animated.h"
#include "levels/pause_message_receiver.h"
#include "levels/persist_across_scenes.h"
#include "levels/persistent_toggle.h"
#include "levels/placeholder_components.h"
#include "levels/platform_parent.h"
#include "levels/prefab_launcher.h"
#include "levels/progress_gate_trigger.h"
#include "levels/progress_mirror.h"
#include "levels/respawn_positioner.h"
#include "levels/respawn_trigger.h"
#include "levels/save_wipe_switch.h"
#include "levels/scene_index_loader.h"
#include "levels/screen_fader.h"
#include "levels/show_briefly_trigger.h"
#include "levels/skip_to_scene.h"
#include "levels/sound_zone_trigger.h"
#include "levels/start_prompt.h"
#include "levels/started_flag_setter.h"
#include "levels/switch_triggers.h"
#include "levels/timed_scene_loader.h"
#include "levels/toggled_behaviours.h"
#include "player/player_two_respawn.h"

namespace game {

namespace {

// The two exit types share their fields.
template <class T>
void AddLevelExit(engine::TypeRegistry& registry, const char* name) {
    // T has to offer members with exactly these names. Renaming one in either exit class stops the
    // build here, when the template is instantiated for that class.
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

// The goal triggers differ only in what they record.
template <class T>
void AddGoalTrigger(engine::TypeRegistry& registry, const char* name) {
    // The name is passed beside T and nothing ties the two together, so a call with a wrong pair
    // would still compile and register one class under the name of another.
    registry.Add<T>(name)
        .Base("MonoBehaviour")
        .Field("marker1", &T::marker1)
        .Field("marker2", &T::marker2)
        .Field("marker3", &T::marker3);
}

// Each activator's class-wide done flag shows in the dump's class records, with or without an
// instance in the scene.
template <class T>
engine::TypeBuilder<T> AddGoalActivator(engine::TypeRegistry& registry, const char* name) {
    // The lambda captures nothing and reads T::done when it is called, so the dump shows the flag
    // as it is at that moment and not as it was at registration.
    engine::ClassState::Add(name, [](engine::FieldWriter&) { return engine::Json{{"done", T::done}}; });
    // Kept in a variable so that the builder can be returned after the shared fields, which lets a
    // caller go on with fields of its own.
    auto type = registry.Add<T>(name);
    type.Base("MonoBehaviour").Field("target", &T::target);
    return type;
}

// The five breakables declare their shared fields in one order, with their own in the middle.
template <class T>
engine::TypeBuilder<T> AddBreakable(engine::TypeRegistry& registry, const char* name,
                                    const std::function<void(engine::TypeBuilder<T>&)>& own) {
    auto type = registry.Add<T>(name);
    type.Base("MonoBehaviour")
        .Field("brokenObject", &T::brokenObject)
        .Field("breakParticlesObject", &T::breakParticlesObject)
        .Field("afterBreakParticlesObject", &T::afterBreakParticlesObject);
    // The call sits between the two shared groups because fields are declared in the order of
    // these calls. Moving it would move each breakable's own fields to another place in its list.
    own(type);
    // These members are named for each breakable, so a new one must have broken, breakDelay,
    // breakTimer and RepeatBreak, declared or inherited, before it can use this helper.
    type.Field("broken", &T::broken)
        .Field("breakDelay", &T::breakDelay)
        .Field("breakTimer", &T::breakTimer)
        .Operation("RepeatBreak", &T::RepeatBreak);
    // A field chained on the returned builder would come after breakTimer, while one added through
    // own comes before broken.
    return type;
}

// Serves SwitchTrigger1 and SwitchTrigger2, which both hold two behaviours and a used flag. The
// other switch types have different members and do not fit it.
template <class T>
void AddBehaviourSwitch(engine::TypeRegistry& registry, const char* name) {
    registry.Add<T>(name)
        .Base("MonoBehaviour")
        .Field("firstBehaviour", &T::firstBehaviour)
        .Field("secondBehaviour", &T::secondBehaviour)
        .Field("used", &T::used);
}

// Serves SwitchTrigger3, SwitchTrigger4 and SwitchTrigger5: an animated object, a clip name and
// four collider objects. The colliders are four separate members and not an array, so each needs
// its own line and a fifth would need another.
template <class T>
void AddClipColliderSwitch(engine::TypeRegistry& registry, const char* name) {
    registry.Add<T>(name)
        .Base("MonoBehaviour")
        .Field("animatedObject", &T::animatedObject)
        .Field("clipName", &T::clipName)
        .Field("colliderObject1", &T::colliderObject1)
        .Field("colliderObject2", &T::colliderObject2)
        .Field("colliderObject3", &T::colliderObject3)
        .Field("colliderObject4", &T::colliderObject4);
}

// For classes that register a name and a base and nothing else. One that gains a field to show has
// to leave this helper for a chain of its own, as FlagHolderComponent has below.
template <class T>
void AddPlaceholder(engine::TypeRegistry& registry, const char* name) {
    registry.Add<T>(name).Base("MonoBehaviour");
}

}  // namespace

// Only the reset hook is guarded against a second call; the registry and ClassState calls after it
// are made again each time this runs.
void RegisterLevelComponents(engine::TypeRegistry& registry) {
    // A function-local static keeps its value between calls, so the hook stays single even when a
    // later call passes another registry. One is enough, since the hook captures nothing and
    // touches only class-wide state. The test and the write are separate steps, so registration
    // belongs on one thread.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // Class-wide references last for a run; a fresh run forgets them.
        engine::Runtime::AddResetHook([] {
            // Emptied so that a new run cannot pick up an object of the finished one.
            // FallRespawn::Start, for example, copies ScreenFader::instance into its own fader
            // field and uses that copy from then on.
            ScreenFader::instance = nullptr;
            LoadingOverlay::instance = nullptr;
            PersistentToggle::instance = nullptr;
            PersistentToggle::trophyService = nullptr;
            // Both sums have to go. If previousSums still held 43, a new run with a saved 40 and a
            // run count of 3 would also reach 43, look unchanged to the tally and never be written
            // to the stored counter.
            LevelCollectibleTally::currentSums = {};
            LevelCollectibleTally::previousSums = {};
            // Each activator class has a done flag of its own, and AddGoalActivator does not reset
            // it. A sixth activator would need a line here as well as its registration, or its
            // flag would carry over into the next run.
            LevelGoalActivator1::done = false;
            LevelGoalActivator2::done = false;
            LevelGoalActivator3::done = false;
            LevelGoalActivator4::done = false;
            LevelGoalActivator5::done = false;
            MaterialChoiceTrigger::currentChoice = 0;
            // At 0, FlagRevealTrigger::Start returns before it shows anything, so a flag set in
            // one run reveals nothing in the next.
            FlagRevealTrigger::flag = 0;
            // The record keeps its defaults in its own class, so a field added to it is reset
            // there and needs no line in this hook.
            GlobalSettings::Reset();
        });
    }

    // Progress and the save file.
    registry.Add<ProgressMirror>("ProgressMirror")
        .Base("MonoBehaviour")
        .Field("record", &ProgressMirror::record)
        .Operation("LoadIntoPrefs", &ProgressMirror::LoadIntoPrefs)
        .Operation("SaveFromPrefs", &ProgressMirror::SaveFromPrefs)
        .Operation("IsSaving", &ProgressMirror::IsSaving);
    // Just the one field is listed, so this type offers the registry a value to show but no
    // operation, unlike ProgressMirror above.
    registry.Add<SaveWipeSwitch>("SaveWipeSwitch").Base("MonoBehaviour").Field("wipe", &SaveWipeSwitch::wipe);

    // Collectibles and counters.
    registry.Add<CollectiblePickup>("CollectiblePickup")
        .Base("MonoBehaviour")
        .Field("collectibleObject", &CollectiblePickup::collectibleObject)
        .Field("effectObject", &CollectiblePickup::effectObject)
        .Field("soundObjects", &CollectiblePickup::soundObjects)
        .Field("soundChoice", &CollectiblePickup::soundChoice)
        .Field("destroyDelay", &CollectiblePickup::destroyDelay)
        .Field("elapsed", &CollectiblePickup::elapsed)
        .Field("perLevelCounts", &CollectiblePickup::perLevelCounts)
        .Constant("soundUpperBounds", CollectiblePickup::kSoundUpperBounds)
        .Constant("counterSlotsByScene", CounterSlotsByScene);
    // Both entries are fields and not constants, so each instance carries its own rise speed and
    // shrink rate.
    registry.Add<CollectibleFlyAway>("CollectibleFlyAway")
        .Base("MonoBehaviour")
        .Field("riseSpeed", &CollectibleFlyAway::riseSpeed)
        .Field("shrinkRate", &CollectibleFlyAway::shrinkRate);
    // Field takes a pointer to a member, while Constant takes the value itself and therefore has
    // no ampersand. Constants are registered without their leading k, so kIdleDelay appears as
    // idleDelay; a new one should follow the same form.
    registry.Add<CollectibleCounter>("CollectibleCounter")
        .Base("MonoBehaviour")
        .Field("text", &CollectibleCounter::text)
        .Field("idleAnimator", &CollectibleCounter::idleAnimator)
        .Field("changeAnimator", &CollectibleCounter::changeAnimator)
        .Field("pulseAnimator", &CollectibleCounter::pulseAnimator)
        .Field("total", &CollectibleCounter::total)
        .Field("lastTotal", &CollectibleCounter::lastTotal)
        .Field("changes", &CollectibleCounter::changes)
        .Field("icon", &CollectibleCounter::icon)
        .Field("reached500", &CollectibleCounter::reached500)
        .Field("reached1000", &CollectibleCounter::reached1000)
        .Field("reached3000", &CollectibleCounter::reached3000)
        .Constant("milestones", CollectibleCounter::kMilestones)
        .Constant("idleDelay", CollectibleCounter::kIdleDelay)
        .Constant("iconGrowthPerChange", CollectibleCounter::kIconGrowthPerChange)
        .Constant("iconGrowthCap", CollectibleCounter::kIconGrowthCap)
        .Operation("ReturnToIdle", &CollectibleCounter::ReturnToIdle)
        .Operation("PulseTrigger", &CollectibleCounter::PulseTrigger)
        .Operation("ResetPulseTrigger", &CollectibleCounter::ResetPulseTrigger);
    // The member total is registered under the same string as in CollectibleCounter above. Names
    // are given within one type's chain, so the two stay separate fields.
    registry.Add<CollectibleTotalText>("CollectibleTotalText")
        .Base("MonoBehaviour")
        .Field("total", &CollectibleTotalText::total)
        .Field("totalText", &CollectibleTotalText::totalText)
        .Field("textObject", &CollectibleTotalText::textObject);
    // Only the four members that each instance owns can be listed as fields. The address of a
    // static member is an ordinary pointer and not a pointer to member, so the two sums go to
    // ClassState just below.
    registry.Add<LevelCollectibleTally>("LevelCollectibleTally")
        .Base("MonoBehaviour")
        .Field("runCounts", &LevelCollectibleTally::runCounts)
        .Field("savedCounts", &LevelCollectibleTally::savedCounts)
        .Field("slotEnabled", &LevelCollectibleTally::slotEnabled)
        .Field("pickupSource", &LevelCollectibleTally::pickupSource);
    // Each array is written whole, with slot 0 first, so an index in the dump is the index used by
    // the tally. The writer has no name because plain integers need no codec;
    // GlobalSettings::Describe does use its writer, for vectors and an object reference.
    engine::ClassState::Add("LevelCollectibleTally", [](engine::FieldWriter&) {
        return engine::Json{{"currentSums", LevelCollectibleTally::currentSums},
                            {"previousSums", LevelCollectibleTally::previousSums}};
    });

    // Level goals and activators.
    AddGoalTrigger<LevelGoalTrigger1>(registry, "LevelGoalTrigger1");
    // The six goal triggers register their three markers and no class-wide record, so the dump's
    // class records do not show from here which goals were touched.
    AddGoalTrigger<LevelGoalTrigger2>(registry, "LevelGoalTrigger2");
    AddGoalTrigger<LevelGoalTrigger3>(registry, "LevelGoalTrigger3");
    AddGoalTrigger<LevelGoalTrigger4>(registry, "LevelGoalTrigger4");
    AddGoalTrigger<LevelGoalTrigger5>(registry, "LevelGoalTrigger5");
    AddGoalTrigger<LevelGoalTrigger6>(registry, "LevelGoalTrigger6");
    // Each of these five calls also adds a class record with the done flag. There are six triggers
    // and five activators, so equal numbers should not be taken for a one-to-one pairing.
    AddGoalActivator<LevelGoalActivator1>(registry, "LevelGoalActivator1");
    AddGoalActivator<LevelGoalActivator2>(registry, "LevelGoalActivator2");
    AddGoalActivator<LevelGoalActivator3>(registry, "LevelGoalActivator3");
    // The one activator with a field of its own: the helper declares target and returns the
    // builder, and key is chained after it, giving target, then key.
    AddGoalActivator<LevelGoalActivator4>(registry, "LevelGoalActivator4").Field("key", &LevelGoalActivator4::key);
    AddGoalActivator<LevelGoalActivator5>(registry, "LevelGoalActivator5");
    // Written out and not passed to AddGoalActivator, because that helper reads a T::done and puts
    // target first, while this chain starts with force and adds no class record.
    registry.Add<SavedFlagActivator>("SavedFlagActivator")
        .Base("MonoBehaviour")
        .Field("force", &SavedFlagActivator::force)
        .Field("target", &SavedFlagActivator::target)
        .Field("key", &SavedFlagActivator::key);

    // Gates and locks.
    registry.Add<CollectibleGate>("CollectibleGate")
        .Base("MonoBehaviour")
        .Field("required", &CollectibleGate::required)
        .Field("material", &CollectibleGate::material)
        .Field("renderer", &CollectibleGate::renderer)
        .Field("collider", &CollectibleGate::collider);
    // The strings follow the members of each class, so this one lists threshold where
    // CollectibleGate lists required. Code that looks fields up by name has to use the right one
    // for the type.
    registry.Add<CollectibleLock>("CollectibleLock")
        .Base("MonoBehaviour")
        .Field("threshold", &CollectibleLock::threshold)
        .Field("total", &CollectibleLock::total)
        .Field("target", &CollectibleLock::target)
        .Field("material", &CollectibleLock::material);
    // This type also has a member called required, but it is listed last here and first in
    // CollectibleGate; the order of a chain belongs to its own type.
    registry.Add<ProgressGateTrigger>("ProgressGateTrigger")
        .Base("MonoBehaviour")
        .Field("targetName", &ProgressGateTrigger::targetName)
        .Field("passed", &ProgressGateTrigger::passed)
        .Field("renderers", &ProgressGateTrigger::renderers)
        .Field("required", &ProgressGateTrigger::required);
    // The registry learns of a field only through a line like these, so a member added to
    // LevelGate stays out of it until it is listed here. Each duration is listed apart from its
    // timer, as with noticeHold and noticeHoldTimer, which lets a wait be followed while it runs.
    registry.Add<LevelGate>("LevelGate")
        .Base("MonoBehaviour")
        .Field("sceneLoader", &LevelGate::sceneLoader)
        .Field("noticeGraphic1", &LevelGate::noticeGraphic1)
        .Field("noticeGraphic2", &LevelGate::noticeGraphic2)
        .Field("noticeDelay", &LevelGate::noticeDelay)
        .Field("noticeDelayTimer", &LevelGate::noticeDelayTimer)
        .Field("noticeHold", &LevelGate::noticeHold)
        .Field("noticeHoldTimer", &LevelGate::noticeHoldTimer)
        .Field("fadeSteps", &LevelGate::fadeSteps)
        .Field("refused", &LevelGate::refused)
        .Field("openingSoundObject", &LevelGate::openingSoundObject)
        .Field("litObject", &LevelGate::litObject)
        .Field("revealedObject1", &LevelGate::revealedObject1)
        .Field("revealedObject2", &LevelGate::revealedObject2)
        .Field("revealedObject3", &LevelGate::revealedObject3)
        .Field("marker1", &LevelGate::marker1)
        .Field("marker2", &LevelGate::marker2)
        .Field("marker3", &LevelGate::marker3)
        .Field("open", &LevelGate::open)
        .Field("musicFadeTime", &LevelGate::musicFadeTime)
        .Field("musicFadeTimer", &LevelGate::musicFadeTimer)
        .Field("musicObject", &LevelGate::musicObject)
        .Field("saveProgress", &LevelGate::saveProgress)
        .Constant("noticeStep", LevelGate::kNoticeStep)
        .Constant("noticeVisibleSteps", LevelGate::kNoticeVisibleSteps)
        .Constant("noticeStepLimit", LevelGate::kNoticeStepLimit);

    // Checkpoints and respawn.
    registry.Add<CheckpointTrigger>("CheckpointTrigger")
        .Base("MonoBehaviour")
        .Field("positioner", &CheckpointTrigger::positioner)
        .Field("spawnPoint", &CheckpointTrigger::spawnPoint)
        .Field("reached", &CheckpointTrigger::reached)
        .Field("markerRenderer", &CheckpointTrigger::markerRenderer)
        .Field("behaviour", &CheckpointTrigger::behaviour)
        .Field("shownObject", &CheckpointTrigger::shownObject)
        .Constant("colourRampTime", CheckpointTrigger::kColourRampTime)
        .Routine("ColourRoutine", &CheckpointTrigger::ColourRoutine);
    // Operation gets no separate parameter list; what a method takes and returns comes from the
    // type of its pointer. A changed signature therefore needs no edit here, but an overloaded
    // name would be ambiguous and need a cast.
    registry.Add<RespawnPositioner>("RespawnPositioner")
        .Base("MonoBehaviour")
        .Field("startPosition", &RespawnPositioner::startPosition)
        .Field("currentCheckpoint", &RespawnPositioner::currentCheckpoint)
        .Field("firstObject", &RespawnPositioner::firstObject)
        .Field("secondObject", &RespawnPositioner::secondObject)
        .Operation("Respawn", &RespawnPositioner::Respawn)
        .Operation("SetCheckpoint", &RespawnPositioner::SetCheckpoint);
    // The delay field differs from the constants below it: delay belongs to the instance and can
    // change, while the three constants are read from the class and are the same for each
    // RespawnTrigger.
    registry.Add<RespawnTrigger>("RespawnTrigger")
        .Base("MonoBehaviour")
        .Field("player", &RespawnTrigger::player)
        .Field("soundObject", &RespawnTrigger::soundObject)
        .Field("fader", &RespawnTrigger::fader)
        .Field("busy", &RespawnTrigger::busy)
        .Field("spawnPosition", &RespawnTrigger::spawnPosition)
        .Field("delay", &RespawnTrigger::delay)
        .Field("elapsed", &RespawnTrigger::elapsed)
        .Field("messageTarget", &RespawnTrigger::messageTarget)
        .Constant("createdDelay", RespawnTrigger::kCreatedDelay)
        .Constant("startDelay", RespawnTrigger::kStartDelay)
        .Constant("fadeBackWait", RespawnTrigger::kFadeBackWait);
    // FallRoutine is private in FallRespawn, so it could not be named here the way ColourRoutine
    // is for CheckpointTrigger. The sequence shows only through its fields and the wait constant.
    registry.Add<FallRespawn>("FallRespawn")
        .Base("MonoBehaviour")
        .Field("fader", &FallRespawn::fader)
        .Field("target", &FallRespawn::target)
        .Field("sound", &FallRespawn::sound)
        .Field("spawnPoint", &FallRespawn::spawnPoint)
        .Constant("fadeBackWait", FallRespawn::kFadeBackWait);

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
    // The static instance is left out of the fields for the reason given at the tally, and no
    // class record is added for it. The same goes for ScreenFader and PersistentToggle, so the
    // three are found in this function only in the reset hook.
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
    // This has the shape that AddPlaceholder gives, with a name and a base, but is written out
    // beside the types it belongs with.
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
    // StartPrompt also registers a LoadRoutine. The two names do not clash, as each pointer
    // belongs to its own class and each string to its own chain.
    registry.Add<TimedSceneLoader>("TimedSceneLoader")
        .Base("MonoBehaviour")
        .Field("targetScene", &TimedSceneLoader::targetScene)
        .Routine("LoadRoutine", &TimedSceneLoader::LoadRoutine);
    registry.Add<SceneIndexLoader>("SceneIndexLoader")
        .Base("MonoBehaviour")
        .Field("targetScene", &SceneIndexLoader::targetScene)
        .Operation("LoadConfiguredScene", &SceneIndexLoader::LoadConfiguredScene);
    // Both exits share one helper, so their seven fields keep the same names and order. A field
    // that only one of them had could not be added there.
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
    // No targetScene is listed, unlike for SkipToScene above and FadeThenLoad below, so the fields
    // show when this loader acts but not where it leads.
    registry.Add<DelayedSceneLoader>("DelayedSceneLoader")
        .Base("MonoBehaviour")
        .Field("delay", &DelayedSceneLoader::delay)
        .Field("elapsed", &DelayedSceneLoader::elapsed);
    // With duration and elapsed both listed, the test in FadeThenLoad::Update can be followed from
    // outside: with a duration of 4, an elapsed time of 3.99 still waits and 4.0 loads the scene.
    registry.Add<FadeThenLoad>("FadeThenLoad")
        .Base("MonoBehaviour")
        .Field("fadedObject", &FadeThenLoad::fadedObject)
        .Field("targetScene", &FadeThenLoad::targetScene)
        .Field("duration", &FadeThenLoad::duration)
        .Field("elapsed", &FadeThenLoad::elapsed);

    // Level prop triggers.
    registry.Add<SoundZoneTrigger>("SoundZoneTrigger")
        .Base("MonoBehaviour")
        .Field("soundObject", &SoundZoneTrigger::soundObject);
    registry.Add<DestroyRevealTrigger>("DestroyRevealTrigger")
        .Base("MonoBehaviour")
        .Field("destroyedObject", &DestroyRevealTrigger::destroyedObject)
        .Field("revealedObject", &DestroyRevealTrigger::revealedObject)
        .Field("soundObject", &DestroyRevealTrigger::soundObject);
    // Kept apart from DestroyRevealTrigger because activatedObject stands between revealedObject
    // and soundObject, as in the class itself; a shared helper would have to take it in the
    // middle, the way AddBreakable does.
    registry.Add<DestroyRevealActivateTrigger>("DestroyRevealActivateTrigger")
        .Base("MonoBehaviour")
        .Field("destroyedObject", &DestroyRevealActivateTrigger::destroyedObject)
        .Field("revealedObject", &DestroyRevealActivateTrigger::revealedObject)
        .Field("activatedObject", &DestroyRevealActivateTrigger::activatedObject)
        .Field("soundObject", &DestroyRevealActivateTrigger::soundObject);
    // The choice field belongs to the instance, while currentChoice is shared by the whole class
    // and so is missing from this chain.
    registry.Add<MaterialChoiceTrigger>("MaterialChoiceTrigger")
        .Base("MonoBehaviour")
        .Field("target", &MaterialChoiceTrigger::target)
        .Field("material1", &MaterialChoiceTrigger::material1)
        .Field("material2", &MaterialChoiceTrigger::material2)
        .Field("material3", &MaterialChoiceTrigger::material3)
        .Field("choice", &MaterialChoiceTrigger::choice);
    // Shared by all instances, so it is recorded once under the class name and not repeated for
    // each object.
    engine::ClassState::Add("MaterialChoiceTrigger", [](engine::FieldWriter&) {
        return engine::Json{{"currentChoice", MaterialChoiceTrigger::currentChoice}};
    });
    // The setsFlag field says whether this one trigger may set the flag; the flag itself is static
    // and is added to ClassState next.
    registry.Add<FlagRevealTrigger>("FlagRevealTrigger")
        .Base("MonoBehaviour")
        .Field("revealedObject1", &FlagRevealTrigger::revealedObject1)
        .Field("revealedObject2", &FlagRevealTrigger::revealedObject2)
        .Field("revealedObject3", &FlagRevealTrigger::revealedObject3)
        .Field("setsFlag", &FlagRevealTrigger::setsFlag);
    // Entering an armed trigger makes this 1 and the reset hook makes it 0 again. While it is 1,
    // instances that start show their renderers.
    engine::ClassState::Add("FlagRevealTrigger",
                            [](engine::FieldWriter&) { return engine::Json{{"flag", FlagRevealTrigger::flag}}; });
    registry.Add<BehaviourSwapTrigger>("BehaviourSwapTrigger")
        .Base("MonoBehaviour")
        .Field("firstBehaviour", &BehaviourSwapTrigger::firstBehaviour)
        .Field("secondBehaviour", &BehaviourSwapTrigger::secondBehaviour);
    registry.Add<ShowBrieflyTrigger>("ShowBrieflyTrigger")
        .Base("MonoBehaviour")
        .Field("animatedObject", &ShowBrieflyTrigger::animatedObject)
        .Field("soundObject", &ShowBrieflyTrigger::soundObject)
        .Field("shownObject", &ShowBrieflyTrigger::shownObject)
        .Field("entered", &ShowBrieflyTrigger::entered)
        .Field("showTime", &ShowBrieflyTrigger::showTime)
        .Field("shownTimer", &ShowBrieflyTrigger::shownTimer);
    registry.Add<ActivateOnTrigger>("ActivateOnTrigger")
        .Base("MonoBehaviour")
        .Field("activatedObject", &ActivateOnTrigger::activatedObject);
    // The message target is not among the fields because HazardTrigger looks it up by tag on each
    // entry. These three references, in contrast, have to be set on the instance.
    registry.Add<HazardTrigger>("HazardTrigger")
        .Base("MonoBehaviour")
        .Field("revealedObject", &HazardTrigger::revealedObject)
        .Field("soundObject", &HazardTrigger::soundObject)
        .Field("particlesObject", &HazardTrigger::particlesObject);
    // The interval can differ from launcher to launcher, but the force is one constant for the
    // class, so giving one launcher another force would take a new field.
    registry.Add<PrefabLauncher>("PrefabLauncher")
        .Base("MonoBehaviour")
        .Field("projectilePrefab", &PrefabLauncher::projectilePrefab)
        .Field("launchPoint", &PrefabLauncher::launchPoint)
        .Field("launchInterval", &PrefabLauncher::launchInterval)
        .Field("launchTimer", &PrefabLauncher::launchTimer)
        .Constant("launchForce", PrefabLauncher::kLaunchForce);
    registry.Add<PlatformParent>("PlatformParent").Base("MonoBehaviour");
    // Lists the same target and three materials as MaterialChoiceTrigger, but with no choice field
    // and no class record of its own.
    registry.Add<MaterialMatch>("MaterialMatch")
        .Base("MonoBehaviour")
        .Field("target", &MaterialMatch::target)
        .Field("material1", &MaterialMatch::material1)
        .Field("material2", &MaterialMatch::material2)
        .Field("material3", &MaterialMatch::material3);

    // Breakable props.
    AddBreakable<BreakableProp1>(registry, "BreakableProp1", [](auto& t) {
        // T is given explicitly at the call, which lets the generic lambda convert to the
        // std::function, with auto standing for the builder of BreakableProp1. T could not be
        // deduced from a lambda.
        t.Field("colliderObject", &BreakableProp1::colliderObject);
    });
    AddBreakable<BreakableProp2>(registry, "BreakableProp2", [](auto& t) {
        t.Field("colliderObject", &BreakableProp2::colliderObject);
    });
    AddBreakable<BreakableProp3>(registry, "BreakableProp3", [](auto& t) {
        // With the shared groups round them, the fields come out as brokenObject,
        // breakParticlesObject, afterBreakParticlesObject, these three, then broken, breakDelay
        // and breakTimer.
        t.Field("colliderObject", &BreakableProp3::colliderObject)
            .Field("secondColliderObject", &BreakableProp3::secondColliderObject)
            .Field("behaviourObject", &BreakableProp3::behaviourObject);
    });
    // There are no fields of its own to add, but a callable is still needed: the helper calls own
    // without a test, and calling an empty std::function throws std::bad_function_call.
    AddBreakable<BreakableProp4>(registry, "BreakableProp4", [](auto&) {});
    AddBreakable<BreakableProp5>(registry, "BreakableProp5", [](auto& t) {
        t.Field("colliderObject", &BreakableProp5::colliderObject);
    });

    // Switches and doors.
    registry.Add<ToggledBehaviourA>("ToggledBehaviourA").Base("MonoBehaviour");
    // ToggledBehaviourA and ToggledBehaviourB list no fields, yet they must stay two distinct
    // types, because DoorTrigger fetches each from its holder by type and switches both off.
    registry.Add<ToggledBehaviourB>("ToggledBehaviourB").Base("MonoBehaviour");
    AddBehaviourSwitch<SwitchTrigger1>(registry, "SwitchTrigger1");
    AddBehaviourSwitch<SwitchTrigger2>(registry, "SwitchTrigger2");
    AddClipColliderSwitch<SwitchTrigger3>(registry, "SwitchTrigger3");
    AddClipColliderSwitch<SwitchTrigger4>(registry, "SwitchTrigger4");
    AddClipColliderSwitch<SwitchTrigger5>(registry, "SwitchTrigger5");
    // Has a single collider object and neither a clip nor a pair of behaviours, so it fits neither
    // of the switch helpers.
    registry.Add<SwitchTrigger6>("SwitchTrigger6")
        .Base("MonoBehaviour")
        .Field("colliderObject", &SwitchTrigger6::colliderObject);
    registry.Add<BehaviourToggleZone>("BehaviourToggleZone")
        .Base("MonoBehaviour")
        .Field("holder", &BehaviourToggleZone::holder)
        .Field("animatedObject", &BehaviourToggleZone::animatedObject)
        .Field("inside", &BehaviourToggleZone::inside);
    // Entering uses only door, but leaving uses all three references, so a holder or animated
    // object that was not set would first matter when the player leaves. The opened flag is listed
    // so that this first exit can be seen.
    registry.Add<DoorTrigger>("DoorTrigger")
        .Base("MonoBehaviour")
        .Field("holder", &DoorTrigger::holder)
        .Field("animatedObject", &DoorTrigger::animatedObject)
        .Field("door", &DoorTrigger::door)
        .Field("opened", &DoorTrigger::opened);

    // The settings record and the placeholders.
    engine::ClassState::Add("GlobalSettings", &GlobalSettings::Describe);
    // Has a value to show, so it cannot go through AddPlaceholder like the markers that follow.
    registry.Add<StubBehaviourWithValue>("StubBehaviourWithValue")
        .Base("MonoBehaviour")
        .Field("value", &StubBehaviourWithValue::value);
    AddPlaceholder<MarkerComponentA>(registry, "MarkerComponentA");
    AddPlaceholder<MarkerComponentB>(registry, "MarkerComponentB");
    AddPlaceholder<MarkerComponentC>(registry, "MarkerComponentC");
    AddPlaceholder<MarkerComponentD>(registry, "MarkerComponentD");
    AddPlaceholder<MarkerComponentE>(registry, "MarkerComponentE");
    AddPlaceholder<MarkerComponentF>(registry, "MarkerComponentF");
    AddPlaceholder<MarkerComponentG>(registry, "MarkerComponentG");
    AddPlaceholder<MarkerComponentH>(registry, "MarkerComponentH");
    // This flag is a member of each instance, so it can be listed as a field, unlike the static
    // flag of FlagRevealTrigger, which needs a class record.
    registry.Add<FlagHolderComponent>("FlagHolderComponent")
        .Base("MonoBehaviour")
        .Field("flag", &FlagHolderComponent::flag);
    AddPlaceholder<EmptyBehaviour>(registry, "EmptyBehaviour");
    AddPlaceholder<EmptyScriptA>(registry, "EmptyScriptA");
    AddPlaceholder<EmptyScriptB>(registry, "EmptyScriptB");
    AddPlaceholder<EmptyScriptD>(registry, "EmptyScriptD");
    AddPlaceholder<EmptyScriptE>(registry, "EmptyScriptE");
    AddPlaceholder<EmptyScriptF>(registry, "EmptyScriptF");
    registry.Add<DelayValueHolder>("DelayValueHolder")
        .Base("MonoBehaviour")
        .Field("target", &DelayValueHolder::target)
        .Field("delay", &DelayValueHolder::delay);

    // Pause and resume, on the camera; the receiver of their messages, on the message target.
    registry.Add<PauseMenu>("PauseMenu")
        .Base("MonoBehaviour")
        .Field("pauseRequest", &PauseMenu::pauseRequest)
        .Field("pauseSoundObject", &PauseMenu::pauseSoundObject)
        .Field("playerTwoState", &PauseMenu::playerTwoState)
        .Operation("RequestPause", &PauseMenu::RequestPause);
    // PauseMenu and PauseMenuAnimated each name a playerTwoState through their own class, so the
    // field is listed once for each type and has to be set on both.
    registry.Add<PauseMenuAnimated>("PauseMenuAnimated")
        .Base("MonoBehaviour")
        .Field("pauseAgainRequest", &PauseMenuAnimated::pauseAgainRequest)
        .Field("resumeSoundObject", &PauseMenuAnimated::resumeSoundObject)
        .Field("menuAnimator", &PauseMenuAnimated::menuAnimator)
        .Field("resuming", &PauseMenuAnimated::resuming)
        .Field("playerTwoState", &PauseMenuAnimated::playerTwoState)
        .Constant("closeTime", PauseMenuAnimated::kCloseTime)
        .Routine("ResumeAfterMenu", &PauseMenuAnimated::ResumeAfterMenu);
    // The one type registered here whose base is not MonoBehaviour. The base is given as a string,
    // so a line copied from a neighbouring chain would compile and still record the wrong base.
    registry.Add<PauseCompanion>("PauseCompanion")
        .Base("ImageEffect")
        .Field("dimmed", &PauseCompanion::dimmed)
        .Field("material", &PauseCompanion::material);
    // Renaming one of these methods stops the build at its pointer, but the string beside it has
    // to be changed by hand, along with whatever refers to the operation by that name.
    registry.Add<PauseMessageReceiver>("PauseMessageReceiver")
        .Base("MonoBehaviour")
        .Field("menuObject", &PauseMessageReceiver::menuObject)
        .Field("paused", &PauseMessageReceiver::paused)
        .Operation("PauseGame", &PauseMessageReceiver::PauseGame)
        .Operation("ResumeGame", &PauseMessageReceiver::ResumeGame)
        .Operation("ResumeGameAfterMenu", &PauseMessageReceiver::ResumeGameAfterMenu);
}

}  // namespace game
