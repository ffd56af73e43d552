/*
 * Builds named assets from JSON definitions and keeps them, together with prefab templates, in
 * maps keyed by name. Loading narrows from file to text to JSON, where a resolver made for that
 * one list calls the factory registered for each definition's type; a factory can call back into
 * the resolver for assets it refers to. Factories must therefore be registered before a list that
 * uses them loads. Prefabs have two separate caches, one of built objects and one of raw JSON,
 * each filled on first request.
 */
#include "engine/data/asset_database.h"

#include "engine/core/json_parser.h"
#include "engine/core/text_file.h"
#include "engine/data/scene_loader.h"

namespace engine {
namespace {
std::map<std::string, AssetDatabase::Factory>& Kinds() {
    // Allocated on first use and never deleted, so kinds can be registered during static
    // initialisation and the map outlives static destructors.
    static auto* kinds = new std::map<std::string, AssetDatabase::Factory>();
    return *kinds;
}

// Works depth first: if the factory of m resolves t, then t is stored before m, whatever their
// order in the list. The resolver only borrows the list and the result map, so both must outlive
// it.
class DefinitionResolver : public AssetResolver {
public:
    DefinitionResolver(AssetDatabase& db, const Json& defs, std::map<std::string, std::unique_ptr<Asset>>& built)
        : db_(db), defs_(defs), built_(built) {}

    Asset* Resolve(const std::string& name) override {
        if (auto it = built_.find(name); it != built_.end()) return it->second.get();
        // A definition in this list wins over an asset of the same name already in the database,
        // which serves only names the list lacks.
        if (!defs_.contains(name)) {
            if (Asset* existing = db_.Find(name)) return existing;
            throw FieldError("unknown asset '" + name + "'");
        }
        // The set holds the names under construction. When a refers to b and b to a, the second
        // insert of a fails, which stops endless recursion.
        if (!visiting_.insert(name).second) throw FieldError("asset '" + name + "' refers to itself");
        const Json& def = defs_[name];
        try {
            if (!def.is_object() || !def.contains("type") || !def["type"].is_string())
                throw FieldError("expected an object with a \"type\"");
            std::string kind = def["type"].get<std::string>();
            auto k = Kinds().find(kind);
            if (k == Kinds().end()) throw FieldError("unknown asset type '" + kind + "'");
            auto asset = k->second(name, def, *this);
            asset->setName(name);
            Asset* raw = asset.get();
            built_[name] = std::move(asset);
            visiting_.erase(name);
            return raw;
        } catch (const FieldError& e) {
            // A nested failure that already names its asset passes through as is. "unknown asset
            // 't'" lacks the prefix, so it gains the referrer: "asset 'm': unknown asset 't'".
            if (std::string(e.what()).rfind("asset '", 0) == 0) throw;
            throw FieldError("asset '" + name + "': " + e.what());
        } catch (const Json::exception& e) {
            throw FieldError("asset '" + name + "': " + e.what());
        }
    }

