// Gates and locks on the collectible total, the progress gate trigger and the level gate.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/log_lines.h"
#include "common/messages.h"
#include "common/progress_keys.h"
#include "common/tags.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/data/asset_database.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/graphic.h"
#include "levels/collectible_gate.h"
#include "levels/collectible_lock.h"
#include "levels/level_gate.h"
#include "levels/progress_gate_trigger.h"
#include "levels/timed_scene_loader.h"
#include "tests/levels/levels_test.h"

using engine::GameObject;
using engine::LogCapture;
using engine::PlayerPrefs;
using engine::Ref;
using levels_test::Enter;
using levels_test::Plays;
using levels_test::Scene;
using levels_test::Step;
using levels_test::World;

namespace {

// The level gate switches on the front end's fade-in by its type name; only `enabled` matters.
class AlphaRampUp : public engine::MonoBehaviour {};

// Stands in for the message target's renderer fader: records what it was told, in order.
class NoticeRecorder : public engine::MonoBehaviour {
public:
    // Static, so tests can read it without finding the component. It also outlives each scene,
    // which is why SetUp has to empty it.
    static inline std::vector<std::string> heard;
    // The prefix tells the two messages apart in the one list, so a single comparison checks kind,
    // object and order.
    void Revealed(Ref<engine::Renderer> r) { heard.push_back("revealed " + r->gameObject().name()); }
    void Notice(Ref<engine::Renderer> r) { heard.push_back("notice " + r->gameObject().name()); }
};

class GateTest : public ::testing::Test {
protected:
    void SetUp() override {
        levels_test::Fresh();
        auto& registry = engine::TypeRegistry::Instance();
        registry.Add<AlphaRampUp>("AlphaRampUp").Base("MonoBehaviour");
        // Binds the two message names to the methods above. With that, the level gate can reach
        // this recorder by message alone, without knowing its type.
        registry.Add<NoticeRecorder>("NoticeRecorder")
            .Base("MonoBehaviour")
            .Operation(game::ObjectRevealed, &NoticeRecorder::Revealed)
            .Operation(game::RendererNotice, &NoticeRecorder::Notice);
        NoticeRecorder::heard.clear();
        auto& assets = engine::AssetDatabase::Instance();
        assets.Add("ding", std::make_unique<engine::AudioClip>(0.5f));
        // The two materials are alike in content. Tests tell them apart by identity, through the
        // reference that Asset returns.
        assets.Add("closed", std::make_unique<engine::Material>());
        assets.Add("open", std::make_unique<engine::Material>());
    }
    static void SetTotal(int total) {
        // Spread over two counters: the total is their sum.
        PlayerPrefs::SetInt(game::PrefCollectiblesScene3, total / 2);
        // Takes the remainder, so odd totals stay whole: 11 becomes 5 and 6. A gate that read just
        // one of the counters would see too little.
        PlayerPrefs::SetInt(game::PrefCollectiblesScene13, total - total / 2);
    }
    static Ref<engine::Material> Asset(const char* name) {
        return Ref<engine::Material>(engine::AssetDatabase::Instance().Get<engine::Material>(name));
    }
};

// The gate switches the collider and renderer on its own object, the lock those on the separate
// bars. Both have the number 10, so any difference in their behaviour comes from the rule and not
// from the setting.
constexpr const char* kGateAndLock = R"(
    {"id": "gate", "name": "Gate", "components": [{"type": "BoxCollider", "enabled": false},
        {"type": "MeshRenderer", "materials": ["closed"]},
        {"type": "CollectibleGate", "required": 10, "material": "open"}]},
    {"id": "lock", "name": "Lock", "components": [{"type": "CollectibleLock", "threshold": 10,
        "target": {"ref": "bars"}, "material": "open"}]},
    {"id": "bars", "name": "Bars", "components": [{"type": "BoxCollider", "enabled": false},
        {"type": "MeshRenderer", "materials": ["closed"]}]})";

