/*
 * Wires the engine's systems into the runtime once per process, and turns the live state into
 * JSON. DumpState walks the runtime's objects in order, writes component fields through their type
 * information, and adds the screen, the recorded render frame, preferences and class-wide state.
 * World positions come from a cache that lives for one dump. FreshRun builds on the same one-time
 * set-up and then resets shared state between tests.
 */
#include "engine/platform/engine_setup.h"

#include <unordered_map>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/register_animation.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/headless_audio.h"
#include "engine/audio/register_audio.h"
#include "engine/core/class_state.h"
#include "engine/platform/console_toolkit.h"
#include "engine/core/headless_display.h"
#include "engine/core/register_core.h"
#include "engine/core/runtime.h"
#include "engine/core/tag_manager.h"
#include "engine/data/asset_database.h"
#include "engine/data/scene_loader.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/register_physics.h"
#include "engine/render/headless_render.h"
#include "engine/render/register_render.h"
#include "engine/render/renderer.h"
#include "engine/render/render_system.h"
#include "engine/storage/player_prefs.h"
#include "engine/gui/gui_recorder.h"
#include "engine/gui/gui_system.h"
#include "engine/ui/register_ui.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// The input kit's poll, in the frame's input phase.
class InputPhase : public EngineSystem {
public:
    void PollInput(double realTime) override { InputSystem::Poll(realTime); }
};

Json DumpScreen() {
    auto mode = [](const Resolution& r) {
        return Json{{"width", r.width}, {"height", r.height}, {"refreshRate", r.refreshRate}};
    };
    // Json::array() makes an empty list print as [], where a default Json would be null.
    Json modes = Json::array();
    for (const Resolution& r : Screen::resolutions()) modes.push_back(mode(r));
    // The level must be a valid index into the names list, because at() below throws
    // std::out_of_range otherwise.
    int quality = QualitySettings::GetQualityLevel();
    return Json{{"width", Screen::width()},
                {"height", Screen::height()},
                {"currentResolution", mode(Screen::currentResolution())},
                {"fullScreen", Screen::fullScreen()},
                {"resolutions", modes},
                {"qualityLevel", quality},
                {"qualityName", QualitySettings::names().at(static_cast<size_t>(quality))},
                {"vSyncCount", QualitySettings::vSyncCount()},
                {"antiAliasing", QualitySettings::antiAliasing()}};
}

// The last frame the headless renderer saw: cameras with their image effects, and lights.
Json DumpRender() {
    // Windowed runs fill this too, because GlRenderer::DrawFrame hands each frame to
    // HeadlessRender before drawing it.
    const RenderFrame& frame = HeadlessRender::LastFrame();
    auto v3 = [](const Vector3& v) { return Json::array({v.x + 0.0f, v.y + 0.0f, v.z + 0.0f}); };
    Json cameras = Json::array(), lights = Json::array();
    for (const CameraRecord& c : frame.cameras)
        cameras.push_back({{"object", c.object}, {"depth", c.depth}, {"effects", c.effects}, {"passes", c.passes}});
    for (const LightRecord& l : frame.lights)
        lights.push_back({{"object", l.object},
                          {"type", l.type},
                          {"color", Json::array({l.color.r, l.color.g, l.color.b, l.color.a})},
                          {"intensity", l.intensity},
                          {"range", l.range},
                          {"spotAngle", l.spotAngle},
                          {"enabled", l.enabled},
                          {"position", v3(l.position)},
                          {"forward", v3(l.forward)}});
    return Json{{"frame", frame.frame}, {"mainCamera", frame.camera}, {"cameras", cameras}, {"lights", lights}};
}

// World positions and rotations for a whole dump, each transform composed once from its
// parent's (as Transform does it), so that a deep hierarchy costs linear time.
class WorldCache {
public:
    struct World {
        Vector3 position, lossyScale;
        Quaternion rotation;
    };
    // Climbs from t until it meets a cached ancestor or passes the root, then composes back down
    // and caches each transform on the way. For C under B under A with nothing cached, the chain
    // is C, B, A and all three are stored; a later D under B finds B and composes one step. The
    // returned reference stays valid as entries are added, since unordered_map does not move its
    // elements. Entries are not refreshed, so a cache serves only while the transforms hold still.
    const World& Of(const Transform& t) {
        if (auto it = cache_.find(&t); it != cache_.end()) return it->second;
        std::vector<const Transform*> chain;
        const World* above = nullptr;
        for (const Transform* p = &t; p; p = p->parent()) {
            if (auto it = cache_.find(p); it != cache_.end()) {
                above = &it->second;
                break;
            }
            chain.push_back(p);
        }
        World w;
        // Copied by value, because w is overwritten at each level below and the cached ancestor
        // must keep its own values.
        if (above) w = *above;
        for (size_t i = chain.size(); i-- > 0;) {
            const Transform& c = *chain[i];
            // The chain's last entry is a root only when no cached ancestor stopped the climb. A
            // root's local values are its world values.
            if (!above && i + 1 == chain.size()) {
                w = World{c.localPosition(), c.localScale(), c.localRotation()};
            } else {
                // Position comes first because it needs the parent's rotation and scale, which the
                // next two lines replace. A parent at (10, 0, 0) with scale 2 and no rotation puts
                // a child with local position (1, 0, 0) at (12, 0, 0).
                w.position = w.position + w.rotation * Vector3::Scale(w.lossyScale, c.localPosition());
                w.rotation = w.rotation * c.localRotation();
                w.lossyScale = Vector3::Scale(w.lossyScale, c.localScale());
            }
            cache_[&c] = w;
        }
        return cache_[&t];
    }

private:
    std::unordered_map<const Transform*, World> cache_;
};

}  // namespace

