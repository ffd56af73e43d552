#pragma once
#include <string>
#include <vector>

#include "engine/core/type_registry.h"

namespace engine {

// The engine's scene event: a list of (object, component type, operation) set in the scene
// file, called in order by the registered operation name. A call may carry one fixed argument
// (an object, a component, a number, a text, a flag or a vector), for handlers such as Select(target).
// Scene files: [{"ref": "id", "component": "Type", "call": "Operation", "argument": ...}], the
// argument optional, objects written {"ref": "id"} or {"ref": "id", "component": "Type"}.
class SceneEvent {
public:
    struct Call {
        Ref<GameObject> target;
        std::string component;
        std::string operation;
        MessageArg argument;  // monostate: none
    };
    // A target that is gone, or lacks the component or a fitting operation, logs a warning and is skipped.
    void Invoke() const;
    void AddListener(Ref<GameObject> target, std::string component, std::string operation, MessageArg argument = {});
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
