/*
 * Copies a tree of game objects and puts the copy into the world. CloneTree works in two passes:
 * the first creates the objects, links them and adds default components while filling a map from
 * original to copy; the second carries field values over through JSON, using that map to redirect
 * references. InstantiateInto then places the root and hands the tree to the Runtime, in that
 * order, so the copy enters the world already in position. The public Instantiate overloads differ
 * in how they place the root.
 */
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
    // A reference becomes an object with the instance id under "#", so id 42 is written as {"#":
    // 42}; a null target becomes a null value.
    Json WriteRef(const Object* target) override {
        return target ? Json{{"#", target->GetInstanceID()}} : Json();
    }
};

class CloneReader : public FieldReader {
public:
    // Keeps a reference to the map, which must outlive the reader.
    explicit CloneReader(const std::unordered_map<const Object*, Object*>& map) : map_(map) {}
    // Turns the id back into an object. A target inside the copied tree gives its copy, one
    // outside gives the original itself, and a malformed value or an id that is not found gives
    // null.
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

// The enabled flag is carried over by hand here; components that are not Behaviours have none and
// are left alone.
void CopyBehaviourState(const Component& from, Component& to) {
    auto* a = dynamic_cast<const Behaviour*>(&from);
    auto* b = dynamic_cast<Behaviour*>(&to);
    if (a && b) b->setEnabled(a->enabled());
}

}  // namespace

// Builds a copy of an object tree outside the world; `copies` (if given) tells which
// copy each original object and component became.
std::vector<std::unique_ptr<GameObject>> CloneTree(const GameObject& source,
                                                   std::unordered_map<const Object*, Object*>* copies) {
    // The list has the root first and parents before their children. Both the linking below and
    // copies.front() in InstantiateInto rely on this order.
    std::vector<const GameObject*> tree;
    source.ForEachInTree([&](GameObject& g) { tree.push_back(&g); });

    std::unordered_map<const Object*, Object*> map;
    std::vector<std::unique_ptr<GameObject>> out;
    for (const GameObject* g : tree) {
        // The suffix goes on the root alone: copying "Tank" with a child "Gun" gives "Tank(Clone)"
        // and "Gun".
        auto copy = std::make_unique<GameObject>(g == &source ? g->name() + "(Clone)" : g->name());
        copy->setTag(g->tag());
        copy->setLayer(g->layer());
        copy->SetActive(g->activeSelf());
        // The copy's own instance id keeps the file ids of several copies apart: "a1" copied into
        // an object with id 57 becomes "a1~57".
        copy->setFileId(g->fileId() + "~" + std::to_string(copy->GetInstanceID()));
        Transform& t = copy->transform();
        t.setLocalPosition(g->transform().localPosition());
        t.setLocalRotation(g->transform().localRotation());
        t.setLocalScale(g->transform().localScale());
        // The root stays without a parent, even if the original has one. For the others map.at
        // would throw if the parent had not been copied yet, which the order of the list rules
        // out.
        if (g != &source) {
            auto* parentCopy = static_cast<GameObject*>(map.at(&g->transform().parent()->gameObject()));
            Transform::LinkLoaded(t, parentCopy->transform());
        }
        map[g] = copy.get();
        // The new object already has a Transform from its constructor, so it is mapped here and
        // skipped in the component loop.
        map[&g->transform()] = &copy->transform();
        for (auto& c : g->components()) {
            if (c.get() == &g->transform() || !c->alive()) continue;
            const TypeInfo* info = c->typeInfo();
            // Without a factory no instance can be made. The component gets no map entry, so the
            // second pass skips it too, and references to it in the copied fields keep pointing at
            // the original.
            if (!info || !info->factory) {
                Debug::LogWarning("Instantiate: component " + c->TypeName() + " of '" + g->name() +
                                  "' cannot be copied");
                continue;
            }
            // The copy is not in the world yet, so AddComponent does not report the component to
            // the Runtime.
            Ref<Component> added = copy->AddComponent(info->factory());
            map[c.get()] = added.get();
        }
        out.push_back(std::move(copy));
    }
    CloneWriter writer;
    CloneReader reader(map);
    // A second pass is needed because a field may refer to an object or component later in the
    // tree; the map has to be complete before a reference is read.
    for (const GameObject* g : tree)
        for (auto& c : g->components()) {
            auto it = map.find(c.get());
            // Components that were dead or could not be copied have no entry in the map.
            if (it == map.end() || c.get() == &g->transform()) continue;
            auto* target = static_cast<Component*>(it->second);
            // Each value goes from the original to JSON and from there into the copy; fields
            // marked fixed are left as the factory made them.
            for (const FieldInfo* f : c->typeInfo()->AllFields())
                if (!f->fixed) f->read(*target, f->write(*c, writer), reader);
            CopyBehaviourState(*c, *target);
        }
    // Moved out last, since the reader uses the map until the fields are done.
    if (copies) *copies = std::move(map);
    return out;
}

