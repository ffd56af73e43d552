/*
 * Gives the front-end tests a known starting state and lets them drive it frame by frame. A test
 * calls Fresh first, then Spawn to load objects, Script to queue input and Frames to step the run,
 * and reads the outcome through Named or Get. The helpers keep no state of their own but act on
 * the engine's shared runtime, type registry, asset database and input system, so the order of the
 * calls matters.
 */
#pragma once
// A fresh run with the front-end folder registered, scenes spawned from JSON, frames stepped.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/data/asset_database.h"
#include "engine/data/scene_loader.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/platform/engine_setup.h"
#include "frontend/frontend_components.h"
#include "levels/level_components.h"

namespace frontend_test {

using Json = nlohmann::json;

inline constexpr double kFrame = 1.0 / 60.0;

// The text is the inside of the "assets" object, so the default "{}" lists no assets. On a failed
// load ASSERT_TRUE leaves only this function, and the calling test goes on.
inline void Fresh(const std::string& assets = "{}") {
    engine::testing::FreshRun();
    engine::RecordEverything();
    game::RegisterLevelComponents(engine::TypeRegistry::Instance());
    game::RegisterFrontendComponents(engine::TypeRegistry::Instance());
    std::string error;
    ASSERT_TRUE(engine::AssetDatabase::Instance().LoadJson(Json{{"assets", Json::parse(assets)}}, "test assets", error))
        << error;
}

inline bool Spawn(const Json& objects) {
    std::string error;
    bool ok = engine::SceneLoader::Spawn(Json{{"objects", objects}}.dump(), error);
    EXPECT_TRUE(ok) << error;
    return ok;
}

inline void Frames(int n, double dt = kFrame) { engine::Runtime::Get().RunFrames(n, dt); }

inline void Script(std::string_view text) {
    std::string error;
    auto script = engine::ScriptedInput::Parse(text, "test-input", error);
    ASSERT_TRUE(script) << error;
    engine::InputSystem::AddSource(std::make_unique<engine::ScriptedInput>(std::move(*script)));
}

// Script time inside frame n (frame n polls at n/60 s).
inline std::string At(int frame) { return std::to_string((frame - 0.5) / 60.0); }

// By name or by scene-file id, inactive objects too (which GameObject::Find skips).
inline engine::Ref<engine::GameObject> Named(std::string_view name) {
    // The first match in the runtime's order wins, so one object's name should not equal another's
    // id.
    for (engine::GameObject* g : engine::Runtime::Get().Objects())
        if (g->name() == name || g->fileId() == name) return g;
    return {};
}
template <class T> engine::Ref<T> Get(std::string_view object) {
    auto g = Named(object);
    return g ? g->GetComponent<T>() : engine::Ref<T>();
}

// A data directory of the test's own, removed afterwards.
class DataDir {
public:
    explicit DataDir(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("frontend-test-" + name + "-" + std::to_string(::getpid()))) {
        // Clears what an earlier process with the same id may have left, so the directory starts
        // empty.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        engine::Application::setPersistentDataPath(path_.string());
    }
    ~DataDir() {
        // With an error_code the removal reports failure without throwing, which a destructor must
        // not do.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace frontend_test
