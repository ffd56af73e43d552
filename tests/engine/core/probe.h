/*
 * Records engine callbacks, messages and routine steps as "label.what" strings in one shared list,
 * so tests can compare the exact order of calls. Fresh comes first in a test: it resets the run,
 * registers the component and empties the list. MakeProbe then creates a labelled component, and
 * the test drives frames or sends messages and reads the list.
 */
#pragma once
// A component that writes what the engine calls on it into one shared journal.
#include <string>
#include <vector>

#include "engine/core/mono_behaviour.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"
#include "engine/platform/engine_setup.h"

namespace probe {

// The static inside an inline function is one list for the whole program, so every source file
// that includes this header shares it.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Probe : public engine::MonoBehaviour {
public:
    std::string label = "p";
    bool throwInUpdate = false;
    engine::Ref<engine::GameObject> other;

    void Note(const std::string& what) { Journal().push_back(label + "." + what); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (throwInUpdate) {
            engine::Ref<engine::GameObject> missing;
            // Raises the error the frame loop has to contain; the note after it must not appear.
            missing->SetActive(false);  // throws: reference not set
            Note("after-throw");
        }
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Ping() { Note("Ping"); }
    // The value goes into the entry, so a test sees what arrived: 7 gives "Int7".
    void TakeInt(int v) { Note("Int" + std::to_string(v)); }
    void TakeFloat(float v) { Note("Float"); }
    void TakeText(std::string v) { Note("Text:" + v); }
    void TakeVector(engine::Vector3 v) { Note("Vector"); }
    void TakeObject(engine::Ref<engine::GameObject> g) { Note("Object:" + (g ? g->name() : std::string("null"))); }
    void TakeFlag(bool v) { Note(v ? "Flag:true" : "Flag:false"); }
    void TakeTransform(engine::Ref<engine::Transform> t) { Note("Transform:" + (t ? t->gameObject().name() : std::string("null"))); }
    // Three steps: the first at the start, the second a frame later, the third after one more
    // second of game time.
    engine::Coroutine Routine() {
        Note("Routine1");
        co_yield nullptr;
        Note("Routine2");
        co_yield engine::WaitForSeconds(1.0f);
        Note("Routine3");
    }
};

// These names are what SendMessage, Invoke, StartCoroutine and scene files use; a new receiver
// needs a line here to be found by name.
inline void Register() {
    engine::TypeRegistry::Instance()
        .Add<Probe>("Probe")
        .Base("MonoBehaviour")
        .Field("label", &Probe::label)
        .Field("throwInUpdate", &Probe::throwInUpdate)
        .Field("other", &Probe::other)
        .Operation("Ping", &Probe::Ping)
        .Operation("TakeInt", &Probe::TakeInt)
        .Operation("TakeFloat", &Probe::TakeFloat)
        .Operation("TakeText", &Probe::TakeText)
        .Operation("TakeVector", &Probe::TakeVector)
        .Operation("TakeObject", &Probe::TakeObject)
        .Operation("TakeFlag", &Probe::TakeFlag)
        .Operation("TakeTransform", &Probe::TakeTransform)
        .Routine("Routine", &Probe::Routine);
}

// A fresh run with the probe registered and an empty journal.
inline void Fresh() {
    engine::testing::FreshRun();
    Register();
    // Cleared last, so nothing written during the reset is left for the test.
    Journal().clear();
}

inline engine::Ref<Probe> MakeProbe(const std::string& label, const std::string& objectName = "") {
    auto g = engine::GameObject::Create(objectName.empty() ? label : objectName);
    auto p = g->AddComponent<Probe>();
    p->label = label;
    // AddComponent has already written Awake and OnEnable under the default label. This empties
    // the whole journal, so make the probes before the calls to be checked; Start is still to
    // come.
    Journal().clear();
    return p;
}

}  // namespace probe
