// The level prop triggers: sound zone, reveals, material choice, flag reveal, behaviour swap,
// brief reveal, activator, hazard, launcher and platform parenting.
#include <gtest/gtest.h>

#include <functional>

#include "common/messages.h"
#include "common/tags.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/data/scene_loader.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "levels/flag_reveal_trigger.h"
#include "levels/material_choice_trigger.h"
#include "levels/platform_parent.h"
#include "levels/prefab_launcher.h"
#include "levels/show_briefly_trigger.h"
#include "tests/levels/props_test.h"

using namespace props_test;
using engine::LogCapture;
using levels_test::Plays;
using levels_test::Step;

namespace {

// Stands in for the message target's material fader.
class NoticeRecorder : public engine::MonoBehaviour {
public:
    // Static, so the list is shared by every instance and outlives the scene that made the
    // recorder; names stay in it until SetUp clears them.
    static inline std::vector<std::string> heard;
    // Stores the name of the object that owns the renderer, which tells a test who sent the
    // notice; an empty reference is stored as "none" and still counts as heard.
    void Notice(Ref<engine::Renderer> r) { heard.push_back(r ? r->gameObject().name() : "none"); }
};

class PropTriggers : public PropWorld {
protected:
    // Runs once per test through gtest, and again by hand in tests that loop over several scenes,
    // so it has to leave the same starting state on every call.
    void SetUp() override {
        PropWorld::SetUp();
        // The type name lets the scene text in kTarget create the recorder, and the operation ties
        // the message name in game::RendererNotice to Notice. Without the second, the message
        // would find no receiver on the target.
        engine::TypeRegistry::Instance()
            .Add<NoticeRecorder>("NoticeRecorder")
            .Base("MonoBehaviour")
            .Operation(game::RendererNotice, &NoticeRecorder::Notice);
        // The hazard row below takes a non-empty list as its reaction, so a name left from an
        // earlier pass would make an ignored tag look accepted.
        NoticeRecorder::heard.clear();
        AddAssets({game::RevealAnimation});
    }
};

// The message target is recognised by its tag, not by its name or id: the "deaf" object further
// down carries the same tag and gets the notice too, but has no component to hear it.
const char* kTarget = R"({"id": "target", "name": "target", "tag": "CollectibleCounter",
    "components": [{"type": "NoticeRecorder"}]})";

