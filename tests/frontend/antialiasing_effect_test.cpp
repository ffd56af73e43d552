// The camera's antialiasing follows the stored setting on every rendered frame.
#include <gtest/gtest.h>

#include "common/settings_keys.h"
#include "engine/render/headless_render.h"
#include "engine/storage/player_prefs.h"
#include "tests/frontend/frontend_test.h"

using namespace frontend_test;

namespace {

// Returns the pass names of the last rendered frame in order. The lookup goes by the object's name
// "Camera", not by its id "cam". A missing camera gives a marker entry, so the comparison fails
// with a readable message instead of a null access.
std::vector<std::string> CameraPasses() {
    const engine::CameraRecord* camera = engine::HeadlessRender::LastFrame().FindCamera("Camera");
    return camera ? camera->passes : std::vector<std::string>{"<no camera>"};
}

// Changes the stored setting between single frames on one running camera, so the effect has to
// read it anew for each frame rather than once at start.
TEST(AntialiasingEffect, SmoothsWhileTheSettingIsOnAndCopiesOtherwise) {
    Fresh(R"({"smooth": {"type": "Material"}})");
    ASSERT_TRUE(Spawn(Json::array({{{"id", "cam"}, {"name", "Camera"}, {"tag", "MainCamera"},
                                    {"components", {{{"type", "Camera"}},
                                                    {{"type", "AntialiasingEffect"}, {"material", "smooth"}}}}}})));
    using Passes = std::vector<std::string>;
    Frames(1);  // no key yet: on by default
    EXPECT_EQ(CameraPasses(), (Passes{"camera", "material:smooth"}));
    engine::PlayerPrefs::SetInt(game::PrefAntialiasing, 0);
    Frames(1);
    EXPECT_EQ(CameraPasses(), (Passes{"camera", "copy"}));
    engine::PlayerPrefs::SetInt(game::PrefAntialiasing, 2);  // only 1 means on
    Frames(1);
    EXPECT_EQ(CameraPasses(), (Passes{"camera", "copy"}));
    engine::PlayerPrefs::SetInt(game::PrefAntialiasing, 1);
    Frames(1);
    EXPECT_EQ(CameraPasses(), (Passes{"camera", "material:smooth"}));
    // Reached with the setting back at 1, so this covers the record of a frame that is smoothed.
    EXPECT_EQ(engine::HeadlessRender::LastFrame().FindCamera("Camera")->effects,
              std::vector<std::string>{"AntialiasingEffect"});
}

}  // namespace
