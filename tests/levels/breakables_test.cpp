// The five breakable props: which steps each takes in which order, the impact request, the
// completion 0.8 s later and how it repeats, and the visible replay.
#include <gtest/gtest.h>

#include <optional>

#include "common/messages.h"
#include "common/tags.h"
#include "engine/animation/animation.h"
#include "engine/core/debug.h"
#include "engine/physics/box_collider.h"
#include "engine/render/particle_system.h"
#include "levels/breakable_props.h"
#include "levels/toggled_behaviours.h"
#include "tests/levels/props_test.h"

using namespace props_test;
using engine::LogCapture;
using levels_test::Plays;
using levels_test::Step;

namespace {

// What had been done when the impact request arrived.
struct AtSpawn {
    engine::Vector3 position;
    // The first two say that something is running. The other three say that a part is still
    // enabled, so false there means the prop had already switched it off before asking for the
    // impact.
    bool animation = false, particles = false, collider = false, secondCollider = false, behaviour = false;
    int sounds = 0;
    bool broken = false;
};

// A component that cannot be found counts as not playing, so this may be asked about an object
// that has gone.
bool Playing(const char* object) {
    auto p = Get<engine::ParticleSystem>(object);
    return p && p->isPlaying();
}
// Unlike the two playing checks, this dereferences the lookup unchecked, so the named object must
// be loaded and findable.
bool ColliderOn(const char* object) { return Get<engine::BoxCollider>(object)->enabled(); }
bool AnimationPlaying() {
    auto a = Get<engine::Animation>("broken");
    // Either clip counts; the tests do not tell apart which of the two a variant starts.
    return a && (a->IsPlaying(game::BreakAnimation) || a->IsPlaying(game::BreakAnimationB));
}
// BreakableProp4 sounds from the broken object and the others from the collider object. Adding
// both sources gives one total that can be compared across the variants.
int Sounds() { return Plays("col") + Plays("broken"); }

class SpawnRecorder : public engine::MonoBehaviour {
public:
    // Static because the component is created by loading the scene: tests can read the result
    // without finding the instance. It therefore outlives a world and has to be cleared in SetUp.
    static inline std::vector<AtSpawn> heard;
    static inline std::string type;
    // Runs in the middle of the prop's own break, since the request arrives before Touch returns.
    // What it samples is exactly what the prop had done up to that point.
    void Spawn(engine::Vector3 p) {
        // The prop is fetched by its concrete type name and then used through the shared base.
        // Neither result is checked, so type must name the variant that was loaded.
        auto prop = dynamic_cast<game::BreakableProp*>(GameObject::Find("prop")->GetComponent(type).get());
        heard.push_back({p, AnimationPlaying(), Playing("fx"), ColliderOn("col"), ColliderOn("col2"),
                         Get<game::ToggledBehaviourA>("holder")->enabled(), Sounds(), prop->broken});
    }
};

class Breakables : public PropWorld {
protected:
    // Tests that loop over variants call this again for each one, so it must leave nothing behind
    // from the previous round. Registration lets the scene text name the recorder and routes the
    // Spawn message to its method.
    void SetUp() override {
        PropWorld::SetUp();
        engine::TypeRegistry::Instance()
            .Add<SpawnRecorder>("SpawnRecorder")
            .Base("MonoBehaviour")
            .Operation(game::Spawn, &SpawnRecorder::Spawn);
        SpawnRecorder::heard.clear();
        AddAssets({game::BreakAnimation, game::BreakAnimationB});
    }
    enum Target { kHearing, kNone, kDeaf };  // a target that hears Spawn, none, or one without a receiver
    // A call without a second argument can only pick this overload, which makes the hearing target
    // the default. A Target argument matches the other overload exactly and is not turned into a
    // bool.
    void LoadProp(const std::string& type, bool messageTarget = true) { LoadProp(type, messageTarget ? kHearing : kNone); }
    void LoadProp(const std::string& type, Target target) {
        SpawnRecorder::type = type;
        // Only the references differ between variants: the fourth gets no collider object, and
        // just the third gets a second collider and a behaviour. The objects themselves are loaded
        // for all variants, so tests can also check that a prop left them alone.
        std::string fields = R"("brokenObject": {"ref": "broken"}, "breakParticlesObject": {"ref": "fx"},)"
                             R"("afterBreakParticlesObject": {"ref": "afterfx"})";
        if (type != "BreakableProp4") fields += R"(, "colliderObject": {"ref": "col"})";
        if (type == "BreakableProp3")
            fields += R"(, "secondColliderObject": {"ref": "col2"}, "behaviourObject": {"ref": "holder"})";
        // Nothing here plays by itself, so whatever is later found playing or counted as a sound
        // was started by the prop. A hearing or deaf target carries the tag CollectibleCounter;
        // with kNone an untagged object takes its place.
        Load({R"({"id": "prop", "name": "prop", "components": [{"type": ")" + type + R"(", )" + fields + "}]}",
              R"({"id": "broken", "name": "broken", "components": [{"type": "MeshRenderer"},
                  {"type": "Animation", "clips": ["BreakAnimation", "BreakAnimationB"], "playAutomatically": false},
                  {"type": "AudioSource", "clip": "beep", "playOnAwake": false}]})",
              R"({"id": "fx", "name": "fx", "components": [{"type": "ParticleSystem", "playOnAwake": false, "loop": false, "duration": 0.1}]})",
              R"({"id": "afterfx", "name": "afterfx", "components": [{"type": "ParticleSystem", "playOnAwake": false, "loop": false, "duration": 0.1}]})",
              R"({"id": "col", "name": "col", "components": [{"type": "BoxCollider"},
                  {"type": "AudioSource", "clip": "beep", "playOnAwake": false}]})",
              R"({"id": "col2", "name": "col2", "components": [{"type": "BoxCollider"}]})",
              R"({"id": "holder", "name": "holder", "components": [{"type": "ToggledBehaviourA"}]})",
              target == kHearing ? R"({"id": "target", "name": "target", "tag": "CollectibleCounter",
                  "components": [{"type": "SpawnRecorder"}]})"
              : target == kDeaf  ? R"({"id": "target", "name": "target", "tag": "CollectibleCounter"})"
                                 : R"({"id": "nothing", "name": "nothing"})"});
    }
    // The result is dereferenced unchecked, so the type must be the one last loaded.
    game::BreakableProp& Prop(const std::string& type) {
        return *dynamic_cast<game::BreakableProp*>(GameObject::Find("prop")->GetComponent(type).get());
    }
};

