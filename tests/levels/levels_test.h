#pragma once
// A fresh run with the levels folder registered, a private data directory and a build list.
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/data/memory_scene_source.h"
#include "engine/platform/engine_setup.h"
#include "levels/level_components.h"

namespace levels_test {

inline void Fresh() {
    engine::testing::FreshRun();
    game::RegisterLevelComponents(engine::TypeRegistry::Instance());
}

// A data directory of the test's own, removed afterwards.
class DataDir {
public:
    explicit DataDir(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("levels-test-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        engine::Application::setPersistentDataPath(path_.string());
    }
    ~DataDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Scene 0 is the fixture; scenes 1 to 14 are empty, so a load shows as the active index.
class World {
public:
    explicit World(const std::string& sceneZero, int count = 15) {
        source_.Add(sceneZero);
        for (int i = 1; i < count; ++i) source_.Add(R"({"objects": []})");
        engine::Runtime::Get().SetSceneSource(&source_);
    }
    ~World() { engine::Runtime::Get().SetSceneSource(nullptr); }
    bool Load() { return engine::Runtime::Get().LoadSceneNow(0); }

private:
    engine::MemorySceneSource source_;
};

inline void Step(int frames = 1, double dt = 1.0 / 60.0) {
    for (int i = 0; i < frames; ++i) engine::Runtime::Get().Step(dt);
}
inline int ActiveScene() { return engine::SceneManager::GetActiveScene().buildIndex; }
inline int Frame() { return engine::Runtime::Get().clock().frameCount; }

// The first scene load that something asks for, and how: a next-frame load switches on the
// frame after the request, a background load one frame later.
struct LoadSeen {
    int frame = 0;        // the frame on which it was asked for
    double time = 0;      // game time of that frame
    int target = -1;
    bool background = false;
};
inline std::optional<LoadSeen> StepUntilLoad(int maxFrames, double dt = 1.0 / 60.0) {
    auto& rt = engine::Runtime::Get();
    for (int i = 0; i < maxFrames; ++i) {
        rt.Step(dt);
        if (rt.pendingScene() < 0) continue;
        LoadSeen seen{rt.clock().frameCount, rt.clock().time, rt.pendingScene(), false};
        rt.Step(dt);
        if (ActiveScene() != seen.target) {
            rt.Step(dt);
            seen.background = true;
        }
        if (ActiveScene() != seen.target) return std::nullopt;
        return seen;
    }
    return std::nullopt;
}

}  // namespace levels_test
