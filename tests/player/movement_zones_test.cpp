// Movement zones, the jump pad and the ground-material ray.
#include <gtest/gtest.h>

#include "engine/audio/headless_audio.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "player/ground_material_detector.h"
#include "player/jump_pad.h"
#include "player/movement_zones.h"
#include "tests/player/player_world.h"

using namespace playertest;
using game::PlayerMoveController;
using game::PlayerTwoMoveController;

namespace {

// Checks how trigger zones rewrite the two player controllers, how a jump pad lifts player one and
// how a ray recognises the ground beneath it. For the zones, Build spawns a world from scene JSON,
// Enter and Exit hand a tagged collider straight to the zone's handlers, and the tests read
// controller fields, recorded plays and effect clones. The pad and ray tests step real frames
// instead, so the physics does the reporting. Build has to run before Enter or Exit, and a second
// world in one test needs SetUp again first. Clones are found by name prefix and count only while
// in the world.
std::vector<engine::Vector3> Clones(const std::string& name) {
    std::vector<engine::Vector3> at;
    for (engine::GameObject* g : engine::Runtime::Get().Objects())
        if (g->name().rfind(name, 0) == 0 && g->inWorld()) at.push_back(g->transform().position());
    return at;
}

class MovementZones : public PlayerWorld {
protected:
    // The base call starts the fresh run, so the prefab is added after it. Tests that build
    // several worlds run this again before each Build.
    void SetUp() override {
        PlayerWorld::SetUp();
        std::vector<std::unique_ptr<engine::GameObject>> spark;
        std::string error;
        ASSERT_TRUE(engine::SceneLoader::LoadText(R"({"objects": [{"id": "s", "name": "Spark"}]})", "Spark.json", spark,
                                                  error))
            << error;
        // The database takes over the parsed objects; the local vector gives them up here.
        engine::AssetDatabase::Instance().AddPrefab("Spark", std::move(spark));
    }
    // Both characters (controllers off, so only the zones write), a sound, and the zone of
    // `type` on an object of its own at (5, 1, 0).
    void Build(const std::string& type, const std::string& character) {
        Json zone = {{"type", type},
                     {"characterObject", {{"ref", character}}},
                     {"soundObject", {{"ref", "sound"}}},
                     {"effectPrefab", {{"prefab", "Spark"}}}};
        // These three types keep the sound and effect fields. SlowZone keeps them although its row
        // expects 0 plays and no clones, so the test would notice if it used them.
        if (type != "SlowZoneWithEffect" && type != "SlowZone" && type != "EffectTrigger") {
            zone.erase("soundObject");
            zone.erase("effectPrefab");
        }
        Json objects = {Ground(),
                        MainCamera(),
                        Character("p1", "PlayerMoveController", {0, 0, 0}, {{"enabled", false}}),
                        Character("p2", "PlayerTwoMoveController", {2, 0, 0}, {{"enabled", false}}, Json::array(),
                                  "PlayerTwo"),
                        {{"id", "sound"}, {"name", "ZoneSound"}, {"components", {{{"type", "AudioSource"}, {"clip", "Jump0"}, {"playOnAwake", false}}}}},
                        {{"id", "zone"}, {"name", "Zone"}, {"position", {5, 1, 0}}, {"components", {zone}}}};
        // Each controller entry refers to "<id>.sound0" to "<id>.sound2", and those objects exist
        // only because these children are added to the same scene.
        for (auto& s : Sounds("p1")) objects.push_back(s);
        for (auto& s : Sounds("p2")) objects.push_back(s);
        // A failed spawn returns from Build alone, not from the calling test, and leaves the three
        // members below as they were.
        ASSERT_TRUE(Spawn(objects));
        // The zone entry is the only component listed for this object, so the last one is the
        // behaviour under test.
        zone_ = engine::GameObject::Find("Zone")->components().back().get();
        one = Find<PlayerMoveController>("p1");
        two = Find<PlayerTwoMoveController>("p2");
    }
    // Calls the handler directly, with no physics step, so the zone's position plays no part in
    // whether it fires. Each call makes a new touching object. The guarded call matters to the
    // test with the missing sound object, which carries on after a handler has stopped half way.
    void Enter(const std::string& tag) {
        auto other = Toucher(tag);
        auto* mb = static_cast<engine::MonoBehaviour*>(zone_);
        engine::Runtime::Get().CallGuarded(mb, "OnTriggerEnter", [&] { mb->OnTriggerEnter(other); });
    }
    void Exit(const std::string& tag) {
        auto other = Toucher(tag);
        auto* mb = static_cast<engine::MonoBehaviour*>(zone_);
        engine::Runtime::Get().CallGuarded(mb, "OnTriggerExit", [&] { mb->OnTriggerExit(other); });
    }