// Which tags each trigger answers on entry, by what its entry leaves behind.
TEST_F(PropTriggers, EachTriggerAnswersItsOwnTags) {
    // One trigger type under test. The fields text is spliced into the component's JSON after its
    // type, reacted is asked after the touch, and the two flags are the expected answers for
    // player one and player two. The interact and untagged colliders have no flag because no row
    // accepts them.
    struct Row {
        const char* type;
        const char* fields;
        std::function<bool()> reacted;
        bool player, playerTwo;
    };
    // Each reacted check must be false before the touch, or the rejected tags would fail: the
    // "shown" renderer starts off, "sleeper" starts inactive so that Find misses it, and no sound
    // has played. A new row needs a trace with the same property.
    const Row rows[] = {
        {"SoundZoneTrigger", R"("soundObject": {"ref": "sound"})", [] { return Plays("sound") > 0; }, true, false},
        {"DestroyRevealTrigger",
         R"("destroyedObject": {"ref": "doomed"}, "revealedObject": {"ref": "shown"}, "soundObject": {"ref": "sound"})",
         [] { return RendererOn("shown"); }, true, false},
        {"DestroyRevealActivateTrigger",
         R"("destroyedObject": {"ref": "doomed"}, "revealedObject": {"ref": "shown"},
            "activatedObject": {"ref": "sleeper"}, "soundObject": {"ref": "sound"})",
         [] { return bool(GameObject::Find("sleeper")); }, true, false},
        {"MaterialChoiceTrigger", R"("target": {"ref": "shown"}, "material1": "m1", "choice": 1)",
         [] { return Plays("trigger") > 0; }, true, true},
        {"FlagRevealTrigger", R"("setsFlag": true)", [] { return game::FlagRevealTrigger::flag == 1; }, true, true},
        {"ShowBrieflyTrigger",
         R"("animatedObject": {"ref": "anim"}, "soundObject": {"ref": "sound"}, "shownObject": {"ref": "shown"})",
         [] { return RendererOn("shown"); }, true, true},
        {"ActivateOnTrigger", R"("activatedObject": {"ref": "sleeper"})",
         [] { return bool(GameObject::Find("sleeper")); }, true, false},
        {"HazardTrigger",
         R"("revealedObject": {"ref": "shown"}, "soundObject": {"ref": "sound"}, "particlesObject": {"ref": "sound"})",
         [] { return !NoticeRecorder::heard.empty(); }, true, true},
    };
    // Eight rows by four tags give 32 separate scenes; the trace names the type and tag of the one
    // that failed.
    for (const Row& row : rows) {
        for (const char* tag : {game::PlayerTag, game::PlayerTwoTag, game::InteractTag, game::UntaggedTag}) {
            SCOPED_TRACE(std::string(row.type) + " touched by " + tag);
            // Each pass needs a clean start, because sound records, the static flag and the heard
            // list outlive a scene load. The flag row shows it: player two's pass sets the flag to
            // 1, and the interact pass right after expects it not to be 1.
            SetUp();
            // The scene holds every object that some row refers to, so one layout serves all rows.
            // For ActivateOnTrigger the spliced component reads {"type": "ActivateOnTrigger",
            // "activatedObject": {"ref": "sleeper"}}.
            Load({R"({"id": "trigger", "name": "trigger", "components": [
                      {"type": "AudioSource", "clip": "beep", "playOnAwake": false},
                      {"type": ")" + std::string(row.type) + R"(", )" + row.fields + "}]}",
                  Sound("sound"), Shown("shown"), R"({"id": "doomed", "name": "doomed"})",
                  R"({"id": "sleeper", "name": "sleeper", "active": false})",
                  R"({"id": "anim", "name": "anim", "components": [{"type": "Animation", "clips": ["RevealAnimation"]}]})",
                  kTarget});
            Touch("trigger", row.type, tag);
            // The std::string on one side makes these comparisons go by text; two plain character
            // pointers would be compared by address.
            const bool accepted = tag == std::string(game::PlayerTag) ? row.player
                                  : tag == std::string(game::PlayerTwoTag) ? row.playerTwo
                                                                           : false;
            EXPECT_EQ(row.reacted(), accepted);
        }
    }
}

TEST_F(PropTriggers, SoundZonePlaysWhilePlayerOneIsInside) {
    Load({R"({"id": "zone", "name": "zone", "components": [{"type": "SoundZoneTrigger", "soundObject": {"ref": "sound"}}]})",
          Sound("sound")});
    auto sound = Get<engine::AudioSource>("sound");
    Touch("zone", "SoundZoneTrigger", game::PlayerTag);
    EXPECT_TRUE(sound->isPlaying());
    // Player two leaving must not silence the zone while player one is still inside; the sound
    // stops on player one's own exit two lines on.
    Touch("zone", "SoundZoneTrigger", game::PlayerTwoTag, Callback::Exit);
    EXPECT_TRUE(sound->isPlaying());
    Touch("zone", "SoundZoneTrigger", game::PlayerTag, Callback::Exit);
    EXPECT_FALSE(sound->isPlaying());
}