TEST_F(GateTest, TheGateNeedsMoreThanItsCountTheLockReachesItsThresholdAndStays) {
    World world(Scene({kGateAndLock}));
    ASSERT_TRUE(world.Load());
    auto gate = GameObject::Find("Gate");
    auto bars = GameObject::Find("Bars");
    // At 10 only the lock opens, as it needs to reach its number while the gate needs to pass it.
    // When the total falls from 11 to 10 and then 3, the gate closes again but the lock stays
    // open, and at 12 the gate opens once more.
    const struct {
        int total;
        bool gateOn, lockOn;
    } steps[] = {{0, false, false}, {9, false, false}, {10, false, true}, {11, true, true},
                 {10, false, true}, {3, false, true},  {12, true, true}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.total);
        SetTotal(s.total);
        Step();
        EXPECT_EQ(gate->GetComponent<engine::Collider>()->enabled(), s.gateOn);
        EXPECT_EQ(bars->GetComponent<engine::Collider>()->enabled(), s.lockOn);
        // The lock goes on reading the total after it has opened, even though the total no longer
        // changes anything for it.
        EXPECT_EQ(GameObject::Find("Lock")->GetComponent<game::CollectibleLock>()->total, s.total);
    }
    // Both kept their new material when the total fell back.
    EXPECT_EQ(gate->GetComponent<engine::Renderer>()->sharedMaterial(), Asset("open"));
    EXPECT_EQ(bars->GetComponent<engine::Renderer>()->sharedMaterial(), Asset("open"));
}

TEST_F(GateTest, AGateWithoutAMaterialOnlySwitchesItsOwnCollider) {
    // The collider starts enabled here, so finding it off after a frame proves that the gate did
    // it.
    World world(Scene({R"({"id": "g", "name": "Gate", "components": [{"type": "BoxCollider"},
        {"type": "CollectibleGate", "required": 0}]})"}));
    ASSERT_TRUE(world.Load());
    LogCapture log;
    Step();
    auto gate = GameObject::Find("Gate");
    EXPECT_FALSE(gate->GetComponent<engine::Collider>()->enabled());  // a total of 0 is not above 0
    // The scene sets no collider reference; the gate has filled the field from its own object.
    EXPECT_EQ(gate->GetComponent<game::CollectibleGate>()->collider, gate->GetComponent<engine::Collider>());
    SetTotal(1);
    Step();
    EXPECT_TRUE(gate->GetComponent<engine::Collider>()->enabled());
    // The object has no renderer and the gate no material, and neither of these is reported as an
    // error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(GateTest, TheProgressGateTriggerLogsWhenItsTestPasses) {
    // Either test is enough: all listed renderers shown, or the required count reached, with the
    // bound included (5 of 5 passes, 4 of 5 does not). Without a list and a count nothing can
    // pass, not even a total of 100, unless the scene already marks the trigger as passed. A
    // target name and the first player's tag are needed in any case.
    const struct {
        const char* name;
        // Pasted as it is into the component's JSON, so it must be a valid list of fields without
        // a comma at either end.
        std::string fields;
        int total;
        bool r1Shown, r2Shown;
        const char* tag;
        bool logs;
    } cases[] = {
        {"no target name", R"("required": 5)", 10, true, true, game::PlayerTag, false},
        {"all renderers shown", R"("targetName": "Vault", "renderers": [{"ref": "r1", "component": "MeshRenderer"},
            {"ref": "r2", "component": "MeshRenderer"}])", 0, true, true, game::PlayerTag, true},
        {"one renderer hidden", R"("targetName": "Vault", "renderers": [{"ref": "r1", "component": "MeshRenderer"},
            {"ref": "r2", "component": "MeshRenderer"}])", 0, true, false, game::PlayerTag, false},
        {"required met, renderer hidden", R"("targetName": "Vault", "required": 5,
            "renderers": [{"ref": "r1", "component": "MeshRenderer"}])", 5, false, true, game::PlayerTag, true},
        {"required not met", R"("targetName": "Vault", "required": 5)", 4, true, true, game::PlayerTag, false},
        {"nothing to test", R"("targetName": "Vault")", 100, true, true, game::PlayerTag, false},
        {"nothing to test, passed in the scene", R"("targetName": "Vault", "passed": true)", 0, true, true,
         game::PlayerTag, true},
        {"player two", R"("targetName": "Vault", "required": 1)", 5, true, true, game::PlayerTwoTag, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case stored. It has to come before the World, whose scene needs
        // the types and assets added there.
        SetUp();
        World world(Scene({R"({"id": "t", "name": "Trigger", "components": [{"type": "ProgressGateTrigger", )" +
                               c.fields + "}]}",
                           R"({"id": "r1", "components": [{"type": "MeshRenderer", "enabled": )" +
                               std::string(c.r1Shown ? "true" : "false") + "}]}",
                           R"({"id": "r2", "components": [{"type": "MeshRenderer", "enabled": )" +
                               std::string(c.r2Shown ? "true" : "false") + "}]}"}));
        ASSERT_TRUE(world.Load());
        SetTotal(c.total);
        Step();
        // Starts after the frame, so only what the entry itself logs is counted.
        LogCapture log;
        Enter(GameObject::Find("Trigger")->GetComponent<game::ProgressGateTrigger>(), c.tag);
        EXPECT_EQ(log.Count(std::string(game::GateTriggerLogPrefix) + "Vault"), c.logs ? 1 : 0);
        // The check above looks for one exact line; this one makes sure that nothing else was
        // logged beside it, and nothing at all in the cases that fail.
        EXPECT_EQ(log.entries().size(), c.logs ? 1u : 0u);
    }
}

