// Render assets and components from files, the frame record, particles and scene render settings.
#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/data/asset_database.h"
#include "engine/data/scene_loader.h"
#include "engine/platform/engine_setup.h"
#include "engine/render/camera.h"
#include "engine/render/headless_render.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"

using namespace engine;

namespace {

// Shared by the tests below, which check these exact values, so an edit here can break tests far
// from it. Some entries leave keys out on purpose to reach the defaults: "Locked" has no
// "readable" and "Red" has no "shader". Others refer to each other by name, as "Pond" does to the
// shader "Water" and the texture "Checker".
const char* kAssets = R"({"assets": {
  "Checker": {"type": "Texture2D", "width": 4, "height": 2, "readable": true, "fill": [1, 1, 1, 1],
              "wrapMode": "Clamp", "filterMode": "Point"},
  "Locked": {"type": "Texture2D", "width": 2, "height": 2},
  "Water": {"type": "Shader", "properties": {"_Visibility": 1, "_Tint": [0, 0, 1], "_Foam": "texture"},
            "renderQueue": 3000},
  "Red": {"type": "Material", "color": [1, 0, 0, 1], "mainTexture": "Checker", "mainTextureScale": [2, 2]},
  "Pond": {"type": "Material", "shader": "Water", "floats": {"_Visibility": 0.5}, "ints": {"_Mode": 2},
           "colors": {"_Glow": [2, 2, 2]}, "textures": {"_Foam": "Checker"}, "keywords": ["_FOAM"]},
  "Icon": {"type": "Sprite", "texture": "Checker", "rect": [1, 0, 2, 2], "pivot": [0, 0]},
  "Sans": {"type": "Font", "size": 24}
}})";

// Gives each test a fresh run with frame recording on and the assets above loaded. The tests then
// spawn a scene from JSON text, step the runtime if time matters, and read back components or the
// recorded frame.
class RenderSceneTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test runs against a half-loaded
    // database. The frame test expects its first step to be frame 1, which relies on the fresh
    // run.
    void SetUp() override {
        engine::testing::FreshRun();
        HeadlessRender::SetRecording(true);
        std::string error;
        ASSERT_TRUE(AssetDatabase::Instance().LoadJson(Json::parse(kAssets), "assets.json", error)) << error;
    }
    // ASSERT_TRUE needs a void function and returns from this helper only: after a refused scene
    // the test is marked failed, but its body goes on.
    static void Spawn(const char* text) {
        std::string error;
        ASSERT_TRUE(SceneLoader::Spawn(text, error)) << error;
    }
    // The one shared instance, so a pointer got from it can be compared with what a component or a
    // material holds.
    AssetDatabase& db = AssetDatabase::Instance();
};

// References between assets are compared by address, which shows that a name resolves to the
// loaded object itself and not to an equal copy.
TEST_F(RenderSceneTest, AssetKindsReadEveryKey) {
    auto* checker = db.Get<Texture2D>("Checker");
    ASSERT_TRUE(checker);
    EXPECT_EQ(checker->width(), 4);
    EXPECT_TRUE(checker->isReadable());
    // Indices start at 0, so (3, 1) is the far corner of the 4 by 2 texture; the fill has to reach
    // the last pixel.
    EXPECT_EQ(checker->GetPixel(3, 1), Color::white());
    EXPECT_EQ(checker->wrapMode(), TextureWrapMode::Clamp);
    EXPECT_EQ(checker->filterMode(), FilterMode::Point);
    EXPECT_FALSE(db.Get<Texture2D>("Locked")->isReadable());  // as imported

    auto* red = db.Get<Material>("Red");
    EXPECT_EQ(red->color(), Color::red());
    EXPECT_EQ(red->mainTexture().get(), checker);
    EXPECT_EQ(red->mainTextureScale(), Vector2(2, 2));
    // "Red" names no shader and falls back to this one.
    EXPECT_EQ(red->shader(), Shader::Find("Standard"));

    auto* pond = db.Get<Material>("Pond");
    EXPECT_EQ(pond->shader(), Shader::Find("Water"));
    // The material sets no queue of its own, so it takes the 3000 of its shader.
    EXPECT_EQ(pond->renderQueue(), 3000);
    // The material's 0.5 wins over the shader's default of 1.
    EXPECT_FLOAT_EQ(pond->GetFloat("_Visibility"), 0.5f);
    // "_Mode" is not among the properties "Water" declares; the material keeps the value all the
    // same.
    EXPECT_EQ(pond->GetInt("_Mode"), 2);
    EXPECT_EQ(pond->GetColor("_Tint"), Color(0, 0, 1, 1));  // the shader's default
    // Also undeclared by the shader. Three numbers are enough for a colour, alpha then being 1,
    // and the 2s are not clamped to 1.
    EXPECT_EQ(pond->GetColor("_Glow"), Color(2, 2, 2, 1));
    EXPECT_EQ(pond->GetTexture("_Foam").get(), checker);
    EXPECT_TRUE(pond->IsKeywordEnabled("_FOAM"));

    auto* icon = db.Get<Sprite>("Icon");
    EXPECT_EQ(icon->texture().get(), checker);
    EXPECT_EQ(icon->rect(), Rect(1, 0, 2, 2));
    EXPECT_EQ(icon->normalizedPivot(), Vector2(0, 0));
    EXPECT_EQ(db.Get<Font>("Sans")->fontSize(), 24);
}

