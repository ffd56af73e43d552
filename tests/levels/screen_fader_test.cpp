// The screen fader's fades and events, the loading overlay, and the objects that outlive loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "common/progress_keys.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/canvas_group.h"
#include "levels/level_portal.h"
#include "levels/loading_overlay.h"
#include "levels/loading_overlay_hook.h"
#include "levels/persist_across_scenes.h"
#include "levels/persistent_toggle.h"
#include "levels/save_system.h"
#include "levels/screen_fader.h"
#include "tests/levels/levels_test.h"

using engine::CanvasGroup;
using engine::GameObject;
using engine::LogCapture;
using engine::Ref;
using game::LoadingOverlay;
using game::ScreenFader;
using levels_test::Step;

namespace {

// Counts the fader's events; can also push the layer to black when called.
class FadeListener : public engine::MonoBehaviour {
public:
    // Counters and not flags, so that an event fired twice is caught as well as one that never
    // fired.
    int inStarted = 0, inFinished = 0, outStarted = 0, outFinished = 0;
    // Empty when the fader was made without a layer; MakeBlack needs it set.
    Ref<CanvasGroup> group;
    void InStarted() { ++inStarted; }
    void InFinished() { ++inFinished; }
    void OutStarted() { ++outStarted; }
    void OutFinished() { ++outFinished; }
    void MakeBlack() { group->setAlpha(1.0f); }
};

class FaderTest : public ::testing::Test {
protected:
    // Events name their target by type and operation as strings, so the listener's operations are
    // registered here before any fader is wired to them. One test calls this again by hand to
    // start over within its own body.
    void SetUp() override {
        levels_test::Fresh();
        engine::TypeRegistry::Instance()
            .Add<FadeListener>("FadeListener")
            .Base("MonoBehaviour")
            .Operation("InStarted", &FadeListener::InStarted)
            .Operation("InFinished", &FadeListener::InFinished)
            .Operation("OutStarted", &FadeListener::OutStarted)
            .Operation("OutFinished", &FadeListener::OutFinished)
            .Operation("MakeBlack", &FadeListener::MakeBlack);
    }

    // A fader on an object with its black layer, its four events wired to a listener.
    Ref<ScreenFader> MakeFader(const std::string& name, float startAlpha, bool withGroup = true) {
        auto g = GameObject::Create(name);
        // The layer is added before the fader, so it is already on the object when the fader
        // arrives. Leaving it out gives the case of a fader with nothing to fade.
        if (withGroup) g->AddComponent<CanvasGroup>()->setAlpha(startAlpha);
        auto fader = g->AddComponent<ScreenFader>();
        // The listener sits on an object of its own, so deactivating or destroying the fader's
        // object does not touch the counters.
        listenerObject = GameObject::Create(name + "-listener");
        listener = listenerObject->AddComponent<FadeListener>();
        listener->group = g->GetComponent<CanvasGroup>();
        fader->fadeInStarted.AddListener(listenerObject, "FadeListener", "InStarted");
        fader->fadeInFinished.AddListener(listenerObject, "FadeListener", "InFinished");
        fader->fadeOutStarted.AddListener(listenerObject, "FadeListener", "OutStarted");
        fader->fadeOutFinished.AddListener(listenerObject, "FadeListener", "OutFinished");
        return fader;
    }
    float Alpha(const Ref<ScreenFader>& f) { return f->canvasGroup->alpha(); }