// A level gate with everything it uses; marker 2 shown or not, a message target or not.
std::string LevelGateScene(bool marker2Shown, bool withTarget, bool save = true, float noticeDelay = 0.0f) {
    // Markers 1 and 3 are always shown, so marker 2 alone decides whether the gate opens. The
    // notices start visible, with alphas of 1 and 0.5, and the loader starts enabled, so that a
    // test can see the gate change them. The gate has no loader reference here because it is
    // expected to find its own.
    std::string s = R"(
    {"id": "fader", "components": [{"type": "CanvasGroup", "alpha": 0}, {"type": "ScreenFader"}]},
    {"id": "gate", "name": "Gate", "components": [{"type": "BoxCollider", "isTrigger": true},
        {"type": "TimedSceneLoader", "targetScene": 6},
        {"type": "LevelGate", "noticeGraphic1": {"ref": "notice1", "component": "Image"},
         "noticeGraphic2": {"ref": "notice2", "component": "Text"}, "noticeDelay": )" +
                    std::to_string(noticeDelay) + R"(,
         "openingSoundObject": {"ref": "opening"}, "litObject": {"ref": "lit"},
         "revealedObject1": {"ref": "rev1"}, "revealedObject2": {"ref": "rev2"}, "revealedObject3": {"ref": "rev3"},
         "marker1": {"ref": "m1"}, "marker2": {"ref": "m2"}, "marker3": {"ref": "m3"},
         "musicObject": {"ref": "music"}, "saveProgress": )" +
                    (save ? "true" : "false") + R"(}]},
    {"id": "notice1", "name": "Notice1", "components": [{"type": "Image", "color": [0.2, 0.4, 0.6, 1]}]},
    {"id": "notice2", "name": "Notice2", "components": [{"type": "Text", "color": [1, 1, 1, 0.5]}]},
    {"id": "opening", "name": "OpeningSound", "components": [{"type": "AudioSource", "clip": "ding", "playOnAwake": false}]},
    {"id": "music", "name": "Music", "components": [{"type": "AudioSource", "clip": "ding", "loop": true}]},
    {"id": "lit", "name": "Lit", "components": [{"type": "MeshRenderer", "enabled": false},
        {"type": "AlphaRampUp", "enabled": false}]},
    {"id": "m1", "name": "Marker1", "components": [{"type": "MeshRenderer"}]},
    {"id": "m2", "name": "Marker2", "components": [{"type": "MeshRenderer", "enabled": )" +
                    (marker2Shown ? "true" : "false") + R"(}]},
    {"id": "m3", "name": "Marker3", "components": [{"type": "MeshRenderer"}]})";
    // The renderers start hidden, so a shown one was revealed by the gate.
    for (int i = 1; i <= 3; ++i)
        s += R"(, {"id": "rev)" + std::to_string(i) + R"(", "name": "Revealed)" + std::to_string(i) +
             R"(", "components": [{"type": "MeshRenderer", "enabled": false}]})";
    // Left out, the message target does not exist at all, which is a different case from a target
    // that ignores the messages.
    if (withTarget)
        s += R"(, {"id": "target", "tag": ")" + std::string(game::MessageTargetTag) +
             R"(", "components": [{"type": "NoticeRecorder"}]})";
    return s;
}

