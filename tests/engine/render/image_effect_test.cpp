// Image effects on cameras: which run, in what order, on what image, and what the frame record shows.
#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "engine/core/runtime.h"
#include "engine/data/asset_database.h"
#include "engine/data/scene_loader.h"
#include "engine/platform/engine_setup.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/headless_render.h"
#include "engine/render/image_effect.h"
#include "engine/render/material.h"

using namespace engine;

namespace {

// Counts TintEffect calls over all instances, where the member `calls` counts one. It outlives a
// single test, so SetUp zeroes it.
int g_calls = 0;

// Passes the image through a material, or copies it when none is set.
class TintEffect : public ImageEffect {
public:
    // Filled from the scene's "material" key through the field registered in SetUp. Left unset,
    // the blit receives a null pointer.
    Ref<Material> material;
    int calls = 0;
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
        ++calls;
        ++g_calls;
        Graphics::Blit(source, destination, material.get());
    }
};

// Keeps no counter, so tests see it only through the frame record: its name under effects and its
// "copy" entry under passes.
class CopyEffect : public ImageEffect {
public:
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
        // A non-fatal check: a width mismatch fails the test, but the blit below still happens.
        EXPECT_EQ(source.width(), destination.width());
        Graphics::Blit(source, destination);
    }
};

// Writes nothing into the destination: the image after it is empty.
class ForgetfulEffect : public ImageEffect {
public:
    void OnRenderImage(RenderTexture&, RenderTexture&) override {}
};

// Fails before it touches the destination, because a call through an empty Ref raises an engine
// error. The chain test expects that error to be logged and the next effect to run.
class ThrowingEffect : public ImageEffect {
public:
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
        Ref<GameObject> none;
        none->SetActive(false);
    }
};

class ImageEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::testing::FreshRun();
        engine::RecordEverything();
        g_calls = 0;
        // Scenes name components by string, so these types must be registered before a test calls
        // Spawn.
        auto& r = TypeRegistry::Instance();
        r.Add<TintEffect>("TintEffect").Base("ImageEffect").Field("material", &TintEffect::material);
        r.Add<CopyEffect>("CopyEffect").Base("ImageEffect");
        r.Add<ForgetfulEffect>("ForgetfulEffect").Base("ImageEffect");
        r.Add<ThrowingEffect>("ThrowingEffect").Base("ImageEffect");
        std::string error;
        // "Soft" must be loaded before a scene refers to it. A fatal failure in SetUp makes gtest
        // skip the test body.
        ASSERT_TRUE(AssetDatabase::Instance().LoadJson(
            Json::parse(R"({"assets": {"Soft": {"type": "Material"}}})"), "assets.json", error))
            << error;
    }
    // ASSERT_TRUE needs a void function and returns only from this helper, so the calling test
    // carries on after a refused scene.
    static void Spawn(const char* text) {
        std::string error;
        ASSERT_TRUE(SceneLoader::Spawn(text, error)) << error;
    }
    // Looks in the last rendered frame only, so a test must step the runtime first. The result is
    // null when the camera did not render in that frame.
    static const CameraRecord* Record(const char* camera) { return HeadlessRender::LastFrame().FindCamera(camera); }
};

TEST_F(ImageEffectTest, EffectsRunInComponentOrderOnEveryRenderedFrame) {
    Spawn(R"({"objects": [
      {"id": "main", "name": "Main", "tag": "MainCamera", "components": [
        {"type": "Camera", "depth": 0},
        {"type": "TintEffect", "material": "Soft"},
        {"type": "CopyEffect"}]},
      {"id": "ui", "name": "Overlay", "components": [{"type": "Camera", "depth": -1}]},
      {"id": "prop", "name": "NotACamera", "components": [{"type": "TintEffect", "material": "Soft"}]}
    ]})");
    // Three frames make the call counts below tell once per frame (3) from once per run (1).
    Runtime::Get().RunFrames(3);
    const RenderFrame& frame = HeadlessRender::LastFrame();
    ASSERT_EQ(frame.cameras.size(), 2u);
    EXPECT_EQ(frame.cameras[0].object, "Overlay");  // lower depth renders first
    EXPECT_EQ(frame.cameras[1].object, "Main");
    EXPECT_EQ(Record("Main")->effects, (std::vector<std::string>{"TintEffect", "CopyEffect"}));
    // The pass list travels with the image: the camera starts it, the tint appends
    // "material:Soft", and the effect without a material appends "copy".
    EXPECT_EQ(Record("Main")->passes, (std::vector<std::string>{"camera", "material:Soft", "copy"}));
    EXPECT_TRUE(Record("Overlay")->effects.empty());
    EXPECT_EQ(Record("Overlay")->passes, (std::vector<std::string>{"camera"}));
    // Once a frame for the camera it sits on; the one on an object without a camera never runs.
    EXPECT_EQ(GameObject::Find("Main")->GetComponent<TintEffect>()->calls, 3);
    EXPECT_EQ(GameObject::Find("NotACamera")->GetComponent<TintEffect>()->calls, 0);
}