void InitEngine() {
    static bool done = false;
    // Without this guard a second call would add each system to the runtime again.
    if (done) return;
    done = true;
    auto& registry = TypeRegistry::Instance();
    RegisterCoreComponents(registry);
    // Static, because the runtime is given its address and the object must outlive this call.
    static InputPhase input;
    Runtime::Get().AddSystem(&input);
    RegisterPhysicsComponents(registry);
    Runtime::Get().AddSystem(&PhysicsWorld::Get());
    RegisterAnimationComponents(registry);
    Runtime::Get().AddSystem(&AnimationSystem::Instance());  // before drawing: the frame's animation update
    RegisterAudioComponents(registry);
    Runtime::Get().AddSystem(&AudioSystem::Instance());
    RegisterRenderComponents(registry);
    Runtime::Get().AddSystem(&RenderSystem::Instance());
    RegisterUiComponents(registry);
    Runtime::Get().AddSystem(&UiSystem::Instance());  // after the input poll
    Runtime::Get().AddSystem(&GuiSystem::Instance());  // OnGUI after the scene is drawn
}

namespace {
// By name as in scene files; a layer without a name by its number.
Json LayerJson(int layer) {
    std::string name = TagManager::LayerName(layer);
    return name.empty() ? Json(layer) : Json(name);
}
}  // namespace

Json DumpState() {
    auto& rt = Runtime::Get();
    auto& clock = rt.clock();
    Json objects = Json::array();
    SceneFileWriter writer;
    // One cache per dump: the next dump has to see where the transforms have moved since.
    WorldCache world;
    for (GameObject* g : rt.Objects()) {
        Transform& t = g->transform();
        Json comps = Json::array();
        for (auto& c : g->components()) {
            // The transform is left out because the object's own entry carries its position,
            // rotation and scale.
            if (!c->alive() || c.get() == &t) continue;
            // A component without type information keeps this empty object, so the "fields" key is
            // there either way.
            Json fields = Json::object();
            if (const TypeInfo* info = c->typeInfo())
                for (const FieldInfo* f : info->AllFields()) fields[f->name] = f->write(*c, writer);
            Json entry = {{"type", c->TypeName()}, {"fields", fields}};
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) entry["enabled"] = b->enabled();
            // What a renderer draws in: its materials' colours (clips and fades change them).
            if (auto* r = dynamic_cast<Renderer*>(c.get())) {
                Json colors = Json::array();
                // An empty slot is written as null, which keeps the colours lined up with the
                // material indices.
                for (const auto& m : r->sharedMaterials()) {
                    if (!m) colors.push_back(nullptr);
                    else colors.push_back(FieldCodec<Color>::Write(m->color(), writer));
                }
                entry["materialColors"] = colors;
            }
            comps.push_back(entry);
        }
        // Adding 0 turns -0 into 0, so dumps compare as text.
        auto v3 = [](const Vector3& v) { return Json::array({v.x + 0.0f, v.y + 0.0f, v.z + 0.0f}); };
        // Position and rotation are in world space, the rotation as Euler angles, while scale is
        // the local one.
        Json o = {{"id", g->fileId()},
                  {"name", g->name()},
                  {"tag", g->tag()},
                  {"layer", LayerJson(g->layer())},
                  {"active", g->activeSelf()},
                  {"activeInHierarchy", g->activeInHierarchy()},
                  {"persistent", g->persistent()},
                  {"position", v3(world.Of(t).position)},
                  {"rotation", v3(world.Of(t).rotation.eulerAngles())},
                  {"scale", v3(t.localScale())},
                  {"components", comps}};
        // Objects at the root have no "parent" key; the others name their parent by the same file
        // id that appears as its "id".
        if (t.parent()) o["parent"] = t.parent()->gameObject().fileId();
        objects.push_back(o);
    }
    return Json{{"frame", clock.frameCount},
                {"time", clock.time},
                {"realtime", clock.realtime},
                {"timeSinceLevelLoad", clock.timeSinceLevelLoad},
                {"timeScale", clock.timeScale},
                {"fixedTime", clock.fixedTime},
                {"fixedDeltaTime", clock.fixedDeltaTime},
                {"fixedSteps", clock.fixedStepCount},
                {"maximumDeltaTime", clock.maximumDeltaTime},
                {"scene", rt.activeScene().buildIndex},
                {"sceneName", rt.activeScene().name},
                {"objects", objects},
                {"screen", DumpScreen()},
                {"render", DumpRender()},
                {"prefs", PlayerPrefs::Snapshot()},
                {"classState", ClassState::Dump(writer)}};
}

void RecordEverything() {
    HeadlessRender::SetRecording(true);
    AnimationSystem::SetRecording(true);
    HeadlessAudio::SetRecording(true);
    GuiRecorder::SetRecording(true);
}

namespace testing {
// InitEngine comes first so that a test needs no other set-up. It does its work on the first call
// only, while the resets after it run every time.
void FreshRun() {
    InitEngine();
    HeadlessDisplay::Instance().Reset();
    Screen::SetBackend(nullptr);
    Runtime::Get().Reset();
    Runtime::Get().SetSceneSource(nullptr);
    InputSystem::Reset();
    PlayerPrefs::ResetForTests();
    AssetDatabase::Instance().Clear();
    ConsoleToolkit::SetCurrent(nullptr);
}
}  // namespace testing

}  // namespace engine