// Looks the gate up at each call, so it needs a loaded scene that holds one.
Ref<game::LevelGate> Gate() { return GameObject::Find("Gate")->GetComponent<game::LevelGate>(); }
// Works for the Image and the Text alike, because both are reached through their common Graphic
// type.
float Alpha(const char* name) { return GameObject::Find(name)->GetComponent<engine::Graphic>()->color().a; }

TEST_F(GateTest, AwakeHidesTheNoticeAndTakesTheGatesOwnLoader) {
    World world(Scene({LevelGateScene(true, true)}));
    ASSERT_TRUE(world.Load());
    auto notice = GameObject::Find("Notice1")->GetComponent<engine::Graphic>()->color();
    // Only the alpha goes to 0. The colour itself must survive, since the notice is faded in again
    // later.
    EXPECT_EQ(notice, engine::Color(0.2f, 0.4f, 0.6f, 0.0f));
    EXPECT_EQ(Alpha("Notice2"), 0.0f);
    auto loader = GameObject::Find("Gate")->GetComponent<game::TimedSceneLoader>();
    EXPECT_EQ(Gate()->sceneLoader, loader);
    EXPECT_FALSE(loader->enabled());
    // 200 frames are 3.3 s. A loader left running would have finished by then, as it needs about
    // 2.1 s.
    Step(200);  // nothing loads until the gate opens
    EXPECT_EQ(levels_test::ActiveScene(), 0);
}

TEST_F(GateTest, TheRefusalNoticeFadesInHoldsAndFadesOutOnce) {
    World world(Scene({LevelGateScene(false, true)}));
    ASSERT_TRUE(world.Load());
    Step();
    auto gate = Gate();
    // The second player cannot even cause a refusal: the entry is ignored before the markers
    // matter.
    Enter(gate, game::PlayerTwoTag);
    EXPECT_FALSE(gate->refused);
    Enter(gate, game::PlayerTag);
    EXPECT_TRUE(gate->refused);
    EXPECT_FALSE(gate->open);
    // A quarter of a second a frame, so that the 7 s hold is exactly 28 frames.
    constexpr double dt = 0.25;
    // Indexed by frame number, so entry 0 stays unused and the checks below can name frames
    // directly.
    std::vector<float> alpha(200);
    for (int frame = 1; frame < 200; ++frame) {
        // If this second refusal restarted the fade, the values checked from frame 49 on would be
        // lower than a steady climb gives.
        if (frame == 30) Enter(gate, game::PlayerTag);  // refused again: nothing more
        Step(1, dt);
        alpha[frame] = Alpha("Notice1");
        EXPECT_FLOAT_EQ(Alpha("Notice2"), alpha[frame]) << frame;
    }
    // The step is 0.02 a frame whatever the frame's length: a quarter of a second here moves the
    // alpha no further than a short frame would. Frame 49 therefore stands at 49 × 0.02 = 0.98.
    EXPECT_NEAR(alpha[1], 0.02f, 1e-5f);
    EXPECT_NEAR(alpha[49], 0.98f, 1e-4f);
    EXPECT_NEAR(alpha[61], 1.22f, 1e-4f);  // 61 steps
    // The alpha climbs past 1 to 61 × 0.02 = 1.22 and then stays there until the hold is over.
    EXPECT_EQ(gate->fadeSteps, 61);
    // The hold starts with the 50th step: 28 frames counted by frame 77, which takes the first
    // step down.
    EXPECT_FLOAT_EQ(alpha[76], alpha[61]);
    EXPECT_NEAR(alpha[77], 1.20f, 1e-4f);
    // Frames 77 to 137 are 61 steps down, as many as there were up, which brings the alpha back to
    // 0.
    EXPECT_NEAR(alpha[137], 0.0f, 1e-4f);  // 61 frames down
    EXPECT_LT(alpha[150], 0.0f);             // and on down: it stays unseen
    // The hold timer runs from frame 50 to the end and is not stopped by the fade-out: 150 frames
    // of 0.25 s make 37.5 s.
    EXPECT_FLOAT_EQ(gate->noticeHoldTimer, static_cast<float>((199 - 49) * dt));
}

