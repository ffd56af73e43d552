/*
 * Turns scene JSON into game objects, writes object references back as JSON, and keeps the build
 * list that maps indices to scene files. LoadFile, LoadText and LoadJson each pass on to the next;
 * LoadJson first expands placed prefabs into plain objects, then creates objects with their
 * components, links parents, and last fills in fields, because a reference may point to an object
 * further down the file. Inside, problems travel as LoadError and are turned into one line of text
 * at the edge. BuildList::Load has to run before its scenes are built, since it sets the prefab
 * directory and loads the assets they name.
 */
#include "engine/data/scene_loader.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/json_parser.h"
#include "engine/core/tag_manager.h"
#include "engine/core/text_file.h"
#include "engine/data/asset_database.h"

namespace engine {
namespace {

// A scene-file problem; `where` is filled in as the error travels up.
struct LoadError {
    // An empty string means that this part of the position is not known, and Describe leaves it
    // out.
    std::string objectId, component, field, what;
};

// With all parts set this gives "a.json: object 'door', component 'Light', field 'color':
// message".
std::string Describe(const std::string& file, const LoadError& e) {
    std::string out = file + ":";
    if (!e.objectId.empty()) out += " object '" + e.objectId + "'";
    if (!e.component.empty()) out += ", component '" + e.component + "'";
    if (!e.field.empty()) out += ", field '" + e.field + "'";
    return out + ": " + e.what;
}

// Names the object, component and field a JSON problem sits in, from its path in the file.
LoadError ErrorAt(const std::vector<JsonPathStep>& path, const std::string& what) {
    // For objects[2].components[0].mass the steps are "objects", 2, "components", 0, "mass". The
    // object becomes "#2", or its id when the parser saw one, the component its type or "#0", and
    // the field "mass".
    LoadError e{"", "", "", what};
    size_t k = 0;
    // A file whose root is the bare list has no "objects" step, so its path starts with an array
    // index and this block is skipped.
    if (k < path.size() && !path[k].inArray) {
        if (path[k].key != "objects") {
            e.field = path[k].key;
            return e;
        }
        ++k;
    }
    if (k >= path.size() || !path[k].inArray) return e;
    e.objectId = "#" + std::to_string(path[k].index);
    if (++k >= path.size()) return e;
    if (!path[k].id.empty()) e.objectId = path[k].id;
    const std::string& key = path[k].key;
    // A path that ends at the component list or at one whole entry has no field key two steps on,
    // so "components" itself is reported as the field.
    if (key != "components" || k + 2 >= path.size()) {
        e.field = key;
        return e;
    }
    e.component = !path[k + 2].type.empty() ? path[k + 2].type : "#" + std::to_string(path[k + 1].index);
    e.field = path[k + 2].key;
    return e;
}

class FileReader : public FieldReader {
public:
    // Holds a reference to the id map, which must outlive the reader and be complete before the
    // first ReadRef.
    explicit FileReader(const std::map<std::string, GameObject*>& ids) : ids_(ids) {}

