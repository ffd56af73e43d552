// Layers: names and masks, an object's layer from a scene file and through a clone, and the
// masks that rays honour.
#include "engine/core/debug.h"
#include "engine/core/layer_mask.h"
#include "engine/core/tag_manager.h"
#include "engine/data/scene_loader.h"
#include "engine/platform/engine_setup.h"
#include "engine/physics/physics.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;

namespace {

// Follows layer numbers and masks from the name table through objects, clones, raycasts, scene
// loading and the state dump. The fixture names two project layers and registers GroundProbe, a
// component that exists to give scene text a mask field to fill. The name table is static and
// outlives a test, so SetUp fills it and TearDown empties it again. Ray tests stack slabs on
// different layers and ask which one a ray from above meets first.
class GroundProbe : public MonoBehaviour {
public:
    // Bit n stands for layer n, so Ground on layer 8 is 1 << 8 = 256.
    LayerMask groundLayers;
};

class LayersTest : public physics_test::PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // The tests below count on these numbers: Ground gives bit 256 and Props gives bit 512.
        TagManager::SetProjectLayers({{8, "Ground"}, {9, "Props"}});
        // The loader finds a component by the name in its "type" entry and a field by its key, so
        // both strings must match the scene text used below.
        TypeRegistry::Instance()
            .Add<GroundProbe>("GroundProbe")
            .Base("MonoBehaviour")
            .Field("groundLayers", &GroundProbe::groundLayers);
    }
    // Without this, Ground and Props would still be named in whatever test runs next in the same
    // process.
    void TearDown() override { TagManager::SetProjectLayers({}); }

    // Makes a slab one unit thick whose upper face lies at `top`: for top = 3 the centre is at 2.5
    // and the slab spans 2 to 3. It is centred on x = z = 0, where the test rays come down.
    static Ref<BoxCollider> Slab(const std::string& name, float top, int layer) {
        auto box = Box(name, Vector3(0, top - 0.5f, 0), Vector3(4, 1, 4));
        box->gameObject().setLayer(layer);
        return box;
    }
    // What a ray straight down from high up hits first, or "" for nothing.
    static std::string FirstHit(int mask) {
        RaycastHit hit;
        // From y = 50 with a length of 100 the ray reaches down to y = -50, well past every slab.
        if (!Physics::Raycast(Vector3(0, 50, 0), Vector3::down(), hit, 100, mask)) return "";
        return hit.collider->gameObject().name();
    }
    // Leaves out distance and mask, so that the default arguments of Raycast are what is tested.
    static std::string FirstHitWithDefaultMask() {
        RaycastHit hit;
        if (!Physics::Raycast(Vector3(0, 50, 0), Vector3::down(), hit)) return "";
        return hit.collider->gameObject().name();
    }
};

TEST_F(LayersTest, NamesAndMasks) {
    const struct {
        int layer;
        const char* name;
    } named[] = {{0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"},
                 {5, "UI"},      {8, "Ground"},        {9, "Props"}};
    for (const auto& n : named) {
        EXPECT_EQ(LayerMask::NameToLayer(n.name), n.layer) << n.name;
        EXPECT_EQ(LayerMask::LayerToName(n.layer), n.name);
    }
    // Layers in range but without a name, and numbers out of range, both give an empty string
    // rather than an error.
    for (int unnamed : {3, 6, 7, 10, 31}) EXPECT_EQ(LayerMask::LayerToName(unnamed), "") << unnamed;
    for (int outside : {-1, 32, 1000}) EXPECT_EQ(LayerMask::LayerToName(outside), "") << outside;
    EXPECT_EQ(LayerMask::NameToLayer("ground"), -1);  // names are exact
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);

    EXPECT_EQ(LayerMask::GetMask({"Default", "Ground"}), (1 << 0) | (1 << 8));
    // Only the bit of Props is left, 1 << 9 = 512. NameToLayer gives -1 for an unknown name, which
    // must not be used as a shift.
    EXPECT_EQ(LayerMask::GetMask({"Props", "Nope"}), 1 << 9);  // an unknown name adds nothing
    EXPECT_EQ(LayerMask::GetMask({}), 0);
    EXPECT_EQ(Physics::DefaultRaycastLayers, ~(1 << 2));

    // The project cannot take the engine's layers, or one layer twice.
    EXPECT_THROW(TagManager::SetProjectLayers({{4, "Lava"}}), std::logic_error);
    // Layers run from 0 to 31, one for each bit of the mask, so 32 is the first number past the
    // end.
    EXPECT_THROW(TagManager::SetProjectLayers({{32, "Lava"}}), std::logic_error);
    // Layer 8 itself is free, but the name UI already belongs to layer 5, so names must be unique
    // as well as numbers.
    EXPECT_THROW(TagManager::SetProjectLayers({{8, "UI"}}), std::logic_error);
    EXPECT_THROW(TagManager::SetProjectLayers({{8, "A"}, {8, "B"}}), std::logic_error);
}

TEST_F(LayersTest, AnObjectKeepsItsLayerWithinRangeAndInItsClones) {
    auto g = Place("g", Vector3::zero());
    EXPECT_EQ(g->layer(), 0);
    g->setLayer(8);
    // The two values just outside the range. Each is refused with one error in the log, and the
    // object keeps the layer 8 it had.
    for (int bad : {-1, 32}) {
        LogCapture log;
        g->setLayer(bad);
        EXPECT_EQ(g->layer(), 8);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("[0...31]"));
    }
    auto child = Place("child", Vector3::zero());
    child->setLayer(9);
    child->transform().SetParent(&g->transform());
    auto copy = Object::Instantiate(g);
    EXPECT_EQ(copy->layer(), 8);
    // The child has its own layer, 9: neither being parented to an object on layer 8 nor being
    // cloned with it changes that.
    EXPECT_EQ(copy->transform().Find("child")->gameObject().layer(), 9);
}

