// The shipped scene files, read as the game reads them: every build scene loads, the references
// that the components need are set, each level has its one message target with the receivers of
// the messages sent to it, and every message a scene can send finds a receiver.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "app/game_setup.h"
#include "common/scene_indices.h"
#include "common/tags.h"
#include "engine/core/type_registry.h"
#include "engine/data/scene_loader.h"
#include "tests/scenes/run_game.h"

using namespace scenes_test;
using engine::GameObject;
using nlohmann::json;

namespace {

constexpr int kLevels[] = {3, 5, 6, 7, 8, 9, 12, 13, 14};

// A built scene, its objects by file id.
struct BuiltScene {
    std::vector<std::unique_ptr<GameObject>> objects;
    std::map<std::string, GameObject*> byId;
};

class ShippedScenes : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        game::InitGame();
        std::string error;
        ASSERT_TRUE(list.Load(SourceScenes(), error)) << error;
        ASSERT_EQ(list.Count(), game::SceneCount);
        for (int i = 0; i < list.Count(); ++i) {
            BuiltScene& s = scenes[i];
            ASSERT_TRUE(list.Build(i, s.objects, error)) << error;
            for (auto& g : s.objects) s.byId[g->fileId()] = g.get();
        }
    }
    // Built objects go before the engine's own class-wide lists do at exit.
    static void TearDownTestSuite() { scenes.clear(); }
    static engine::BuildList list;
    static std::map<int, BuiltScene> scenes;
};
engine::BuildList ShippedScenes::list;
std::map<int, BuiltScene> ShippedScenes::scenes;

// The fields of a component as the dump writes them: references as {"ref": id}.
json Fields(const engine::Component& c) {
    engine::SceneFileWriter writer;
    json out;
    for (const engine::FieldInfo* f : c.typeInfo()->AllFields()) out[f->name] = f->write(c, writer);
    return out;
}

// Whether any registered component answers the message: a receiver that is not built yet cannot
// be placed, and its senders' messages are reported as missing at run time until it is.
bool AnyTypeAnswers(const std::string& message) {
    for (const engine::TypeInfo* t : engine::TypeRegistry::Instance().All())
        for (auto& op : t->operations)
            if (op.name == message) return true;
    return false;
}

bool Answers(const GameObject& target, const std::string& message) {
    for (auto& c : target.components())
        for (const engine::TypeInfo* t = c->typeInfo(); t; t = t->base)
            for (auto& op : t->operations)
                if (op.name == message) return true;
    return false;
}

// References a component cannot do without: the ones its callbacks use unguarded.
const std::map<std::string, std::vector<std::string>> kRequired = {
    {"CollectiblePickup", {"collectibleObject", "effectObject"}},
    {"CollectibleCounter", {"text", "idleAnimator", "changeAnimator", "pulseAnimator"}},
    {"CollectibleTotalText", {"textObject"}},
    {"LevelCollectibleTally", {"pickupSource"}},
    {"CheckpointTrigger", {"positioner", "spawnPoint", "markerRenderer", "behaviour", "shownObject"}},
    {"RespawnPositioner", {"firstObject"}},
    {"RespawnTrigger", {"player"}},
    {"FallRespawn", {"target", "sound", "spawnPoint"}},
    {"CollectibleLock", {"target"}},
    {"LevelGoalTrigger1", {"marker1", "marker2", "marker3"}},
    {"LevelGoalTrigger2", {"marker1", "marker2", "marker3"}},
    {"LevelGoalTrigger3", {"marker1", "marker2", "marker3"}},
    {"LevelGoalTrigger4", {"marker1", "marker2", "marker3"}},
    {"LevelGoalTrigger5", {"marker1", "marker2", "marker3"}},
    {"LevelGoalTrigger6", {"marker1", "marker2", "marker3"}},
    {"LevelGoalActivator1", {"target"}},
    {"LevelGoalActivator2", {"target"}},
    {"LevelGoalActivator3", {"target"}},
    {"LevelGoalActivator4", {"target"}},
    {"LevelGoalActivator5", {"target"}},
    {"LevelGate", {"sceneLoader", "noticeGraphic1", "noticeGraphic2", "openingSoundObject", "litObject",
                   "revealedObject1", "revealedObject2", "revealedObject3", "marker1", "marker2", "marker3",
                   "musicObject"}},
    {"LevelExitTrigger1", {"soundObject", "fadeObject"}},
    {"LevelExitTrigger2", {"soundObject", "fadeObject"}},
    {"FollowCameraZoom", {"cameraObject"}},
    {"AlphaRampUp", {"targetObject"}},
};

