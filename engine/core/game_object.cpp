/*
 * Implements game objects: their components, their activity in the hierarchy, message delivery and
 * lookup by name or tag. Changes of activity go through ChangeHierarchy, which notes the old
 * flags, makes the change, recomputes the flags from the top down and then reports the objects
 * that flipped to the Runtime. Objects outside the world get the same flags but send no reports.
 * ForEachInTree supplies the parent-first order on which the recomputation depends.
 */
#include "engine/core/game_object.h"

#include "engine/core/debug.h"
#include "engine/core/trace.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"

namespace engine {

// The Transform is wired by hand instead of through AddComponent. It is the first component and
// keeps add order 0, below the numbers that AddComponent gives out.
GameObject::GameObject(std::string name) {
    setName(std::move(name));
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    t->gameObject_ = this;
    t->typeInfo_ = TypeRegistry::Instance().FindByType(typeid(Transform));
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

Ref<GameObject> GameObject::Create(std::string name) {
    auto obj = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = obj.get();
    // The Runtime takes ownership; the caller gets a reference to an object that is already
    // adopted.
    Runtime::Get().Adopt(std::move(obj));
    return Ref<GameObject>(raw);
}

void GameObject::setLayer(int layer) {
    // An invalid layer is logged and the old one stays.
    if (layer < 0 || layer > 31) {
        Debug::LogError("A game object can only be in one layer. The layer needs to be in the range [0...31] ('" +
                        name() + "' was given " + std::to_string(layer) + ")");
        return;
    }
    layer_ = layer;
}

void GameObject::ForEachInTree(const std::function<void(GameObject&)>& visit) const {
    // Depth first, parents before children, children in order; a stack instead of recursion.
    std::vector<Transform*> stack{transform_};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        visit(t->gameObject());
        const auto& children = t->children();
        // Pushed in reverse because the stack gives back the last one first: children A, B, C go
        // in as C, B, A and are visited as A, B, C.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
    }
}

void GameObject::UpdateActiveInHierarchy() {
    ForEachInTree([](GameObject& g) {
        Transform* p = g.transform_->parent();
        // The parent's flag must already be up to date, hence parents first. With an inactive
        // root, an active child gets false, and so does everything below it.
        g.activeInHierarchy_ = g.activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
        for (auto& c : g.components_) {
            // Components keep a mirror of the flag, and RefreshCallable reads that mirror, so it
            // has to be set first.
            c->objectActive_ = g.activeInHierarchy_;
            c->RefreshCallable();
        }
    });
}

void GameObject::ChangeHierarchy(const std::function<void()>& change) {
    std::vector<std::pair<GameObject*, bool>> before;
    // The old flags must be taken before the change, as the update overwrites them.
    ForEachInTree([&](GameObject& g) { before.emplace_back(&g, g.activeInHierarchy_); });
    change();
    UpdateActiveInHierarchy();
    if (!inWorld_) return;
    // Reports start once the whole tree is up to date, so a handler sees consistent flags. Both
    // tests are made again for each object, because an earlier report may have destroyed it or
    // switched it back.
    for (auto& [g, was] : before)
        if (g->alive() && g->activeInHierarchy_ != was) Runtime::Get().ActiveChanged(*g, was);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    ChangeHierarchy([&] { activeSelf_ = value; });
}

void GameObject::SetActiveRecursively(bool value) {
    // There is no early exit as in SetActive: descendants may differ even if this object already
    // has the value.
    ChangeHierarchy([&] { ForEachInTree([&](GameObject& g) { g.activeSelf_ = value; }); });
}

Ref<Component> GameObject::GetComponent(std::string_view typeName) const {
    const TypeInfo* info = TypeRegistry::Instance().Find(typeName);
    if (!info) return {};
    // The first living match wins, in the order the components were added.
    for (auto& c : components_)
        if (c->alive() && info->isInstance(c.get())) return Ref<Component>(c.get());
    return {};
}

Ref<Component> GameObject::AddComponent(std::string_view typeName) {
    const TypeInfo* info = TypeRegistry::Instance().Find(typeName);
    if (!info || !info->factory) {
        Debug::LogError("AddComponent: no component type named '" + std::string(typeName) + "'");
        return {};
    }
    return AddComponent(info->factory());
}

Ref<Component> GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Owner, type and activity are set before the component is listed and reported, so the Runtime
    // receives it fully wired. RefreshCallable needs the activity mirror from the line above it.
    raw->gameObject_ = this;
    raw->typeInfo_ = TypeRegistry::Instance().FindByType(typeid(*raw));
    raw->setName(name());
    raw->objectActive_ = activeInHierarchy_;
    raw->RefreshCallable();
    // One counter serves all objects; since it only grows, it gives the order within each object.
    static std::uint64_t nextAddOrder = 1;
    raw->addOrder_ = nextAddOrder++;
    components_.push_back(std::move(component));
    if (inWorld_) Runtime::Get().ComponentAdded(*this, *raw);
    return Ref<Component>(raw);
}

