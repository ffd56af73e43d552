#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"

namespace engine {

// Reads scene files: a list of objects with their components and field values.
// Nothing is built unless the whole file is good.
class SceneLoader {
public:
    static bool LoadFile(const std::string& path, std::vector<std::unique_ptr<GameObject>>& out, std::string& error);
    // `fileName` names the source in messages.
    static bool LoadJson(const Json& root, const std::string& fileName, std::vector<std::unique_ptr<GameObject>>& out,
                         std::string& error);
    static bool LoadText(const std::string& text, const std::string& fileName,
                         std::vector<std::unique_ptr<GameObject>>& out, std::string& error);
    // Builds a scene's objects and puts them into the world (tests).
    static bool Spawn(const std::string& text, std::string& error);
};

// Writes references as scene files do: {"ref": id}, {"ref": id, "component": T}, asset names, {"prefab": name}.
class SceneFileWriter : public FieldWriter {
public:
    Json WriteRef(const Object* target) override;
};

// The build list: scene files by build index.
class BuildList : public SceneSource {
public:
    // Reads build.json and, beside it, assets.json and prefabs/. False with a message.
    bool Load(const std::string& buildFile, std::string& error);
    // Only the list itself: the scene paths, found beside `buildFile`.
    bool Parse(std::string_view text, const std::string& buildFile, std::string& error);
    int Count() const override { return static_cast<int>(paths_.size()); }
    std::string Name(int buildIndex) const override;
    bool Build(int buildIndex, std::vector<std::unique_ptr<GameObject>>& out, std::string& error) override;
    const std::vector<std::string>& paths() const { return paths_; }

private:
    std::vector<std::string> paths_;
};

}  // namespace engine