// Messages a component sends to the level's message target, by sender type; a type that is not
// registered yet is skipped.
const std::map<std::string, std::vector<std::string>> kToMessageTarget = {
    {"LevelGate", {"ObjectRevealed", "RendererNotice"}},
    {"HazardTrigger", {"RendererNotice"}},
    {"HitRespawnSequence", {"Spawn"}},
    {"PlayerTwoRespawn", {"Spawn"}},
    {"BreakableProp1", {"Spawn"}},
    {"BreakableProp2", {"Spawn"}},
    {"BreakableProp3", {"Spawn"}},
    {"BreakableProp4", {"Spawn"}},
    {"PauseMenu", {"PauseGame"}},
    {"PauseMenuAnimated", {"ResumeGame", "ResumeGameAfterMenu"}},
};
// Messages a component sends to its own object with a receiver required.
const std::map<std::string, std::vector<std::string>> kToOwnObject = {
    {"ControllerConnectionWatcher", {"ControllerStatusChanged"}},
};

TEST_F(ShippedScenes, EveryRequiredReferenceIsSet) {
    for (auto& [index, scene] : scenes)
        for (auto& g : scene.objects)
            for (auto& c : g->components()) {
                auto it = kRequired.find(c->TypeName());
                if (it == kRequired.end()) continue;
                json fields = Fields(*c);
                for (const std::string& f : it->second)
                    EXPECT_FALSE(fields[f].is_null())
                        << list.Name(index) << ": " << g->fileId() << " " << c->TypeName() << "." << f;
            }
}

TEST_F(ShippedScenes, EachLevelHasOneMessageTargetWithItsReceivers) {
    std::vector<std::string> carried = {"CollectibleCounter", "MaterialFloatFader"};
    if (engine::TypeRegistry::Instance().Find("ImpactEffectPool")) carried.push_back("ImpactEffectPool");
    for (int index : kLevels) {
        SCOPED_TRACE(list.Name(index));
        std::vector<GameObject*> targets;
        for (auto& g : scenes[index].objects)
            if (g->tag() == game::MessageTargetTag) targets.push_back(g.get());
        ASSERT_EQ(targets.size(), 1u);
        for (const std::string& type : carried) EXPECT_TRUE(targets[0]->GetComponent(type)) << type;
    }
}

TEST_F(ShippedScenes, EveryMessageASceneCanSendHasAReceiver) {
    for (auto& [index, scene] : scenes) {
        SCOPED_TRACE(list.Name(index));
        GameObject* target = nullptr;
        for (auto& g : scene.objects)
            if (g->tag() == game::MessageTargetTag) target = g.get();
        for (auto& g : scene.objects)
            for (auto& c : g->components()) {
                const std::string type = c->TypeName();
                const json fields = Fields(*c);
                if (auto it = kToMessageTarget.find(type); it != kToMessageTarget.end()) {
                    ASSERT_NE(target, nullptr) << g->fileId() << " " << type << " has no message target";
                    for (const std::string& m : it->second) {
                        if (AnyTypeAnswers(m)) {
                            EXPECT_TRUE(Answers(*target, m)) << type << " " << m;
                        }
                    }
                }
                if (auto it = kToOwnObject.find(type); it != kToOwnObject.end()) {
                    for (const std::string& m : it->second) EXPECT_TRUE(Answers(*g, m)) << g->fileId() << " " << m;
                }
                // The respawn trigger's Respawn goes to the object set on it, when one is set.
                if (type == "RespawnTrigger") {
                    const json to = fields["messageTarget"];
                    if (to.is_null()) continue;
                    ASSERT_TRUE(scene.byId.count(to["ref"])) << g->fileId();
                    EXPECT_TRUE(Answers(*scene.byId[to["ref"]], "Respawn")) << g->fileId();
                }
                // Scene events call operations that the loader has already found; the calls that
                // depend on an object being there are the fader's save mirror.
                if (type == "ScreenFader")
                    for (const char* e : {"fadeInStarted", "fadeInFinished", "fadeOutStarted", "fadeOutFinished"})
                        for (auto& call : fields[e]) {
                            ASSERT_TRUE(call.contains("ref")) << g->fileId() << " " << e;
                            EXPECT_TRUE(scene.byId.count(call["ref"])) << g->fileId() << " " << e;
                        }
            }
    }
}

