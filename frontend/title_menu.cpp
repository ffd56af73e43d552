/*
 * Runs the title menu: it loads and applies the stored settings, keeps a selection alive, plays
 * interface sounds and fades the menu out when a game starts. Start restores the settings and then
 * builds the resolution list, which depends on what the first step stored. After that Update
 * watches selection and cancel each frame, while the handlers change one field, refresh its label
 * and, in the apply and toggle handlers, write PlayerPrefs. StartGame sets a lock that ends the
 * work of Update for good.
 */
#include "frontend/title_menu.h"

#include <cmath>
#include <string>

#include "common/input_names.h"
#include "common/languages.h"
#include "common/progress_keys.h"
#include "common/settings_keys.h"
#include "engine/core/debug.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/re_input.h"
#include "engine/math/mathf.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/selectable.h"
#include "frontend/localization_table.h"
#include "levels/save_system.h"

namespace game {

using engine::PlayerPrefs;
using engine::Ref;

void TitleMenu::Start() {
    soundPool = soundHolder->GetComponents<engine::AudioSource>();
    inputPlayer0 = engine::ReInput::GetPlayer(PlayerOneInputId);
    inputPlayer1 = engine::ReInput::GetPlayer(PlayerTwoInputId);
    // Must run before BuildResolutionList, which reads the index LoadSettings writes back and
    // applies the display mode it loads.
    LoadSettings();
    BuildResolutionList();
}

void TitleMenu::Update() {
    // Without this stop, the next frame would show the cursor again and reselect a button that
    // StartGame has just cleared.
    if (locked) return;
    engine::Cursor::setVisible(true);
    // Keys and pads need a selected object to move from. The confirmation is tested before falling
    // back to the settings, since the settings panel can still be active beneath it.
    if (!eventSystem->currentSelectedGameObject()) {
        if (mainPanel->activeInHierarchy()) eventSystem->SetSelectedGameObject(mainDefaultSelection);
        else if (resetConfirmPanel->activeInHierarchy()) eventSystem->SetSelectedGameObject(confirmDefaultSelection);
        else eventSystem->SetSelectedGameObject(settingsDefaultSelection);
    }
    // Start takes the players only after the sound holder: a scene without one never gets them.
    if (!inputPlayer0 || !inputPlayer1) throw engine::NullReferenceError("TitleMenu: no input players");
    if (inputPlayer0->GetButtonDown(MenuCancel) || inputPlayer1->GetButtonDown(MenuCancel)) {
        // The confirmation sits over the settings panel: cancel closes only the top one.
        if (resetConfirmPanel->activeInHierarchy()) CloseConfirm();
        else if (settingsPanel->activeInHierarchy()) CloseSettings();
    }
    // Catches moves made by the event system itself. Select has already updated lastSelected, so
    // its moves do not sound twice.
    if (eventSystem->currentSelectedGameObject().get() != lastSelected.get()) NavSound();
    const int row = PlayerPrefs::GetInt(PrefGameStarted, 0) != 0 ? kContinueRow : kStartRow;
    startLabel->setText(LocalizationTable::Get(0, row, language));
}

void TitleMenu::UiSound(Ref<engine::AudioClip> clip) {
    const float now = engine::Time::timeSinceLevelLoad();
    // Quiet while the settings load at scene start, and one sound a frame at most.
    if (now <= kQuietTime) return;
    // Calls within one frame see the same time, so the exact comparison holds and the first sound
    // played wins.
    if (lastSoundTime == now) return;
    // This return, like the one for an empty pool, comes before lastSoundTime is set, so a muted
    // click does not use up the frame's one sound.
    if (clip.get() == clickClip.get() &&
        eventSystem->currentSelectedGameObject().get() == mainDefaultSelection.get())
        return;
    if (soundPool.empty()) return;
    lastSoundTime = now;
    if (poolIndex < 0 || poolIndex >= static_cast<int>(soundPool.size())) poolIndex = 0;
    engine::AudioSource& source = *soundPool[static_cast<size_t>(poolIndex)];
    // The sources are used in turn, so this one may still be playing an older sound: with three
    // sources, the fourth sound reuses the first.
    source.Stop();
    source.setClip(clip);
    source.Play();
    if (++poolIndex >= static_cast<int>(soundPool.size())) poolIndex = 0;
}

// Picks the clip from the direction between the old and new selection, with y growing upwards.
// From (100, 300) to (100, 260) the height differs by 40, so it is the down clip; from (100, 300)
// to (400, 305) it differs by only 5, so x decides and the right clip plays. With no earlier
// selection the down clip stands. Once there is an earlier one, something must be selected on
// entry, as its position is read.
void TitleMenu::NavSound() {
    Ref<engine::GameObject> selected = eventSystem->currentSelectedGameObject();
    Ref<engine::AudioClip> clip = downClip;
    if (lastSelected) {
        const engine::Vector3 from = lastSelected->transform().position();
        const engine::Vector3 to = selected->transform().position();
        if (std::fabs(from.y - to.y) > kVerticalMoveAbove) clip = from.y > to.y ? downClip : upClip;
        else clip = from.x > to.x ? leftClip : rightClip;
    }
    UiSound(clip);
    // Updated even when UiSound stayed quiet, or Update would see the same move again on every
    // frame.
    lastSelected = selected;
}

void TitleMenu::Select(Ref<engine::GameObject> target) {
    eventSystem->SetSelectedGameObject(target);
    NavSound();
}

void TitleMenu::OpenSettings() {
    // Comes before the selection changes, because UiSound looks at the current selection to decide
    // whether the click is muted.
    UiSound(clickClip);
    mainPanel->SetActive(false);
    settingsPanel->SetActive(true);
    eventSystem->SetSelectedGameObject(settingsDefaultSelection);
}

void TitleMenu::CloseSettings() {
    UiSound(backClip);
    PlayerPrefs::Save();
    settingsPanel->SetActive(false);
    mainPanel->SetActive(true);
    eventSystem->SetSelectedGameObject(mainDefaultSelection);
    // The stored resolution comes back; the label keeps what was browsed.
    resolutionIndex = PlayerPrefs::GetInt(PrefResolutionIndex, PrefResolutionIndexDefault);
    // Browsing changes the screen at once, so going from entry 3 to entry 5 without applying
    // leaves the screen on 5 until this puts 3 back. The display mode is read from the store as
    // well, not from threeWayOption, so an option that was only browsed has no effect here.
    if (ResolutionListed(resolutionIndex)) {
        const engine::Resolution& r = resolutions[static_cast<size_t>(resolutionIndex)];
        engine::Screen::SetResolution(
            r.width, r.height, DisplayModeOf(PlayerPrefs::GetInt(PrefThreeWayOption, PrefThreeWayOptionDefault)));
    }
}

void TitleMenu::OpenResetConfirm() {
    UiSound(clickClip);
    resetConfirmPanel->SetActive(true);
    eventSystem->SetSelectedGameObject(confirmDefaultSelection);
}

void TitleMenu::CloseConfirm() {
    UiSound(backClip);
    resetConfirmPanel->SetActive(false);
    eventSystem->SetSelectedGameObject(selectionAfterConfirm);
}

void TitleMenu::ConfirmReset() {
    // Progress only: settings, the first-run flag and player two's flag stay.
    for (const char* key : ProgressKeys) PlayerPrefs::SetInt(key, 0);
    PlayerPrefs::Save();
    // A default SaveData overwrites the saved one, so the save file is reset along with the keys.
    SaveSystem::Save(SaveData{});
    CloseConfirm();
}

void TitleMenu::Quit() {
    UiSound(clickClip);
    engine::Application::Quit();
}

void TitleMenu::StartGame() {
    UiSound(clickClip);
    // Set before the selection is cleared; Update fills an empty selection whenever it is not
    // locked.
    locked = true;
    engine::Cursor::setVisible(false);
    eventSystem->SetSelectedGameObject(Ref<engine::GameObject>());
    // Keeps the panel's buttons and triggers from calling handlers while the panel is still
    // visible and fading.
    for (auto& selectable : mainPanel->GetComponentsInChildren<engine::Selectable>()) selectable->setInteractable(false);
    for (auto& trigger : mainPanel->GetComponentsInChildren<engine::EventTrigger>()) trigger->setEnabled(false);
    StartCoroutine(TitleMenuStartFade());
    loadingPanel->SetActive(true);
}

// Runs one step a frame, resuming after each co_yield. The first phase fades the graphics and
// takes the music to half volume; the second only lowers the music further.
engine::Coroutine TitleMenu::TitleMenuStartFade() {
    // The panel's images and the texts under each of them.
    std::vector<Ref<engine::Graphic>> graphics;
    for (auto& image : mainPanel->GetComponentsInChildren<engine::Image>()) {
        graphics.push_back(image);
        for (auto& text : image->gameObject().GetComponentsInChildren<engine::Text>()) graphics.push_back(text);
    }
    const engine::Color transparentWhite(1.0f, 1.0f, 1.0f, 0.0f);
    // Each frame moves a colour t of its remaining way, so the fade starts slowly and ends fast.
    for (float t = 0.0f; t <= kFadePhaseLength; t += engine::Time::deltaTime()) {
        const float f = t / kFadePhaseLength;
        for (auto& g : graphics) g->setColor(engine::Color::Lerp(g->color(), engine::Color::clear(), f));
        // Blends between two fixed colours, so unlike the menu's graphics this one brightens
        // evenly: at t = 0.5 it is half opaque.
        if (PlayerPrefs::GetInt(PrefGameStarted, 0) != 0)
            startedGraphic->setColor(engine::Color::Lerp(transparentWhite, engine::Color::white(), f));
        music->setVolume(engine::Mathf::Lerp(kMusicVolumeStart, kMusicVolumeHalfway, f));
        co_yield nullptr;
    }
    // The last frame of the loop seldom lands exactly on f = 1, so the end colour is set outright.
    for (auto& g : graphics) g->setColor(engine::Color::clear());
    for (float u = 0.0f; u <= kFadePhaseLength; u += engine::Time::deltaTime()) {
        music->setVolume(engine::Mathf::Lerp(kMusicVolumeHalfway, kMusicVolumeEnd, u / kFadePhaseLength));
        co_yield nullptr;
    }
}

// Settings.

bool TitleMenu::ResolutionListed(int index) const {
    // Guards each use of an index into resolutions, and doubles as the wrap test when browsing.
    // False for -1 and for any index while the list is empty.
    return index >= 0 && index < static_cast<int>(resolutions.size());
}

// The inverse of OptionOf for 0, 1 and 2, so a mode turned into an option and back is unchanged.
engine::FullScreenMode TitleMenu::DisplayModeOf(int option) {
    switch (option) {
        case kWindowedOption: return engine::FullScreenMode::Windowed;
        case kBorderlessOption: return engine::FullScreenMode::FullScreenWindow;
        default: return engine::FullScreenMode::ExclusiveFullScreen;
    }
}

int TitleMenu::OptionOf(engine::FullScreenMode mode) {
    switch (mode) {
        case engine::FullScreenMode::Windowed: return kWindowedOption;
        case engine::FullScreenMode::FullScreenWindow: return kBorderlessOption;
        default: return kFullScreenOption;
    }
}

// The language is settled first because the option and quality labels are looked up in it.
void TitleMenu::LoadSettings() {
    resolutionIndex = PlayerPrefs::GetInt(PrefResolutionIndex, PrefResolutionIndexAtLoad);
    language = PlayerPrefs::GetInt(PrefLanguage, 0);
    // A damaged store must not leave every label lookup failing.
    if (language < 0 || language >= LanguageCount) language = 0;
    LanguageLabel();
    // Nothing stored: the option names the mode the display is in, so the row tells the truth.
    threeWayOption = PlayerPrefs::GetInt(PrefThreeWayOption, OptionOf(engine::Screen::fullScreenMode()));
    OptionLabel();
    // Writes the loaded values straight back. With no stored index this puts
    // PrefResolutionIndexAtLoad into the store, and BuildResolutionList then recognises that value
    // and searches for the current mode.
    SaveDisplay();
    quality = PlayerPrefs::GetInt(PrefQualityLevel, PrefQualityLevelDefault);
    ApplyQuality();
    // The label names the stored level in the stored language from the start, not the
    // scene's placeholder.
    if (quality >= 0 && quality < kQualityLevels) QualityLabel();
    // Shown only: the engine's setting changes when the player toggles.
    verticalSync = PlayerPrefs::GetInt(PrefVSync, PrefVSyncDefault);
    VSyncIcon();
    antialiasing = PlayerPrefs::GetInt(PrefAntialiasing, PrefAntialiasingDefault);
    AntialiasingIcon();
}

void TitleMenu::BuildResolutionList() {
    resolutions.clear();
    engine::Debug::Log(ResolutionListStartLog);
    for (const engine::Resolution& r : engine::Screen::resolutions()) resolutions.push_back(r);
    engine::Debug::Log(ResolutionListDoneLog);
    const int stored = PlayerPrefs::GetInt(PrefResolutionIndex, PrefResolutionIndexDefault);
    if (stored == PrefResolutionIndexAtLoad) {
        FindCurrentResolution();
    } else if (!ResolutionListed(stored)) {
        // The display lost modes since it was stored: look for the current one again.
        resolutionIndex = -1;
        // If the search finds no match either, the index stays -1, and ShowResolution names the
        // current mode without changing the screen.
        FindCurrentResolution();
    } else {
        resolutionIndex = stored;
    }
    ShowResolution();
}

void TitleMenu::FindCurrentResolution() {
    const engine::Resolution current = engine::Screen::currentResolution();
    // No early exit: of entries that differ only in refresh rate, the last one wins.
    for (int i = 0; i < static_cast<int>(resolutions.size()); ++i) {
        const engine::Resolution& r = resolutions[static_cast<size_t>(i)];
        // The refresh rate is left out of the comparison. With the same size at entries 4, 5 and
        // 6, the index and the store both end at 6.
        if (r.width == current.width && r.height == current.height) {
            resolutionIndex = i;
            PlayerPrefs::SetInt(PrefResolutionIndex, i);
        }
    }
}

// Sets the screen as well as the label, but only for a listed index; otherwise the label shows the
// current resolution and the screen is left alone. This is what makes each browsing step take
// effect at once.
void TitleMenu::ShowResolution() {
    engine::Resolution shown = engine::Screen::currentResolution();
    if (ResolutionListed(resolutionIndex)) {
        shown = resolutions[static_cast<size_t>(resolutionIndex)];
        engine::Screen::SetResolution(shown.width, shown.height, DisplayModeOf(threeWayOption));
    }
    resolutionLabel->setText(std::to_string(shown.width) + ResolutionSeparator + std::to_string(shown.height));
}

void TitleMenu::ResolutionPrev() {
    UiSound(clickClip);
    // From a stored index past the end, too: the step lands inside the list.
    if (!ResolutionListed(--resolutionIndex)) resolutionIndex = static_cast<int>(resolutions.size()) - 1;
    ShowResolution();
}

void TitleMenu::ResolutionNext() {
    UiSound(clickClip);
    // From the last entry, or from -1, the step lands on 0. With an empty list 0 is not listed
    // either, so only the label is refreshed.
    if (!ResolutionListed(++resolutionIndex)) resolutionIndex = 0;
    ShowResolution();
}

// Stores the choice without touching the screen. A newly chosen display mode reaches the screen
// with the next ShowResolution, or when CloseSettings reads it back.
void TitleMenu::SaveDisplay() {
    UiSound(clickClip);
    PlayerPrefs::SetInt(PrefResolutionIndex, resolutionIndex);
    PlayerPrefs::SetInt(PrefThreeWayOption, threeWayOption);
}

void TitleMenu::ApplyDisplay() { SaveDisplay(); }

void TitleMenu::OptionPrev() {
    UiSound(clickClip);
    if (--threeWayOption < 0) threeWayOption = kOptionValues - 1;
    OptionLabel();
}

void TitleMenu::OptionNext() {
    UiSound(clickClip);
    if (++threeWayOption >= kOptionValues) threeWayOption = 0;
    OptionLabel();
}

void TitleMenu::OptionLabel() {
    // A stored option can lie outside the three values; the label then keeps its text. Option 2
    // reads row 7 + 2 = 9.
    if (threeWayOption >= 0 && threeWayOption < kOptionValues)
        optionLabel->setText(LocalizationTable::Get(0, kOptionFirstRow + threeWayOption, language));
}

// Browsing changes only the field and the label; the engine and the store get the new level in
// ApplyQuality.
void TitleMenu::QualityPrev() {
    UiSound(clickClip);
    if (--quality < 0) quality = kQualityLevels - 1;
    QualityLabel();
}

void TitleMenu::QualityNext() {
    UiSound(clickClip);
    if (++quality >= kQualityLevels) quality = 0;
    QualityLabel();
}

void TitleMenu::QualityLabel() {
    // Level 5 reads row 11 + 5 = 16, so callers must keep quality within the six levels.
    qualityLabel->setText(LocalizationTable::Get(0, kQualityFirstRow + quality, language));
}

void TitleMenu::ApplyQuality() {
    UiSound(clickClip);
    engine::QualitySettings::SetQualityLevel(quality, true);
    PlayerPrefs::SetInt(PrefQualityLevel, quality);
}

void TitleMenu::LanguagePrev() {
    UiSound(clickClip);
    if (--language < 0) language = LanguageCount - 1;
    LanguageLabel();
}

void TitleMenu::LanguageNext() {
    UiSound(clickClip);
    if (++language >= LanguageCount) language = 0;
    LanguageLabel();
}

void TitleMenu::LanguageLabel() {
    if (language >= 0 && language < LanguageCount)
        languageLabel->setText(LanguageNames[static_cast<size_t>(language)]);
}

void TitleMenu::ApplyLanguage() {
    UiSound(clickClip);
    // The localised text groups notice the new value by themselves.
    PlayerPrefs::SetInt(PrefLanguage, language);
    // Both labels were looked up in the earlier language and nothing else redraws them here, while
    // Update refreshes the start label by itself.
    QualityLabel();
    OptionLabel();
}

void TitleMenu::ToggleVSync() {
    UiSound(clickClip);
    // Flips 0 and 1, and brings any larger stored value back to 0: 2 gives 3, which is above 1.
    verticalSync = verticalSync + 1 > 1 ? 0 : verticalSync + 1;
    PlayerPrefs::SetInt(PrefVSync, verticalSync);
    engine::QualitySettings::setVSyncCount(verticalSync);
    VSyncIcon();
}

void TitleMenu::VSyncIcon() {
    verticalSyncIcon->setSprite(verticalSync != 0 ? verticalSyncOnSprite : verticalSyncOffSprite);
}

void TitleMenu::ToggleAntialiasing() {
    UiSound(clickClip);
    // No engine call: the camera's effect reads the key every frame.
    antialiasing = antialiasing + 1 > 1 ? 0 : antialiasing + 1;
    PlayerPrefs::SetInt(PrefAntialiasing, antialiasing);
    AntialiasingIcon();
}

// Any value other than 0 counts as on, so a stored 2 shows the on sprite until the next toggle.
void TitleMenu::AntialiasingIcon() {
    antialiasingIcon->setSprite(antialiasing != 0 ? antialiasingOnSprite : antialiasingOffSprite);
}

}  // namespace game