    // The field's kind decides the form: an asset field takes a plain name, the other kinds take
    // an object with "prefab" or "ref". JSON null clears any of them. A "ref" is looked up only
    // among the ids of the file being loaded.
    Object* ReadRef(const Json& value, const RefTarget& target) override {
        if (value.is_null()) return nullptr;
        if (target.kind == RefTarget::Kind::Asset) {
            if (!value.is_string()) throw FieldError("expected an asset name");
            // Assets are not loaded on demand, so the ones a scene names must be in the database
            // before the scene is read.
            Asset* a = AssetDatabase::Instance().Find(value.get<std::string>());
            if (!a) throw FieldError("unknown asset '" + value.get<std::string>() + "'");
            if (!target.accepts(a)) throw FieldError("asset '" + value.get<std::string>() + "' is a " +
                                                     std::string(a->AssetKind()) + ", not what this field holds");
            return a;
        }
        if (!value.is_object()) throw FieldError("expected {\"ref\": id}");
        // "prefab" is tested before "ref"; RenameRefs keeps to the same precedence by leaving
        // objects with a "prefab" key alone.
        if (value.contains("prefab")) return ReadPrefab(value, target);
        if (!value.contains("ref") || !value["ref"].is_string()) throw FieldError("expected {\"ref\": id}");
        std::string id = value["ref"].get<std::string>();
        auto it = ids_.find(id);
        if (it == ids_.end()) throw FieldError("no object with id '" + id + "' in this file");
        return PickFrom(*it->second, "object '" + id + "'", value, target);
    }

private:
    // A prefab's root object, its transform, or one of its components, as the field takes.
    static Object* ReadPrefab(const Json& value, const RefTarget& target) {
        if (!value["prefab"].is_string()) throw FieldError("a prefab is {\"prefab\": name}");
        std::string name = value["prefab"].get<std::string>();
        if (target.kind == RefTarget::Kind::GameObject && value.contains("component"))
            throw FieldError("an object field takes {\"prefab\": name} without a component");
        std::string error;
        // This may load the prefab's own file through SceneLoader and so re-enter LoadJson while
        // the outer scene is half built. The inner call has its own id map and lists, and Prefab
        // limits how deep this goes.
        GameObject* p = AssetDatabase::Instance().Prefab(name, error);
        if (!p) throw FieldError(error);
        return PickFrom(*p, "prefab '" + name + "'", value, target);
    }

    // The object itself, its transform, the named component or the first that fits the field.
    static Object* PickFrom(GameObject& obj, const std::string& what, const Json& value, const RefTarget& target) {
        switch (target.kind) {
            case RefTarget::Kind::GameObject: return &obj;
            case RefTarget::Kind::Transform: return &obj.transform();
            default: break;
        }
        if (value.contains("component")) {
            if (!value["component"].is_string()) throw FieldError("\"component\" must be a type name");
            std::string type = value["component"].get<std::string>();
            const TypeInfo* info = TypeRegistry::Instance().Find(type);
            if (!info) throw FieldError("unknown component type '" + type + "'");
            // The first component of the named type decides: if it does not fit the field, that is
            // an error and later components are not tried.
            for (auto& c : obj.components())
                if (info->isInstance(c.get())) {
                    if (!target.accepts(c.get()))
                        throw FieldError(type + " does not fit a " + target.typeName + " field");
                    return c.get();
                }
            throw FieldError(what + " has no " + type);
        }
        // Without a "component" key the field's own type chooses, and null means that nothing on
        // the object fits.
        Object* picked = target.pick(obj);
        if (!picked) throw FieldError(what + " has no " + target.typeName);
        return picked;
    }