TEST_F(PropTriggers, DestroyRevealRemovesRevealsAndPlaysAgainOnceTheObjectIsGone) {
    Load({R"({"id": "t", "name": "t", "components": [{"type": "DestroyRevealTrigger", "destroyedObject": {"ref": "doomed"},
            "revealedObject": {"ref": "shown"}, "soundObject": {"ref": "sound"}}]})",
          Sound("sound"), Shown("shown"), R"({"id": "doomed", "name": "doomed"})"});
    Touch("t", "DestroyRevealTrigger", game::PlayerTag);
    // The destroyed object is looked up after a full frame, which gives the removal time to take
    // effect.
    Step();
    EXPECT_FALSE(GameObject::Find("doomed"));
    EXPECT_TRUE(RendererOn("shown"));
    // Capturing starts after the first entry, so the count covers the second one alone. By then
    // the reference points to a destroyed object, which must neither log an error nor keep the
    // sound from its second play.
    LogCapture log;
    Touch("t", "DestroyRevealTrigger", game::PlayerTag);
    EXPECT_EQ(Plays("sound"), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Choices 1 to 3 set the material and the run-wide choice; 0 and 4 only play the sound.
TEST_F(PropTriggers, MaterialChoiceOverZeroToFour) {
    // Indexed by the choice: 2 expects "m2", while 0 and 4 lie outside the range and leave the
    // body's own "plain".
    const char* expected[] = {"plain", "m1", "m2", "m3", "plain"};
    for (int choice = 0; choice <= 4; ++choice) {
        SCOPED_TRACE(choice);
        // Sound records add up across loads, so without a new start the second pass would count
        // two plays instead of one.
        SetUp();
        // Must be zero before the load, since a choice already made is applied at start: a 3 left
        // from the pass before would put m3 on the body, and choice 4 would no longer find
        // "plain".
        game::MaterialChoiceTrigger::currentChoice = 0;
        Load({R"({"id": "t", "name": "t", "components": [{"type": "AudioSource", "clip": "beep", "playOnAwake": false},
                {"type": "MaterialChoiceTrigger", "target": {"ref": "body"}, "material1": "m1", "material2": "m2",
                 "material3": "m3", "choice": )" + std::to_string(choice) + "}]}",
              R"({"id": "body", "name": "body", "components": [{"type": "MeshRenderer", "materials": ["plain"]}]})"});
        Touch("t", "MaterialChoiceTrigger", game::PlayerTwoTag);
        EXPECT_EQ(Plays("t"), 1);
        // Compares asset identity, not looks: the renderer must share the very material registered
        // under that name.
        EXPECT_EQ(Get<engine::Renderer>("body")->sharedMaterial().get(), Asset(expected[choice]));
        EXPECT_EQ(game::MaterialChoiceTrigger::currentChoice, choice >= 1 && choice <= 3 ? choice : 0);
    }
}

TEST_F(PropTriggers, AChoiceMadeEarlierIsAppliedAtStartWithTheStartersOwnMaterials) {
    // Set before the load because it is read when the trigger starts; nothing touches the trigger
    // in this test. The run keeps a number rather than a material, so 2 picks this trigger's own
    // material2, "other2", and its own choice of 3 plays no part.
    game::MaterialChoiceTrigger::currentChoice = 2;
    engine::AssetDatabase::Instance().Add("other2", std::make_unique<engine::Material>());
    Load({R"({"id": "t", "name": "t", "components": [{"type": "MaterialChoiceTrigger", "target": {"ref": "body"},
            "material1": "m1", "material2": "other2", "material3": "m3", "choice": 3}]})",
          R"({"id": "body", "name": "body", "components": [{"type": "MeshRenderer", "materials": ["plain"]}]})"});
    EXPECT_EQ(Get<engine::Renderer>("body")->sharedMaterial().get(), Asset("other2"));
}

