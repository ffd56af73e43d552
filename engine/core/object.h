#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class Component;
class GameObject;
class Transform;
struct Quaternion;
struct Vector3;
template <class T> class Ref;

// Shared with every Ref to the object, so that a reference outlives its target safely.
struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
    bool alive() const { return token_->alive; }

    // Deferred to the end of the frame (or `seconds` of game time later).
    static void Destroy(Object* obj, float seconds = 0.0f);
    template <class T> static void Destroy(const Ref<T>& obj, float seconds = 0.0f);
    static void DontDestroyOnLoad(Object* obj);
    template <class T> static void DontDestroyOnLoad(const Ref<T>& obj);

    static Ref<GameObject> Instantiate(const Ref<GameObject>& original);
    static Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Vector3& position,
                                       const Quaternion& rotation);
    static Ref<GameObject> Instantiate(const Ref<GameObject>& original, Transform* parent);
    // A component's copy is a copy of its whole object (and what lies below it); the
    // result is the copy's counterpart of the component.
    template <class T> requires std::is_base_of_v<Component, T>
    static Ref<T> Instantiate(const Ref<T>& original);
    template <class T> requires std::is_base_of_v<Component, T>
    static Ref<T> Instantiate(const Ref<T>& original, const Vector3& position, const Quaternion& rotation);
    template <class T> requires std::is_base_of_v<Component, T>
    static Ref<T> Instantiate(const Ref<T>& original, Transform* parent);

    // The live object with this instance id, or null.
    static Object* FindByInstanceID(int id);

private:
    friend class Runtime;
    static Component* InstantiateComponent(const Component* original);
    static Component* InstantiateComponent(const Component* original, const Vector3& position,
                                           const Quaternion& rotation);
    static Component* InstantiateComponent(const Component* original, Transform* parent);
    void MarkDead() { token_->alive = false; }
    std::string name_;
    int instanceId_;

protected:
    // A started, enabled MonoBehaviour on an active object: the frame loop's one test, kept
    // beside the vtable pointer on the cache line that the call reads anyway.
    bool callable_ = false;

private:
    std::shared_ptr<LifeToken> token_;
};

// Base of every asset (clips, materials, textures...): resolved by name in scene files.
class Asset : public Object {
public:
    virtual std::string_view AssetKind() const = 0;
};

}  // namespace engine