TEST_F(GateTest, ANoticeDelayHoldsTheFirstStepBack) {
    World world(Scene({LevelGateScene(false, true, true, 1.0f)}));
    ASSERT_TRUE(world.Load());
    Step();
    Enter(Gate(), game::PlayerTag);
    Step(3, 0.25);  // 0.75 s: still waiting
    EXPECT_EQ(Gate()->fadeSteps, 0);
    EXPECT_EQ(Alpha("Notice1"), 0.0f);
    // The fourth quarter second completes the 1 s delay, and the first step is taken in that same
    // frame, not in the one after.
    Step(1, 0.25);
    EXPECT_EQ(Gate()->fadeSteps, 1);
}

TEST_F(GateTest, OpeningRevealsTellsTheTargetSavesPlaysAndStartsTheLoaderEveryTime) {
    levels_test::DataDir dir("level-gate");
    const auto store = dir.path() / "prefs.json";
    // Puts the preferences in a file inside the test's own folder, so the test can look at what
    // has reached the disk.
    PlayerPrefs::Open(store.string());
    World world(Scene({LevelGateScene(true, true)}));
    ASSERT_TRUE(world.Load());
    Step();
    auto gate = Gate();
    Enter(gate, game::PlayerTag);
    EXPECT_TRUE(gate->open);
    EXPECT_FALSE(gate->refused);
    EXPECT_TRUE(GameObject::Find("Lit")->GetComponent<engine::Renderer>()->enabled());
    EXPECT_TRUE(GameObject::Find("Lit")->GetComponent<AlphaRampUp>()->enabled());
    for (const char* name : {"Revealed1", "Revealed2", "Revealed3"})
        EXPECT_TRUE(GameObject::Find(name)->GetComponent<engine::Renderer>()->enabled()) << name;
    // First the three objects in order, then the three markers. The comparison covers the whole
    // list, so an extra, missing or swapped message fails it.
    const std::vector<std::string> once = {"revealed Revealed1", "revealed Revealed2", "revealed Revealed3",
                                           "notice Marker1",     "notice Marker2",     "notice Marker3"};
    EXPECT_EQ(NoticeRecorder::heard, once);
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefLevelGateOpened, 0), 1);
    // Reads the file while the game is still running. Finding the key there shows that the gate
    // saved at once and did not only set the value in memory.
    std::ifstream saved(store);
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(saved), {}).find(game::PrefLevelGateOpened), std::string::npos);
    EXPECT_EQ(Plays("OpeningSound"), 1);

    Enter(gate, game::PlayerTag);  // a second opening sends and plays it all again
    // Six messages for each of the two openings.
    EXPECT_EQ(NoticeRecorder::heard.size(), 12u);
    EXPECT_EQ(Plays("OpeningSound"), 2);

    // The music fades to silence over 3 s; the loader is on from the first frame.
    auto music = GameObject::Find("Music")->GetComponent<engine::AudioSource>();
    Step(1, 0.25);
    EXPECT_TRUE(gate->sceneLoader->enabled());
    // The gate was opened twice before this frame, yet the fade is applied once: 1 - 0.25 / 3 is
    // about 0.917, where two fades at work would give about 0.840.
    EXPECT_NEAR(music->volume(), 1.0f - 0.25f / 3.0f, 1e-5f);
    // Eleven frames so far, 2.75 s, so a little of the music must still be left.
    Step(10, 0.25);
    EXPECT_GT(music->volume(), 0.0f);
    Step(1, 0.25);  // 3.0 s
    EXPECT_EQ(music->volume(), 0.0f);
    // The loader started on the frame after: black and loaded 2.1 s later.
    Step(10, 0.25);
    EXPECT_EQ(levels_test::ActiveScene(), 6);
    // The store was opened on this test's folder, so it is reset here to keep later tests from
    // using it.
    PlayerPrefs::ResetForTests();
}

