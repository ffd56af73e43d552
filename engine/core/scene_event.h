#pragma once
#include <string>
#include <vector>

#include "engine/core/type_registry.h"

namespace engine {

// The engine's argument-less event: a list of (object, component type, operation)
// set in the scene file, called in order by the registered operation name.
class SceneEvent {
public:
    struct Call {
        Ref<GameObject> target;
        std::string component;
        std::string operation;
    };
    void Invoke() const;
    void AddListener(Ref<GameObject> target, std::string component, std::string operation);
    void RemoveAllListeners() { calls_.clear(); }
    const std::vector<Call>& calls() const { return calls_; }
    int GetPersistentEventCount() const { return static_cast<int>(calls_.size()); }

private:
    std::vector<Call> calls_;
};

template <> struct FieldCodec<SceneEvent> {
    static Json Write(const SceneEvent& e, FieldWriter& w);
    static void Read(const Json& j, SceneEvent& e, FieldReader& r);
};

}  // namespace engine