    // Both fields follow the latest MakeFader call. With two faders in one test they describe the
    // second.
    Ref<GameObject> listenerObject;
    Ref<FadeListener> listener;
};

TEST_F(FaderTest, FadeToBlackIsLinearInGameTimeAndFiresEachEventOnce) {
    auto fader = MakeFader("fader", 0.0f);
    Step();  // Awake and Start are done
    EXPECT_EQ(ScreenFader::instance, fader);
    // The started event fires inside the call, while the alpha does not move until the next frame.
    fader->FadeToBlack();
    EXPECT_TRUE(fader->busy);
    EXPECT_EQ(listener->outStarted, 1);
    EXPECT_EQ(Alpha(fader), 0.0f);
    std::vector<float> alphas;
    std::vector<bool> busy;
    for (int i = 0; i < 5; ++i) {
        // One frame of 0.25 seconds. A quarter is exact in binary, so the alphas below can be
        // compared without a tolerance.
        Step(1, 0.25);
        alphas.push_back(Alpha(fader));
        busy.push_back(fader->busy);
    }
    // With the default duration four quarter-second frames reach 1. The fifth frame shows that the
    // value then holds.
    EXPECT_EQ(alphas, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.0f}));
    // Busy drops in the same frame in which the alpha reaches 1, not one frame later.
    EXPECT_EQ(busy, (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(listener->outStarted, 1);
    EXPECT_EQ(listener->outFinished, 1);
    EXPECT_EQ(listener->inStarted + listener->inFinished, 0);

    fader->FadeFromBlack();
    Step(4, 0.25);
    EXPECT_EQ(Alpha(fader), 0.0f);
    EXPECT_EQ(listener->inStarted, 1);
    EXPECT_EQ(listener->inFinished, 1);
    EXPECT_FALSE(fader->busy);
}

TEST_F(FaderTest, RequestsWhileFadingAreDroppedNotQueued) {
    auto fader = MakeFader("fader", 0.0f);
    Step();
    LogCapture log;
    fader->FadeToBlack();
    fader->FadeToBlack();  // same frame
    Step(2, 0.25);
    // Two frames of 0.25 have brought the alpha to 0.5, so this request and the next arrive
    // halfway through the fade.
    fader->FadeFromBlack();  // the fade to black still runs
    fader->StartFadeIn();
    // Two frames would finish the fade. The other eight give a wrongly queued fade from black time
    // to run and pull the alpha below 1.
    Step(10, 0.25);
    EXPECT_EQ(Alpha(fader), 1.0f);
    EXPECT_EQ(listener->outStarted, 1);
    EXPECT_EQ(listener->outFinished, 1);
    EXPECT_EQ(listener->inStarted, 0);
    // A dropped request logs nothing, so the second call in the same frame must not add to this
    // count.
    EXPECT_EQ(log.Count("fading to black"), 1);
    EXPECT_EQ(log.Count("fading from black"), 0);
    // Once idle, a request is taken again.
    fader->StartFadeIn();
    EXPECT_EQ(listener->inStarted, 1);
}

TEST_F(FaderTest, AFadeWithNothingToChangeEndsAtOnceAndLeavesTheFaderFree) {
    auto fader = MakeFader("fader", 0.0f);
    Step();
    fader->FadeFromBlack();  // already clear
    // No Step lies between the call and these checks: when the alpha already equals the target,
    // both events fire and busy is released within the call itself.
    EXPECT_FALSE(fader->busy);
    EXPECT_EQ(listener->inStarted, 1);
    EXPECT_EQ(listener->inFinished, 1);
    fader->FadeToBlack();  // taken, not dropped
    EXPECT_TRUE(fader->busy);
    Step(4, 0.25);
    EXPECT_EQ(Alpha(fader), 1.0f);
    EXPECT_EQ(listener->outFinished, 1);
}

TEST_F(FaderTest, ZeroDurationEndsOnTheNextFrameEvenWhilePaused) {
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        // Starts the second pass in a fresh world, without the fader and the counts of the first.
        SetUp();
        auto fader = MakeFader("fader", 0.0f);
        fader->duration = 0.0f;
        Step();
        // Set after the first Step, so Awake and Start run the same way in both passes and only
        // the fade meets the stopped clock.
        engine::Time::setTimeScale(scale);
        fader->FadeToBlack();
        EXPECT_TRUE(fader->busy);
        // At scale 0 this frame adds no game time. A fade that waited for time to pass would never
        // end, so a zero duration has to finish without it.
        Step();
        EXPECT_FALSE(fader->busy);
        EXPECT_EQ(Alpha(fader), 1.0f);
        EXPECT_EQ(listener->outFinished, 1);
    }
}

