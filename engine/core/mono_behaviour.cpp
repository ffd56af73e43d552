/*
 * Forwards a behaviour's timed calls and coroutines to the Runtime, passing the behaviour itself
 * as their owner. The work here is choosing the arguments that tell one call, one name or
 * everything apart, and looking up coroutines by name in the type's registered operations.
 */
#include "engine/core/mono_behaviour.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"

namespace engine {

void MonoBehaviour::HasNo(bool& callbackMissing) {
    callbackMissing = true;
    Runtime::Get().CallbackListsChanged();
}

void MonoBehaviour::Invoke(std::string_view method, float seconds) {
    // Passes -1.0 where InvokeRepeating passes the caller's rate.
    Runtime::Get().AddInvoke(*this, std::string(method), seconds, -1.0);
}

void MonoBehaviour::InvokeRepeating(std::string_view method, float seconds, float repeatRate) {
    Runtime::Get().AddInvoke(*this, std::string(method), seconds, repeatRate);
}

// A null name selects this behaviour's calls whatever their method.
void MonoBehaviour::CancelInvoke() { Runtime::Get().CancelInvokes(*this, nullptr); }

void MonoBehaviour::CancelInvoke(std::string_view method) {
    std::string m(method);
    Runtime::Get().CancelInvokes(*this, &m);
}

bool MonoBehaviour::IsInvoking(std::string_view method) const {
    return Runtime::Get().IsInvoking(*this, std::string(method));
}

CoroutineHandle MonoBehaviour::StartCoroutine(Coroutine routine) {
    return Runtime::Get().StartCoroutine(*this, std::move(routine), "");
}

CoroutineHandle MonoBehaviour::StartCoroutine(std::string_view routineName) {
    const OperationInfo* found = nullptr;
    // Without type information nothing is found and the error below is logged. If several
    // operations of that name have a routine, the last one wins.
    if (typeInfo())
        for (const OperationInfo* op : typeInfo()->FindOperations(routineName))
            if (op->routine) found = op;
    if (!found) {
        Debug::LogError("Coroutine '" + std::string(routineName) + "' couldn't be started on " + TypeName() +
                        " ('" + gameObject().name() + "')");
        return {};
    }
    // Calling routine creates the coroutine for this object; the name goes along so that
    // StopCoroutine can find it by name.
    return Runtime::Get().StartCoroutine(*this, found->routine(*this), std::string(routineName));
}

void MonoBehaviour::StopCoroutine(std::string_view routineName) {
    std::string n(routineName);
    Runtime::Get().StopCoroutines(*this, &n, 0);
}

void MonoBehaviour::StopCoroutine(CoroutineHandle handle) {
    // An empty handle has id 0, and a null name with id 0 is what StopAllCoroutines passes, so
    // without this test it would stop them all.
    if (handle) Runtime::Get().StopCoroutines(*this, nullptr, handle.id);
}

void MonoBehaviour::StopAllCoroutines() { Runtime::Get().StopCoroutines(*this, nullptr, 0); }

}  // namespace engine