TEST_F(PropTriggers, TheFlagRevealsOnlyInTriggersThatStartAfterIt) {
    // Loads the same scene anew, with the trigger armed or not. The static flag survives these
    // loads, which is what the last step depends on.
    auto scene = [this](bool armed) {
        Load({R"({"id": "t", "name": "t", "components": [{"type": "AudioSource", "clip": "beep", "playOnAwake": false},
                {"type": "FlagRevealTrigger", "revealedObject1": {"ref": "a"}, "revealedObject2": {"ref": "b"},
                 "revealedObject3": {"ref": "c"}, "setsFlag": )" + std::string(armed ? "true" : "false") + "}]}",
              Shown("a"), Shown("b"), Shown("c")});
    };
    // An unarmed trigger with the flag still at 0 does nothing on entry, not even its sound.
    scene(false);
    Touch("t", "FlagRevealTrigger", game::PlayerTag);
    EXPECT_EQ(game::FlagRevealTrigger::flag, 0);
    EXPECT_EQ(Plays("t"), 0);

    // The armed trigger sets the flag and plays, but its own objects stay hidden: revealing
    // happens at start, and this one started while the flag was 0.
    scene(true);
    Touch("t", "FlagRevealTrigger", game::PlayerTag);
    EXPECT_EQ(game::FlagRevealTrigger::flag, 1);
    EXPECT_EQ(Plays("t"), 1);
    EXPECT_FALSE(RendererOn("a"));

    scene(false);  // a later load: an unarmed one reveals too
    for (const char* id : {"a", "b", "c"}) EXPECT_TRUE(RendererOn(id)) << id;
}

TEST_F(PropTriggers, BehaviourSwapHandsOverTheListenerAndStaysSwapped) {
    Load({R"({"id": "t", "name": "t", "components": [{"type": "BehaviourSwapTrigger",
            "firstBehaviour": {"ref": "cam1", "component": "Camera"}, "secondBehaviour": {"ref": "cam2", "component": "Camera"}}]})",
          R"({"id": "cam1", "name": "cam1", "components": [{"type": "Camera"}, {"type": "AudioListener"}]})",
          R"({"id": "cam2", "name": "cam2", "components": [{"type": "Camera", "enabled": false},
              {"type": "AudioListener", "enabled": false}]})"});
    // The second entry tells a hand-over from a toggle: a toggle would switch cam1 back on in the
    // second pass, whereas the same four checks must hold both times.
    for (int i = 0; i < 2; ++i) {
        Touch("t", "BehaviourSwapTrigger", game::PlayerTag);
        EXPECT_FALSE(Get<engine::Behaviour>("cam1")->enabled());
        EXPECT_FALSE(Get<engine::AudioListener>("cam1")->enabled());
        EXPECT_TRUE(Get<engine::Behaviour>("cam2")->enabled());
        EXPECT_TRUE(Get<engine::AudioListener>("cam2")->enabled());
    }
}

// The listeners are not fields of the trigger but are looked up on the objects of the two
// behaviours. With none on cam1 the entry fails once, after the cameras were swapped, so cam2's
// listener stays off.
TEST_F(PropTriggers, BehaviourSwapWithoutAListenerStopsAfterTheBehaviours) {
    Load({R"({"id": "t", "name": "t", "components": [{"type": "BehaviourSwapTrigger",
            "firstBehaviour": {"ref": "cam1", "component": "Camera"}, "secondBehaviour": {"ref": "cam2", "component": "Camera"}}]})",
          R"({"id": "cam1", "name": "cam1", "components": [{"type": "Camera"}]})",
          R"({"id": "cam2", "name": "cam2", "components": [{"type": "Camera", "enabled": false},
              {"type": "AudioListener", "enabled": false}]})"});
    LogCapture log;
    Touch("t", "BehaviourSwapTrigger", game::PlayerTag);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    // Behaviour resolves to the Camera here, not to the AudioListener on the same object; the two
    // checks expect opposite values.
    EXPECT_TRUE(Get<engine::Behaviour>("cam2")->enabled());
    EXPECT_FALSE(Get<engine::AudioListener>("cam2")->enabled());
}