// Progress reaches the save file where a player would look for it: starting or continuing from
// the title, and leaving a level or the hub through a fade to black, mirror the store into the
// file. Nothing loads the file back over the store, which may hold later pickups.
TEST_F(ShippedScenes, TheFadesToBlackMirrorTheProgress) {
    auto fadeOutCalls = [&](int index) {
        std::set<std::string> calls;
        for (auto& g : scenes[index].objects)
            if (auto f = g->GetComponent("ScreenFader")) {
                const json fields = Fields(*f);
                for (auto& call : fields["fadeOutStarted"]) calls.insert(call.value("call", ""));
            }
        return calls;
    };
    EXPECT_EQ(fadeOutCalls(game::SceneTitle), std::set<std::string>{"SaveFromPrefs"});
    EXPECT_EQ(fadeOutCalls(game::SceneHub), std::set<std::string>{"SaveFromPrefs"});
    for (int index : kLevels) EXPECT_EQ(fadeOutCalls(index), std::set<std::string>{"SaveFromPrefs"}) << index;
}

// The hub leads to every level, each behind a bridge that a gate or a lock opens at a total the
// levels before it hold; level 3's is open from the start.
TEST_F(ShippedScenes, TheHubHasAPortalToEveryLevel) {
    std::set<int> targets;
    for (auto& g : scenes[game::SceneHub].objects)
        if (auto p = g->GetComponent("LevelPortal")) targets.insert(Fields(*p)["targetScene"].get<int>());
    EXPECT_EQ(targets, std::set<int>(std::begin(kLevels), std::end(kLevels)));

    // Each level's collectibles: the thresholds of the later bridges must be within reach.
    std::map<int, int> pickups;
    for (int index : kLevels)
        for (auto& g : scenes[index].objects)
            if (g->GetComponent("CollectiblePickup") && g->GetComponent("SphereCollider")) ++pickups[index];
    int available = 0;
    int opened = 0;
    for (int index : kLevels) {
        int need = 0;
        const std::string tag = (index < 10 ? "0" : "") + std::to_string(index);
        for (auto& g : scenes[game::SceneHub].objects) {
            if (auto gate = g->GetComponent("CollectibleGate"); gate && g->fileId() == "bridge_" + tag)
                need = Fields(*gate)["required"].get<int>() + 1;
            if (auto lock = g->GetComponent("CollectibleLock"); lock && g->fileId() == "lock_" + tag)
                need = Fields(*lock)["threshold"].get<int>();
        }
        EXPECT_LE(need, available) << "level " << index << " needs " << need;
        EXPECT_GE(need, opened) << "level " << index;
        opened = need;
        available += pickups[index];
        EXPECT_GE(pickups[index], 12) << "level " << index;
    }
}

// Every effect a zone clones into the world removes itself once it has played, so entering and
// leaving a zone all level long leaves no dead clones behind.
TEST(ShippedPrefabs, EveryClonedEffectDestroysItselfOnceItHasPlayed) {
    const std::filesystem::path dir = std::filesystem::path(SOURCE_DIR) / "scenes";
    std::set<std::string> effects;
    // The prefabs named by effect fields, wherever they sit in a scene file.
    auto collect = [&](const json& j) {
        std::vector<const json*> stack{&j};
        while (!stack.empty()) {
            const json* v = stack.back();
            stack.pop_back();
            if (v->is_object())
                for (auto& [key, value] : v->items()) {
                    if (key == "effectPrefab" && value.is_object() && value.contains("prefab"))
                        effects.insert(value["prefab"].get<std::string>());
                    stack.push_back(&value);
                }
            else if (v->is_array())
                for (auto& value : *v) stack.push_back(&value);
        }
    };
    for (auto& entry : std::filesystem::recursive_directory_iterator(dir))
        if (entry.path().extension() == ".json") {
            std::ifstream in(entry.path());
            collect(json::parse(in, nullptr, false));
        }
    ASSERT_FALSE(effects.empty());
    for (const std::string& name : effects) {
        SCOPED_TRACE(name);
        std::ifstream in(dir / "prefabs" / (name + ".json"));
        const json prefab = json::parse(in, nullptr, false);
        int systems = 0;
        for (auto& o : prefab["objects"])
            for (auto& c : o["components"])
                if (c["type"] == "ParticleSystem") {
                    ++systems;
                    EXPECT_EQ(c.value("loop", true), false);
                    EXPECT_EQ(c.value("stopAction", ""), "Destroy");
                }
        EXPECT_GT(systems, 0);
    }
}

// The checked-in generated scenes are what the generator writes today.
TEST(GeneratedScenes, AreCurrent) {
    const std::string cmd = std::string("python3 \"") + SOURCE_DIR + "/scripts/gen_scenes.py\" --check";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "run scripts/gen_scenes.py";
}

}  // namespace