    const std::map<std::string, GameObject*>& ids_;
};

// Any other key is refused, so a misspelt one is reported and not silently ignored.
const std::set<std::string> kObjectKeys = {"id",       "name",     "tag",   "layer",   "active",    "parent",
                                           "position", "rotation", "scale", "persist", "components"};

// Keys of a placed prefab: the object keys that go onto the copy's root, plus the prefab's name
// and the field values set on its objects.
const std::set<std::string> kPlacedKeys = {"id",       "prefab",   "set",   "name",    "tag",       "layer", "active",
                                           "parent",   "position", "rotation", "scale", "persist", "components"};

// Rewrites every {"ref": id} under `value` by `rename`; an id the prefab does not hold is refused.
// Walks with its own stack: a file's nesting depth must not become the call depth.
void RenameRefs(Json& value, const std::map<std::string, std::string>& rename, const std::string& prefab) {
    // The pointers on the stack stay good because only string values are replaced; no object or
    // array gains or loses an element during the walk.
    std::vector<Json*> pending{&value};
    while (!pending.empty()) {
        Json* v = pending.back();
        pending.pop_back();
        if (v->is_object()) {
            // A "ref" that is not a string is left as it is, for ReadRef to refuse later with the
            // field named.
            if (v->contains("ref") && (*v)["ref"].is_string() && !v->contains("prefab")) {
                auto it = rename.find((*v)["ref"].get<std::string>());
                if (it == rename.end())
                    throw FieldError("prefab '" + prefab + "' refers to '" + (*v)["ref"].get<std::string>() +
                                     "', which it does not hold");
                (*v)["ref"] = it->second;
            }
            // The id just rewritten is pushed too, but a string has no children and is dropped
            // when popped, so no id is renamed twice.
            for (auto& [key, child] : v->items()) pending.push_back(&child);
        } else if (v->is_array()) {
            for (auto& child : *v) pending.push_back(&child);
        }
    }
}

// A placed prefab becomes a copy of the prefab's objects: the root takes the placed id and the
// placed object keys, the others become "<placed id>/<their id>" under it. "set" gives field
// values by prefab object id and component type; its references are the scene's ids, so
// "<placed id>/<child>" reaches into the copy. A prefab cannot place another.
void PlacePrefab(const Json& placed, const std::string& id, Json& out) {
    for (auto& [key, v] : placed.items())
        if (!kPlacedKeys.count(key)) throw LoadError{id, "", key, "unknown key of a placed prefab"};
    if (!placed["prefab"].is_string()) throw LoadError{id, "", "prefab", "expected a prefab name"};
    const std::string name = placed["prefab"].get<std::string>();
    std::string error;
    const Json* objects = AssetDatabase::Instance().PrefabObjects(name, error);
    if (!objects) throw LoadError{id, "", "prefab", error};

    // Maps the prefab's ids to the copy's. Placing objects "base" and "hinge" as "door1" gives
    // "door1" and "door1/hinge". The map is filled completely before any object is copied, so a
    // reference or parent may name an object that comes later in the prefab.
    std::map<std::string, std::string> rename;
    std::string rootId;
    for (const Json& o : *objects) {
        if (!o.is_object() || !o.contains("id") || !o["id"].is_string())
            throw LoadError{id, "", "prefab", "prefab '" + name + "': every object needs a string id"};
        if (o.contains("prefab")) throw LoadError{id, "", "prefab", "prefab '" + name + "' places another prefab"};
        const std::string pid = o["id"].get<std::string>();
        if (rootId.empty()) rootId = pid;
        if (rename.count(pid)) throw LoadError{id, "", "prefab", "prefab '" + name + "' uses id '" + pid + "' twice"};
        rename[pid] = pid == rootId ? id : id + "/" + pid;
    }

    // The copy takes the positions from here to the end of out, and its root sits at first,
    // because the prefab's first object is the root.
    const size_t first = out.size();
    for (const Json& o : *objects) {
        // Works on a copy because objects points into the database's cache, which serves every
        // later placement of the same prefab.
        Json copy = o;
        copy["id"] = rename[o["id"].get<std::string>()];
        if (copy.contains("parent")) {
            // The root's parent belongs to the scene: it can come only from the placed object's
            // own "parent" key, copied further down.
            if (copy["id"] == id) throw LoadError{id, "", "prefab", "prefab '" + name + "': its first object is the root and has no parent"};
            auto it = copy["parent"].is_string() ? rename.find(copy["parent"].get<std::string>()) : rename.end();
            if (it == rename.end())
                throw LoadError{id, "", "prefab", "prefab '" + name + "': a parent must be one of its own objects"};
            copy["parent"] = it->second;
        } else if (copy["id"] != id) {
            copy["parent"] = id;  // loose objects of the prefab stay with its root
        }
        if (copy.contains("components")) {
            try {
                // Renaming happens before the scene's "components" and "set" values are merged in,
                // because those already use scene ids and would be refused or changed here.
                RenameRefs(copy["components"], rename, name);
            } catch (const FieldError& e) {
                throw LoadError{id, "", "prefab", e.what()};
            }
        }
        out.push_back(std::move(copy));
    }

    // This reference, like the target pointer below, stays valid because nothing more is added to
    // out.
    Json& root = out[first];
    for (auto& [key, v] : placed.items()) {
        if (key == "id" || key == "prefab" || key == "set") continue;
        if (key == "components") {
            if (!v.is_array()) throw LoadError{id, "", "components", "expected a list"};
            if (!root.contains("components")) root["components"] = Json::array();
            // The scene's components are added after the prefab's own and do not replace them,
            // unlike the other keys, which overwrite the root's value.
            for (const Json& c : v) root["components"].push_back(c);
            continue;
        }
        root[key] = v;
    }

    if (!placed.contains("set")) return;
    const Json& set = placed["set"];
    if (!set.is_object()) throw LoadError{id, "", "set", "expected {prefab object id: {component type: {field: value}}}"};
    // For a prefab placed as "door1", {"hinge": {"Light": {"color": ...}}} looks up "hinge" in
    // rename, finds "door1/hinge" among the new objects, and overwrites the color of its first
    // Light. Field names and values are not checked here; they are read later with the rest of the
    // scene.
    for (auto& [pid, byType] : set.items()) {
        auto it = rename.find(pid);
        if (it == rename.end()) throw LoadError{id, "", "set", "prefab '" + name + "' has no object '" + pid + "'"};
        Json* target = nullptr;
        for (size_t i = first; i < out.size(); ++i)
            if (out[i]["id"] == it->second) target = &out[i];
        if (!byType.is_object()) throw LoadError{id, "", "set", "'" + pid + "': expected {component type: {field: value}}"};
        for (auto& [type, fields] : byType.items()) {
            if (!fields.is_object()) throw LoadError{id, type, "set", "'" + pid + "': expected {field: value}"};
            Json* component = nullptr;
            // The first component with exactly this type name is taken, so a second one of the
            // same type cannot be reached through "set".
            if (target->contains("components") && (*target)["components"].is_array())
                for (Json& c : (*target)["components"])
                    if (c.is_object() && c.value("type", "") == type) {
                        component = &c;
                        break;
                    }
            if (!component) throw LoadError{id, type, "set", "prefab object '" + pid + "' has no " + type};
            for (auto& [field, value] : fields.items()) {
                // Changing the type would leave the component's other fields describing a
                // different one.
                if (field == "type") throw LoadError{id, type, "set", "a component's type cannot be set"};
                (*component)[field] = value;
            }
        }
    }
}

// The file's object list with every placed prefab replaced by its copy.
Json PlacePrefabs(const Json& list) {
    Json out = Json::array();
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& o = list[i];
        if (o.is_object() && o.contains("prefab")) {
            // Until a usable id is known, the object is reported by its place in the list, such as
            // "#3".
            std::string id = o.contains("id") && o["id"].is_string() ? o["id"].get<std::string>() : "#" + std::to_string(i);
            if (!o.contains("id") || !o["id"].is_string() || id.empty())
                throw LoadError{id, "", "id", "every object needs a string id"};
            PlacePrefab(o, id, out);
        } else {
            out.push_back(o);
        }
    }
    return out;
}

Vector3 ReadVector(const Json& j, const char* key) {
    Vector3 v;
    try {
        float f[3];
        ReadNumbers(j, f, 3, 3, "[x, y, z]");
        v = Vector3(f[0], f[1], f[2]);
    } catch (const FieldError& e) {
        // The object id is left empty because this function does not know it; LoadJson fills it in
        // and throws the error on.
        throw LoadError{"", "", key, e.what()};
    }
    return v;
}


// Sets every "parent" in one pass over the file, refusing cycles, without walking up a chain
// per object: a chain of thousands loads in linear time.
void LinkParents(const Json& list, std::vector<std::unique_ptr<GameObject>>& built,
                 const std::map<std::string, GameObject*>& ids) {
    std::map<const GameObject*, size_t> index;
    for (size_t i = 0; i < built.size(); ++i) index[built[i].get()] = i;
    // Holds the position of each object's parent in built, or -1 for a root. The same index is
    // valid in list and built, which have one entry per object in the same order.
    std::vector<long> parentOf(built.size(), -1);
    for (size_t i = 0; i < built.size(); ++i) {
        const Json& o = list[i];
        if (!o.contains("parent")) continue;
        const Json& p = o["parent"];
        auto it = p.is_string() ? ids.find(p.get<std::string>()) : ids.end();
        if (it == ids.end()) throw LoadError{built[i]->fileId(), "", "parent", "expected the id of an object in this file"};
        parentOf[i] = static_cast<long>(index[it->second]);
    }
    // 0: not seen, 1: on the walk being followed, 2: known to reach a root.
    std::vector<char> state(built.size(), 0);
    std::vector<size_t> walk;
    // Follows parents from each object until it meets a root, an object already cleared, or one of
    // the current walk. Marked objects are not walked again, so the total work grows with the
    // number of objects and not with the depth of each.
    for (size_t start = 0; start < built.size(); ++start) {
        walk.clear();
        long i = static_cast<long>(start);
        while (i >= 0 && state[i] == 0) {
            state[i] = 1;
            walk.push_back(static_cast<size_t>(i));
            i = parentOf[i];
        }
        if (i >= 0 && state[i] == 1) {
            // Named after the object whose parent closes the cycle in file order.
            size_t last = static_cast<size_t>(i);
            // Goes once round the cycle and keeps the highest index. If 0 has parent 1, 1 has
            // parent 2 and 2 has parent 1, the walk from 0 meets 1 again and the result is 2;
            // object 0 only leads into the cycle and is not blamed. An object that is its own
            // parent ends the loop at once.
            for (long j = parentOf[i]; j != i; j = parentOf[j]) last = std::max(last, static_cast<size_t>(j));
            throw LoadError{built[last]->fileId(), "", "parent", "the parents make a cycle"};
        }
        // The walk ended at a root or at an object in state 2, so everything on it is known to
        // reach a root as well.
        for (size_t w : walk) state[w] = 2;
    }
    // Links are made only after every chain has been checked, and in file order, so siblings are
    // linked in the order they are written.
    for (size_t i = 0; i < built.size(); ++i)
        if (parentOf[i] >= 0) Transform::LinkLoaded(built[i]->transform(), built[parentOf[i]]->transform());
}

}  // namespace