// Hidden after the show time, whoever switched it on; a second entry does not extend it.
TEST_F(PropTriggers, ShowBrieflyHidesAfterItsShowTime) {
    Load({R"({"id": "t", "name": "t", "components": [{"type": "ShowBrieflyTrigger", "animatedObject": {"ref": "anim"},
            "soundObject": {"ref": "sound"}, "shownObject": {"ref": "shown"}}]})",
          R"({"id": "anim", "name": "anim", "components": [{"type": "Animation", "clips": ["RevealAnimation"]}]})",
          Sound("sound"), Shown("shown", true)});
    // The scene's own enabled renderer: 1/60 s counted at load.
    Step(3, 0.25);
    EXPECT_TRUE(RendererOn("shown"));
    Step(1, 0.25);
    EXPECT_FALSE(RendererOn("shown"));

    Touch("t", "ShowBrieflyTrigger", game::PlayerTag);
    EXPECT_TRUE(Get<engine::Animation>("anim")->IsPlaying(game::RevealAnimation));
    EXPECT_EQ(Plays("sound"), 1);
    // The first entry has counted 0.5 s when player two enters. One more step makes 0.75 s, still
    // shown, and the next exactly 1.0 s, hidden. Had the second entry restarted the count, only
    // 0.5 s would have passed by then and the renderer would still be on.
    Step(2, 0.25);
    Touch("t", "ShowBrieflyTrigger", game::PlayerTwoTag);
    Step(1, 0.25);
    EXPECT_TRUE(RendererOn("shown"));
    Step(1, 0.25);
    EXPECT_FALSE(RendererOn("shown"));
    // Hiding the object does not clear the entered mark.
    EXPECT_TRUE(Get<game::ShowBrieflyTrigger>("t")->entered);
}

TEST_F(PropTriggers, HazardNotifiesOnEveryEntryAndStopsWithoutAMessageTarget) {
    Load({R"({"id": "hazard", "name": "hazard", "components": [{"type": "MeshRenderer"}, {"type": "HazardTrigger",
            "revealedObject": {"ref": "shown"}, "soundObject": {"ref": "sound"}, "particlesObject": {"ref": "fx"}}]})",
          Shown("shown"), Sound("sound"), kTarget,
          R"({"id": "fx", "name": "fx", "components": [{"type": "ParticleSystem", "playOnAwake": false}]})"});
    Touch("hazard", "HazardTrigger", game::PlayerTag);
    Touch("hazard", "HazardTrigger", game::PlayerTwoTag);
    // The notice carries the hazard's own renderer, so its object's name is heard, once per entry
    // and not just for the first.
    EXPECT_EQ(NoticeRecorder::heard, (std::vector<std::string>{"hazard", "hazard"}));
    EXPECT_TRUE(RendererOn("shown"));
    EXPECT_TRUE(Get<engine::ParticleSystem>("fx")->isPlaying());
    EXPECT_EQ(Plays("sound"), 2);

    // Particles are optional; the message target is not.
    Load({R"({"id": "hazard", "name": "hazard", "components": [{"type": "HazardTrigger",
            "revealedObject": {"ref": "shown"}, "soundObject": {"ref": "sound"}, "particlesObject": {"ref": "sound"}}]})",
          Shown("shown"), Sound("sound")});
    // Opened after the load, so the single error belongs to the entry and not to the scene's
    // setup.
    LogCapture log;
    Touch("hazard", "HazardTrigger", game::PlayerTag);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    // The notice comes before the reveal and the sound: without a target the entry ends there and
    // the renderer stays off. The two plays counted next are those of the first scene, as a load
    // does not clear the records.
    EXPECT_FALSE(RendererOn("shown"));
    EXPECT_EQ(Plays("sound"), 2);
}

// A message target that cannot hear the notice is reported; the hazard goes on.
TEST_F(PropTriggers, AHazardsNoticeToATargetWithoutAReceiverIsReported) {
    // Here the target is found but has nothing to take the message. Unlike a missing target, that
    // costs one logged error and the reveal and sound still follow.
    Load({R"({"id": "hazard", "name": "hazard", "components": [{"type": "MeshRenderer"}, {"type": "HazardTrigger",
            "revealedObject": {"ref": "shown"}, "soundObject": {"ref": "sound"}, "particlesObject": {"ref": "sound"}}]})",
          Shown("shown"), Sound("sound"), R"({"id": "deaf", "name": "deaf", "tag": "CollectibleCounter"})"});
    LogCapture log;
    Touch("hazard", "HazardTrigger", game::PlayerTag);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(std::string(game::RendererNotice) + " has no receiver"));
    EXPECT_TRUE(RendererOn("shown"));
    EXPECT_EQ(Plays("sound"), 1);
}