TEST_F(FaderTest, AFadeStandsStillWhileTheGameIsPaused) {
    auto fader = MakeFader("fader", 0.0f);
    Step();
    fader->FadeToBlack();
    Step(1, 0.25);
    engine::Time::setTimeScale(0.0f);
    // One hundred frames of 0.25 seconds at scale 0 add nothing to the fade, which stays at the
    // 0.25 reached before the pause.
    Step(100, 0.25);
    EXPECT_EQ(Alpha(fader), 0.25f);
    EXPECT_TRUE(fader->busy);
    engine::Time::setTimeScale(1.0f);
    // The three quarters still missing take exactly three frames, so the pause neither lost nor
    // added progress.
    Step(3, 0.25);
    EXPECT_EQ(Alpha(fader), 1.0f);
    EXPECT_FALSE(fader->busy);
}

TEST_F(FaderTest, AStartListenerThatSetsTheAlphaMovesTheStartingPoint) {
    auto fader = MakeFader("fader", 0.0f);
    // Wired as a second listener of the same event, next to the counter. It sets the alpha to 1
    // while FadeToBlack is still running.
    fader->fadeOutStarted.AddListener(listenerObject, "FadeListener", "MakeBlack");
    Step();
    fader->FadeToBlack();
    for (int i = 0; i < 4; ++i) {
        // The fade has to read its starting alpha after the started event, and so runs from 1 to
        // 1. Had it been read before, the first frame would pull the layer back to 0.25.
        EXPECT_EQ(Alpha(fader), 1.0f) << "frame " << i;
        Step(1, 0.25);
    }
    EXPECT_EQ(Alpha(fader), 1.0f);
    EXPECT_EQ(listener->outFinished, 1);
}

TEST_F(FaderTest, WithoutALayerTheFirstFadeStopsBusyAndLaterOnesAreDropped) {
    auto fader = MakeFader("fader", 0.0f, /*withGroup=*/false);
    Step();
    LogCapture log;
    fader->FadeToBlack();
    // The error comes within the call, after the started event: outStarted is already 1 below,
    // while the finished event never follows.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(fader->busy);
    EXPECT_EQ(listener->outStarted, 1);
    // Busy stays set however many frames pass, so the later FadeFromBlack is dropped without an
    // event and without a second error.
    Step(100);
    fader->FadeFromBlack();
    Step(100);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(listener->inStarted, 0);
    EXPECT_EQ(listener->outFinished, 0);
}

TEST_F(FaderTest, TheFaderThatAwokeLastTakesEveryCall) {
    auto first = MakeFader("first", 0.0f);
    auto second = MakeFader("second", 0.0f);
    Step();
    // The instance is a single static reference that each fader takes over when it awakes, so here
    // creation order decides which one receives the calls.
    ASSERT_EQ(ScreenFader::instance, second);
    auto hook = GameObject::Create("hook")->AddComponent<game::LoadingOverlayHook>();
    ScreenFader::instance->FadeToBlack();
    EXPECT_TRUE(second->busy);
    EXPECT_FALSE(first->busy);
    // A destroyed last fader leaves the reference empty, not pointing back at the first.
    engine::Object::Destroy(&second->gameObject());
    // The destruction is given a frame to take effect before the reference is read.
    Step();
    EXPECT_FALSE(ScreenFader::instance);
    // Neither a fader nor an overlay exists at this point, and the hook reports that by throwing,
    // not by doing nothing.
    EXPECT_THROW(hook->ShowLoadingScreen(), engine::NullReferenceError);
}

