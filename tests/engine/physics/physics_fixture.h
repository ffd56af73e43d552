/*
 * Gives each physics test a fresh engine run, an empty journal and short calls that build a scene.
 * Recorder components on the scene's objects turn trigger calls into lines of one shared list. A
 * test changes the scene, steps the runtime, then drains the list with Take and compares it with
 * the lines it expects. SetUp has to register Recorder before a scene file that names the type is
 * spawned.
 */
#pragma once
// Small scenes for the physics tests: a recorder of trigger calls and makers of colliders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/platform/engine_setup.h"

namespace physics_test {

// One list serves the whole test program, so lines outlive a test unless SetUp or Take removes
// them.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Writes "label:Enter(other object)" for every trigger call it gets.
class Recorder : public engine::MonoBehaviour {
public:
    std::string label = "r";
    void OnTriggerEnter(engine::Ref<engine::Collider> other) override { Note("Enter", other); }
    void OnTriggerStay(engine::Ref<engine::Collider> other) override { Note("Stay", other); }
    void OnTriggerExit(engine::Ref<engine::Collider> other) override { Note("Exit", other); }

private:
    void Note(const char* what, const engine::Ref<engine::Collider>& other) {
        // A null collider is written as "gone" instead of being read. With label "zone" and a
        // collider on "hero", an enter gives "zone:Enter(hero)".
        Journal().push_back(label + ":" + what + "(" + (other ? other->gameObject().name() : "gone") + ")");
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    // Tests that loop over cases call this again for each case, so it must stay repeatable.
    void SetUp() override {
        engine::testing::FreshRun();
        engine::TypeRegistry::Instance()
            .Add<Recorder>("Recorder")
            .Base("MonoBehaviour")
            .Field("label", &Recorder::label);
        Journal().clear();
    }

    static engine::Ref<engine::GameObject> Place(const std::string& name, const engine::Vector3& position) {
        auto g = engine::GameObject::Create(name);
        g->transform().setPosition(position);
        return g;
    }
    static engine::Ref<engine::BoxCollider> Box(const std::string& name, const engine::Vector3& position,
                                                const engine::Vector3& size, bool trigger = false) {
        auto box = Place(name, position)->AddComponent<engine::BoxCollider>();
        box->setSize(size);
        box->setIsTrigger(trigger);
        return box;
    }
    static engine::Ref<Recorder> Listen(engine::GameObject& g) {
        auto r = g.AddComponent<Recorder>();
        // The name is copied here once; renaming the object later does not change its lines.
        r->label = g.name();
        return r;
    }
    static engine::Ref<Recorder> Listen(const engine::Ref<engine::GameObject>& g) { return Listen(*g); }
    // The journal since the last call.
    static std::vector<std::string> Take() {
        auto out = Journal();
        Journal().clear();
        return out;
    }
    // One frame of one fixed physics step.
    static void Step(double dt = 0.02) { engine::Runtime::Get().Step(dt); }
};

}  // namespace physics_test
