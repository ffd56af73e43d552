#pragma once
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/coroutine.h"

namespace engine {

class Collider;

// Identifies a running coroutine for StopCoroutine.
struct CoroutineHandle {
    int id = 0;
    explicit operator bool() const { return id != 0; }
};

class MonoBehaviour : public Behaviour {
public:
    MonoBehaviour() { isMonoBehaviour_ = true; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The defaults note that a class has no such callback, so the frame stops calling it.
    virtual void Update() { HasNo(noUpdate_); }
    virtual void LateUpdate() { HasNo(noLateUpdate_); }
    // In every fixed step of the physics, once the component has started.
    virtual void FixedUpdate() { HasNo(noFixedUpdate_); }
    virtual void OnTriggerEnter(Ref<Collider> other) {}
    virtual void OnTriggerStay(Ref<Collider> other) {}
    virtual void OnTriggerExit(Ref<Collider> other) {}
    virtual void OnGUI() { noGUI_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // By the registered name of an operation of this class.
    void Invoke(std::string_view method, float seconds);
    void InvokeRepeating(std::string_view method, float seconds, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;

    CoroutineHandle StartCoroutine(Coroutine routine);
    CoroutineHandle StartCoroutine(std::string_view routineName);
    void StopCoroutine(std::string_view routineName);
    void StopCoroutine(CoroutineHandle handle);
    void StopAllCoroutines();

private:
    friend class Component;
    friend class Runtime;
    // Notes the missing callback and has the frame's lists rebuilt without this behaviour.
    void HasNo(bool& callbackMissing);
    bool started_ = false;
    bool awoken_ = false;
    bool startPending_ = false;
    bool noUpdate_ = false;
    bool noLateUpdate_ = false;
    bool noFixedUpdate_ = false;
    bool noGUI_ = false;
    bool inGuiList_ = false;
};

}  // namespace engine