TEST_F(FaderTest, DeactivatingTheOwnerStopsTheFadeAndLeavesItBusy) {
    auto fader = MakeFader("fader", 0.0f);
    Step();
    fader->FadeToBlack();
    Step(1, 0.25);
    // Deactivating ends the running fade for good. Activating the object again does not resume it,
    // so the alpha stays at 0.25.
    fader->gameObject().SetActive(false);
    Step(10, 0.25);
    fader->gameObject().SetActive(true);
    Step(10, 0.25);
    EXPECT_EQ(Alpha(fader), 0.25f);
    EXPECT_TRUE(fader->busy);
    // Busy was never released, so this request is dropped and inStarted stays 0.
    fader->FadeFromBlack();
    EXPECT_EQ(listener->inStarted, 0);
}

// Two scenes, each with an overlay; the first one stays.
class OverlayTest : public ::testing::Test {
protected:
    void SetUp() override { levels_test::Fresh(); }
};

// The overlay starts at alpha 0.5, so both showing it (1) and hiding it (0) are visible changes
// from the scene's own value.
constexpr const char* kOverlayScene = R"({"objects": [
    {"id": "overlay", "name": "Overlay", "components": [{"type": "CanvasGroup", "alpha": 0.5}, {"type": "LoadingOverlay"}]},
    {"id": "fader", "name": "Fader", "components": [{"type": "CanvasGroup", "alpha": 0}, {"type": "ScreenFader"}]},
    {"id": "hook", "name": "Hook", "components": [{"type": "LoadingOverlayHook"}]}
]})";

TEST_F(OverlayTest, TheFirstOverlayPersistsAndLaterOnesRemoveThemselves) {
    // The same scene under index 0 and index 1, so the second load brings a second overlay to meet
    // the one that stayed.
    engine::MemorySceneSource source({kOverlayScene, kOverlayScene});
    engine::Runtime::Get().SetSceneSource(&source);
    ASSERT_TRUE(engine::Runtime::Get().LoadSceneNow(0));
    Step();
    auto first = LoadingOverlay::instance;
    ASSERT_TRUE(first);
    ScreenFader::instance->ShowLoading();
    EXPECT_EQ(first->canvasGroup->alpha(), 1.0f);
    EXPECT_TRUE(first->canvasGroup->interactable());
    EXPECT_TRUE(first->canvasGroup->blocksRaycasts());

    // Opened after the first load, so the "already there" line counted below belongs to the second
    // overlay.
    LogCapture log;
    engine::Application::LoadLevel(1);
    // LoadLevel only requests the load. The frames let it happen and give the later overlay time
    // to remove itself.
    Step(2);
    EXPECT_EQ(levels_test::ActiveScene(), 1);
    EXPECT_EQ(LoadingOverlay::instance, first);
    int overlays = 0;
    // Counts by object name, so a second overlay that lost the instance but stayed in the world
    // would still be found.
    for (GameObject* g : engine::Runtime::Get().Objects()) overlays += g->name() == "Overlay";
    EXPECT_EQ(overlays, 1);
    EXPECT_EQ(log.Count("already there"), 1);
    // Shown state carries over; hiding through the new scene's fader acts on the first.
    EXPECT_EQ(first->canvasGroup->alpha(), 1.0f);
    ScreenFader::instance->HideLoading();
    EXPECT_EQ(first->canvasGroup->alpha(), 0.0f);
    EXPECT_FALSE(first->canvasGroup->interactable());
    EXPECT_FALSE(first->canvasGroup->blocksRaycasts());
    // This hook comes from the second scene, yet it must reach the overlay kept from the first.
    GameObject::Find("Hook")->GetComponent<game::LoadingOverlayHook>()->ShowLoadingScreen();
    EXPECT_EQ(first->canvasGroup->alpha(), 1.0f);
    // The source is a local variable and the runtime was given its address, so the pointer is
    // cleared before the variable goes away.
    engine::Runtime::Get().SetSceneSource(nullptr);
}

TEST_F(OverlayTest, WithoutAnOverlayShowAndHideChangeNothing) {
    auto g = GameObject::Create("fader");
    auto group = g->AddComponent<CanvasGroup>();
    auto fader = g->AddComponent<ScreenFader>();
    Step();
    EXPECT_THROW(fader->ShowLoading(), engine::NullReferenceError);
    EXPECT_THROW(fader->HideLoading(), engine::NullReferenceError);
    // The fader's own layer still has the alpha it was created with. A missing overlay must not
    // make the calls act on that layer instead.
    EXPECT_EQ(group->alpha(), 1.0f);
}

