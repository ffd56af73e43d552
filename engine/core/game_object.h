#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    // A new object in the active scene (the engine's `new GameObject(name)`).
    static Ref<GameObject> Create(std::string name = "GameObject");

    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) {
        tag_ = std::move(tag);
        ++tagChanges_;
    }
    // Counts tag changes anywhere, so that lookups by tag know when to look again.
    static unsigned long long tagChanges() { return tagChanges_; }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // 0-31; a value outside is refused with a logged error.
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    // The old engine call: sets this object and every descendant.
    void SetActiveRecursively(bool value);

    Transform& transform() const { return *transform_; }

    template <class T> Ref<T> GetComponent() const;
    Ref<Component> GetComponent(std::string_view typeName) const;
    template <class T> std::vector<Ref<T>> GetComponents() const;
    template <class T> std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T> Ref<T> AddComponent();
    Ref<Component> AddComponent(std::string_view typeName);
    Ref<Component> AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    void SendMessage(std::string_view message, SendMessageOptions options = SendMessageOptions::RequireReceiver);
    template <class A>
    void SendMessage(std::string_view message, A&& arg,
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) {
        SendMessageArg(message, MakeMessageArg(std::forward<A>(arg)), options);
    }
    void SendMessageArg(std::string_view message, const MessageArg& arg, SendMessageOptions options);

    // Active objects only, as the engine: by name, or a path "a/b".
    static Ref<GameObject> Find(std::string_view name);
    static Ref<GameObject> FindGameObjectWithTag(std::string_view tag);
    static Ref<GameObject> FindWithTag(std::string_view tag) { return FindGameObjectWithTag(tag); }
    static std::vector<Ref<GameObject>> FindGameObjectsWithTag(std::string_view tag);

    // Where the object came from: its id in the scene file (or a made-up one).
    const std::string& fileId() const { return fileId_; }
    void setFileId(std::string id) { fileId_ = std::move(id); }
    bool persistent() const { return persistent_; }
    bool inWorld() const { return inWorld_; }
    // True while the engine tears the object down (its components go first).
    bool destroying() const { return destroying_; }
    // Rank in the world's list of objects (set when the object enters the world).
    std::uint64_t sceneOrder() const { return sceneOrder_; }
    // Prefab assets are kept out of the world and only cloned.
    const std::string& prefabName() const { return prefabName_; }
    // This object and every descendant, parents first, children in order (no recursion: a
    // hierarchy may be thousands deep).
    void ForEachInTree(const std::function<void(GameObject&)>& visit) const;

private:
    friend class Runtime;
    friend class Transform;
    friend class SceneLoader;
    friend class AssetDatabase;
    void UpdateActiveInHierarchy();
    // Runs a change to activity or parenting and then the callbacks of every
    // object of the subtree whose activeInHierarchy flipped.
    void ChangeHierarchy(const std::function<void()>& change);

    static inline unsigned long long tagChanges_ = 0;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool inWorld_ = false;
    bool destroying_ = false;
    std::uint64_t sceneOrder_ = 0;
    std::string fileId_;
    std::string prefabName_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T> Ref<T> GameObject::GetComponent() const {
    for (auto& c : components_)
        if (c->alive())
            if (auto* t = dynamic_cast<T*>(c.get())) return Ref<T>(t);
    return {};
}

template <class T> std::vector<Ref<T>> GameObject::GetComponents() const {
    std::vector<Ref<T>> out;
    for (auto& c : components_)
        if (c->alive())
            if (auto* t = dynamic_cast<T*>(c.get())) out.emplace_back(t);
    return out;
}

template <class T> std::vector<Ref<T>> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Ref<T>> out;
    ForEachInTree([&](GameObject& g) {
        if (!includeInactive && !g.activeInHierarchy_) return;
        for (auto& r : g.GetComponents<T>()) out.push_back(r);
    });
    return out;
}

template <class T> Ref<T> GameObject::GetComponentInChildren(bool includeInactive) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? Ref<T>() : all.front();
}

template <class T> Ref<T> GameObject::AddComponent() {
    return AddComponent(std::unique_ptr<Component>(new T())).template As<T>();
}

template <class T> Ref<T> Component::GetComponent() const { return gameObject().GetComponent<T>(); }

template <class A>
void Component::SendMessage(std::string_view message, A&& arg, SendMessageOptions options) const {
    gameObject().SendMessageArg(message, MakeMessageArg(std::forward<A>(arg)), options);
}

}  // namespace engine
