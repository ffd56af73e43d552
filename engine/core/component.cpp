/*
 * Gives components access to their owner and keeps the cached state that the frame loop tests.
 * Most calls forward to the owning GameObject, so they need a component that has been attached. A
 * change of the enabled flag refreshes the cached test first and then tells the Runtime, if the
 * object is in the world.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"

namespace engine {

GameObject& Component::gameObject() const { return *gameObject_; }
Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

Ref<Component> Component::GetComponent(std::string_view typeName) const {
    return gameObject_->GetComponent(typeName);
}

void Component::SendMessage(std::string_view message, SendMessageOptions options) const {
    gameObject_->SendMessage(message, options);
}

bool Component::inActiveWorld() const {
    return alive() && gameObject_ && objectActive_ && gameObject_->inWorld();
}

void Component::RefreshCallable() {
    if (!isMonoBehaviour_) return;
    auto* mb = static_cast<MonoBehaviour*>(this);
    // Cached so that the frame loop reads one flag; a change to any of the three inputs must be
    // followed by a call to this method.
    callable_ = mb->started_ && mb->enabled() && objectActive_;
}

bool SceneOrderLess(const Component* a, const Component* b) {
    std::uint64_t ga = a->gameObject_->sceneOrder(), gb = b->gameObject_->sceneOrder();
    // The add order decides only between components of one object: objects ordered 2 and 5 sort by
    // those numbers, whatever their components' add orders.
    return ga != gb ? ga < gb : a->addOrder_ < b->addOrder_;
}

std::string Component::TypeName() const {
    // An unregistered class falls back on its C++ type name.
    return typeInfo_ ? typeInfo_->name : DemangledName(typeid(*this));
}

void Behaviour::setEnabled(bool value) {
    // Setting the same value again sends no notification.
    if (enabled_ == value) return;
    enabled_ = value;
    RefreshCallable();
    if (gameObject_ && gameObject_->inWorld()) Runtime::Get().EnabledChanged(*this, !value);
}

// Unlike inActiveWorldAndEnabled, this does not ask whether the component is alive or in the
// world.
bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

}  // namespace engine