TEST_F(OverlayTest, PersistentObjectsSurviveLoadsAndTheToggleSwitchesItsChild) {
    // Scene 1 is empty, so whatever is found after the load must have been carried over. Plain has
    // no persisting component and serves as the control.
    engine::MemorySceneSource source({R"({"objects": [
        {"id": "holder", "name": "Holder", "components": [{"type": "PersistentToggle", "childObject": {"ref": "child"}}]},
        {"id": "child", "name": "Child", "parent": "holder"},
        {"id": "keep", "name": "Keep", "components": [{"type": "PersistAcrossScenes"}]},
        {"id": "plain", "name": "Plain"}
    ]})", R"({"objects": []})"});
    engine::Runtime::Get().SetSceneSource(&source);
    ASSERT_TRUE(engine::Runtime::Get().LoadSceneNow(0));
    Step();
    auto toggle = game::PersistentToggle::instance;
    ASSERT_TRUE(toggle);
    engine::Application::LoadLevel(1);
    Step(2);
    EXPECT_TRUE(GameObject::Find("Holder"));
    EXPECT_TRUE(GameObject::Find("Keep"));
    EXPECT_FALSE(GameObject::Find("Plain"));
    // Held by reference, because Find does not return an inactive object and the child is about to
    // be hidden.
    auto child = toggle->childObject;
    toggle->Hide();
    EXPECT_FALSE(child->activeSelf());
    toggle->SetVisible(true);
    EXPECT_TRUE(child->activeSelf());
    toggle->Dismiss();
    EXPECT_FALSE(child->activeSelf());
    // Without a child the toggle throws and does not ignore the call.
    toggle->childObject = nullptr;
    EXPECT_THROW(toggle->SetVisible(true), engine::NullReferenceError);
    EXPECT_FALSE(game::PersistentToggle::trophyService);
    engine::Runtime::Get().SetSceneSource(nullptr);
}