// Adds two prefabs to the prop world: Ball, which has a body that can be pushed, and Rock, which
// has none.
class Launcher : public PropWorld {
protected:
    void SetUp() override {
        PropWorld::SetUp();
        std::vector<std::unique_ptr<GameObject>> objects;
        std::string error;
        // Gravity is off so that falling adds nothing to the clone's motion. A failed load is a
        // fatal failure in SetUp, after which gtest does not run the test body.
        ASSERT_TRUE(engine::SceneLoader::LoadText(
            R"({"objects": [{"id": "ball", "name": "Ball", "components": [{"type": "SphereCollider", "radius": 0.2},
                {"type": "Rigidbody", "useGravity": false}]}]})",
            "Ball.json", objects, error))
            << error;
        // Ownership of the parsed objects moves to the asset database, hence the separate vector
        // for the second prefab.
        engine::AssetDatabase::Instance().AddPrefab("Ball", std::move(objects));
        std::vector<std::unique_ptr<GameObject>> bare;
        ASSERT_TRUE(engine::SceneLoader::LoadText(R"({"objects": [{"id": "rock", "name": "Rock"}]})", "Rock.json", bare, error));
        engine::AssetDatabase::Instance().AddPrefab("Rock", std::move(bare));
    }
    // Turning the launcher 90 degrees about y points its forward from +z to +x, while the muzzle
    // keeps no rotation. A push along +x therefore shows that the direction comes from the
    // launcher and the muzzle gives the place.
    void LoadLauncher(const char* prefab, const char* rotation = "[0, 90, 0]") {
        Load({R"({"id": "launcher", "name": "launcher", "rotation": )" + std::string(rotation) +
                  R"(, "components": [{"type": "PrefabLauncher", "projectilePrefab": {"prefab": ")" + prefab +
                  R"("}, "launchPoint": {"ref": "muzzle"}}]})",
              R"({"id": "muzzle", "name": "muzzle", "position": [3, 1, 2]})"});
    }
    // Matches by the start of the name, so anything the engine appends to a clone's name does not
    // matter, and skips objects that are not in the world. The pointers are not owning and are
    // good only while the objects live.
    static std::vector<GameObject*> Clones(const std::string& name) {
        std::vector<GameObject*> out;
        for (GameObject* g : engine::Runtime::Get().Objects())
            if (g->name().rfind(name, 0) == 0 && g->inWorld()) out.push_back(g);
        return out;
    }
};

TEST_F(Launcher, LaunchesEveryIntervalOneCloneAFrameWithItsForwardPush) {
    LoadLauncher("Ball");  // 1/60 s at load
    auto launcher = Get<game::PrefabLauncher>("launcher");
    // Five steps make 1.25 + 0.017 = 1.267 s and launch nothing; the sixth reaches 1.517 s and
    // launches. The timer then goes back to exactly zero, so the time past the interval is not
    // carried over.
    Step(5, 0.25);
    EXPECT_TRUE(Clones("Ball").empty());
    Step(1, 0.25);
    auto clones = Clones("Ball");
    ASSERT_EQ(clones.size(), 1u);
    EXPECT_EQ(launcher->launchTimer, 0.0f);
    EXPECT_NEAR((clones[0]->transform().position() - engine::Vector3(3, 1, 2)).magnitude(), 0.0f, 1e-5f);
    // The push acts over the next fixed step: 1000 along the launcher's forward (+x) on a mass of 1.
    Step(1, 0.25);
    auto body = clones[0]->GetComponent<engine::Rigidbody>();
    // With a mass of 1 the speed is force times one fixed step; a step of 0.02 s would give 20.
    // One step's worth is expected even if the 0.25 s frame holds several, so the force must not
    // be applied again on each.
    EXPECT_NEAR(body->velocity().x, game::PrefabLauncher::kLaunchForce * engine::Time::fixedDeltaTime(), 1e-3f);
    EXPECT_NEAR(body->velocity().z, 0.0f, 1e-4f);

    // A frame far longer than the interval makes one clone, and drops the rest of its time.
    engine::Time::setMaximumDeltaTime(10.0f);
    Step(1, 5.0);
    EXPECT_EQ(Clones("Ball").size(), 2u);
    EXPECT_EQ(launcher->launchTimer, 0.0f);
}

