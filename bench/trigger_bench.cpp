// The trigger pass: zones laid out on a square grid, with characters wandering among them.
// The brute-force search beside the automatic one (the grid, once the pair count calls for it).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/engine_setup.h"

namespace {

using engine::PhysicsWorld;
using engine::Vector3;

constexpr float kSpacing = 3.0f;

void RunTriggerPass(benchmark::State& state, PhysicsWorld::PairSearch search) {
    const int zones = static_cast<int>(state.range(0));
    const int movers = static_cast<int>(state.range(1));
    engine::testing::FreshRun();
    PhysicsWorld::Get().SetPairSearch(search);
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(zones))));
    for (int i = 0; i < zones; ++i) {
        auto g = engine::GameObject::Create("zone");
        g->transform().setPosition(Vector3((i % side) * kSpacing, 0, (i / side) * kSpacing));
        auto box = g->AddComponent<engine::BoxCollider>();
        box->setSize(Vector3(1.5f, 1.5f, 1.5f));
        box->setIsTrigger(true);
    }
    // Each character circles its own spot, so that it keeps entering and leaving zones.
    std::vector<engine::Transform*> walkers;
    std::vector<Vector3> homes;
    const float field = side * kSpacing;
    for (int i = 0; i < movers; ++i) {
        auto g = engine::GameObject::Create("walker");
        g->AddComponent<engine::CharacterController>();
        walkers.push_back(&g->transform());
        homes.emplace_back(std::fmod(i * 7.31f, field), 0.0f, std::fmod(i * 3.17f + 1.3f, field));
    }
    float angle = 0.0f;
    for (auto _ : state) {
        angle += 0.05f;
        for (size_t i = 0; i < walkers.size(); ++i)
            walkers[i]->setPosition(homes[i] + Vector3(std::cos(angle + i), 0, std::sin(angle + i)) * 2.0f);
        PhysicsWorld::Get().UpdateTriggers();
    }
    state.counters["touching"] = static_cast<double>(PhysicsWorld::Get().touchingPairs());
    engine::testing::FreshRun();
}

void BM_TriggerPassBruteForce(benchmark::State& state) { RunTriggerPass(state, PhysicsWorld::PairSearch::BruteForce); }
void BM_TriggerPassBroadphase(benchmark::State& state) { RunTriggerPass(state, PhysicsWorld::PairSearch::Automatic); }

// 64 to 4096 zones, with one character and with a quarter as many characters as zones.
void Sizes(benchmark::internal::Benchmark* b) {
    for (int zones : {64, 256, 1024, 4096}) {
        b->Args({zones, 1});
        b->Args({zones, zones / 4});
    }
    b->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(BM_TriggerPassBruteForce)->Apply(Sizes);
BENCHMARK(BM_TriggerPassBroadphase)->Apply(Sizes);
