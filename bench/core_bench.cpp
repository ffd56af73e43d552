// Frame overhead, messages by name, and scene loading.
#include <benchmark/benchmark.h>

#include "engine/core/runtime.h"
#include "engine/data/scene_loader.h"
#include "engine/platform/engine_setup.h"
#include "engine/render/camera.h"
#include "engine/render/headless_render.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"

namespace {

// DoNotOptimize keeps the compiler from dropping the otherwise empty calls, so the timings show
// the cost of reaching a behaviour rather than of any work it does.
class Empty : public engine::MonoBehaviour {
public:
    void Update() override { benchmark::DoNotOptimize(this); }
    void Ping() { benchmark::DoNotOptimize(this); }
};

void Register() {
    // Messages and scene files refer to things by text, so the class and its Ping need names here;
    // the benchmarks that only add Empty by its C++ type do not call this. A benchmark function
    // may run several times, and each run repeats the registration.
    engine::TypeRegistry::Instance().Add<Empty>("BenchEmpty").Base("MonoBehaviour").Operation("Ping", &Empty::Ping);
}

// One engine frame over N behaviours with an empty Update.
void BM_FrameEmptyUpdates(benchmark::State& state) {
    engine::testing::FreshRun();
    for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("o")->AddComponent<Empty>();
    // One step ahead of the timed loop takes any first-frame work of the new objects out of the
    // measurement.
    engine::Runtime::Get().Step(1.0 / 60);
    for (auto _ : state) engine::Runtime::Get().Step(1.0 / 60);
    // Counting N objects for each step makes the reported rate one per behaviour, so runs of 1,000
    // and 10,000 compare directly.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameEmptyUpdates)->Arg(1000)->Arg(10000);

// A scene of 1,000 drawn crates and a camera.
void AddRenderers() {
    auto cam = engine::GameObject::Create("Main Camera");
    cam->setTag(engine::Camera::kMainCameraTag);
    cam->AddComponent<engine::Camera>();
    for (int i = 0; i < 1000; ++i) {
        auto g = engine::GameObject::Create("crate");
        g->transform().setPosition(engine::Vector3(static_cast<float>(i), 0, 0));
        g->AddComponent<engine::MeshRenderer>();
    }
}

// The frame above with 1,000 renderers in the scene besides: a headless frame draws nothing,
// so they should cost nothing.
void BM_FrameEmptyUpdatesWithRenderers(benchmark::State& state) {
    engine::testing::FreshRun();
    for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("o")->AddComponent<Empty>();
    AddRenderers();
    engine::Runtime::Get().Step(1.0 / 60);
    for (auto _ : state) engine::Runtime::Get().Step(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameEmptyUpdatesWithRenderers)->Arg(10000);

// What a reader of the frame record (a test) pays for 1,000 renderers.
void BM_RecordFrameOf1000Renderers(benchmark::State& state) {
    engine::testing::FreshRun();
    AddRenderers();
    engine::HeadlessRender::SetRecording(true);
    for (auto _ : state) benchmark::DoNotOptimize(engine::RenderSystem::BuildFrame());
    // The switch is not tied to this benchmark's scene, so it is put back for the benchmarks that
    // follow.
    engine::HeadlessRender::SetRecording(false);
}
BENCHMARK(BM_RecordFrameOf1000Renderers)->Unit(benchmark::kMicrosecond);

// The same objects called through a plain loop of virtual calls: the floor for the frame above.
void BM_PlainVirtualLoop(benchmark::State& state) {
    engine::testing::FreshRun();
    std::vector<engine::MonoBehaviour*> all;
    for (int i = 0; i < state.range(0); ++i)
        all.push_back(engine::GameObject::Create("o")->AddComponent<Empty>().get());
    // The pointers are gathered beforehand and no engine step runs, so what is timed is the walk
    // over the list and one virtual call for each object.
    for (auto _ : state)
        for (auto* b : all) b->Update();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainVirtualLoop)->Arg(1000)->Arg(10000);

void BM_SendMessageFiveComponents(benchmark::State& state) {
    engine::testing::FreshRun();
    Register();
    auto g = engine::GameObject::Create("target");
    for (int i = 0; i < 5; ++i) g->AddComponent<Empty>();
    for (auto _ : state) g->SendMessage("Ping");
}
BENCHMARK(BM_SendMessageFiveComponents);

void BM_LoadSceneOf1000Objects(benchmark::State& state) {
    engine::testing::FreshRun();
    Register();
    nlohmann::json objects = nlohmann::json::array();
    for (int i = 0; i < 1000; ++i)
        objects.push_back({{"id", "o" + std::to_string(i)},
                           {"name", "Object"},
                           {"position", {i, 0, 0}},
                           {"components", {{{"type", "BenchEmpty"}}}}});
    // The text is built once, outside the timing; each round then parses it and creates the 1,000
    // objects anew.
    std::string text = nlohmann::json{{"objects", objects}}.dump();
    for (auto _ : state) {
        // Declared inside the loop, so the loaded objects are destroyed at the end of each round
        // and that cost is part of the time.
        std::vector<std::unique_ptr<engine::GameObject>> out;
        std::string error;
        if (!engine::SceneLoader::LoadText(text, "bench", out, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_LoadSceneOf1000Objects)->Unit(benchmark::kMillisecond);

}  // namespace