    // Non-owning, and stale once the world is rebuilt, until Build sets it again. Enter and Exit
    // cast it to MonoBehaviour without a check, so it must point at a behaviour.
    engine::Component* zone_ = nullptr;
    engine::Ref<PlayerMoveController> one;
    engine::Ref<PlayerTwoMoveController> two;
};

// walk, trot, run speeds; walk, trot, run limits; gravity; smoothing.
struct Tuning {
    float walk, trot, run, walkLimit, trotLimit, runLimit, gravity, smoothing;
};
// Works for both controllers because they share these field names. The result is a copy, so it
// does not follow later writes. The order must match the members of Tuning, which is filled by
// position.
template <class C> Tuning Read(const C& c) {
    return {c.walkSpeed, c.trotSpeed, c.runSpeed, c.walkAnimationSpeedLimit, c.trotAnimationSpeedLimit,
            c.runAnimationSpeedLimit, c.gravity, c.speedSmoothing};
}
// Uses expectations that do not stop the test, so one run reports every field that differs.
void ExpectTuning(const Tuning& got, const Tuning& want) {
    EXPECT_FLOAT_EQ(got.walk, want.walk);
    EXPECT_FLOAT_EQ(got.trot, want.trot);
    EXPECT_FLOAT_EQ(got.run, want.run);
    EXPECT_FLOAT_EQ(got.walkLimit, want.walkLimit);
    EXPECT_FLOAT_EQ(got.trotLimit, want.trotLimit);
    EXPECT_FLOAT_EQ(got.runLimit, want.runLimit);
    EXPECT_FLOAT_EQ(got.gravity, want.gravity);
    EXPECT_FLOAT_EQ(got.smoothing, want.smoothing);
}

TEST_F(MovementZones, EachZoneWritesItsEnterAndExitValuesOnItsTagOnly) {
    const Tuning defaults{2, 4, 6, 0.75f, 1, 1, 20, 10};
    struct Case {
        const char* type;
        const char* tag;
        bool playerTwo;  // which controller changes
        // The exit values are not the defaults: leaving SlowZone gives walk 4, trot 5 and run 8,
        // where the controller began with 2, 4 and 6.
        Tuning enter, exit;
        int sounds;                     // plays after enter and exit
        // The zone sits at y = 1, so 1.0 is an effect at its own height and 0.65 is one 0.35
        // lower. The order is that of the runtime's object list.
        std::vector<float> cloneHeights;  // y of the effect clones after enter and exit
    } cases[] = {
        {"SlowZoneWithEffect", "SlowZone", false, {2, 2, 4, 0.5f, 0.5f, 1, 20, 10}, {4, 5, 8, 1.5f, 1, 2, 20, 10}, 2, {1.0f, 0.65f}},
        {"SlowZone", "SlowZone", false, {2, 2, 4, 0.5f, 0.5f, 1, 20, 10}, {4, 5, 8, 1.5f, 1, 2, 20, 10}, 0, {}},
        {"EffectTrigger", "EffectZone", false, defaults, defaults, 1, {1.0f}},
        {"SlowLowGravityZone", "SlowZone", true, {2, 2, 4, 0.75f, 1, 1, 20, 10}, {4, 5, 8, 0.75f, 1, 1, 40, 10}, 0, {}},
        {"SlipperyZone", "SlipperyZone", false, {2, 4, 6, 0.75f, 1, 1, 20, 2}, {2, 4, 6, 0.75f, 1, 1, 20, 9}, 0, {}},
        {"PlayerTwoSlipperyZone", "SlipperyZone", true, {2, 4, 6, 0.75f, 1, 1, 20, 2}, {2, 4, 6, 0.75f, 1, 1, 20, 9}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Every row starts from defaults and from an empty sound record; otherwise plays from the
        // row before would be counted in this one.
        Fresh();
        SetUp();
        Build(c.type, c.playerTwo ? "p2" : "p1");
        // Reads the controller anew on each call, so the same lambda serves before entry, after
        // entry and after exit.
        auto changed = [&] { return c.playerTwo ? Read(*two) : Read(*one); };
        auto other = [&] { return c.playerTwo ? Read(*one) : Read(*two); };
        // Other tags, player one's own included, change nothing.
        for (const char* tag : {"Player", "PlayerTwo", "SlowZone", "EffectZone", "SlipperyZone"}) {
            // The row's own tag is left for the real check below; the other four are tried on both
            // edges.
            if (std::string(tag) == c.tag) continue;
            Enter(tag);
            Exit(tag);
        }
        ExpectTuning(changed(), defaults);
        EXPECT_EQ(Plays("ZoneSound"), 0);
        EXPECT_TRUE(Clones("Spark").empty());

        Enter(c.tag);
        ExpectTuning(changed(), c.enter);
        Exit(c.tag);
        ExpectTuning(changed(), c.exit);
        // The second controller is in the same world but is not the zone's characterObject, so it
        // must come through both edges untouched.
        ExpectTuning(other(), defaults);
        EXPECT_EQ(Plays("ZoneSound"), c.sounds);
        auto clones = Clones("Spark");
        // Stops here on a wrong count, because the loop below indexes cloneHeights by clone.
        ASSERT_EQ(clones.size(), c.cloneHeights.size());
        for (size_t i = 0; i < clones.size(); ++i) {
            EXPECT_FLOAT_EQ(clones[i].x, 5.0f);
            EXPECT_NEAR(clones[i].y, c.cloneHeights[i], 1e-5);
        }
    }
}

TEST_F(MovementZones, OverlappingSlowZonesWriteOnEveryEdgeAndFaultsStopMidWay) {
    Build("SlowZone", "p1");
    Enter("SlowZone");
    Enter("SlowZone");  // a second volume
    Exit("SlowZone");   // leaving either one already speeds up
    // The zone keeps no count of entries: two enters and one exit already give the exit speed of
    // 8, not the slow speed of 4.
    EXPECT_FLOAT_EQ(one->runSpeed, 8.0f);
    Enter("SlowZone");
    EXPECT_FLOAT_EQ(one->runSpeed, 4.0f);

    // A zone without its sound object: the writes before the fault stay, the rest is skipped.
    Fresh();
    SetUp();
    Build("SlowZoneWithEffect", "p1");
    // The cast needs the spawned type to derive from EffectZone, which holds soundObject.
    static_cast<game::EffectZone*>(zone_)->soundObject = nullptr;
    Enter("SlowZone");
    EXPECT_FLOAT_EQ(one->runAnimationSpeedLimit, 1.0f);
    // One clone shows that entry spawns its effect before it reaches the missing sound.
    EXPECT_EQ(Clones("Spark").size(), 1u);
    Exit("SlowZone");  // speeds written, the sound fails before the exit effect
    EXPECT_FLOAT_EQ(one->runSpeed, 8.0f);
    EXPECT_EQ(Clones("Spark").size(), 1u);
}

TEST_F(MovementZones, TheJumpPadLiftsPlayerOneAt13Point2PerSecondAndLeavesGravityAt40) {
    // A trigger box filling y = 0 to 1. Player one's capsule spans y = 0 to 2 at the same spot, so
    // it overlaps the pad from the start.
    Json pad = Box("pad", {0, 0.5, 0}, {2, 1, 2}, true);
    pad["components"].push_back({{"type", "JumpPad"}, {"characterObject", {{"ref", "p1"}}}});
    Json objects = {Ground(), MainCamera(), Character("p1", "PlayerMoveController", {0, 0, 0}, {{"enabled", false}}),
                    pad};
    for (auto& s : Sounds("p1")) objects.push_back(s);
    ASSERT_TRUE(Spawn(objects));
    auto jumpPad = Find<game::JumpPad>("pad");
    auto p1 = engine::GameObject::Find("p1");
    Frames(2);  // the physics reports player one inside
    ASSERT_TRUE(jumpPad->inside);
    const float y0 = p1->transform().position().y;
    Frames(3);
    // Three frames at 13.2 per second make 0.66. The controller is off, so the rise comes from the
    // pad alone.
    EXPECT_NEAR(p1->transform().position().y - y0, 13.2f * 3 / 60.0f, 1e-4);
    EXPECT_FLOAT_EQ(Find<PlayerMoveController>("p1")->gravity, 3.0f);
    // The feet have 1 unit to climb at 0.22 a frame, which takes about five frames, so 30 leave
    // plenty of room.
    Frames(30);  // risen out of the pad's top
    EXPECT_FALSE(jumpPad->inside);
    EXPECT_FLOAT_EQ(Find<PlayerMoveController>("p1")->gravity, 40.0f);

    // Only PlayerTag counts.
    jumpPad->OnTriggerEnter(Toucher("SlowZone"));
    EXPECT_FALSE(jumpPad->inside);
}

TEST_F(MovementZones, TheGroundRayMatchesInstanceNamesIgnoresTriggersAndClearsOnAMiss) {
    auto& assets = engine::AssetDatabase::Instance();
    for (const char* name : {"Ice", "Mud", "Grass"}) {
        auto* m = assets.Add(name, std::make_unique<engine::Material>());
        // The slippery list is matched by material name, so each material needs one.
        m->setName(name);
    }
    Json ice = Box("ice", {0, -0.5, 0}, {4, 1, 4});
    ice["components"].push_back({{"type", "MeshRenderer"}, {"materials", {"Ice"}}});
    Json grass = Box("grass", {10, -0.5, 0}, {4, 1, 4});
    grass["components"].push_back({{"type", "MeshRenderer"}, {"materials", {"Grass"}}});
    // This box surrounds the ray's origin and wears Grass. If the ray counted triggers, the first
    // check would find grass instead of ice.
    Json volume = Box("volume", {0, 1, 0}, {6, 4, 6}, true);  // a trigger around the detector
    volume["components"].push_back({{"type", "MeshRenderer"}, {"materials", {"Grass"}}});
    // The ray starts at 0.5 + 0.2 = 0.7 and, at length 2.0, reaches down to y = -1.3, past the ice
    // top at y = 0. Ice is listed twice to show that a duplicate does no harm to the match.
    Json detector = {{"id", "detector"},
                     {"name", "Detector"},
                     {"position", {0, 0.5, 0}},
                     {"components",
                      {{{"type", "GroundMaterialDetector"},
                        {"slipperyMaterials", {"Mud", "Ice", "Ice"}},
                        {"playerOneController", {{"ref", "p1"}, {"component", "PlayerMoveController"}}},
                        {"playerTwoController", {{"ref", "p2"}, {"component", "PlayerTwoMoveController"}}},
                        {"rayOffset", {0, 0.2, 0}},
                        {"rayLength", 2.0},
                        {"groundLayers", -1}}}}};
    // Ground() is left out on purpose: it is 200 wide and would turn the later miss at x = 30 into
    // a hit. The characters stand at x = 20 and 22, clear of every ray.
    Json objects = {ice, grass, volume, detector, MainCamera(),
                    Character("p1", "PlayerMoveController", {20, 0, 0}, {{"enabled", false}}),
                    Character("p2", "PlayerTwoMoveController", {22, 0, 0}, {{"enabled", false}}, Json::array(), "PlayerTwo")};
    for (auto& s : Sounds("p1")) objects.push_back(s);
    for (auto& s : Sounds("p2")) objects.push_back(s);
    ASSERT_TRUE(Spawn(objects));
    auto d = Find<game::GroundMaterialDetector>("Detector");
    Frames(1);
    EXPECT_TRUE(d->onSlipperyGround);
    EXPECT_TRUE(Find<PlayerMoveController>("p1")->onSlipperyGround);
    EXPECT_TRUE(Find<PlayerTwoMoveController>("p2")->onSlipperyGround);
    EXPECT_EQ(d->groundRenderer->gameObject().name(), "ice");
    EXPECT_EQ(d->lastHit.collider->gameObject().name(), "ice");

    d->transform().setPosition({10, 0.5, 0});  // over grass
    Frames(1);
    EXPECT_FALSE(d->onSlipperyGround);
    EXPECT_FALSE(Find<PlayerTwoMoveController>("p2")->onSlipperyGround);

    d->transform().setPosition({30, 0.5, 0});  // nothing below: a miss
    // The grass step left this flag false, so it is set by hand to prove that a miss writes false
    // and does not just leave the flag alone.
    Find<PlayerMoveController>("p1")->onSlipperyGround = true;
    Frames(1);
    EXPECT_FALSE(Find<PlayerMoveController>("p1")->onSlipperyGround);
    EXPECT_FALSE(d->lastHit.collider);
    EXPECT_EQ(d->groundRenderer->gameObject().name(), "grass");  // kept from the last hit

    // The ray is as long as it is told: ice 0.7 below the origin is out of reach at 0.5.
    d->transform().setPosition({0, 0.5, 0});
    // The same spot gave true at length 2.0. Now the ray ends at y = 0.2, short of the ice.
    d->rayLength = 0.5f;
    Frames(1);
    EXPECT_FALSE(d->onSlipperyGround);
}

}  // namespace