TEST_F(LayersTest, RaysHitOnlyTheLayersOfTheirMask) {
    // Three slabs, highest first: Ignore Raycast, Water, Ground.
    Slab("veil", 3, TagManager::kIgnoreRaycastLayer);
    Slab("water", 2, 4);
    Slab("ground", 1, 8);
    // The slabs touch, with upper faces at 3, 2 and 1, so the expected name is the highest slab
    // whose bit is in the mask. With Ground alone the ray goes through veil and water; Default
    // matches no slab, and a mask of 0 hits nothing.
    const struct {
        int mask;
        const char* first;
    } cases[] = {
        {Physics::DefaultRaycastLayers, "water"},  // Ignore Raycast is passed by
        {Physics::AllLayers, "veil"},              // unless asked for
        {Physics::IgnoreRaycastLayer, "veil"},
        {LayerMask::GetMask({"Ground"}), "ground"},
        {LayerMask::GetMask({"Ground", "Water"}), "water"},
        {LayerMask::GetMask({"Default"}), ""},
        {0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FirstHit(c.mask), c.first) << "mask " << c.mask;
    EXPECT_EQ(FirstHitWithDefaultMask(), "water");
    // The layer is read at the time of the query.
    GameObject::Find("water")->setLayer(TagManager::kIgnoreRaycastLayer);
    // Water has joined the veil on the ignored layer, so the ray now reaches the ground at height
    // 1, with no physics step in between.
    EXPECT_EQ(FirstHitWithDefaultMask(), "ground");
}

TEST_F(LayersTest, SceneFilesNameLayersForObjectsAndMasks) {
    std::string error;
    // A mask may be written as a list of layer names or as a plain number: 256 is 1 << 8, the same
    // as ["Ground"]. The object without a "layer" entry ends up on layer 0.
    ASSERT_TRUE(SceneLoader::Spawn(R"({"objects": [
      {"id": "floor", "name": "Floor", "layer": "Ground"},
      {"id": "veil", "name": "Veil", "layer": "Ignore Raycast"},
      {"id": "plain", "name": "Plain"},
      {"id": "p", "name": "Probe", "components": [{"type": "GroundProbe", "groundLayers": ["Ground", "Water"]}]},
      {"id": "q", "name": "Bits", "components": [{"type": "GroundProbe", "groundLayers": 256}]}]})", error))
        << error;
    EXPECT_EQ(GameObject::Find("Floor")->layer(), 8);
    EXPECT_EQ(GameObject::Find("Veil")->layer(), 2);
    EXPECT_EQ(GameObject::Find("Plain")->layer(), 0);
    EXPECT_EQ(GameObject::Find("Probe")->GetComponent<GroundProbe>()->groundLayers, (1 << 8) | (1 << 4));
    EXPECT_EQ(GameObject::Find("Bits")->GetComponent<GroundProbe>()->groundLayers, 1 << 8);

    // The dump names the layer as the file does, and gives a mask by its bits.
    Json dump = DumpState();
    for (const Json& o : dump["objects"]) {
        if (o["id"] == "floor") {
            EXPECT_EQ(o["layer"], "Ground");
        }
        if (o["id"] == "plain") {
            EXPECT_EQ(o["layer"], "Default");
        }
        if (o["id"] == "p") {
            // Expects 272, that is 256 + 16, although the scene gave this mask by names.
            EXPECT_EQ(o["components"][0]["fields"]["groundLayers"], (1 << 8) | (1 << 4));
        }
    }
    GameObject::Find("Plain")->setLayer(17);  // a layer without a name: by its number
    dump = DumpState();
    for (const Json& o : dump["objects"]) {
        if (o["id"] == "plain") {
            EXPECT_EQ(o["layer"], 17);
        }
    }

    // Three ways to get a mask wrong: an unknown name, a bare string where a list is needed, and
    // 8589934592, which is 2 to the power 33 and too big for 32 bits. Unlike GetMask, which passes
    // over unknown names, the loader fails on them.
    const struct {
        const char* scene;
        const char* message;
    } bad[] = {
        {R"({"objects": [{"id": "a", "components": [{"type": "GroundProbe", "groundLayers": ["Grund"]}]}]})",
         "bad.json: object 'a', component 'GroundProbe', field 'groundLayers': item 0: layer 'Grund' is not defined"},
        {R"({"objects": [{"id": "a", "components": [{"type": "GroundProbe", "groundLayers": "Ground"}]}]})",
         "field 'groundLayers': expected a list of layer names or the mask's bits"},
        {R"({"objects": [{"id": "a", "components": [{"type": "GroundProbe", "groundLayers": 8589934592}]}]})",
         "field 'groundLayers': a layer mask has 32 bits"},
    };
    for (const auto& c : bad) {
        std::vector<std::unique_ptr<GameObject>> out;
        EXPECT_FALSE(SceneLoader::LoadText(c.scene, "bad.json", out, error)) << c.scene;
        // Looks for the message as a part of the error, since two of the cases give only its end,
        // without the file, object and component.
        EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
    }
}

}  // namespace
