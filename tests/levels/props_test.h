#pragma once
// A level scene of props built from a few lines of JSON, and trigger calls as the physics makes
// them (inside the frame loop's error boundary).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/headless_audio.h"
#include "engine/core/game_object.h"
#include "engine/data/asset_database.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "tests/levels/levels_test.h"

namespace props_test {

using engine::GameObject;
using engine::Ref;

enum class Callback { Enter, Stay, Exit };

// A collider of `tag` at `position`, handed to the named callback of the component `type` on
// the object named `object`.
inline void Touch(const std::string& object, const std::string& type, const std::string& tag,
                  Callback callback = Callback::Enter, engine::Vector3 position = {}) {
    auto toucher = levels_test::Toucher(tag);
    toucher->transform().setPosition(position);
    auto target = GameObject::Find(object);
    ASSERT_TRUE(target) << object;
    auto* mb = dynamic_cast<engine::MonoBehaviour*>(target->GetComponent(type).get());
    ASSERT_NE(mb, nullptr) << type << " on " << object;
    const char* name = callback == Callback::Enter ? "OnTriggerEnter" : callback == Callback::Stay ? "OnTriggerStay"
                                                                                                  : "OnTriggerExit";
    engine::Runtime::Get().CallGuarded(mb, name, [&] {
        if (callback == Callback::Enter) mb->OnTriggerEnter(toucher);
        else if (callback == Callback::Stay) mb->OnTriggerStay(toucher);
        else mb->OnTriggerExit(toucher);
    });
    engine::Object::Destroy(&toucher->gameObject());
}

inline bool RendererOn(const std::string& object) {
    auto g = GameObject::Find(object);
    return g && g->GetComponent<engine::Renderer>()->enabled();
}

template <class T> Ref<T> Get(const std::string& object) {
    auto g = GameObject::Find(object);
    return g ? g->GetComponent<T>() : Ref<T>();
}

// Assets the props use: a sound, three materials, and the clips they play.
inline void AddAssets(std::initializer_list<const char*> clips) {
    auto& assets = engine::AssetDatabase::Instance();
    assets.Add("beep", std::make_unique<engine::AudioClip>(0.5f));
    for (const char* m : {"m1", "m2", "m3", "plain"}) assets.Add(m, std::make_unique<engine::Material>());
    for (const char* c : clips) assets.Add(c, std::make_unique<engine::AnimationClip>(0.5f, engine::WrapMode::Once));
}

inline engine::Material* Asset(const char* name) {
    return engine::AssetDatabase::Instance().Get<engine::Material>(name);
}

// An object with a sound that does not play by itself.
inline std::string Sound(const std::string& id) {
    return R"({"id": ")" + id + R"(", "name": ")" + id +
           R"(", "components": [{"type": "AudioSource", "clip": "beep", "playOnAwake": false}]})";
}
// An object whose renderer starts as given.
inline std::string Shown(const std::string& id, bool on = false) {
    return R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "components": [{"type": "MeshRenderer", "enabled": )" +
           (on ? "true" : "false") + "}]}";
}

// Loads the scene as build index 0 and runs its first frame.
class PropWorld : public ::testing::Test {
protected:
    void SetUp() override {
        levels_test::Fresh();
        engine::HeadlessAudio::Clear();
    }
    void Load(std::initializer_list<std::string> objects) {
        world_.emplace(levels_test::Scene(objects));
        ASSERT_TRUE(world_->Load());
        levels_test::Step();
    }

private:
    std::optional<levels_test::World> world_;
};

}  // namespace props_test
