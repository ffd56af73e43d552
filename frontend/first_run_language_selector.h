#pragma once
#include "engine/core/mono_behaviour.h"
#include "engine/core/scene_manager.h"

namespace game {

// On the very first launch, half a second in, picks the language from the device's
// system language and stores it; afterwards it only saves the preferences.
class FirstRunLanguageSelector : public engine::MonoBehaviour {
public:
    static constexpr float kChooseDelay = 0.5f;  // s of game time after Start

    void Start() override;
    void ChooseLanguage();

    // The language index for a system language; 0 (English) for any without a column.
    static int LanguageFor(engine::SystemLanguage systemLanguage);
};

}  // namespace game