// Each definition is loaded as the only entry of a small asset file, and the error must name both
// the asset and the reason.
TEST_F(RenderSceneTest, BadDefinitionsNameTheAsset) {
    // The asset's JSON object, and a piece of text that the error must contain.
    struct Case {
        const char* def;
        const char* fragment;
    };
    // Most cases have a single mistake, and the names "Checker" and "Sans" resolve because SetUp
    // loaded them. The sprite rect [3, 0, 2, 2] would end at x = 3 + 2 = 5 on a texture 4 wide,
    // while the one of "Icon" ends at 3 and fits.
    const Case cases[] = {
        {R"({"type": "Material", "colour": [1, 0, 0]})", "unknown key 'colour'"},
        {R"({"type": "Material", "color": [1, 0]})", "color"},
        {R"({"type": "Material", "mainTexture": "Nope"})", "unknown asset 'Nope'"},
        {R"({"type": "Material", "mainTexture": "Sans"})", "not a Texture2D"},
        {R"({"type": "Material", "shader": "No/Such"})", "unknown shader"},
        {R"({"type": "Texture2D", "width": 0, "height": 2})", "width"},
        {R"({"type": "Texture2D", "height": 2})", "missing 'width'"},
        {R"({"type": "Texture2D", "width": 1, "height": 1, "wrapMode": "Tile"})", "wrapMode"},
        {R"({"type": "Texture2D", "width": 1, "height": 1, "pixels": [[1, 1, 1]] , "fill": 3})", "fill"},
        {R"({"type": "Sprite", "texture": "Checker", "rect": [3, 0, 2, 2]})", "not inside"},
        {R"({"type": "Sprite"})", "missing 'texture'"},
        {R"({"type": "Sprite", "texture": "Checker", "pixelsPerUnit": 0})", "pixels per unit above 0"},
        {R"({"type": "Sprite", "texture": "Checker", "pixelsPerUnit": -5})", "pixels per unit above 0"},
        {R"({"type": "Font", "size": -3})", "size"},
        {R"({"type": "Shader", "properties": {"_X": true}})", "_X"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so that a message from an earlier case cannot satisfy the
        // checks of this one.
        std::string error;
        // The definition brings its own braces; the two added at the end close "assets" and the
        // root object.
        Json root = Json::parse(std::string(R"({"assets": {"Broken": )") + c.def + "}}");
        EXPECT_FALSE(db.LoadJson(root, "assets.json", error)) << c.def;
        EXPECT_NE(error.find("asset 'Broken'"), std::string::npos) << error;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
}

// There is no Step here: the fields must hold as soon as Spawn returns.
TEST_F(RenderSceneTest, SceneFilePlacesRenderComponents) {
    Spawn(R"({"objects": [
      {"id": "cam", "name": "Main Camera", "tag": "MainCamera", "position": [0, 1, -10],
       "components": [{"type": "Camera", "fieldOfView": 45, "orthographic": false, "farClipPlane": 500,
                       "backgroundColor": [0, 0, 0, 1], "clearFlags": 2, "cullingMask": 5}]},
      {"id": "floor", "name": "Floor", "components": [
         {"type": "MeshRenderer", "mesh": "plane", "materials": ["Red", "Pond"]}]},
      {"id": "hidden", "name": "Hidden", "components": [
         {"type": "MeshRenderer", "enabled": false, "materials": ["Red"]}]},
      {"id": "label", "name": "Label", "components": [
         {"type": "MeshRenderer", "materials": ["Red"]},
         {"type": "TextMesh", "text": "12", "font": "Sans", "fontStyle": 1, "fontSize": 40,
          "color": [1, 1, 0, 0.5], "anchor": 4, "characterSize": 0.1}]},
      {"id": "fx", "name": "Sparks", "components": [
         {"type": "ParticleSystem", "playOnAwake": false, "duration": 2, "loop": false}]}]})");

    auto cam = Camera::main();
    ASSERT_TRUE(cam);
    EXPECT_EQ(cam->fieldOfView(), 45.0f);
    EXPECT_EQ(cam->farClipPlane(), 500.0f);
    // Enum fields come as numbers in a scene file: clearFlags 2 is SolidColor, and below,
    // fontStyle 1 is Bold and anchor 4 is MiddleCenter.
    EXPECT_EQ(cam->clearFlags(), CameraClearFlags::SolidColor);
    EXPECT_EQ(cam->cullingMask(), 5);

    auto floor = GameObject::Find("Floor")->GetComponent<MeshRenderer>();
    EXPECT_EQ(floor->mesh(), PrimitiveMesh::Plane);
    // Both listed materials are kept in order, and sharedMaterial() is the first of them. It is
    // the database's own object, so a change to the asset shows on this renderer.
    ASSERT_EQ(floor->sharedMaterials().size(), 2u);
    EXPECT_EQ(floor->sharedMaterial().get(), db.Get<Material>("Red"));
    // GetComponent finds a disabled component too; only its flag differs.
    EXPECT_FALSE(GameObject::Find("Hidden")->GetComponent<MeshRenderer>()->enabled());

    auto text = GameObject::Find("Label")->GetComponent<TextMesh>();
    EXPECT_EQ(text->text(), "12");
    EXPECT_EQ(text->font().get(), db.Get<Font>("Sans"));
    EXPECT_EQ(text->fontStyle(), FontStyle::Bold);
    EXPECT_EQ(text->fontSize(), 40);
    EXPECT_EQ(text->anchor(), TextAnchor::MiddleCenter);
    // 0.1 has no exact binary form, hence the tolerant comparison; values such as 45 and 500 are
    // exact and can use EXPECT_EQ.
    EXPECT_FLOAT_EQ(text->characterSize(), 0.1f);

    auto fx = GameObject::Find("Sparks")->GetComponent<ParticleSystem>();
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_EQ(fx->duration(), 2.0f);
}