TEST_F(ImageEffectTest, DisabledEffectsAndCamerasDoNotRun) {
    Spawn(R"({"objects": [
      {"id": "main", "name": "Main", "tag": "MainCamera", "components": [
        {"type": "Camera"}, {"type": "TintEffect", "material": "Soft"}, {"type": "CopyEffect", "enabled": false}]}
    ]})");
    Runtime::Get().Step(1.0 / 60);
    EXPECT_EQ(Record("Main")->effects, (std::vector<std::string>{"TintEffect"}));
    auto main = GameObject::Find("Main");
    // Switched off: the next rendered frame goes without it (the game's antialiasing toggle relies on this).
    main->GetComponent<TintEffect>()->setEnabled(false);
    // Swaps which of the two is on, so the next record shows both directions of the change.
    main->GetComponent<CopyEffect>()->setEnabled(true);
    Runtime::Get().Step(1.0 / 60);
    EXPECT_EQ(Record("Main")->effects, (std::vector<std::string>{"CopyEffect"}));
    EXPECT_EQ(Record("Main")->passes, (std::vector<std::string>{"camera", "copy"}));
    main->GetComponent<Camera>()->setEnabled(false);
    Runtime::Get().Step(1.0 / 60);
    // A disabled camera leaves no record at all, rather than one with empty lists.
    EXPECT_EQ(Record("Main"), nullptr);
    // Only the first step reached the tint: it was off in the second, and its camera was off in
    // the third.
    EXPECT_EQ(g_calls, 1);
    main->GetComponent<Camera>()->setEnabled(true);
    // The camera component is enabled again first, so the empty frame below can only come from the
    // inactive object.
    main->SetActive(false);
    Runtime::Get().Step(1.0 / 60);
    EXPECT_TRUE(HeadlessRender::LastFrame().cameras.empty());
}

TEST_F(ImageEffectTest, AFailingOrForgetfulEffectDoesNotStopTheChain) {
    Spawn(R"({"objects": [
      {"id": "main", "name": "Main", "components": [
        {"type": "Camera"}, {"type": "ThrowingEffect"}, {"type": "ForgetfulEffect"},
        {"type": "TintEffect", "material": "Soft"}]}
    ]})");
    // Created after the scene is loaded, so the counts below cover the two frames and nothing
    // logged by Spawn.
    LogCapture log;
    Runtime::Get().RunFrames(2);
    // An effect is listed because it was called, even if it threw or wrote nothing.
    EXPECT_EQ(Record("Main")->effects,
              (std::vector<std::string>{"ThrowingEffect", "ForgetfulEffect", "TintEffect"}));
    // The forgetful effect left an empty image; the tint worked on that.
    EXPECT_EQ(Record("Main")->passes, (std::vector<std::string>{"material:Soft"}));
    // One error per frame: the effect is called again in the second frame after failing in the
    // first.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(log.Count("ThrowingEffect.OnRenderImage on 'Main'"), 2);
    EXPECT_EQ(GameObject::Find("Main")->GetComponent<TintEffect>()->calls, 2);
}

TEST_F(ImageEffectTest, TheDumpShowsTheEffectsOfTheLastFrame) {
    Spawn(R"({"objects": [
      {"id": "main", "name": "Main", "tag": "MainCamera", "components": [
        {"type": "Camera", "depth": 2}, {"type": "CopyEffect"}]}
    ]})");
    Runtime::Get().Step(1.0 / 60);
    Json render = DumpState()["render"];
    // Frames count from 1, so a single step gives frame 1.
    EXPECT_EQ(render["frame"], 1);
    EXPECT_EQ(render["mainCamera"], "Main");
    ASSERT_EQ(render["cameras"].size(), 1u);
    EXPECT_EQ(render["cameras"][0]["object"], "Main");
    EXPECT_EQ(render["cameras"][0]["depth"], 2);
    EXPECT_EQ(render["cameras"][0]["effects"], Json::array({"CopyEffect"}));
    EXPECT_EQ(render["cameras"][0]["passes"], Json::array({"camera", "copy"}));
}

// Uses plain textures and a local material without the fixture, since Blit needs no scene or
// running frame here.
TEST(Graphics, BlitRecordsEachPassBounded) {
    RenderTexture a(4, 2), b(4, 2);
    a.AddPass("camera");
    Material m;
    m.setName("Blur");
    Graphics::Blit(a, b, &m, 1);
    // The destination takes over the source's list and adds its own entry. Pass index 1 shows as
    // "#1", while the effects above, which give no index, record the bare material name.
    EXPECT_EQ(b.passes(), (std::vector<std::string>{"camera", "material:Blur#1"}));
    for (int i = 0; i < 1000; ++i) Graphics::Blit(b, b);  // in place
    // The list held 2 entries, so 1000 more blits would make 1002. It stops at 64, which keeps a
    // texture blitted onto itself from growing without end.
    EXPECT_EQ(b.passes().size(), 64u);
}

}  // namespace
