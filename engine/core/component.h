#pragma once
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
    GameObject* gameObject_ = nullptr;
    // Mirrors the owner's activeInHierarchy, so the frame loop need not visit the owner.
    bool objectActive_ = true;

private:
    friend class GameObject;
    friend class Runtime;
    const TypeInfo* typeInfo_ = nullptr;
};

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    bool isActiveAndEnabled() const;

private:
    friend class Runtime;
    bool enabled_ = true;
};

}  // namespace engine