// A refused scene must name the object by its id as well as the offending value, key or type.
TEST_F(RenderSceneTest, BadFieldsAreRefused) {
    struct Case {
        const char* component;
        const char* fragment;
    };
    // "Checker" and "Red" do exist but are of the wrong kind for the field, which is a different
    // mistake from the unknown "Nope". "Renderer" is refused as a component type although
    // renderers of other types load.
    const Case cases[] = {
        {R"({"type": "MeshRenderer", "mesh": "teapot"})", "teapot"},
        {R"({"type": "MeshRenderer", "materials": ["Checker"]})", "materials"},
        {R"({"type": "MeshRenderer", "materials": ["Nope"]})", "Nope"},
        {R"({"type": "TextMesh", "font": "Red"})", "font"},
        {R"({"type": "Camera", "fov": 30})", "fov"},
        {R"({"type": "Renderer"})", "Renderer"},
    };
    for (const Case& c : cases) {
        std::string error;
        // The tail closes the component list, the object, the object list and the root, in that
        // order.
        std::string scene = std::string(R"({"objects": [{"id": "o7", "components": [)") + c.component + "]}]}";
        EXPECT_FALSE(SceneLoader::Spawn(scene, error)) << c.component;
        EXPECT_NE(error.find("o7"), std::string::npos) << error;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
    // Loading is all or nothing: after six refused scenes, not even the object "o7" is left in the
    // runtime.
    EXPECT_TRUE(Runtime::Get().Objects().empty());
}

TEST_F(RenderSceneTest, FrameRecordsRenderersOfActiveObjects) {
    Spawn(R"({"objects": [
      {"id": "cam", "name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
      {"id": "a", "name": "Crate", "position": [1, 0, 0], "components": [{"type": "MeshRenderer", "materials": ["Red"]}]},
      {"id": "b", "name": "Ghost", "components": [{"type": "MeshRenderer", "enabled": false, "mesh": "sphere"}]},
      {"id": "c", "name": "Away", "active": false, "components": [{"type": "MeshRenderer"}]},
      {"id": "d", "name": "Score", "components": [{"type": "MeshRenderer"}, {"type": "TextMesh", "text": "7"}]},
      {"id": "e", "name": "Skin", "components": [{"type": "SkinnedMeshRenderer", "mesh": "capsule", "materials": ["Pond"]}]}]})");
    // Components exist after Spawn, but the record is made by a step.
    Runtime::Get().Step(1.0 / 60);
    // Read only up to the next Step; the checks after that ask for the last frame again.
    const RenderFrame& f = HeadlessRender::LastFrame();
    EXPECT_EQ(f.frame, 1);
    EXPECT_EQ(f.camera, "Main Camera");
    // Crate, Ghost, Score and Skin: a disabled renderer still gets a record. The count is asserted
    // because the lines below index into the list.
    ASSERT_EQ(f.draws.size(), 4u);  // "Away" is inactive
    EXPECT_EQ(f.draws[0].object, "Crate");
    EXPECT_EQ(f.draws[0].material, "Red");
    // The scene names no mesh for the crate, so this is the default.
    EXPECT_EQ(f.draws[0].mesh, "box");
    EXPECT_EQ(f.draws[0].color, Color::red());
    EXPECT_TRUE(f.draws[0].position == Vector3(1, 0, 0));
    EXPECT_FALSE(f.Find("Ghost")->enabled);
    // The object has a MeshRenderer and a TextMesh but makes one record between them, as the total
    // of 4 shows.
    EXPECT_EQ(f.Find("Score")->mesh, "text");
    EXPECT_EQ(f.Find("Score")->text, "7");
    EXPECT_EQ(f.Find("Skin")->renderer, "SkinnedMeshRenderer");
    // The four records less the disabled "Ghost".
    EXPECT_EQ(f.Drawn().size(), 3u);

    // A renderer's own copy shows under its instance name next frame.
    GameObject::Find("Crate")->GetComponent<MeshRenderer>()->material()->setColor(Color(3, 0, 0));
    GameObject::Find("Ghost")->GetComponent<MeshRenderer>()->setEnabled(true);
    Runtime::Get().Step(1.0 / 60);
    const RenderFrame& g = HeadlessRender::LastFrame();
    EXPECT_EQ(g.Find("Crate")->material, "Red (Instance)");
    // Colours above 1 reach the record unclamped.
    EXPECT_EQ(g.Find("Crate")->color.r, 3.0f);
    EXPECT_TRUE(g.Find("Ghost")->enabled);
    EXPECT_EQ(HeadlessRender::FramesDrawn(), 2);
}