// Each frame takes its share of what is left, so a change of the volume meanwhile is carried on.
TEST_F(GateTest, TheMusicFadeGoesOnFromTheVolumeItFindsEachFrame) {
    World world(Scene({LevelGateScene(true, true, /*save=*/false)}));
    ASSERT_TRUE(world.Load());
    Step();
    auto music = GameObject::Find("Music")->GetComponent<engine::AudioSource>();
    music->setVolume(0.8f);
    Enter(Gate(), game::PlayerTag);
    Step(1, 0.25);
    // Here 0.8 × 0.917 = 0.733. The next frame multiplies that result by 1 - 0.5 / 3 = 0.833 and
    // gives 0.611, so the fall is steeper than a straight line. At 3 s the factor is 0, which ends
    // in silence from any volume.
    const float first = 0.8f * (1.0f - 0.25f / 3.0f);
    EXPECT_NEAR(music->volume(), first, 1e-5f);
    Step(1, 0.25);
    EXPECT_NEAR(music->volume(), first * (1.0f - 0.5f / 3.0f), 1e-5f);
    music->setVolume(0.9f);  // turned up by someone else: the fade takes it from there
    Step(1, 0.25);
    // The third factor is 1 - 0.75 / 3 = 0.75, so the raised volume of 0.9 becomes 0.675.
    EXPECT_NEAR(music->volume(), 0.9f * (1.0f - 0.75f / 3.0f), 1e-5f);
}

TEST_F(GateTest, WithoutSavingTheFlagStaysAsItWas) {
    World world(Scene({LevelGateScene(true, true, /*save=*/false)}));
    ASSERT_TRUE(world.Load());
    Step();
    Enter(Gate(), game::PlayerTag);
    Enter(Gate(), game::PlayerTag);
    // The key must not exist at all; reading it with a default of 0 could not tell a missing flag
    // from one stored as 0.
    EXPECT_FALSE(PlayerPrefs::HasKey(game::PrefLevelGateOpened));
    // Switching saving off takes away nothing else: both openings still play their sound.
    EXPECT_EQ(Plays("OpeningSound"), 2);
}

TEST_F(GateTest, WithoutAMessageTargetTheObjectsAppearButNothingIsSavedOrPlayed) {
    World world(Scene({LevelGateScene(true, false)}));
    ASSERT_TRUE(world.Load());
    Step();
    LogCapture log;
    Enter(Gate(), game::PlayerTag);
    // The single error comes from the missing target. The steps that follow the messages, saving
    // and the opening sound, are then not reached, while the reveals come before them and are
    // complete.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(Gate()->open);
    for (const char* name : {"Lit", "Revealed1", "Revealed2", "Revealed3"})
        EXPECT_TRUE(GameObject::Find(name)->GetComponent<engine::Renderer>()->enabled()) << name;
    EXPECT_FALSE(PlayerPrefs::HasKey(game::PrefLevelGateOpened));
    EXPECT_EQ(Plays("OpeningSound"), 0);
    // The music fade and the loader still happen.
    Step(12, 0.25);
    EXPECT_EQ(GameObject::Find("Music")->GetComponent<engine::AudioSource>()->volume(), 0.0f);
    // These two do not depend on the entry reaching its end, so the player still moves on to the
    // next scene.
    EXPECT_TRUE(Gate()->sceneLoader->enabled());
}

TEST_F(GateTest, ALaterEntryWithAllMarkersShownOpensARefusedGate) {
    World world(Scene({LevelGateScene(false, true)}));
    ASSERT_TRUE(world.Load());
    Step();
    Enter(Gate(), game::PlayerTag);
    // Ten frames without a notice delay take ten fade steps, which the count after the opening
    // builds on.
    Step(10);
    // The gate looks at its markers again at each entry, so showing the last one is enough to turn
    // a refusal into an opening.
    GameObject::Find("Marker2")->GetComponent<engine::Renderer>()->setEnabled(true);
    Enter(Gate(), game::PlayerTag);
    EXPECT_TRUE(Gate()->open);
    EXPECT_TRUE(Gate()->refused);  // never cleared: the notice runs on
    Step();
    // One more than the ten before: opening neither restarts the notice nor stops it.
    EXPECT_EQ(Gate()->fadeSteps, 11);
    EXPECT_TRUE(Gate()->sceneLoader->enabled());
}

}  // namespace
