#include "levels/fall_respawn.h"

#include "common/log_lines.h"
#include "common/tags.h"
#include "engine/core/debug.h"
#include "engine/physics/collider.h"

namespace game {

void FallRespawn::Start() { fader = ScreenFader::instance; }

void FallRespawn::OnTriggerEnter(engine::Ref<engine::Collider>) { StartCoroutine(FallRoutine()); }

engine::Coroutine FallRespawn::FallRoutine() {
    sound->Play();
    fader->FadeToBlack();
    co_yield engine::WaitForSeconds(kFadeBackWait);
    // The wait is as long as the fade to black, which may still be running now; a busy fader
    // drops requests, and the screen would stay black. Ask once it is free.
    while (fader && fader->busy) co_yield nullptr;
    fader->FadeFromBlack();
    target->transform().setPosition(spawnPoint->position());
}

void FallRespawn::OnTriggerExit(engine::Ref<engine::Collider> other) {
    if (other->tag() == PlayerTag) engine::Debug::Log(FallVolumeLeftLog);
}

}  // namespace game