// The frame walks the render system's list, which must follow renderers as they come and go:
// a stale list would draw a disabled or inactive one, miss one that came back or came late,
// or touch a destroyed one (the sanitizer build sees that).
TEST_F(RenderSceneTest, TheFrameFollowsRenderersAsTheyComeAndGo) {
    // "Rig" has no renderer; it is there so that "A" can be made inactive through its parent
    // rather than directly.
    Spawn(R"({"objects": [
      {"id": "rig", "name": "Rig"},
      {"id": "a", "name": "A", "parent": "rig", "components": [{"type": "MeshRenderer"}]},
      {"id": "b", "name": "B", "components": [{"type": "MeshRenderer"}]},
      {"id": "c", "name": "C", "components": [{"type": "MeshRenderer"}]}]})");
    using Names = std::vector<std::string>;
    // Every call runs one more frame, so calls are not interchangeable: a LastFrame() check after
    // one reads the frame that call made. The renderer type is part of each entry because "A" gets
    // a second renderer later.
    auto drawn = [] {
        Runtime::Get().Step(1.0 / 60);
        Names out;
        // Names are copied into strings at once, so a result does not depend on the frame's
        // records after the next step.
        for (const DrawCall* d : HeadlessRender::LastFrame().Drawn()) out.push_back(d->object + ":" + d->renderer);
        return out;
    };
    Ref<GameObject> rig = GameObject::Find("Rig"), a = GameObject::Find("A"), c = GameObject::Find("C");
    auto b = GameObject::Find("B")->GetComponent<MeshRenderer>();
    EXPECT_EQ(drawn(), (Names{"A:MeshRenderer", "B:MeshRenderer", "C:MeshRenderer"}));

    b->setEnabled(false);
    EXPECT_EQ(drawn(), (Names{"A:MeshRenderer", "C:MeshRenderer"}));
    EXPECT_NE(HeadlessRender::LastFrame().Find("B"), nullptr) << "recorded, not drawn";
    rig->SetActive(false);
    EXPECT_EQ(drawn(), (Names{"C:MeshRenderer"}));
    EXPECT_EQ(HeadlessRender::LastFrame().Find("A"), nullptr) << "an inactive object is not in the frame";
    // Both come back before the next frame, and B before A. A list that simply appended returning
    // renderers would put them after C and in the wrong order.
    b->setEnabled(true);
    rig->SetActive(true);
    EXPECT_EQ(drawn(), (Names{"A:MeshRenderer", "B:MeshRenderer", "C:MeshRenderer"})) << "back, in scene order";

    // Added during play: a second renderer on A comes before B's, a new object's at the end.
    a->AddComponent<SkinnedMeshRenderer>();
    GameObject::Create("Late")->AddComponent<MeshRenderer>();
    EXPECT_EQ(drawn(), (Names{"A:MeshRenderer", "A:SkinnedMeshRenderer", "B:MeshRenderer", "C:MeshRenderer",
                              "Late:MeshRenderer"}));

    // Destroyed ones are drawn until the end of their frame, then never again.
    Object::Destroy(c);
    Object::Destroy(b);
    // Destroy takes effect at the end of a frame, so this frame still holds all five; the next
    // call runs another one and finds three.
    EXPECT_EQ(drawn().size(), 5u);
    EXPECT_EQ(drawn(), (Names{"A:MeshRenderer", "A:SkinnedMeshRenderer", "Late:MeshRenderer"}));
    // Asks the list itself, since a destroyed renderer merely left out of the frame would pass the
    // check above.
    EXPECT_EQ(RenderSystem::Instance().renderers().size(), 3u);
}

