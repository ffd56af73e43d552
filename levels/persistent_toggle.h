#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"

namespace game {

// A holder that survives scene loads and hides or shows one child object on scene events.
class PersistentToggle : public engine::MonoBehaviour {
public:
    // The holder that awoke last; earlier ones stay alive.
    static inline engine::Ref<PersistentToggle> instance;
    // Read by the trophy mapping; nothing in the game stores anything here.
    static inline engine::Ref<engine::Object> trophyService;

    engine::Ref<engine::GameObject> childObject;

    void Awake() override;
    void Hide();
    void Dismiss();
    void SetVisible(bool visible);
};

}  // namespace game
