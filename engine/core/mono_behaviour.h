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
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(Ref<Collider> other) {}
    virtual void OnTriggerStay(Ref<Collider> other) {}
    virtual void OnTriggerExit(Ref<Collider> other) {}
    virtual void OnGUI() {}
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
    friend class Runtime;
    bool started_ = false;
    bool awoken_ = false;
    bool startPending_ = false;
};

}  // namespace engine
