#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"

namespace engine {

class AssetDatabase;

// Lets an asset's definition name other assets (a material's texture).
class AssetResolver {
public:
    virtual ~AssetResolver() = default;
    virtual Asset* Resolve(const std::string& name) = 0;
    // Counts memory an asset is about to take against the asset list's budget; throws
    // FieldError before the budget would be passed.
    virtual void ReserveMemory(std::size_t bytes) {}
};

// Assets by name (scenes/assets.json) and prefabs (scenes/prefabs/NAME.json).
class AssetDatabase {
public:
    // Builds one asset from its definition; throws FieldError for a bad definition.
    using Factory = std::function<std::unique_ptr<Asset>(const std::string& name, const Json& def, AssetResolver&)>;

    // What the assets of one asset list may take in all (pixels, mostly).
    static constexpr std::size_t kMemoryBudget = std::size_t{512} << 20;
    static constexpr std::size_t kMostNestedPrefabs = 16;

    static AssetDatabase& Instance();
    static void RegisterKind(const std::string& kind, Factory factory);
    static bool HasKind(const std::string& kind);

    // Reads every definition and builds every asset; false with a message naming the asset.
    bool LoadFile(const std::string& path, std::string& error);
    bool LoadText(std::string_view text, const std::string& fileName, std::string& error);
    bool LoadJson(const Json& root, const std::string& fileName, std::string& error);
    void SetPrefabDirectory(std::string dir) {
        if (dir != prefabDir_) prefabObjects_.clear();
        prefabDir_ = std::move(dir);
    }
    const std::string& prefabDirectory() const { return prefabDir_; }

    Asset* Find(const std::string& name) const;
    template <class T> T* Get(const std::string& name) const { return dynamic_cast<T*>(Find(name)); }
    // Adds (or replaces) an asset made in code.
    Asset* Add(const std::string& name, std::unique_ptr<Asset> asset);
    std::vector<std::string> Names() const;

    // A prefab template, loaded on first use; null and a message if it cannot be loaded.
    GameObject* Prefab(const std::string& name, std::string& error);
    // A prefab template made in code (tests).
    GameObject* AddPrefab(const std::string& name, std::vector<std::unique_ptr<GameObject>> objects);
    // A prefab file's object list as written, for placing copies in a scene file; read on first
    // use. Null and a message if it cannot be read.
    const Json* PrefabObjects(const std::string& name, std::string& error);

    void Clear();

private:
    std::map<std::string, std::unique_ptr<Asset>> assets_;
    std::map<std::string, std::vector<std::unique_ptr<GameObject>>> prefabs_;
    std::set<std::string> loadingPrefabs_;
    std::map<std::string, Json> prefabObjects_;
    std::string prefabDir_;
};

}  // namespace engine
