#pragma once
#include <string>
#include <vector>

#include "engine/core/message.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"

namespace engine {

// A scene-set list of calls like SceneEvent, where each call may also carry one fixed argument
// (an object, a component, a number, a text or a flag), for handlers such as Select(target).
// Scene files: [{"ref": "id", "component": "Type", "call": "Operation", "argument": ...}], with
// the argument optional and written {"ref": "id"} or {"ref": "id", "component": "Type"} for objects.
class TriggerEvent {
public:
    struct Call {
        Ref<GameObject> target;
        std::string component;
        std::string operation;
        MessageArg argument;  // monostate: none
    };
    // Calls each in order; a target that is gone, or lacks the component or a fitting
    // operation, logs a warning and is skipped.
    void Invoke() const;
    void AddListener(Ref<GameObject> target, std::string component, std::string operation, MessageArg argument = {});
    void RemoveAllListeners() { calls_.clear(); }
    const std::vector<Call>& calls() const { return calls_; }

private:
    std::vector<Call> calls_;
};

template <> struct FieldCodec<TriggerEvent> {
    static Json Write(const TriggerEvent& e, FieldWriter& w);
    static void Read(const Json& j, TriggerEvent& e, FieldReader& r);
};

}  // namespace engine
