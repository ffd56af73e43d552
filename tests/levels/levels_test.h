#pragma once
// A fresh run with the levels folder registered, a private data directory and a build list.
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/headless_audio.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/data/memory_scene_source.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/engine_setup.h"
#include "levels/level_components.h"

namespace levels_test {

inline void Fresh() {
    engine::testing::FreshRun();
    engine::RecordEverything();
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

// The fixture is scene 0 (or the given build index); the others are empty, so a load shows as
// the active index.
class World {
public:
    explicit World(const std::string& fixture, int count = 15, int fixtureIndex = 0) : index_(fixtureIndex) {
        for (int i = 0; i < count; ++i) source_.Add(i == fixtureIndex ? fixture : R"({"objects": []})");
        engine::Runtime::Get().SetSceneSource(&source_);
    }
    ~World() { engine::Runtime::Get().SetSceneSource(nullptr); }
    bool Load() { return engine::Runtime::Get().LoadSceneNow(index_); }

private:
    engine::MemorySceneSource source_;
    int index_;
};

// A scene file's text from its objects' texts.
inline std::string Scene(std::initializer_list<std::string> objects) {
    std::string s = R"({"objects": [)";
    bool first = true;
    for (const auto& o : objects) {
        if (!first) s += ",";
        s += o;
        first = false;
    }
    return s + "]}";
}

// A collider of the given tag, as the physics hands it to a trigger.
inline engine::Ref<engine::Collider> Toucher(const std::string& tag) {
    auto g = engine::GameObject::Create("toucher-" + tag);
    g->setTag(tag);
    return g->AddComponent<engine::BoxCollider>();
}

// A trigger entry as the physics delivers it: inside the frame loop's error boundary, so a
// missing reference is logged and the callback stops there.
template <class T>
void Enter(const engine::Ref<T>& trigger, const std::string& tag) {
    auto other = Toucher(tag);
    engine::Runtime::Get().CallGuarded(trigger.get(), "OnTriggerEnter", [&] { trigger->OnTriggerEnter(other); });
}

// How many times a clip was started on the audio sources of the named object.
inline int Plays(const std::string& objectName) {
    int n = 0;
    for (const auto& e : engine::HeadlessAudio::Records())
        n += e.kind == engine::AudioEventKind::Play && e.source == objectName;
    return n;
}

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
