// Materials and renderers: property addressing, unclamped colours, copy-on-read instances.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/data/asset_database.h"
#include "engine/platform/engine_setup.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"

using namespace engine;

namespace {

// Gives each test two coloured material assets and a way to put one on a new renderer. The asset
// database owns both materials, and the raw pointers only let tests compare identity, which is how
// they tell an asset from a renderer's copy.
class MaterialTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::testing::FreshRun();
        // Add returns a base pointer, and the cast holds because the object just handed over is a
        // Material. The name given here is also what the instance names below are built from.
        red = static_cast<Material*>(AssetDatabase::Instance().Add("Red", std::make_unique<Material>()));
        red->setColor(Color::red());
        blue = static_cast<Material*>(AssetDatabase::Instance().Add("Blue", std::make_unique<Material>()));
        blue->setColor(Color::blue());
    }
    Ref<MeshRenderer> NewRenderer(const char* name, Material* m) {
        auto r = GameObject::Create(name)->AddComponent<MeshRenderer>();
        // Assigns through the shared setter, so the slot holds the asset itself and no copy exists
        // until a test reads material().
        r->setSharedMaterial(m);
        return r;
    }
    Material* red = nullptr;
    Material* blue = nullptr;
};

TEST_F(MaterialTest, NameAndIdAddressTheSameProperty) {
    Material m;
    int id = Shader::PropertyToID("_Visibility");
    EXPECT_EQ(id, Shader::PropertyToID("_Visibility"));  // stable per name
    EXPECT_NE(id, Shader::PropertyToID("_Rotation"));

    // Writes by name and reads by id, then the reverse, so both paths must reach one stored value.
    m.SetFloat("_Visibility", 0.25f);
    EXPECT_FLOAT_EQ(m.GetFloat(id), 0.25f);
    m.SetFloat(id, 0.75f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Visibility"), 0.75f);
    EXPECT_TRUE(m.HasProperty(id));

    m.SetInt("_Mode", 3);
    EXPECT_EQ(m.GetInt(Shader::PropertyToID("_Mode")), 3);

    // color and mainTexture are the _Color and _MainTex properties.
    m.SetColor("_Color", Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(m.color(), Color(0.1f, 0.2f, 0.3f, 0.4f));
    Texture2D tex(2, 2);
    m.SetTexture(Shader::PropertyToID("_MainTex"), &tex);
    // Compares addresses: the material refers to the given texture and does not duplicate it.
    EXPECT_EQ(m.mainTexture().get(), &tex);

    // mainTextureOffset/Scale are the main texture's offset and scale set by name.
    m.SetTextureOffset("_MainTex", Vector2(0.5f, 1.5f));
    EXPECT_EQ(m.mainTextureOffset(), Vector2(0.5f, 1.5f));
    m.setMainTextureScale(Vector2(2, 3));
    EXPECT_EQ(m.GetTextureScale("_MainTex"), Vector2(2, 3));
    EXPECT_EQ(m.GetTextureScale("_DetailTex"), Vector2(1, 1));  // a slot never set scales by one
}

TEST_F(MaterialTest, ColoursAreStoredUnclamped) {
    Material m;
    m.setColor(Color(1.5f, -0.25f, 3.0f, -1.0f));
    EXPECT_EQ(m.color(), Color(1.5f, -0.25f, 3.0f, -1.0f));
    Color c = m.color();
    // Sixty steps of 0.02 add 1.2, so alpha goes from -1 to 0.2. Had the store clamped -1 to 0,
    // the result would be at least 1.
    c.a += 0.02f * 60;  // a fade step run past the end keeps going
    m.setColor(c);
    EXPECT_NEAR(m.color().a, 0.2f, 1e-5f);
}

TEST_F(MaterialTest, KeywordsAndShaderDefaults) {
    Material m(Shader::Find("Standard"));
    // Nothing was set on this material, so the property comes from the shader it was built with.
    EXPECT_TRUE(m.HasProperty("_Glossiness"));
    EXPECT_FALSE(m.HasProperty("_NoSuchThing"));
    EXPECT_EQ(m.color(), Color::white());
    m.EnableKeyword("_EMISSION");
    EXPECT_TRUE(m.IsKeywordEnabled("_EMISSION"));
    m.DisableKeyword("_EMISSION");
    EXPECT_FALSE(m.IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(Shader::Find("No/Such/Shader"), nullptr);
    // The queue reads 2000 until the material sets its own.
    EXPECT_EQ(m.renderQueue(), 2000);
    m.setRenderQueue(3000);
    EXPECT_EQ(m.renderQueue(), 3000);
}

TEST_F(MaterialTest, CopyIsIndependent) {
    red->SetFloat("_Visibility", 1.0f);
    red->EnableKeyword("K");
    Material copy(*red);
    EXPECT_EQ(copy.name(), "Red");
    // The copy keeps the name but is an object of its own, with its own instance id.
    EXPECT_NE(copy.GetInstanceID(), red->GetInstanceID());
    copy.setColor(Color::green());
    copy.SetFloat("_Visibility", 0.0f);
    // The changes were made on the copy after construction, so the original must keep red and 1.0.
    EXPECT_EQ(red->color(), Color::red());
    EXPECT_FLOAT_EQ(red->GetFloat("_Visibility"), 1.0f);
    EXPECT_TRUE(copy.IsKeywordEnabled("K"));
}

TEST_F(MaterialTest, FirstReadOfMaterialMakesTheRenderersOwnCopy) {
    auto r = NewRenderer("Ground", red);
    // The first read does more than return a value: it puts a copy into the renderer's slot, which
    // is why sharedMaterial() yields the copy afterwards.
    Ref<Material> own = r->material();
    ASSERT_TRUE(own);
    EXPECT_NE(own.get(), red);
    EXPECT_EQ(own->name(), "Red" + std::string(Material::kInstanceSuffix));
    // Spells the suffix out as well, so a change to the constant is noticed; frame records show
    // this name.
    EXPECT_EQ(own->name(), "Red (Instance)");
    EXPECT_EQ(r->material().get(), own.get());  // later reads: the same copy
    EXPECT_EQ(r->sharedMaterial().get(), own.get());

    own->setColor(Color(1, 1, 1, 0));
    EXPECT_EQ(red->color(), Color::red());  // the asset is untouched

    // A renderer that only reads sharedMaterial keeps the asset itself.
    auto other = NewRenderer("Other", red);
    EXPECT_EQ(other->sharedMaterial().get(), red);
}

TEST_F(MaterialTest, SettingMaterialUsesThatMaterialItself) {
    auto r = NewRenderer("Player", red);
    r->setMaterial(blue);
    // Checked before material() is read, because that read would replace blue in the slot with a
    // copy.
    EXPECT_EQ(r->sharedMaterial().get(), blue);
    EXPECT_TRUE(r->sharedMaterial() == Ref<Material>(blue));
    // Reading it afterwards gives a copy of the new material.
    EXPECT_EQ(r->material()->name(), "Blue (Instance)");
    // The suffix goes on the copy's name, and the asset keeps its own.
    EXPECT_EQ(blue->name(), "Blue");
}

TEST_F(MaterialTest, MaterialsCopiesEverySlotOnce) {
    auto r = NewRenderer("Multi", red);
    // The empty middle slot checks that positions are kept: the result has three entries and the
    // second stays null.
    r->setSharedMaterials({red, nullptr, blue});
    auto first = r->materials();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0]->name(), "Red (Instance)");
    EXPECT_FALSE(first[1]);
    EXPECT_EQ(first[2]->name(), "Blue (Instance)");
    auto second = r->materials();
    EXPECT_EQ(second[0].get(), first[0].get());
    EXPECT_EQ(second[2].get(), first[2].get());
    // material() is slot 0 of the same list, so it returns the copy materials() already made.
    EXPECT_EQ(r->material().get(), first[0].get());
}

TEST_F(MaterialTest, CopiesGoWithTheirRenderer) {
    auto r = NewRenderer("Temp", red);
    Ref<Material> own = r->material();
    Object::Destroy(&r->gameObject());
    // Destroy takes effect during the step, so the Ref is tested only after it.
    Runtime::Get().Step(1.0 / 60);
    // The renderer owned the copy. A Ref to a destroyed object tests false, while the asset it was
    // copied from lives on.
    EXPECT_FALSE(own);
    EXPECT_TRUE(Ref<Material>(red));
}

TEST_F(MaterialTest, EmptyRendererHasNoMaterial) {
    auto r = GameObject::Create("Bare")->AddComponent<SkinnedMeshRenderer>();
    EXPECT_FALSE(r->material());
    // With no slots the list is empty, and it does not hold a single null entry.
    EXPECT_TRUE(r->materials().empty());
    // Calling through the empty Ref raises an exception that a test or the engine can catch.
    EXPECT_THROW(r->material()->color(), NullReferenceError);
}

TEST_F(MaterialTest, VisibilityFollowsEnabledAndActive) {
    auto r = NewRenderer("Shown", red);
    EXPECT_TRUE(r->isVisible());
    r->setEnabled(false);
    EXPECT_FALSE(r->isVisible());
    // Enabled again before the object is switched off, so each condition is seen to hide the
    // renderer alone.
    r->setEnabled(true);
    r->gameObject().SetActive(false);
    EXPECT_FALSE(r->isVisible());
}

TEST_F(MaterialTest, BoundsFollowMeshAndTransform) {
    struct Case {
        const char* mesh;
        Vector3 scale;
        Vector3 euler;
        Vector3 size;
    };
    // Sizes are axis-aligned and in world space. A capsule stands 2 high, so 90 degrees about z
    // lays that length along x: (1, 2, 1) becomes (2, 1, 1). With "none" the size stays zero even
    // at scale 5.
    const Case cases[] = {
        {"box", {1, 1, 1}, {0, 0, 0}, {1, 1, 1}},
        {"box", {2, 3, 4}, {0, 0, 0}, {2, 3, 4}},
        {"box", {2, 1, 1}, {0, 90, 0}, {1, 1, 2}},  // turned: x and z swap
        {"capsule", {1, 1, 1}, {0, 0, 90}, {2, 1, 1}},
        {"plane", {1, 1, 1}, {0, 0, 0}, {10, 0, 10}},
        {"quad", {1, 1, 1}, {0, 0, 0}, {1, 1, 0}},
        {"none", {5, 5, 5}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        auto r = NewRenderer("B", red);
        r->setMeshName(c.mesh);
        r->transform().setPosition(Vector3(1, 2, 3));
        r->transform().setLocalScale(c.scale);
        r->transform().setEulerAngles(c.euler);
        Bounds b = r->bounds();
        // The centre follows the position in every case, also for a mesh with no size.
        EXPECT_TRUE(b.center == Vector3(1, 2, 3)) << c.mesh;
        // The tolerance absorbs rounding from the rotation.
        EXPECT_NEAR(b.size().x, c.size.x, 1e-4f) << c.mesh;
        EXPECT_NEAR(b.size().y, c.size.y, 1e-4f) << c.mesh;
        EXPECT_NEAR(b.size().z, c.size.z, 1e-4f) << c.mesh;
    }
    auto r = NewRenderer("Bad", red);
    // Set from code, an unknown mesh name throws; in a scene file it makes Spawn return false with
    // a message.
    EXPECT_THROW(r->setMeshName("teapot"), FieldError);
}

}  // namespace
