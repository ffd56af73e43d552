#pragma once
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/object.h"

namespace engine {

// What the original engine calls a null reference: thrown on a dereference of a
// missing or destroyed object, and caught by the frame loop's error boundary.
class NullReferenceError : public std::runtime_error {
public:
    explicit NullReferenceError(const std::string& what) : std::runtime_error(what) {}
};

std::string DemangledName(const std::type_info& type);
[[noreturn]] void ThrowNullReference(const std::type_info& type);

// Checked weak reference: tests false once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* ptr) : ptr_(ptr) {
        if (ptr_) token_ = static_cast<const Object*>(ptr_)->lifeToken();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.raw()), token_(other.token()) {}

    bool alive() const { return ptr_ && token_ && token_->alive; }
    explicit operator bool() const { return alive(); }
    T* get() const { return alive() ? ptr_ : nullptr; }
    T* operator->() const {
        if (!alive()) ThrowNullReference(typeid(T));
        return ptr_;
    }
    T& operator*() const { return *operator->(); }

    template <class U> Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(get())); }

    // The pointer as stored, alive or not: for identity and for conversions.
    T* raw() const { return ptr_; }
    const std::shared_ptr<LifeToken>& token() const { return token_; }

    // Null and destroyed references compare equal, as the engine's null test does.
    template <class U> bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(get()) == static_cast<const void*>(other.get());
    }
    bool operator==(std::nullptr_t) const { return !alive(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

template <class T> void Object::Destroy(const Ref<T>& obj, float seconds) { Destroy(obj.get(), seconds); }
template <class T> requires std::is_base_of_v<Component, T>
Ref<T> Object::Instantiate(const Ref<T>& original) {
    return Ref<T>(static_cast<T*>(InstantiateComponent(original.get())));
}
template <class T> requires std::is_base_of_v<Component, T>
Ref<T> Object::Instantiate(const Ref<T>& original, const Vector3& position, const Quaternion& rotation) {
    return Ref<T>(static_cast<T*>(InstantiateComponent(original.get(), position, rotation)));
}
template <class T> requires std::is_base_of_v<Component, T>
Ref<T> Object::Instantiate(const Ref<T>& original, Transform* parent) {
    return Ref<T>(static_cast<T*>(InstantiateComponent(original.get(), parent)));
}
template <class T> void Object::DontDestroyOnLoad(const Ref<T>& obj) { DontDestroyOnLoad(obj.get()); }

}  // namespace engine