namespace {
// Copies the object tree, places the copy's root and puts the copy into the world; the
// copy of `counterpartOf` (when given) comes back through it.
Ref<GameObject> InstantiateInto(const GameObject* original, const std::function<void(GameObject&)>& place,
                                const Object** counterpartOf = nullptr) {
    // Checked before the place callback runs, so the callbacks below may use the original without
    // a test of their own.
    if (!original || !original->alive())
        throw NullReferenceError("ArgumentException: The Object you want to instantiate is null.");
    std::unordered_map<const Object*, Object*> map;
    auto copies = CloneTree(*original, counterpartOf ? &map : nullptr);
    // The raw pointer stays good after the move below: ownership changes hands, but the object
    // does not move in memory.
    GameObject* root = copies.front().get();
    place(*root);
    // Swaps the original for its copy in the caller's variable, or for null if it was not copied.
    if (counterpartOf) {
        auto it = map.find(*counterpartOf);
        *counterpartOf = it == map.end() ? nullptr : it->second;
    }
    Runtime::Get().AdoptScene(std::move(copies));
    return Ref<GameObject>(root);
}
Ref<GameObject> InstantiateInto(const Ref<GameObject>& original, const std::function<void(GameObject&)>& place) {
    return InstantiateInto(original.get(), place);
}

// The component's whole object is copied; the copy's counterpart of the component comes back.
Component* InstantiateComponentInto(const Component* original, const std::function<void(GameObject&)>& place) {
    if (!original || !original->alive())
        throw NullReferenceError("ArgumentException: The Object you want to instantiate is null.");
    // Goes in as the original component and comes back as its copy.
    const Object* counterpart = original;
    InstantiateInto(&original->gameObject(), place, &counterpart);
    // Null when the component's class cannot be copied (logged by the copy).
    return const_cast<Component*>(static_cast<const Component*>(counterpart));
}
}  // namespace

Ref<GameObject> Object::Instantiate(const Ref<GameObject>& original) {
    // The copy has no parent, so its copied local pose alone could put it elsewhere. For an
    // original at local (1,0,0) under an unrotated, unscaled parent at (10,0,0), the copy would
    // stand at (1,0,0); setting the world position puts it at (11,0,0).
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
        // With a null parent the copy stays a root with the copied local pose; it is not moved to
        // the original's world position.
        if (parent) root.transform().SetParent(parent, false);
    });
}

Component* Object::InstantiateComponent(const Component* original) {
    // Places the copy of the whole object at the original's world pose, as the GameObject overload
    // does.
    return InstantiateComponentInto(original, [&](GameObject& root) {
        root.transform().setPosition(original->transform().position());
        root.transform().setRotation(original->transform().rotation());
    });
}

Component* Object::InstantiateComponent(const Component* original, const Vector3& position,
                                        const Quaternion& rotation) {
    return InstantiateComponentInto(original, [&](GameObject& root) {
        root.transform().setPosition(position);
        root.transform().setRotation(rotation);
    });
}

Component* Object::InstantiateComponent(const Component* original, Transform* parent) {
    return InstantiateComponentInto(original, [&](GameObject& root) {
        if (parent) root.transform().SetParent(parent, false);
    });
}

}  // namespace engine
