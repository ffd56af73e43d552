#include "engine/core/scene_event.h"

#include "engine/core/debug.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/runtime.h"

namespace engine {

void SceneEvent::AddListener(Ref<GameObject> target, std::string component, std::string operation) {
    calls_.push_back(Call{std::move(target), std::move(component), std::move(operation)});
}

void SceneEvent::Invoke() const {
    auto calls = calls_;  // a listener may change the list
    for (const Call& call : calls) {
        GameObject* target = call.target.get();
        if (!target) {
            Debug::LogWarning("Scene event target of " + call.component + "." + call.operation +
                              " is gone; call skipped");
            continue;
        }
        Ref<Component> comp = target->GetComponent(call.component);
        if (!comp) {
            Debug::LogWarning("Scene event: '" + target->name() + "' has no " + call.component + "; call to " +
                              call.operation + " skipped");
            continue;
        }
        auto ops = comp->typeInfo() ? comp->typeInfo()->FindOperations(call.operation)
                                    : std::vector<const OperationInfo*>{};
        if (ops.empty()) {
            Debug::LogWarning("Scene event: " + call.component + " has no operation " + call.operation);
            continue;
        }
        const OperationInfo* op = ops.front();
        Component* c = comp.get();
        if (op->call) {
            Runtime::Get().CallGuarded(c, op->name.c_str(), [&] { op->call(*c, MessageArg{}); });
        } else if (auto* mb = dynamic_cast<MonoBehaviour*>(c)) {
            mb->StartCoroutine(op->routine(*c));
        }
    }
}

Json FieldCodec<SceneEvent>::Write(const SceneEvent& e, FieldWriter& w) {
    Json a = Json::array();
    for (const auto& call : e.calls()) {
        Json ref = w.WriteRef(call.target.get());
        a.push_back({{"ref", ref.is_object() && ref.contains("ref") ? ref["ref"] : ref},
                     {"component", call.component},
                     {"call", call.operation}});
    }
    return a;
}

void FieldCodec<SceneEvent>::Read(const Json& j, SceneEvent& e, FieldReader& r) {
    if (!j.is_array()) throw FieldError("expected a list of {\"ref\", \"component\", \"call\"}");
    static const RefTarget target = MakeRefTarget<GameObject>(nullptr);
    SceneEvent out;
    for (size_t i = 0; i < j.size(); ++i) {
        const Json& item = j[i];
        std::string where = "call " + std::to_string(i) + ": ";
        if (!item.is_object() || !item.contains("ref") || !item.contains("component") || !item.contains("call") ||
            !item["component"].is_string() || !item["call"].is_string())
            throw FieldError(where + "expected {\"ref\", \"component\", \"call\"}");
        std::string comp = item["component"].get<std::string>();
        std::string call = item["call"].get<std::string>();
        const TypeInfo* info = TypeRegistry::Instance().Find(comp);
        if (!info) throw FieldError(where + "unknown component type '" + comp + "'");
        if (info->FindOperations(call).empty())
            throw FieldError(where + comp + " has no operation '" + call + "'");
        auto* obj = dynamic_cast<GameObject*>(r.ReadRef(Json{{"ref", item["ref"]}}, target));
        out.AddListener(Ref<GameObject>(obj), comp, call);
    }
    e = std::move(out);
}

}  // namespace engine