// Each variant's break, read off what was done when the impact request came and once it is over.
TEST_F(Breakables, EachVariantTakesItsStepsInItsOrder) {
    struct Row {
        const char* type;
        std::optional<AtSpawn> atSpawn;  // none: no impact request
        // These three are true when the part is off, the opposite sense to the fields of AtSpawn.
        bool particles, colliderOffAfter, secondColliderOffAfter, behaviourOffAfter;
        int sounds;
    };
    // Comparing the values at the request with those afterwards gives the order. BreakableProp2
    // has already sounded once and dropped its collider when the request comes, and starts no
    // particles at all. BreakableProp1 has its collider on and no sound at that point, and does
    // both afterwards.
    const engine::Vector3 at(1, 1200, 3);
    // at Spawn:                      position animation particles collider col2 behaviour sounds broken
    const Row rows[] = {
        {"BreakableProp1", AtSpawn{at, true, true, true, true, true, 0, false}, true, true, false, false, 1},
        {"BreakableProp2", AtSpawn{at, true, false, false, true, true, 1, false}, false, true, false, false, 1},
        {"BreakableProp3", AtSpawn{at, true, false, true, false, false, 0, false}, true, true, true, true, 1},
        {"BreakableProp4", AtSpawn{at, true, true, true, true, true, 0, false}, true, false, false, false, 1},
        {"BreakableProp5", std::nullopt, false, true, false, false, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        // The fixture has already been set up once, but each row needs a fresh world and an empty
        // record; otherwise heard[0] would still be the first row's request.
        SetUp();
        LoadProp(row.type);
        Touch("prop", row.type, game::InteractTag, Callback::Enter, at);
        // Asserted because heard[0] is read below; it also rules out a second request from a
        // single entry.
        ASSERT_EQ(SpawnRecorder::heard.size(), row.atSpawn ? 1u : 0u);
        if (row.atSpawn) {
            const AtSpawn& want = *row.atSpawn;
            const AtSpawn& got = SpawnRecorder::heard[0];
            // Unchanged: a high strike opts out of the hit-stop only because the striker was high.
            EXPECT_EQ(got.position, want.position);
            EXPECT_EQ(got.animation, want.animation);
            EXPECT_EQ(got.particles, want.particles);
            EXPECT_EQ(got.collider, want.collider);
            EXPECT_EQ(got.secondCollider, want.secondCollider);
            EXPECT_EQ(got.behaviour, want.behaviour);
            EXPECT_EQ(got.sounds, want.sounds);
            // No variant marks itself broken before the request, and every variant is broken once
            // the touch is over.
            EXPECT_FALSE(got.broken);
        }
        EXPECT_TRUE(AnimationPlaying());
        EXPECT_EQ(Playing("fx"), row.particles);
        EXPECT_EQ(!ColliderOn("col"), row.colliderOffAfter);
        EXPECT_EQ(!ColliderOn("col2"), row.secondColliderOffAfter);
        EXPECT_EQ(!Get<game::ToggledBehaviourA>("holder")->enabled(), row.behaviourOffAfter);
        EXPECT_EQ(Sounds(), row.sounds);
        EXPECT_EQ(Plays("broken"), std::string(row.type) == "BreakableProp4" ? 1 : 0);
        EXPECT_TRUE(Prop(row.type).broken);
    }
}

// 0.8 s after the first break: deactivated (2: destroyed), after-break particles (not 2, not 5);
// a second entry meanwhile repeats the entry steps but not the timer.
TEST_F(Breakables, TheBreakCompletesEightTenthsAfterTheFirstEntry) {
    struct Row {
        const char* type;
        bool destroyed, afterParticles;
        int requests;  // impact requests from two entries
    };
    const Row rows[] = {
        {"BreakableProp1", false, true, 2}, {"BreakableProp2", true, false, 2}, {"BreakableProp3", false, true, 2},
        {"BreakableProp4", false, true, 2}, {"BreakableProp5", false, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        SetUp();
        LoadProp(row.type);
        EXPECT_FLOAT_EQ(Prop(row.type).breakDelay, 0.8f);
        Touch("prop", row.type, game::InteractTag);
        // The second entry comes at frame 20, about 0.333 s. If it restarted the timer, the break
        // would complete near 1.133 s and the object would still be found at 0.817 s below.
        Step(20);
        Touch("prop", row.type, game::InteractTag);
        EXPECT_EQ(SpawnRecorder::heard.size(), static_cast<size_t>(row.requests));
        // One sound for each entry, also for the fifth, which sends no request.
        EXPECT_EQ(Sounds(), 2);
        Step(27);  // 47 frames: 0.783 s
        EXPECT_TRUE(GameObject::Find("broken"));
        // From frame 47 to 49, stepping over frame 48, which falls on 0.8 s exactly and where
        // rounding could decide either way.
        Step(2);  // 0.817 s
        EXPECT_FALSE(GameObject::Find("broken"));
        // Find no longer returns the object whether it was deactivated or destroyed, so the full
        // object list is searched by name to tell the two apart.
        auto broken = engine::Runtime::Get().Objects();
        bool stillThere = false;
        for (GameObject* g : broken) stillThere |= g->name() == "broken";
        EXPECT_EQ(stillThere, !row.destroyed);
        EXPECT_EQ(Playing("afterfx"), row.afterParticles);
        // Nothing clears broken: the completion runs again every frame, restarting the particles.
        if (row.afterParticles) {
            // Stopped by hand so that finding them playing one frame later can only mean the
            // completion started them again.
            Get<engine::ParticleSystem>("afterfx")->Stop();
            Step();
            EXPECT_TRUE(Playing("afterfx"));
        }
        LogCapture log;
        // Repeating the completion must stay silent, even for BreakableProp2, whose broken object
        // no longer exists by then.
        Step(5);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    }
}

TEST_F(Breakables, OnlyInteractBreaksThemButPlayerOneAlsoBreaksTheFifth) {
    for (const char* type : {"BreakableProp1", "BreakableProp2", "BreakableProp3", "BreakableProp4", "BreakableProp5"}) {
        for (const char* tag : {game::PlayerTag, game::PlayerTwoTag, game::UntaggedTag}) {
            SCOPED_TRACE(std::string(type) + " " + tag);
            SetUp();
            LoadProp(type);
            Touch("prop", type, tag);
            // Of the fifteen pairs only the fifth prop with the first player's tag breaks.
            // Wrapping one side in std::string compares the text, not the pointers.
            EXPECT_EQ(Prop(type).broken, std::string(type) == "BreakableProp5" && tag == std::string(game::PlayerTag));
            // The replay answers interact colliders only, the fifth's too.
            Touch("prop", type, tag, Callback::Exit);
            // A replay would set broken, so the flag staying false shows that none ran for the
            // pairs which the entry left intact.
            EXPECT_EQ(Prop(type).broken, std::string(type) == "BreakableProp5" && tag == std::string(game::PlayerTag));
        }
    }
}

// The replay: animation (and break particles for 1, 3 and 4), broken set; no request, sound or collider.
TEST_F(Breakables, RepeatBreakReplaysOnlyWhatIsSeen) {
    for (const char* type : {"BreakableProp1", "BreakableProp2", "BreakableProp3", "BreakableProp4", "BreakableProp5"}) {
        SCOPED_TRACE(type);
        SetUp();
        LoadProp(type);
        // There is no entry before this exit, so everything checked below comes from the replay
        // alone.
        Touch("prop", type, game::InteractTag, Callback::Exit);
        const std::string t = type;
        EXPECT_TRUE(AnimationPlaying());
        EXPECT_EQ(Playing("fx"), t == "BreakableProp1" || t == "BreakableProp3" || t == "BreakableProp4");
        EXPECT_TRUE(Prop(type).broken);
        EXPECT_TRUE(SpawnRecorder::heard.empty());
        EXPECT_EQ(Sounds(), 0);
        EXPECT_TRUE(ColliderOn("col"));
        EXPECT_TRUE(Get<game::ToggledBehaviourA>("holder")->enabled());
        // 50 frames are about 0.833 s, just past the delay: the replay also leads to the
        // completion, although it made no request.
        Step(50);
        EXPECT_FALSE(GameObject::Find("broken"));
    }
}

// Broken is set last: a break that stops on the missing message target stays intact and is tried again.
TEST_F(Breakables, WithoutAMessageTargetTheBreakStopsAtTheRequestAndNeverCompletes) {
    LoadProp("BreakableProp1", false);
    LogCapture log;
    Touch("prop", "BreakableProp1", game::InteractTag);
    // The checks that follow split the break at the request: animation and particles come before
    // it and have happened, while the collider, the sound and the broken flag come after it and
    // have not.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(AnimationPlaying());
    EXPECT_TRUE(Playing("fx"));
    EXPECT_TRUE(ColliderOn("col"));
    EXPECT_EQ(Sounds(), 0);
    EXPECT_FALSE(Prop("BreakableProp1").broken);
    // A full second, well past the 0.8 s delay. The object stays because the completion depends on
    // broken, which was never set.
    Step(60);
    EXPECT_TRUE(GameObject::Find("broken"));
    // The failed attempt leaves nothing that blocks another, so the same touch reaches the request
    // again and adds a second error.
    Touch("prop", "BreakableProp1", game::InteractTag);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);

    // The fifth asks for no impact, so it needs no target.
    SetUp();
    LoadProp("BreakableProp5", false);
    Touch("prop", "BreakableProp5", game::PlayerTag);
    EXPECT_TRUE(Prop("BreakableProp5").broken);
}

// The impact request needs someone to hear it: a target without a receiver is reported, and the
// break still completes.
TEST_F(Breakables, AnImpactRequestThatNobodyHearsIsReported) {
    LoadProp("BreakableProp1", kDeaf);
    LogCapture log;
    Touch("prop", "BreakableProp1", game::InteractTag);
    // One error, as with a missing target, but here the break carries on past the request, so
    // broken ends up set.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(std::string(game::Spawn) + " has no receiver"));
    EXPECT_TRUE(Prop("BreakableProp1").broken);
}

}  // namespace
