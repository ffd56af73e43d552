#pragma once
#include <vector>

#include "common/settings_keys.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/screen.h"
#include "engine/core/type_registry.h"
#include "engine/render/sprite.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
class InputPlayer;
}

namespace game {

// The title screen's menu: main panel (start or continue, settings, quit), the settings
// panel with its six settings, and the confirmation before wiping the progress. It keeps a
// selection alive for keys and pads, closes panels on the menu cancel action, plays short
// interface sounds from a small pool, and on start freezes itself, fades the menu and the
// music out and switches on the loading panel, whose own loader changes the scene.
class TitleMenu : public engine::MonoBehaviour {
public:
    static constexpr float kQuietTime = 0.25f;          // s into the scene: no interface sound up to here
    static constexpr float kVerticalMoveAbove = 10.0f;  // a move across less height than this is sideways
    static constexpr float kFadePhaseLength = 1.0f;     // s, each of the start fade's two phases
    static constexpr float kMusicVolumeStart = 1.0f;
    static constexpr float kMusicVolumeHalfway = 0.5f;  // between the two phases
    static constexpr float kMusicVolumeEnd = 0.0f;
    static constexpr int kStartRow = 0;     // table 0: the start label before any game...
    static constexpr int kContinueRow = 1;  // ...and once a game was started
    static constexpr int kOptionValues = 3;
    static constexpr int kOptionFirstRow = 7;  // table 0 rows of the option's labels, value 0 first
    static constexpr int kFullScreenOption = 0;
    static constexpr int kWindowedOption = 1;
    static constexpr int kBorderlessOption = 2;
    static constexpr int kQualityLevels = 6;
    static constexpr int kQualityFirstRow = 11;  // table 0 rows of the quality labels, level 0 first

    engine::InputPlayer* inputPlayer0 = nullptr;
    engine::InputPlayer* inputPlayer1 = nullptr;
    engine::Ref<engine::GameObject> loadingPanel;
    engine::Ref<engine::EventSystem> eventSystem;
    engine::Ref<engine::GameObject> mainPanel;
    engine::Ref<engine::GameObject> settingsPanel;
    engine::Ref<engine::GameObject> mainDefaultSelection;  // while selected, the click is muted
    engine::Ref<engine::GameObject> settingsDefaultSelection;
    engine::Ref<engine::Text> startLabel;
    engine::Ref<engine::GameObject> selectionAfterConfirm;
    engine::Ref<engine::GameObject> resetConfirmPanel;
    engine::Ref<engine::GameObject> confirmDefaultSelection;
    engine::Ref<engine::Text> resolutionLabel;
    engine::Ref<engine::Text> optionLabel;
    engine::Ref<engine::Text> qualityLabel;
    engine::Ref<engine::Text> languageLabel;
    engine::Ref<engine::Image> verticalSyncIcon;
    engine::Ref<engine::Sprite> verticalSyncOffSprite;
    engine::Ref<engine::Sprite> verticalSyncOnSprite;
    engine::Ref<engine::Image> antialiasingIcon;
    engine::Ref<engine::Sprite> antialiasingOffSprite;
    engine::Ref<engine::Sprite> antialiasingOnSprite;
    engine::Ref<engine::Graphic> startedGraphic;  // faded in on start when a game was started
    engine::Ref<engine::GameObject> soundHolder;
    std::vector<engine::Ref<engine::AudioSource>> soundPool;
    int poolIndex = 0;
    engine::Ref<engine::AudioClip> clickClip;
    engine::Ref<engine::AudioClip> upClip;
    engine::Ref<engine::AudioClip> downClip;
    engine::Ref<engine::AudioClip> leftClip;
    engine::Ref<engine::AudioClip> rightClip;
    engine::Ref<engine::AudioClip> backClip;
    engine::Ref<engine::AudioSource> music;
    std::vector<engine::Resolution> resolutions;
    int resolutionIndex = 0;  // -1: none of the list
    int threeWayOption = 0;
    int quality = PrefQualityLevelDefault;
    int language = 0;  // the menu's current choice; the start label follows it at once
    int verticalSync = 0;
    int antialiasing = 0;
    engine::Ref<engine::GameObject> lastSelected;
    float lastSoundTime = 0.0f;
    bool locked = false;

    void Start() override;
    void Update() override;

    // Menu handlers, wired to buttons and selection events in the scene.
    void Select(engine::Ref<engine::GameObject> target);
    void StartGame();
    void OpenSettings();
    void CloseSettings();
    void OpenResetConfirm();
    void ConfirmReset();
    void CloseConfirm();
    void Quit();

    // Settings handlers.
    void ResolutionPrev();
    void ResolutionNext();
    void ApplyDisplay();
    void OptionPrev();
    void OptionNext();
    void QualityPrev();
    void QualityNext();
    void ApplyQuality();
    void LanguagePrev();
    void LanguageNext();
    void ApplyLanguage();
    void ToggleVSync();
    void ToggleAntialiasing();

    void UiSound(engine::Ref<engine::AudioClip> clip);
    void NavSound();
    void LoadSettings();
    void BuildResolutionList();
    void FindCurrentResolution();
    void ShowResolution();
    void SaveDisplay();
    void OptionLabel();
    void QualityLabel();
    void LanguageLabel();
    void VSyncIcon();
    void AntialiasingIcon();

    engine::Coroutine TitleMenuStartFade();

private:
    bool ResolutionListed(int index) const;
    // The three-way option is the display mode: 0 full screen, 1 a window, 2 a borderless
    // window over the whole desktop. Out-of-range values read as full screen.
    static engine::FullScreenMode DisplayModeOf(int option);
    static int OptionOf(engine::FullScreenMode mode);
};

}  // namespace game

namespace engine {
// In the dump and scene files: [width, height, refresh rate].
template <> struct FieldCodec<Resolution> {
    static Json Write(const Resolution& r, FieldWriter&) { return Json::array({r.width, r.height, r.refreshRate}); }
    static void Read(const Json& j, Resolution& r, FieldReader&) {
        if (!j.is_array() || j.size() != 3 || !j[0].is_number_integer() || !j[1].is_number_integer() ||
            !j[2].is_number_integer())
            throw FieldError("expected [width, height, refresh rate]");
        r = Resolution{j[0].get<int>(), j[1].get<int>(), j[2].get<int>()};
    }
};
}  // namespace engine
