/*
 * Gives each object an id and a life token, and keeps a table from id to live object. Destroy only
 * schedules the end with the Runtime; the destructor later marks the token dead and removes the
 * table entry.
 */
#include "engine/core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <unordered_map>

#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace engine {
namespace {
// Starts at 1, so 0 is not handed out as the first id.
int g_nextInstanceId = 1;
std::unordered_map<int, Object*>& LiveObjects() {
    // Created on first use, so objects built during static initialization find it ready.
    static std::unordered_map<int, Object*> objects;
    return objects;
}
}  // namespace

Object::Object() : instanceId_(g_nextInstanceId++), token_(std::make_shared<LifeToken>()) {
    LiveObjects()[instanceId_] = this;
}

Object::~Object() {
    // The token is shared and can outlive the object, so its other holders still read a valid
    // flag.
    token_->alive = false;
    LiveObjects().erase(instanceId_);
}

Object* Object::FindByInstanceID(int id) {
    auto it = LiveObjects().find(id);
    // An object can be in the table and no longer alive; it counts as not found.
    return it == LiveObjects().end() || !it->second->alive() ? nullptr : it->second;
}

void Object::Destroy(Object* obj, float seconds) {
    if (!obj || !obj->alive()) return;
    // A zero or negative delay means the current time.
    Runtime::Get().ScheduleDestroy(obj, Time::timeAsDouble() + (seconds > 0 ? seconds : 0.0));
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (!obj) return;
    // A component cannot persist alone, so its whole game object is marked.
    if (auto* c = dynamic_cast<Component*>(obj)) obj = &c->gameObject();
    if (auto* g = dynamic_cast<GameObject*>(obj)) Runtime::Get().MarkPersistent(g);
}

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : type.name();
    // The demangler allocates the name with malloc; freeing null after a failure is harmless.
    std::free(name);
    if (out.rfind("engine::", 0) == 0) out = out.substr(8);
    if (out.rfind("game::", 0) == 0) out = out.substr(6);
    return out;
}

void ThrowNullReference(const std::type_info& type) {
    throw NullReferenceError("NullReferenceException: a reference to " + DemangledName(type) +
                             " is missing or destroyed");
}

}  // namespace engine