// Scenes reach these operations only by their registered names: a scene whose fader event
// calls one must load, and the call must do the operation's work.
TEST(SceneEventTargets, EachWiredOperationIsReachedByItsName) {
    // One row per operation. A plain TEST has no fixture, so the loop below builds the world for
    // each row itself.
    struct Case {
        const char* call;       // "Type.Operation"
        // The wire always refers to "t", so each row must define that id. The trigger is appended
        // after a comma, so this text may not be empty.
        std::string objects;    // the target and what it needs, ids "t" and "c"
        std::string argument;   // JSON argument of the call, or empty
        // Has to be false once the scene is loaded and true directly after the call. The Hide and
        // Dismiss rows rely on Find passing over inactive objects.
        std::function<bool()> done;
    } cases[] = {
        {"LevelPortal.ClearBusy", R"({"id": "t", "name": "T", "components": [{"type": "LevelPortal", "busy": true}]})", "",
         [] { return !GameObject::Find("T")->GetComponent<game::LevelPortal>()->busy; }},
        {"SceneIndexLoader.LoadConfiguredScene",
         R"({"id": "t", "name": "T", "components": [{"type": "SceneIndexLoader", "targetScene": 5}]})", "",
         [] { return engine::Runtime::Get().pendingScene() == 5; }},
        {"PersistentToggle.Hide", R"({"id": "t", "name": "T", "components": [{"type": "PersistentToggle", "childObject": {"ref": "c"}}]},
            {"id": "c", "name": "C", "parent": "t"})", "", [] { return !GameObject::Find("C"); }},
        {"PersistentToggle.Dismiss", R"({"id": "t", "name": "T", "components": [{"type": "PersistentToggle", "childObject": {"ref": "c"}}]},
            {"id": "c", "name": "C", "parent": "t"})", "", [] { return !GameObject::Find("C"); }},
        {"PersistentToggle.SetVisible", R"({"id": "t", "name": "T", "components": [{"type": "PersistentToggle", "childObject": {"ref": "c"}}]},
            {"id": "c", "name": "C", "parent": "t", "active": false})", "true", [] { return bool(GameObject::Find("C")); }},
        {"LoadingOverlay.Show", R"({"id": "t", "name": "T", "components": [{"type": "CanvasGroup", "alpha": 0}, {"type": "LoadingOverlay"}]})", "",
         [] { return LoadingOverlay::instance->canvasGroup->alpha() == 1.0f; }},
        {"LoadingOverlayHook.ShowLoadingScreen", R"({"id": "t", "name": "T", "components": [{"type": "LoadingOverlayHook"}]},
            {"id": "c", "components": [{"type": "CanvasGroup", "alpha": 0}, {"type": "LoadingOverlay"}]})", "",
         [] { return LoadingOverlay::instance->canvasGroup->alpha() == 1.0f; }},
        {"ScreenFader.HideLoading", R"({"id": "t", "name": "T", "components": [{"type": "CanvasGroup", "alpha": 0}, {"type": "ScreenFader"}]},
            {"id": "c", "components": [{"type": "CanvasGroup", "alpha": 1}, {"type": "LoadingOverlay"}]})", "",
         [] { return LoadingOverlay::instance->canvasGroup->alpha() == 0.0f; }},
        {"ProgressMirror.SaveFromPrefs", R"({"id": "t", "name": "T", "components": [{"type": "ProgressMirror"}]})", "",
         [] { return std::filesystem::exists(game::SaveSystem::Path()); }},
        {"ProgressMirror.LoadIntoPrefs", R"({"id": "t", "name": "T", "components": [{"type": "ProgressMirror"}]})", "",
         [] { return engine::PlayerPrefs::GetInt(game::PrefGoal6Done, 0) == 7; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        levels_test::Fresh();
        // A directory per row, so the row that expects SaveFromPrefs to create a file cannot find
        // one from another row.
        levels_test::DataDir data("event-targets");
        game::SaveData saved;
        saved.values[9] = 7;  // PrefGoal6Done
        // Written for this row alone. In the SaveFromPrefs row an existing file would make the
        // check true before the call.
        if (std::string(c.call) == "ProgressMirror.LoadIntoPrefs") game::SaveSystem::Save(saved);
        std::string call(c.call);
        // Splits at the dot: "LevelPortal.ClearBusy" gives the type "LevelPortal" and the
        // operation "ClearBusy".
        std::string type = call.substr(0, call.find('.')), op = call.substr(call.find('.') + 1);
        // Builds the JSON of one listener, for example {"ref": "t", "component": "LevelPortal",
        // "call": "ClearBusy"}. The SetVisible row adds "argument": true; the others leave that
        // field out.
        std::string wire = R"({"ref": "t", "component": ")" + type + R"(", "call": ")" + op + "\"" +
                           (c.argument.empty() ? "" : ", \"argument\": " + c.argument) + "}";
        // The trigger fader is the last to awake, so it is the one the calls below reach.
        std::string scene = R"({"objects": [)" + c.objects +
                            R"(, {"id": "trigger", "name": "Trigger", "components": [{"type": "CanvasGroup", "alpha": 0},
                                {"type": "ScreenFader", "fadeOutStarted": [)" + wire + "]}]}]}";
        levels_test::World world(scene);
        ASSERT_TRUE(world.Load());
        // Lets Awake and Start run, so the static instances that some rows read are set before the
        // first check.
        Step();
        // Shows that the effect is not there yet; otherwise the check after the call would prove
        // nothing.
        EXPECT_FALSE(c.done());
        // The started event fires within this call, so no Step follows it. That also lets the
        // SceneIndexLoader row read the pending scene 5 before a frame could act on the request.
        GameObject::Find("Trigger")->GetComponent<ScreenFader>()->FadeToBlack();
        EXPECT_TRUE(c.done());
    }
}

}  // namespace