bool SceneLoader::LoadFile(const std::string& path, std::vector<std::unique_ptr<GameObject>>& out,
                           std::string& error) {
    std::string why;
    auto text = TextFile::Read(path, why);
    if (!text) {
        error = path + ": cannot open the scene file (" + why + ")";
        return false;
    }
    return LoadText(*text, path, out, error);
}

bool SceneLoader::LoadText(const std::string& text, const std::string& fileName,
                           std::vector<std::unique_ptr<GameObject>>& out, std::string& error) {
    JsonParseError problem;
    std::optional<Json> root = JsonParser::Parse(text, problem);
    if (!root) {
        error = problem.syntax ? fileName + ": not valid JSON (" + problem.what + ")"
                               : Describe(fileName, ErrorAt(problem.path, problem.what));
        return false;
    }
    return LoadJson(*root, fileName, out, error);
}

// Works in passes over the expanded list and collects everything in built. The caller's out is
// touched only after the last check, so on failure it is unchanged and the half-built objects are
// destroyed.
bool SceneLoader::LoadJson(const Json& root, const std::string& fileName,
                           std::vector<std::unique_ptr<GameObject>>& out, std::string& error) {
    const Json* list = &root;
    if (root.is_object()) {
        for (auto& [key, v] : root.items())
            if (key != "objects" && key != "name") {
                error = fileName + ": unknown scene key '" + key + "'";
                return false;
            }
        if (!root.contains("objects")) {
            error = fileName + ": expected {\"objects\": [...]}";
            return false;
        }
        list = &root["objects"];
    }
    if (!list->is_array()) {
        error = fileName + ": the objects must be a list";
        return false;
    }

    // The expanded list has to live until the end of the function, because comps keeps pointers to
    // the component entries inside it.
    Json placed;
    try {
        placed = PlacePrefabs(*list);
    } catch (const LoadError& e) {
        error = Describe(fileName, e);
        return false;
    }
    list = &placed;

    std::vector<std::unique_ptr<GameObject>> built;
    std::map<std::string, GameObject*> ids;
    // Remembers for each object which JSON entry each component came from, so that the field pass
    // need not match them up again.
    std::vector<std::vector<std::pair<Component*, const Json*>>> comps(list->size());
    std::string currentId;
    try {
        // Objects and their components first, so that references can point anywhere in the file.
        for (size_t i = 0; i < list->size(); ++i) {
            const Json& o = (*list)[i];
            currentId = "#" + std::to_string(i);
            if (!o.is_object()) throw LoadError{currentId, "", "", "expected an object"};
            if (!o.contains("id") || !o["id"].is_string() || o["id"].get<std::string>().empty())
                throw LoadError{currentId, "", "id", "every object needs a string id"};
            currentId = o["id"].get<std::string>();
            // Copies of placed prefabs count too: an object written as "door1/hinge" clashes with
            // the hinge of a prefab placed as "door1".
            if (ids.count(currentId)) throw LoadError{currentId, "", "id", "the id is used twice"};
            for (auto& [key, v] : o.items())
                if (!kObjectKeys.count(key)) throw LoadError{currentId, "", key, "unknown object key"};
            auto g = std::make_unique<GameObject>(currentId);
            g->setFileId(currentId);
            if (o.contains("name")) {
                if (!o["name"].is_string()) throw LoadError{currentId, "", "name", "expected a string"};
                g->setName(o["name"].get<std::string>());
            }
            if (o.contains("tag")) {
                if (!o["tag"].is_string()) throw LoadError{currentId, "", "tag", "expected a string"};
                std::string tag = o["tag"].get<std::string>();
                // Tags and layers must be defined in TagManager before the scene loads; an unknown
                // name is an error and does not create one.
                if (!TagManager::IsDefined(tag)) throw LoadError{currentId, "", "tag", "tag '" + tag + "' is not defined"};
                g->setTag(tag);
            }
            if (o.contains("layer")) {
                if (!o["layer"].is_string()) throw LoadError{currentId, "", "layer", "expected a layer name"};
                std::string layer = o["layer"].get<std::string>();
                const int index = TagManager::LayerOfName(layer);
                if (index < 0) throw LoadError{currentId, "", "layer", "layer '" + layer + "' is not defined"};
                g->layer_ = index;
            }
            if (o.contains("active")) {
                if (!o["active"].is_boolean()) throw LoadError{currentId, "", "active", "expected true or false"};
                g->activeSelf_ = o["active"].get<bool>();
            }
            if (o.contains("persist")) {
                if (!o["persist"].is_boolean()) throw LoadError{currentId, "", "persist", "expected true or false"};
                g->persistent_ = o["persist"].get<bool>();
            }
            try {
                if (o.contains("position")) g->transform().setLocalPosition(ReadVector(o["position"], "position"));
                if (o.contains("rotation"))
                    g->transform().setLocalRotation(Quaternion::Euler(ReadVector(o["rotation"], "rotation")));
                if (o.contains("scale")) g->transform().setLocalScale(ReadVector(o["scale"], "scale"));
            } catch (LoadError& e) {
                // Caught by non-const reference, so the id is written into the error in flight and
                // the bare throw passes that same error on.
                e.objectId = currentId;
                throw;
            }
            if (o.contains("components")) {
                if (!o["components"].is_array()) throw LoadError{currentId, "", "components", "expected a list"};
                for (const Json& c : o["components"]) {
                    if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                        throw LoadError{currentId, "", "components", "each component needs a \"type\""};
                    std::string type = c["type"].get<std::string>();
                    const TypeInfo* info = TypeRegistry::Instance().Find(type);
                    if (!info) throw LoadError{currentId, type, "", "unknown component type"};
                    if (type == "Transform") throw LoadError{currentId, type, "", "every object has its Transform"};
                    // A type can be registered without a factory. A reference may still name it as
                    // its "component", but a scene cannot create one.
                    if (!info->factory) throw LoadError{currentId, type, "", "this type cannot be placed"};
                    Ref<Component> added = g->AddComponent(info->factory());
                    // Only the pairing is stored here. Fields wait until every object exists,
                    // since a reference among them may point further down the list.
                    comps[i].emplace_back(added.get(), &c);
                }
            }
            ids[currentId] = g.get();
            built.push_back(std::move(g));
        }
        LinkParents(*list, built, ids);
        // Runs after linking and starts at the roots, because whether an object is active in the
        // hierarchy depends on its ancestors as well as on its own flag.
        for (auto& g : built)
            if (!g->transform().parent()) g->UpdateActiveInHierarchy();
        FileReader reader(ids);
        for (size_t i = 0; i < list->size(); ++i) {
            std::string id = built[i]->fileId();
            for (auto& [component, json] : comps[i]) {
                const TypeInfo* info = component->typeInfo();
                // Only the keys that are written get read, so a field missing from the file keeps
                // the value its component was created with.
                for (auto& [key, value] : json->items()) {
                    if (key == "type") continue;
                    // Handled apart from the registered fields because it belongs to Behaviour; on
                    // any other component the key is an error.
                    if (key == "enabled") {
                        auto* b = dynamic_cast<Behaviour*>(component);
                        if (!b) throw LoadError{id, info->name, key, "this component cannot be disabled"};
                        if (!value.is_boolean()) throw LoadError{id, info->name, key, "expected true or false"};
                        b->setEnabled(value.get<bool>());
                        continue;
                    }
                    const FieldInfo* field = info->FindField(key);
                    if (!field) throw LoadError{id, info->name, key, "unknown field"};
                    try {
                        field->read(*component, value, reader);
                    } catch (const FieldError& e) {
                        throw LoadError{id, info->name, key, e.what()};
                    } catch (const LoadError&) {
                        throw;
                    } catch (const std::exception& e) {
                        throw LoadError{id, info->name, key, e.what()};
                    }
                }
                // Checks run once all of this component's fields are set, from its own type up
                // through the base types. Components later in the file still have unread fields at
                // this point, so a check must not depend on their values.
                for (const TypeInfo* t = info; t; t = t->base) {
                    if (!t->check) continue;
                    try {
                        t->check(*component);
                    } catch (const FieldError& e) {
                        throw LoadError{id, info->name, "", e.what()};
                    }
                }
            }
        }
    } catch (const LoadError& e) {
        error = Describe(fileName, e);
        return false;
    }
    // Children follow their parents, so that a tree's order matches the file.
    for (auto& g : built) out.push_back(std::move(g));
    return true;
}

