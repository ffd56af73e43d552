#pragma once
// A small world for the player tests: ground, a main camera and the characters, built from
// scene-file JSON so that every test can change a field or add an object in a line.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/anim_names.h"
#include "engine/animation/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/headless_audio.h"
#include "engine/physics/box_collider.h"
#include "engine/core/debug.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/data/asset_database.h"
#include "engine/data/scene_loader.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/platform/engine_setup.h"
#include "player/follow_camera.h"
#include "player/player_components.h"
#include "player/player_move_controller.h"
#include "player/player_two_move_controller.h"

namespace playertest {

using engine::Json;

inline constexpr double kFrame = 1.0 / 60.0;

// Receives the controller's messages, as another component on the character would.
class MessageLog : public engine::MonoBehaviour {
public:
    std::vector<std::pair<std::string, int>> heard;  // message, frame
    void Note(const char* what) { heard.emplace_back(what, engine::Time::frameCount()); }
    void OnStartJump() { Note("StartJump"); }
    void OnApex() { Note("JumpApexReached"); }
    void OnLanded() { Note("JumpLanded"); }
    int FrameOf(const std::string& what, int nth = 0) const {
        for (auto& [m, f] : heard)
            if (m == what && nth-- == 0) return f;
        return -1;
    }
    int Count(const std::string& what) const {
        return static_cast<int>(std::count_if(heard.begin(), heard.end(), [&](auto& e) { return e.first == what; }));
    }
};

inline void Fresh() {
    engine::testing::FreshRun();
    auto& registry = engine::TypeRegistry::Instance();
    game::RegisterPlayerComponents(registry);
    registry.Add<MessageLog>("MessageLog")
        .Base("MonoBehaviour")
        .Operation("StartJump", &MessageLog::OnStartJump)
        .Operation("JumpApexReached", &MessageLog::OnApex)
        .Operation("JumpLanded", &MessageLog::OnLanded);
    auto& assets = engine::AssetDatabase::Instance();
    for (const char* clip : {"Idle", "Walk", "Run", "Jump"})
        assets.Add(clip, std::make_unique<engine::AnimationClip>(1.0f, engine::WrapMode::Loop));
    for (const char* sound : {"Jump0", "Jump1", "Jump2"})
        assets.Add(sound, std::make_unique<engine::AudioClip>(0.5f));
    engine::Random::InitState(7);
    engine::HeadlessAudio::Clear();
    engine::HeadlessAudio::SetRecording(true);
}

inline Json Box(const std::string& id, Json position, Json size, bool trigger = false) {
    return {{"id", id},
            {"name", id},
            {"position", position},
            {"components", {{{"type", "BoxCollider"}, {"size", size}, {"isTrigger", trigger}}}}};
}

inline Json Ground() { return Box("ground", {0, -0.5, 0}, {200, 1, 200}); }

inline Json MainCamera(Json position = {0, 3, -7}, Json rotation = {20, 0, 0}) {
    return {{"id", "cam"},
            {"name", "Main Camera"},
            {"tag", "MainCamera"},
            {"position", position},
            {"rotation", rotation},
            {"components", {{{"type", "Camera"}}}}};
}

// A character with a capsule standing on y = 0, an Animator with the four states, three
// jump-sound sources on child objects "<id>.sound0".. and the controller of `type`.
// `fields` are merged into the controller's entry; `extra` components go after it.
inline Json Character(const std::string& id, const std::string& type, Json position = {0, 0, 0},
                      Json fields = Json::object(), Json extra = Json::array(), const std::string& tag = "Player") {
    Json controller = {{"type", type},
                       {"idleClip", "Idle"},
                       {"walkClip", "Walk"},
                       {"runClip", "Run"},
                       {"jumpClip", "Jump"},
                       {"jumpSoundClips", {"Jump0", "Jump1", "Jump2"}}};
    Json sources = Json::array();
    for (int i = 0; i < 3; ++i)
        sources.push_back({{"ref", id + ".sound" + std::to_string(i)}, {"component", "AudioSource"}});
    controller["jumpSoundSources"] = sources;
    if (fields.is_object()) controller.update(fields);
    Json components = {
        {{"type", "CharacterController"}, {"center", {0, 1, 0}}, {"height", 2}, {"radius", 0.5}},
        {{"type", "Animator"}, {"layers", {{{"name", "Base Layer"}, {"states", {"Idle", "Walk", "Run", "Jump"}}}}}},
        controller,
        {{"type", "MessageLog"}},
    };
    for (auto& c : extra) components.push_back(c);
    return {{"id", id}, {"name", id}, {"tag", tag}, {"position", position}, {"components", components}};
}

inline Json Sounds(const std::string& owner) {
    Json out = Json::array();
    for (int i = 0; i < 3; ++i)
        out.push_back({{"id", owner + ".sound" + std::to_string(i)},
                       {"name", owner + ".sound" + std::to_string(i)},
                       {"parent", owner},
                       {"components", {{{"type", "AudioSource"}, {"playOnAwake", false}}}}});
    return out;
}

inline bool Spawn(const Json& objects) {
    std::string error;
    bool ok = engine::SceneLoader::Spawn(Json{{"objects", objects}}.dump(), error);
    EXPECT_TRUE(ok) << error;
    return ok;
}

inline void Script(std::string_view text) {
    std::string error;
    auto script = engine::ScriptedInput::Parse(text, "test-input", error);
    ASSERT_TRUE(script) << error;
    engine::InputSystem::AddSource(std::make_unique<engine::ScriptedInput>(std::move(*script)));
}

inline void Frames(int n) { engine::Runtime::Get().RunFrames(n, kFrame); }
// Runs until `frame` frames have run since the fresh start.
inline void RunTo(int frame) { Frames(frame - engine::Time::frameCount()); }

template <class T> engine::Ref<T> Find(const std::string& object) {
    auto g = engine::GameObject::Find(object);
    return g ? g->GetComponent<T>() : engine::Ref<T>();
}

// Script time that falls inside frame n (frame n polls at n/60 s), clear of rounding at the edges.
inline std::string At(int frame) { return std::to_string((frame - 0.5) / 60.0); }

template <class C> struct Rig;
template <> struct Rig<game::PlayerMoveController> {
    static constexpr const char* type = "PlayerMoveController";
    static constexpr const char* input = "player0";
};
template <> struct Rig<game::PlayerTwoMoveController> {
    static constexpr const char* type = "PlayerTwoMoveController";
    static constexpr const char* input = "player1";
};

// Ground, camera and one character "p1" with C's controller, settled on the ground for
// `settle` frames. `floor` replaces the ground when given.
template <class C = game::PlayerMoveController>
engine::Ref<C> SpawnOne(Json fields = Json::object(), Json position = {0, 0, 0}, int settle = 5,
                        Json floor = Ground()) {
    Json objects = {floor, MainCamera(), Character("p1", Rig<C>::type, position, fields)};
    for (auto& s : Sounds("p1")) objects.push_back(s);
    if (!Spawn(objects)) return {};
    Frames(settle);
    return Find<C>("p1");
}

// One input line for C's input player: "TIME SOURCE ACTION VALUE".
template <class C = game::PlayerMoveController>
std::string In(int frame, const char* action, const std::string& value) {
    return At(frame) + " " + Rig<C>::input + " " + action + " " + value + "\n";
}

class PlayerWorld : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
};

// A collider of the given tag, as the physics hands it to a trigger.
inline engine::Ref<engine::Collider> Toucher(const std::string& tag) {
    auto g = engine::GameObject::Create("toucher-" + tag);
    g->setTag(tag);
    return g->AddComponent<engine::BoxCollider>();
}

// How many times a clip was started on the audio sources of the named object.
inline int Plays(const std::string& object) {
    int n = 0;
    for (const auto& e : engine::HeadlessAudio::Records()) n += e.kind == engine::AudioEventKind::Play && e.source == object;
    return n;
}

}  // namespace playertest