TEST_F(Launcher, ACloneWithoutARigidBodyIsReportedAndTheTimerStillRestarts) {
    LoadLauncher("Rock");
    LogCapture log;
    // Six steps launch once, as with Ball. The five after them add 1.25 s, too little for a second
    // launch if the timer restarted; a timer left standing past the interval would have cloned
    // again on the following frames.
    Step(6, 0.25);
    EXPECT_EQ(Clones("Rock").size(), 1u);
    EXPECT_EQ(log.Count("no Rigidbody"), 1);
    Step(5, 0.25);
    EXPECT_EQ(Clones("Rock").size(), 1u);
}

TEST_F(Launcher, AnEmptyLaunchPointClonesNothing) {
    Load({R"({"id": "launcher", "name": "launcher", "components": [{"type": "PrefabLauncher",
            "projectilePrefab": {"prefab": "Ball"}}]})"});
    LogCapture log;
    // 100 frames of 1/60 s are about 1.67 s, past the 1.517 s at which the launcher above had
    // fired, so an attempt to launch is certain to fall within them.
    Step(100);
    EXPECT_TRUE(Clones("Ball").empty());
    EXPECT_GT(log.Count(engine::LogLevel::Error), 0);
}

// Parenting keeps the world position; leaving leaves no parent, whatever there was before;
// interact colliders are never touched.
TEST_F(PropWorld, PlatformParentCarriesWhatEntersAndDropsItOnExit) {
    // The turn and the uneven scale make the rider's local position differ from its world
    // position, so keeping the local values on parenting would show up as a jump.
    Load({R"({"id": "platform", "name": "platform", "position": [5, 2, 0], "rotation": [0, 45, 0], "scale": [2, 1, 2],
            "components": [{"type": "PlatformParent"}]})",
          R"({"id": "home", "name": "home", "position": [-1, 0, 0]})"});
    auto platform = GameObject::Find("platform");
    for (const char* tag : {game::PlayerTag, game::InteractTag}) {
        SCOPED_TRACE(tag);
        auto rider = levels_test::Toucher(tag);
        // Gives the rider an earlier parent, so that the exit can show it ends with no parent
        // instead of going back to "home".
        rider->transform().setParent(&GameObject::Find("home")->transform());
        rider->transform().setPosition({6, 3, 1});
        const bool carried = tag != std::string(game::InteractTag);
        // Called directly, since the same rider has to enter and later leave.
        engine::Runtime::Get().CallGuarded(platform->GetComponent<game::PlatformParent>().get(), "OnTriggerEnter",
                                           [&] { platform->GetComponent<game::PlatformParent>()->OnTriggerEnter(rider); });
        EXPECT_EQ(rider->transform().parent() == &platform->transform(), carried);
        EXPECT_NEAR((rider->transform().position() - engine::Vector3(6, 3, 1)).magnitude(), 0.0f, 1e-4f);
        platform->transform().setPosition({5, 4, 0});
        // Raising the platform by 2 takes a carried rider from y 3 to 5; the interact collider
        // stays at 3.
        EXPECT_NEAR(rider->transform().position().y, carried ? 5.0f : 3.0f, 1e-4f);
        platform->GetComponent<game::PlatformParent>()->OnTriggerExit(rider);
        // For the interact collider this expects a parent that is not null: the exit must leave it
        // under "home".
        EXPECT_EQ(rider->transform().parent() == nullptr, carried);
        // Back to the starting height, or the next pass would move the platform nowhere and could
        // not show that its rider stays behind.
        platform->transform().setPosition({5, 2, 0});
    }
}

}  // namespace