void GameObject::SendMessage(std::string_view message, SendMessageOptions options) {
    SendMessageArg(message, MessageArg{}, options);
}

void GameObject::SendMessageArg(std::string_view message, const MessageArg& arg, SendMessageOptions options) {
    bool received = false;
    // An inactive object receives nothing, so a message that requires a receiver ends in the error
    // below.
    if (activeInHierarchy_) {
        // Copy: a receiver may add components.
        std::vector<Ref<Component>> targets;
        // Held as Ref, so a component destroyed by an earlier receiver can be recognised and
        // skipped.
        for (auto& c : components_) targets.emplace_back(c.get());
        for (auto& target : targets) {
            Component* c = target.get();
            if (!c || !c->typeInfo()) continue;
            for (const OperationInfo* op : c->typeInfo()->FindOperations(message)) {
                // An operation whose parameters do not fit the argument is passed over, and the
                // next one of that name is tried.
                if (!op->fits(arg)) continue;
                received = true;
                // A plain operation runs at once under the Runtime's guard; a routine is started
                // as a coroutine on its MonoBehaviour.
                if (op->call) {
                    Runtime::Get().CallGuarded(c, op->name.c_str(), [&] { op->call(*c, arg); });
                } else if (auto* mb = dynamic_cast<MonoBehaviour*>(c)) {
                    mb->StartCoroutine(op->routine(*c));
                }
                break;  // one operation per component
            }
        }
    }
    if (Trace::enabled())
        Trace::Event("message", {{"name", std::string(message)}, {"target", name()}, {"received", received}});
    if (!received && options == SendMessageOptions::RequireReceiver)
        Debug::LogError("SendMessage " + std::string(message) + " has no receiver! (on '" + name() + "')");
}

namespace {
GameObject* FindByPath(std::string_view path) {
    auto slash = path.find('/');
    // For "A/B/C" the head is "A" and the Transform search gets "B/C". Without a slash, substr
    // with npos takes the whole path.
    std::string_view head = path.substr(0, slash);
    for (GameObject* g : Runtime::Get().Objects()) {
        if (!g->activeInHierarchy() || g->name() != head) continue;
        if (slash == std::string_view::npos) return g;
        // If the rest of the path is missing or inactive here, the search goes on with the next
        // object of the same name.
        if (Transform* t = g->transform().Find(path.substr(slash + 1)))
            if (t->gameObject().activeInHierarchy()) return &t->gameObject();
    }
    return nullptr;
}
}  // namespace

Ref<GameObject> GameObject::Find(std::string_view name) {
    // One leading slash is dropped, so "/A/B" and "A/B" give the same result.
    if (!name.empty() && name.front() == '/') name.remove_prefix(1);
    return Ref<GameObject>(FindByPath(name));
}

Ref<GameObject> GameObject::FindGameObjectWithTag(std::string_view tag) {
    // Takes the first active match in the Runtime's order; inactive objects are not found by tag.
    for (GameObject* g : Runtime::Get().Objects())
        if (g->activeInHierarchy() && g->tag_ == tag) return Ref<GameObject>(g);
    return {};
}

std::vector<Ref<GameObject>> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<Ref<GameObject>> out;
    for (GameObject* g : Runtime::Get().Objects())
        if (g->activeInHierarchy() && g->tag_ == tag) out.emplace_back(g);
    return out;
}

}  // namespace engine
