#include <stdexcept>
#include <unordered_map>

#include "engine/core/debug.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"

namespace engine {
namespace {

// Copies references by instance id: into the copy where the target was copied, else unchanged.
class CloneWriter : public FieldWriter {
public:
    Json WriteRef(const Object* target) override {
        return target ? Json{{"#", target->GetInstanceID()}} : Json();
    }
};

class CloneReader : public FieldReader {
public:
    explicit CloneReader(const std::unordered_map<const Object*, Object*>& map) : map_(map) {}
    Object* ReadRef(const Json& value, const RefTarget&) override {
        if (!value.is_object() || !value.contains("#")) return nullptr;
        Object* original = Object::FindByInstanceID(value["#"].get<int>());
        if (!original) return nullptr;
        auto it = map_.find(original);
        return it == map_.end() ? original : it->second;
    }

private:
    const std::unordered_map<const Object*, Object*>& map_;
};

void CopyBehaviourState(const Component& from, Component& to) {
    auto* a = dynamic_cast<const Behaviour*>(&from);
    auto* b = dynamic_cast<Behaviour*>(&to);
    if (a && b) b->setEnabled(a->enabled());
}

}  // namespace

// Builds a copy of an object tree outside the world.
std::vector<std::unique_ptr<GameObject>> CloneTree(const GameObject& source) {
    std::vector<const GameObject*> tree;
    std::function<void(const GameObject*)> collect = [&](const GameObject* g) {
        tree.push_back(g);
        for (Transform* c : g->transform().children()) collect(&c->gameObject());
    };
    collect(&source);

    std::unordered_map<const Object*, Object*> map;
    std::vector<std::unique_ptr<GameObject>> out;
    for (const GameObject* g : tree) {
        auto copy = std::make_unique<GameObject>(g == &source ? g->name() + "(Clone)" : g->name());
        copy->setTag(g->tag());
        copy->SetActive(g->activeSelf());
        copy->setFileId(g->fileId() + "~" + std::to_string(copy->GetInstanceID()));
        Transform& t = copy->transform();
        t.setLocalPosition(g->transform().localPosition());
        t.setLocalRotation(g->transform().localRotation());
        t.setLocalScale(g->transform().localScale());
        if (g != &source) {
            auto* parentCopy = static_cast<GameObject*>(map.at(&g->transform().parent()->gameObject()));
            t.SetParent(&parentCopy->transform(), false);
        }
        map[g] = copy.get();
        map[&g->transform()] = &copy->transform();
        for (auto& c : g->components()) {
            if (c.get() == &g->transform() || !c->alive()) continue;
            const TypeInfo* info = c->typeInfo();
            if (!info || !info->factory) {
                Debug::LogWarning("Instantiate: component " + c->TypeName() + " of '" + g->name() +
                                  "' cannot be copied");
                continue;
            }
            Ref<Component> added = copy->AddComponent(info->factory());
            map[c.get()] = added.get();
        }
        out.push_back(std::move(copy));
    }
    CloneWriter writer;
    CloneReader reader(map);
    for (const GameObject* g : tree)
        for (auto& c : g->components()) {
            auto it = map.find(c.get());
            if (it == map.end() || c.get() == &g->transform()) continue;
            auto* target = static_cast<Component*>(it->second);
            for (const FieldInfo* f : c->typeInfo()->AllFields()) f->read(*target, f->write(*c, writer), reader);
            CopyBehaviourState(*c, *target);
        }
    return out;
}

namespace {
Ref<GameObject> InstantiateInto(const Ref<GameObject>& original, const std::function<void(GameObject&)>& place) {
    if (!original) throw NullReferenceError("ArgumentException: The Object you want to instantiate is null.");
    auto copies = CloneTree(*original);
    GameObject* root = copies.front().get();
    place(*root);
    Runtime::Get().AdoptScene(std::move(copies));
    return Ref<GameObject>(root);
}
}  // namespace

Ref<GameObject> Object::Instantiate(const Ref<GameObject>& original) {
    return InstantiateInto(original, [&](GameObject& root) {
        root.transform().setPosition(original->transform().position());
        root.transform().setRotation(original->transform().rotation());
    });
}

Ref<GameObject> Object::Instantiate(const Ref<GameObject>& original, const Vector3& position,
                                    const Quaternion& rotation) {
    return InstantiateInto(original, [&](GameObject& root) {
        root.transform().setPosition(position);
        root.transform().setRotation(rotation);
    });
}

Ref<GameObject> Object::Instantiate(const Ref<GameObject>& original, Transform* parent) {
    return InstantiateInto(original, [&](GameObject& root) {
        if (parent) root.transform().SetParent(parent, false);
    });
}

}  // namespace engine