// The text is loaded completely before the runtime sees any of it, so a bad scene adds nothing to
// the world.
bool SceneLoader::Spawn(const std::string& text, std::string& error) {
    std::vector<std::unique_ptr<GameObject>> objects;
    if (!LoadText(text, "<inline scene>", objects, error)) return false;
    Runtime::Get().AdoptScene(std::move(objects));
    return true;
}

// The counterpart of ReadRef. A null or dead target becomes JSON null, which ReadRef turns back
// into a null pointer; an asset becomes its plain name.
Json SceneFileWriter::WriteRef(const Object* target) {
    if (!target || !target->alive()) return nullptr;
    if (auto* a = dynamic_cast<const Asset*>(target)) return a->name();
    if (auto* g = dynamic_cast<const GameObject*>(target)) {
        // A template is told from a spawned object by two things together: it has a prefab name
        // and it is not in the world. Anything else is written by its id in the file.
        if (!g->prefabName().empty() && !g->inWorld()) return Json{{"prefab", g->prefabName()}};
        return Json{{"ref", g->fileId()}};
    }
    if (auto* c = dynamic_cast<const Component*>(target)) {
        const GameObject& g = c->gameObject();
        if (!g.prefabName().empty() && !g.inWorld()) {
            Json j = {{"prefab", g.prefabName()}};
            // A Transform is written without "component", because a Transform field gets the
            // object's transform from PickFrom without naming it.
            if (!dynamic_cast<const Transform*>(c)) j["component"] = c->TypeName();
            return j;
        }
        Json j = {{"ref", g.fileId()}};
        if (!dynamic_cast<const Transform*>(c)) j["component"] = c->TypeName();
        return j;
    }
    return nullptr;
}

