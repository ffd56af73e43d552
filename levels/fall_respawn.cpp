#include "levels/fall_respawn.h"

#include <algorithm>
#include <vector>

#include "common/log_lines.h"
#include "common/tags.h"
#include "engine/core/debug.h"
#include "engine/physics/collider.h"

namespace game {

namespace {

// The targets whose fall is being played, by instance id, over every fall volume: a body and
// its child colliders enter together, and so may two neighbouring volumes.
std::vector<int>& Falling() {
    static auto* targets = new std::vector<int>();  // outlives the components that clear it
    return *targets;
}

// Holds a target's place in the list for as long as its sequence lives, also when a missing
// reference ends the sequence early.
class FallingMark {
public:
    explicit FallingMark(int id) : id_(id) { Falling().push_back(id); }
    ~FallingMark() {
        auto& list = Falling();
        if (auto it = std::find(list.begin(), list.end(), id_); it != list.end()) list.erase(it);
    }
    FallingMark(const FallingMark&) = delete;
    FallingMark& operator=(const FallingMark&) = delete;

private:
    int id_;
};

}  // namespace

void FallRespawn::Start() { fader = ScreenFader::instance; }

void FallRespawn::OnTriggerEnter(engine::Ref<engine::Collider>) {
    if (target) {
        const auto& list = Falling();
        if (std::find(list.begin(), list.end(), target->GetInstanceID()) != list.end()) return;
    }
    StartCoroutine(FallRoutine());
}

engine::Coroutine FallRespawn::FallRoutine() {
    FallingMark mark(target ? target->GetInstanceID() : 0);
    sound->Play();
    fader->FadeToBlack();
    co_yield engine::WaitForSeconds(kFadeBackWait);
    // The move is made behind black: once the fade to black has ended, and asked again if a
    // busy fader dropped it.
    while (fader && fader->busy) co_yield nullptr;
    if (fader->canvasGroup->alpha() < 1.0f) {
        fader->FadeToBlack();
        while (fader && fader->busy) co_yield nullptr;
    }
    target->transform().setPosition(spawnPoint->position());
    fader->FadeFromBlack();
}

void FallRespawn::OnTriggerExit(engine::Ref<engine::Collider> other) {
    if (other->tag() == PlayerTag) engine::Debug::Log(FallVolumeLeftLog);
}

}  // namespace game