TEST_F(RenderSceneTest, ParticlesPlayForTheirDurationUnlessLooping) {
    // "Once" emits 60 a second, which at 60 frames a second is about one particle per frame.
    // "Ever" does not mention "loop" and so shows the default.
    Spawn(R"({"objects": [
      {"id": "once", "name": "Once", "components": [
         {"type": "ParticleSystem", "playOnAwake": false, "duration": 0.5, "loop": false,
          "emissionRate": 60, "startLifetime": 1}]},
      {"id": "ever", "name": "Ever", "components": [{"type": "ParticleSystem", "duration": 0.5}]}]})");
    auto once = GameObject::Find("Once")->GetComponent<ParticleSystem>();
    auto ever = GameObject::Find("Ever")->GetComponent<ParticleSystem>();
    EXPECT_TRUE(ever->isPlaying());  // play on awake
    EXPECT_FALSE(once->isPlaying());

    once->Play();
    Runtime::Get().RunFrames(20);  // 1/3 s
    EXPECT_TRUE(once->isPlaying());
    // 60 a second for 20/60 s makes 20; the margin of 1 leaves open on which frame the first one
    // appears.
    EXPECT_NEAR(once->particleCount(), 20, 1);
    // 31 frames in all, or about 0.517 s.
    Runtime::Get().RunFrames(11);  // past 0.5 s
    EXPECT_FALSE(once->isPlaying());
    EXPECT_NEAR(once->particleCount(), 30, 1);  // emitted ones live on
    // 91 frames make about 1.517 s. The last particle leaves the emitter at about 0.5 s and lives
    // 1 s, so it is gone by 1.5 s, while "Ever" has gone through its 0.5 s several times and still
    // plays.
    Runtime::Get().RunFrames(60);
    EXPECT_EQ(once->particleCount(), 0);
    EXPECT_TRUE(ever->isPlaying());

    // Emit works while stopped; Clear removes; deactivation stops and empties.
    once->Emit(5);
    // Exact and without a step in between: Emit adds its particles at once.
    EXPECT_EQ(once->particleCount(), 5);
    once->Clear();
    EXPECT_EQ(once->particleCount(), 0);
    ever->gameObject().SetActive(false);
    EXPECT_FALSE(ever->isPlaying());
    EXPECT_EQ(ever->particleCount(), 0);
    // The same component starts again, so playing on awake belongs to each activation and not just
    // to the first.
    ever->gameObject().SetActive(true);
    EXPECT_TRUE(ever->isPlaying());  // plays on awake again
    ever->Stop();
    EXPECT_FALSE(ever->isPlaying());
}