    void ReserveMemory(std::size_t bytes) override {
        // Subtracting avoids overflow in the test, as reserved_ never exceeds the budget. With 500
        // MiB reserved, 12 MiB more passes and 13 MiB throws.
        if (bytes > AssetDatabase::kMemoryBudget - reserved_)
            throw FieldError("the assets of this list would take more than " +
                             std::to_string(AssetDatabase::kMemoryBudget >> 20) + " MiB");
        reserved_ += bytes;
    }

private:
    std::size_t reserved_ = 0;
    AssetDatabase& db_;
    const Json& defs_;
    std::map<std::string, std::unique_ptr<Asset>>& built_;
    std::set<std::string> visiting_;
};
}  // namespace

AssetDatabase& AssetDatabase::Instance() {
    static auto* db = new AssetDatabase();
    return *db;
}

void AssetDatabase::RegisterKind(const std::string& kind, Factory factory) { Kinds()[kind] = std::move(factory); }
bool AssetDatabase::HasKind(const std::string& kind) { return Kinds().count(kind) > 0; }

bool AssetDatabase::LoadFile(const std::string& path, std::string& error) {
    std::string why;
    auto text = TextFile::Read(path, why);
    if (!text) {
        error = path + ": cannot open the asset file (" + why + ")";
        return false;
    }
    return LoadText(*text, path, error);
}

bool AssetDatabase::LoadText(std::string_view text, const std::string& fileName, std::string& error) {
    JsonParseError problem;
    std::optional<Json> root = JsonParser::Parse(text, problem);
    if (!root) {
        error = JsonParser::Message(fileName, problem);
        return false;
    }
    return LoadJson(*root, fileName, error);
}

bool AssetDatabase::LoadJson(const Json& root, const std::string& fileName, std::string& error) {
    const Json* defs = &root;
    if (root.is_object() && root.contains("assets")) defs = &root["assets"];
    if (!defs->is_object()) {
        error = fileName + ": expected {\"assets\": {name: definition}}";
        return false;
    }
    std::map<std::string, std::unique_ptr<Asset>> built;
    DefinitionResolver resolver(*this, *defs, built);
    try {
        for (auto& [name, def] : defs->items()) resolver.Resolve(name);
    } catch (const FieldError& e) {
        error = fileName + ": " + e.what();
        return false;
    }
    // Reached only when every definition resolved; after a FieldError the partial results are
    // dropped and assets_ stays as it was.
    for (auto& [name, asset] : built) assets_[name] = std::move(asset);
    return true;
}

Asset* AssetDatabase::Find(const std::string& name) const {
    auto it = assets_.find(name);
    return it == assets_.end() ? nullptr : it->second.get();
}

Asset* AssetDatabase::Add(const std::string& name, std::unique_ptr<Asset> asset) {
    asset->setName(name);
    Asset* raw = asset.get();
    assets_[name] = std::move(asset);
    return raw;
}

std::vector<std::string> AssetDatabase::Names() const {
    std::vector<std::string> out;
    for (auto& [name, a] : assets_) out.push_back(name);
    return out;
}

GameObject* AssetDatabase::Prefab(const std::string& name, std::string& error) {
    if (auto it = prefabs_.find(name); it != prefabs_.end()) return it->second.front().get();
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
        error = "bad prefab name '" + name + "'";
        return nullptr;
    }
    if (!loadingPrefabs_.insert(name).second) {
        error = "prefab '" + name + "' contains itself";
        return nullptr;
    }
    // Each nested prefab loads inside the one that names it: the nesting is bounded.
    if (loadingPrefabs_.size() > kMostNestedPrefabs) {
        // The current name is counted too, so 16 levels load and the 17th is refused. Removing the
        // name lets a later request try again instead of being reported as containing itself.
        loadingPrefabs_.erase(name);
        error = "prefab '" + name + "' is nested deeper than " + std::to_string(kMostNestedPrefabs) + " prefabs";
        return nullptr;
    }
    std::vector<std::unique_ptr<GameObject>> objects;
    std::string path = prefabDir_ + "/" + name + ".json";
    bool ok = SceneLoader::LoadFile(path, objects, error);
    loadingPrefabs_.erase(name);
    if (!ok) return nullptr;
    if (objects.empty()) {
        error = path + ": a prefab needs at least one object";
        return nullptr;
    }
    return AddPrefab(name, std::move(objects));
}

const Json* AssetDatabase::PrefabObjects(const std::string& name, std::string& error) {
    if (auto it = prefabObjects_.find(name); it != prefabObjects_.end()) return &it->second;
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
        error = "bad prefab name '" + name + "'";
        return nullptr;
    }
    std::string path = prefabDir_ + "/" + name + ".json";
    // Read like any data file: a regular file only, never blocking, its nesting capped.
    std::string why;
    auto text = TextFile::Read(path, why);
    if (!text) {
        error = path + ": cannot open the prefab file (" + why + ")";
        return nullptr;
    }
    JsonParseError parseError;
    auto parsed = JsonParser::Parse(*text, parseError);
    if (!parsed) {
        error = JsonParser::Message(path, parseError);
        return nullptr;
    }
    Json root = std::move(*parsed);
    if (root.is_object() && root.contains("objects")) root = Json(root["objects"]);
    if (!root.is_array() || root.empty()) {
        error = path + ": a prefab is {\"objects\": [...]} with at least one object";
        return nullptr;
    }
    // Map nodes do not move, so the pointer survives later insertions; it ends with Clear or a
    // change of prefab directory.
    return &(prefabObjects_[name] = std::move(root));
}

// The list must not be empty, since its first object is the root handed back. Moving the vector
// leaves that pointer valid because the objects themselves stay where they are on the heap.
GameObject* AssetDatabase::AddPrefab(const std::string& name, std::vector<std::unique_ptr<GameObject>> objects) {
    for (auto& g : objects) g->prefabName_ = name;
    GameObject* root = objects.front().get();
    prefabs_[name] = std::move(objects);
    return root;
}

// Registered kinds and the prefab directory remain.
void AssetDatabase::Clear() {
    assets_.clear();
    prefabs_.clear();
    prefabObjects_.clear();
}

}  // namespace engine
