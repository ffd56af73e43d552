#pragma once
#include <string>
#include <vector>

#include "engine/data/scene_loader.h"

namespace engine {

// A build list held in memory: scene texts by build index (tests, benchmarks, tools).
class MemorySceneSource : public SceneSource {
public:
    explicit MemorySceneSource(std::vector<std::string> scenes = {}) : scenes_(std::move(scenes)) {}
    void Add(std::string sceneText) { scenes_.push_back(std::move(sceneText)); }
    int Count() const override { return static_cast<int>(scenes_.size()); }
    std::string Name(int buildIndex) const override { return "scene" + std::to_string(buildIndex); }
    bool Build(int buildIndex, std::vector<std::unique_ptr<GameObject>>& out, std::string& error) override {
        return SceneLoader::LoadText(scenes_.at(buildIndex), Name(buildIndex), out, error);
    }

private:
    std::vector<std::string> scenes_;
};

}  // namespace engine
