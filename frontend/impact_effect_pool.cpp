#include "frontend/impact_effect_pool.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/time.h"

namespace game {

namespace {
constexpr const char* kHitStopRoutine = "HitStopRoutine";
}  // namespace

void ImpactEffectPool::Awake() {
    // Interleaved, first then second of each pair; a missing prefab leaves the lists short.
    for (int i = 0; i < kPairs; ++i) {
        auto first = engine::Object::Instantiate(firstEffectPrefab, firstParent.get());
        first->SetActive(false);
        firstEffects.push_back(first);
        auto second = engine::Object::Instantiate(secondEffectPrefab, secondParent.get());
        second->SetActive(false);
        secondEffects.push_back(second);
    }
}

void ImpactEffectPool::OnDestroy() {
    // A scene change inside a hit-stop would otherwise carry the slow motion into the next scene.
    if (engine::Time::timeScale() == slowTimeScale) engine::Time::setTimeScale(1.0f);
}

void ImpactEffectPool::Spawn(engine::Vector3 position) {
    skipHitStop = position.y > kNoHitStopAbove;
    if (skipHitStop) position.y -= kNoHitStopLift;
    const int i = nextIndex;
    if (i < 0 || i >= static_cast<int>(firstEffects.size()) || i >= static_cast<int>(secondEffects.size()) ||
        !firstEffects[i] || !secondEffects[i]) {
        engine::Debug::LogError("ImpactEffectPool on '" + gameObject().name() + "': effect pair " + std::to_string(i) +
                                " is missing; nothing shown");
        return;
    }
    firstEffects[i]->transform().setPosition(position);
    firstEffects[i]->SetActive(true);
    secondEffects[i]->transform().setPosition(position);
    secondEffects[i]->SetActive(true);
    StartCoroutine(ImpactHideRoutine(i));
    nextIndex = i + 1;
    if (nextIndex >= static_cast<int>(firstEffects.size())) nextIndex = 0;
    if (skipHitStop) return;
    StopCoroutine(kHitStopRoutine);
    StartCoroutine(kHitStopRoutine);
}

engine::Coroutine ImpactEffectPool::ImpactHideRoutine(int pairIndex) {
    co_yield engine::WaitForSeconds(kShownFor);
    // The pair may have been shown again since; it is hidden on this schedule all the same.
    firstEffects.at(pairIndex)->SetActive(false);
    secondEffects.at(pairIndex)->SetActive(false);
}

engine::Coroutine ImpactEffectPool::HitStopRoutine() {
    const float scale = engine::Time::timeScale();
    if (scale != 1.0f && scale != slowTimeScale) {
        // Someone else owns the time scale (a pause): leave it be.
        co_yield nullptr;
        co_return;
    }
    engine::Time::setTimeScale(slowTimeScale);
    co_yield engine::WaitForSecondsRealtime(hitStopLength);
    if (engine::Time::timeScale() == slowTimeScale) engine::Time::setTimeScale(1.0f);
}

}  // namespace game
