/*
 * Runs a list of stored calls on scene objects and converts that list to and from JSON. A call is
 * kept as names and resolved anew on each Invoke: target object, then component by type name, then
 * an operation that fits the argument. Read checks the names against the type registry and adds
 * each entry through AddListener; Write produces the keys that Read accepts. A bad entry therefore
 * throws at load, while a target that has gone by the time of the call only costs a warning.
 */
#include "engine/core/scene_event.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

// Reference values as the writer gives them: {"ref": id, ...} from scene files, anything else
// (a clone's instance reference) kept whole.
Json RefValue(const Json& written) {
    // Turns {"ref": "door"} into plain "door", the short form used for a call's target.
    return written.is_object() && written.contains("ref") ? written["ref"] : written;
}
// The way back for Read: "door" becomes {"ref": "door"}, and a value that is already an object
// passes through unchanged.
Json AsRefJson(const Json& value) { return value.is_object() ? value : Json{{"ref", value}}; }

}  // namespace

void SceneEvent::AddListener(Ref<GameObject> target, std::string component, std::string operation,
                               MessageArg argument) {
    calls_.push_back(Call{std::move(target), std::move(component), std::move(operation), std::move(argument)});
}

void SceneEvent::Invoke() const {
    auto calls = calls_;  // a listener may change the list
    // Because of the copy, a listener added during this pass first runs at the next Invoke, and
    // one removed during it still runs now.
    for (const Call& call : calls) {
        GameObject* target = call.target.get();
        if (!target) {
            Debug::LogWarning("Scene event target of " + call.component + "." + call.operation +
                              " is gone; call skipped");
            continue;
        }
        Ref<Component> comp = target->GetComponent(call.component);
        if (!comp || !comp->typeInfo()) {
            Debug::LogWarning("Scene event: '" + target->name() + "' has no " + call.component + "; call to " +
                              call.operation + " skipped");
            continue;
        }
        const bool hasArgument = !std::holds_alternative<std::monostate>(call.argument);
        const OperationInfo* chosen = nullptr;
        // Several operations may share one name. The first that agrees both on having an argument
        // and on its type wins, so a call with a text passes over an argumentless operation of the
        // same name.
        for (const OperationInfo* op : comp->typeInfo()->FindOperations(call.operation)) {
            if (op->takesArgument != hasArgument || !op->fits(call.argument)) continue;
            chosen = op;
            break;
        }
        if (!chosen) {
            Debug::LogWarning("Scene event: " + call.component + " has no operation " + call.operation +
                              (hasArgument ? " taking that argument" : " without an argument"));
            continue;
        }
        Component* c = comp.get();
        // An operation without `call` is a coroutine, and those are started through a
        // MonoBehaviour. Its routine is given the component alone, not the argument.
        if (chosen->call) {
            Runtime::Get().CallGuarded(c, chosen->name.c_str(), [&] { chosen->call(*c, call.argument); });
        } else if (auto* mb = dynamic_cast<MonoBehaviour*>(c)) {
            mb->StartCoroutine(chosen->routine(*c));
        }
    }
}

Json FieldCodec<SceneEvent>::Write(const SceneEvent& e, FieldWriter& w) {
    Json a = Json::array();
    for (const auto& call : e.calls()) {
        Json item = {{"ref", RefValue(w.WriteRef(call.target.get()))},
                     {"component", call.component},
                     {"call", call.operation}};
        // With monostate the "argument" key is left out, which Read takes as a call without an
        // argument.
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::monostate>) {
                } else if constexpr (std::is_same_v<V, Vector3>) {
                    item["argument"] = Json::array({v.x, v.y, v.z});
                } else if constexpr (std::is_same_v<V, Ref<Object>>) {
                    // Kept whole, unlike the target's reference, since Read looks for a
                    // "component" key here to tell a component from an object.
                    item["argument"] = w.WriteRef(v.get());
                } else {
                    item["argument"] = v;
                }
            },
            call.argument);
        a.push_back(item);
    }
    return a;
}

void FieldCodec<SceneEvent>::Read(const Json& j, SceneEvent& e, FieldReader& r) {
    if (!j.is_array()) throw FieldError("expected a list of {\"ref\", \"component\", \"call\"}");
    static const RefTarget objectTarget = MakeRefTarget<GameObject>();
    static const RefTarget componentTarget = MakeRefTarget<Component>();
    // Filled on the side and moved into `e` last, so that a throw on a later entry leaves `e` as
    // it was.
    SceneEvent out;
    for (size_t i = 0; i < j.size(); ++i) {
        const Json& item = j[i];
        // The index counts from 0: an error in the third entry starts with "call 2: ".
        std::string where = "call " + std::to_string(i) + ": ";
        if (!item.is_object() || !item.contains("ref") || !item.contains("component") || !item.contains("call") ||
            !item["component"].is_string() || !item["call"].is_string())
            throw FieldError(where + "expected {\"ref\", \"component\", \"call\"}");
        // Rejecting unknown keys makes a misspelt "argument" an error instead of a call that
        // silently lacks one.
        for (auto& [key, value] : item.items())
            if (key != "ref" && key != "component" && key != "call" && key != "argument")
                throw FieldError(where + "unknown key '" + key + "'");
        std::string comp = item["component"].get<std::string>();
        std::string op = item["call"].get<std::string>();
        const TypeInfo* info = TypeRegistry::Instance().Find(comp);
        if (!info) throw FieldError(where + "unknown component type '" + comp + "'");
        auto ops = info->FindOperations(op);
        if (ops.empty()) throw FieldError(where + comp + " has no operation '" + op + "'");
        MessageArg arg;
        if (item.contains("argument")) {
            const Json& a = item["argument"];
            try {
                // is_number() also holds for integers, so the integer test must come first: 3 is
                // stored as an int, 3.0 as a float.
                if (a.is_boolean()) arg = a.get<bool>();
                else if (a.is_number_integer()) arg = a.get<int>();
                else if (a.is_number()) arg = a.get<float>();
                else if (a.is_string()) arg = a.get<std::string>();
                else if (a.is_array() && a.size() == 3) arg = Vector3(a[0].get<float>(), a[1].get<float>(), a[2].get<float>());
                else if (a.is_object())
                    arg = Ref<Object>(r.ReadRef(a, a.contains("component") ? componentTarget : objectTarget));
                else throw FieldError("expected an object reference, a number, a text or true/false");
            } catch (const Json::exception& ex) {
                // Conversions throw the JSON library's own exception, for example on the text in
                // [1, "x", 3]. It is rethrown as a FieldError that names the entry.
                throw FieldError(where + "argument: " + ex.what());
            } catch (const FieldError& ex) {
                throw FieldError(where + "argument: " + ex.what());
            }
            // One fitting operation is enough. This is the test Invoke applies to a call with an
            // argument, so a mismatch shows at load.
            bool fits = false;
            for (const OperationInfo* o : ops) fits = fits || (o->takesArgument && o->fits(arg));
            if (!fits) throw FieldError(where + comp + "." + op + " takes no such argument");
        }
        // A null from ReadRef stays null through the cast. Such a call is still listed, and Invoke
        // would skip it with a warning.
        auto* obj = dynamic_cast<GameObject*>(r.ReadRef(AsRefJson(item["ref"]), objectTarget));
        out.AddListener(Ref<GameObject>(obj), comp, op, std::move(arg));
    }
    e = std::move(out);
}

}  // namespace engine