// The stop action waits for the last particle, not for the end of the emission: with a duration of
// 0.3 s and a lifetime of 0.4 s, the object goes after 0.7 s.
TEST_F(RenderSceneTest, TheDestroyStopActionRemovesTheObjectOnceItHasPlayed) {
    Spawn(R"({"objects": [
      {"id": "burst", "name": "Burst", "components": [
         {"type": "ParticleSystem", "loop": false, "duration": 0.3, "startLifetime": 0.4, "emissionRate": 30,
          "stopAction": "Destroy"}]},
      {"id": "idle", "name": "Idle", "components": [
         {"type": "ParticleSystem", "playOnAwake": false, "stopAction": "Destroy"}]},
      {"id": "kept", "name": "Kept", "components": [
         {"type": "ParticleSystem", "loop": false, "duration": 0.3, "startLifetime": 0.4}]}]})");
    // 30 frames are 0.5 s, between the two limits: particles emitted after about 0.1 s are still
    // alive.
    Runtime::Get().RunFrames(30);  // stopped at 0.3 s, its particles live on
    ASSERT_TRUE(GameObject::Find("Burst"));
    EXPECT_GT(GameObject::Find("Burst")->GetComponent<ParticleSystem>()->particleCount(), 0);
    // 50 frames in all, about 0.83 s.
    Runtime::Get().RunFrames(20);  // the last particle is gone at 0.7 s
    EXPECT_FALSE(GameObject::Find("Burst"));
    EXPECT_TRUE(GameObject::Find("Idle"));  // never played
    EXPECT_TRUE(GameObject::Find("Kept"));  // no stop action

    // An unknown action is refused at load, and the message names the key.
    std::string error;
    EXPECT_FALSE(SceneLoader::Spawn(
        R"({"objects": [{"id": "o7", "components": [{"type": "ParticleSystem", "stopAction": "Explode"}]}]})", error));
    EXPECT_NE(error.find("stopAction"), std::string::npos) << error;
}

// With playOnAwake off, nothing but the message can have started the system.
TEST_F(RenderSceneTest, ParticlePlayReachesByMessage) {
    Spawn(R"({"objects": [{"id": "p", "name": "Burst", "components": [
      {"type": "ParticleSystem", "playOnAwake": false}]}]})");
    GameObject::Find("Burst")->SendMessage("Play");
    EXPECT_TRUE(GameObject::Find("Burst")->GetComponent<ParticleSystem>()->isPlaying());
}

TEST_F(RenderSceneTest, SceneRenderSettingsApplyWhileTheirSceneLives) {
    Spawn(R"({"objects": [{"id": "s", "name": "Settings", "components": [
      {"type": "SceneRenderSettings", "skybox": "Pond", "ambientLight": [0.5, 0.4, 0.3, 1], "fog": true}]}]})");
    // Settings apply on spawning, before any step.
    EXPECT_EQ(RenderSettings::skybox().get(), db.Get<Material>("Pond"));
    EXPECT_EQ(RenderSettings::ambientLight(), Color(0.5f, 0.4f, 0.3f, 1));
    EXPECT_TRUE(RenderSettings::fog());
    // skybox() hands out the asset itself, so a value set through it is seen by every user of
    // "Pond"; the next line reads it back from the database.
    RenderSettings::skybox()->SetFloat("_Rotation", 90.0f);
    EXPECT_FLOAT_EQ(db.Get<Material>("Pond")->GetFloat("_Rotation"), 90.0f);

    Object::Destroy(GameObject::Find("Settings"));
    // The destruction needs this step to take effect; the skybox and the fog then return to unset.
    Runtime::Get().Step(1.0 / 60);
    EXPECT_FALSE(RenderSettings::skybox());
    EXPECT_FALSE(RenderSettings::fog());
}

// The cylinder differs from the default box, so a mesh field left out of the copy would show.
// Assets are compared by address: the copy refers to the same material and font and does not
// duplicate them. sharedMaterial() is used because material() would give the renderer an instance
// of its own.
TEST_F(RenderSceneTest, InstantiateCopiesRenderFields) {
    Spawn(R"({"objects": [{"id": "t", "name": "Tmpl", "components": [
      {"type": "MeshRenderer", "mesh": "cylinder", "materials": ["Red"]},
      {"type": "TextMesh", "text": "hi", "font": "Sans"}]}]})");
    auto copy = Object::Instantiate(GameObject::Find("Tmpl"));
    auto r = copy->GetComponent<MeshRenderer>();
    EXPECT_EQ(r->mesh(), PrimitiveMesh::Cylinder);
    EXPECT_EQ(r->sharedMaterial().get(), db.Get<Material>("Red"));
    EXPECT_EQ(copy->GetComponent<TextMesh>()->font().get(), db.Get<Font>("Sans"));
}

}  // namespace
