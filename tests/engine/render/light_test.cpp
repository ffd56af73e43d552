// Lights from scene files: fields, types by name or number, bad values, the frame record.
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/data/scene_loader.h"
#include "engine/platform/engine_setup.h"
#include "engine/render/headless_render.h"
#include "engine/render/light.h"

using namespace engine;

namespace {

// Covers a directional light, a disabled spot, one with no fields for the defaults, one typed by
// number, and one on an inactive object.
const char* kLights = R"({"objects": [
  {"id": "sun", "name": "Sun", "rotation": [90, 0, 0], "components": [
    {"type": "Light", "lightType": "Directional", "color": [1, 0.9, 0.8], "intensity": 0.7}]},
  {"id": "lamp", "name": "Lamp", "position": [1, 2, 3], "components": [
    {"type": "Light", "lightType": "Spot", "range": 25, "spotAngle": 45, "enabled": false}]},
  {"id": "bulb", "name": "Bulb", "components": [{"type": "Light"}]},
  {"id": "old", "name": "ByNumber", "components": [{"type": "Light", "lightType": 1}]},
  {"id": "off", "name": "Hidden", "active": false, "components": [{"type": "Light"}]}
]})";

TEST(Light, FromASceneFileIntoTheFrameRecord) {
    engine::testing::FreshRun();
    engine::RecordEverything();
    std::string error;
    ASSERT_TRUE(SceneLoader::Spawn(kLights, error)) << error;
    auto sun = GameObject::Find("Sun")->GetComponent<Light>();
    ASSERT_TRUE(sun);
    EXPECT_EQ(sun->type(), LightType::Directional);
    // The file gives three colour components; the missing alpha reads as 1.
    EXPECT_EQ(sun->color(), Color(1, 0.9f, 0.8f, 1));
    EXPECT_FLOAT_EQ(sun->intensity(), 0.7f);
    auto bulb = GameObject::Find("Bulb")->GetComponent<Light>();
    EXPECT_EQ(bulb->type(), LightType::Point);  // the defaults
    EXPECT_EQ(bulb->color(), Color::white());
    EXPECT_FLOAT_EQ(bulb->intensity(), 1.0f);
    EXPECT_FLOAT_EQ(bulb->range(), 10.0f);
    EXPECT_EQ(GameObject::Find("ByNumber")->GetComponent<Light>()->type(), LightType::Directional);

    Runtime::Get().Step(1.0 / 60);
    const RenderFrame& frame = HeadlessRender::LastFrame();
    // Five lights are loaded and four recorded. The disabled "Lamp" still counts, because only an
    // inactive object keeps its light out of the frame.
    ASSERT_EQ(frame.lights.size(), 4u);  // the inactive object's light is not in the frame
    EXPECT_EQ(frame.lights[0].object, "Sun");
    const LightRecord* lamp = frame.FindLight("Lamp");
    // Fatal on purpose, since the checks that follow dereference the record.
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->type, "Spot");
    EXPECT_FALSE(lamp->enabled);
    EXPECT_FLOAT_EQ(lamp->range, 25);
    EXPECT_FLOAT_EQ(lamp->spotAngle, 45);
    EXPECT_EQ(lamp->position, Vector3(1, 2, 3));
    // The sun is turned 90 degrees about x, which swings forward from +z to straight down, so y is
    // -1 up to rounding.
    EXPECT_NEAR(frame.FindLight("Sun")->forward.y, -1.0f, 1e-5f);

    // Switched on and off like any behaviour; the dump shows both the component and the record.
    GameObject::Find("Lamp")->GetComponent<Light>()->setEnabled(true);
    // The record is a snapshot taken when a frame is drawn, so the change shows only after another
    // step.
    Runtime::Get().Step(1.0 / 60);
    EXPECT_TRUE(HeadlessRender::LastFrame().FindLight("Lamp")->enabled);
    Json dump = DumpState();
    // Without this flag the nested loops would pass silently if the lamp or its Light were absent
    // from the dump.
    bool found = false;
    for (auto& o : dump["objects"])
        if (o["id"] == "lamp")
            for (auto& c : o["components"])
                if (c["type"] == "Light") {
                    found = true;
                    // The dump writes the type by name, the same form the scene file accepts.
                    EXPECT_EQ(c["fields"]["lightType"], "Spot");
                    EXPECT_EQ(c["enabled"], true);
                }
    EXPECT_TRUE(found);
    EXPECT_EQ(dump["render"]["lights"].size(), 4u);
    // Index 1 is the lamp, second in scene order after the sun.
    EXPECT_EQ(dump["render"]["lights"][1]["type"], "Spot");
}

// A refused scene must say where the fault is: object id, component type, field, then the reason.
// The rows cover an unknown name, numbers on both sides of the valid range, a wrong value type and
// a misspelt key.
TEST(Light, BadValuesAreRefusedNamingTheField) {
    engine::testing::FreshRun();
    struct Row {
        const char* component;
        const char* message;
    } rows[] = {
        {R"({"type": "Light", "lightType": "Laser"})", "field 'lightType': unknown light type 'Laser'"},
        {R"({"type": "Light", "lightType": 3})", "field 'lightType': expected a light type"},
        {R"({"type": "Light", "lightType": -1})", "field 'lightType': expected a light type"},
        {R"({"type": "Light", "intensity": "bright"})", "field 'intensity': expected a number"},
        {R"({"type": "Light", "colour": [1, 1, 1]})", "field 'colour': unknown field"},
    };
    for (const Row& row : rows) {
        // Wraps the row's component in a minimal scene whose one object has id "l", the id the
        // expected message names.
        std::string text = std::string(R"({"objects": [{"id": "l", "components": [)") + row.component + "]}]}";
        std::string error;
        EXPECT_FALSE(SceneLoader::Spawn(text, error)) << row.component;
        // Matches the whole prefix together with the reason, for example "object 'l', component
        // 'Light', field 'intensity': expected a number".
        EXPECT_NE(error.find("object 'l', component 'Light', " + std::string(row.message)), std::string::npos)
            << error;
    }
}

}  // namespace
