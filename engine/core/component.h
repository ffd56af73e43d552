#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/message.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;
class Transform;
struct TypeInfo;

class Component : public Object {
public:
    GameObject& gameObject() const;
    Transform& transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T> Ref<T> GetComponent() const;
    Ref<Component> GetComponent(std::string_view typeName) const;

    void SendMessage(std::string_view message, SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    template <class A>
    void SendMessage(std::string_view message, A&& arg,
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

    // The registered description of this component's class (null if unregistered).
    const TypeInfo* typeInfo() const { return typeInfo_; }
    std::string TypeName() const;

protected:
    // The engine calls this whenever the component may have joined or left the running world:
    // it entered the world, its object's activeInHierarchy flipped, it was enabled or disabled,
    // or it was destroyed (alive() is false by then). A class that an engine system serves
    // takes or gives up its place in that system's list here, so that the frame walks the
    // system's list and never every object. No game code runs here.
    virtual void OnWorldStateChanged() {}
    // Alive, in the world and on an object active in the hierarchy.
    bool inActiveWorld() const;
    // After a change of the object's activity, the enabled flag or the start: recomputes the
    // frame loop's test.
    void RefreshCallable();

    GameObject* gameObject_ = nullptr;
    // Mirrors the owner's activeInHierarchy, so the frame loop need not visit the owner.
    bool objectActive_ = true;

private:
    friend class GameObject;
    friend class MonoBehaviour;
    friend class Runtime;
    friend bool SceneOrderLess(const Component* a, const Component* b);
    const TypeInfo* typeInfo_ = nullptr;
    std::uint64_t addOrder_ = 0;  // when it was added: the order among its object's components
    bool isMonoBehaviour_ = false;  // spares the frame loop a type test
};

// Scene order: objects as the world lists them, then components in the order they were added.
bool SceneOrderLess(const Component* a, const Component* b);

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    bool isActiveAndEnabled() const;

protected:
    // inActiveWorld() and enabled.
    bool inActiveWorldAndEnabled() const { return enabled_ && inActiveWorld(); }

private:
    friend class Runtime;
    bool enabled_ = true;
};

}  // namespace engine
