#pragma once
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {

// Delivers a UI event to the handlers on an object: every live component implementing the
// handler interface, Behaviours only while active and enabled, each inside the frame's error
// boundary.
class ExecuteEvents {
public:
    template <class H>
    static bool CanHandle(const GameObject& object) {
        for (auto& c : object.components())
            if (Accepts<H>(c.get())) return true;
        return false;
    }

    // True when some handler was called.
    template <class H>
    static bool Execute(GameObject* target, const char* callback, const std::function<void(H&)>& call) {
        if (!target || !target->alive()) return false;
        std::vector<Ref<Component>> handlers;
        for (auto& c : target->components())
            if (Accepts<H>(c.get())) handlers.emplace_back(c.get());
        for (auto& ref : handlers) {
            if (!ref) continue;  // an earlier handler may destroy a later one
            Component* c = ref.get();
            Runtime::Get().CallGuarded(c, callback, [&] { call(*dynamic_cast<H*>(c)); });
        }
        return !handlers.empty();
    }

    // The first object from `start` upwards that has a handler, or null.
    template <class H>
    static GameObject* GetEventHandler(GameObject* start) {
        for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent())
            if (CanHandle<H>(t->gameObject())) return &t->gameObject();
        return nullptr;
    }

    // Sends to the first object upwards that handles the event; returns it, or null.
    template <class H>
    static GameObject* ExecuteHierarchy(GameObject* start, const char* callback,
                                        const std::function<void(H&)>& call) {
        GameObject* handler = GetEventHandler<H>(start);
        if (handler) Execute<H>(handler, callback, call);
        return handler;
    }

private:
    template <class H>
    static bool Accepts(Component* c) {
        if (!c->alive() || !dynamic_cast<H*>(c)) return false;
        auto* b = dynamic_cast<Behaviour*>(c);
        return !b || b->isActiveAndEnabled();
    }
};

}  // namespace engine