bool BuildList::Parse(std::string_view text, const std::string& buildFile, std::string& error) {
    JsonParseError problem;
    std::optional<Json> parsed = JsonParser::Parse(text, problem);
    if (!parsed) {
        error = buildFile + ": not valid JSON (" + problem.what + ")";
        return false;
    }
    const Json& root = *parsed;
    if (!root.is_object() || !root.contains("scenes") || !root["scenes"].is_array()) {
        error = buildFile + ": expected {\"scenes\": [file, ...]}";
        return false;
    }
    // Scene names are relative to the folder of the build file, not to the working directory:
    // "level1.json" listed in scenes/build.json means the file inside scenes.
    const std::filesystem::path dir = std::filesystem::path(buildFile).parent_path();
    paths_.clear();
    for (size_t i = 0; i < root["scenes"].size(); ++i) {
        const Json& s = root["scenes"][i];
        if (!s.is_string()) {
            error = buildFile + ": scene " + std::to_string(i) + " must be a file name";
            return false;
        }
        paths_.push_back((dir / s.get<std::string>()).string());
    }
    return true;
}

bool BuildList::Load(const std::string& buildFile, std::string& error) {
    std::string why;
    auto text = TextFile::Read(buildFile, why);
    if (!text) {
        error = buildFile + ": cannot open the build list (" + why + ")";
        return false;
    }
    if (!Parse(*text, buildFile, error)) return false;
    std::filesystem::path dir = std::filesystem::path(buildFile).parent_path();
    auto& db = AssetDatabase::Instance();
    // Prefabs are looked up in "prefabs" beside the build file. Only the directory is set here;
    // each prefab file is read when something first asks for it.
    db.SetPrefabDirectory((dir / "prefabs").string());
    std::filesystem::path assets = dir / "assets.json";
    // The asset list is optional: without the file the load succeeds, but a list that is present
    // and broken fails the whole build list.
    if (std::filesystem::exists(assets) && !db.LoadFile(assets.string(), error)) return false;
    return true;
}

// Gives the file name without folder or extension, so scenes/level1.json is "level1". An index out
// of range gives an empty string.
std::string BuildList::Name(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= Count()) return "";
    return std::filesystem::path(paths_[buildIndex]).stem().string();
}

// Reads the scene file anew on every call, so each build gives fresh objects. An index out of
// range is reported through error and leaves out unchanged.
bool BuildList::Build(int buildIndex, std::vector<std::unique_ptr<GameObject>>& out, std::string& error) {
    if (buildIndex < 0 || buildIndex >= Count()) {
        error = "no scene with build index " + std::to_string(buildIndex);
        return false;
    }
    return SceneLoader::LoadFile(paths_[buildIndex], out, error);
}

}  // namespace engine
