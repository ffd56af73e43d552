// The title menu: its interface sounds, selection and cancel rules, the start label, the
// progress reset, the start fade, and every settings browser with what it stores.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "common/input_names.h"
#include "common/languages.h"
#include "common/progress_keys.h"
#include "common/settings_keys.h"
#include "engine/audio/headless_audio.h"
#include "engine/core/debug.h"
#include "engine/core/headless_display.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "frontend/localization_table.h"
#include "frontend/title_menu.h"
#include "levels/save_system.h"
#include "tests/frontend/frontend_test.h"

using namespace frontend_test;
using engine::PlayerPrefs;
using engine::Resolution;
using engine::Screen;
using game::TitleMenu;

namespace {

// The two sprites share one pixel and differ only by name, which is what the icon tests compare.
// The clips likewise are recognised by name. The music is 60 seconds long, far longer than any of
// these tests runs.
constexpr const char* kAssets = R"({
    "px": {"type": "Texture2D", "width": 1, "height": 1},
    "off": {"type": "Sprite", "texture": "px", "rect": [0, 0, 1, 1]},
    "on": {"type": "Sprite", "texture": "px", "rect": [0, 0, 1, 1]},
    "click": {"type": "AudioClip", "length": 0.1}, "up": {"type": "AudioClip", "length": 0.1},
    "down": {"type": "AudioClip", "length": 0.1}, "left": {"type": "AudioClip", "length": 0.1},
    "right": {"type": "AudioClip", "length": 0.1}, "back": {"type": "AudioClip", "length": 0.1},
    "tune": {"type": "AudioClip", "length": 60}})";

Json Ref(const std::string& id) { return {{"ref", id}}; }
// Naming the component is for fields that hold a component, such as a label or an icon; the
// shorter form is for fields that hold an object.
Json Ref(const std::string& id, const std::string& component) { return {{"ref", id}, {"component", component}}; }

Json Obj(const std::string& id, Json components = Json::array(), Json more = Json::object()) {
    Json o = {{"id", id}, {"name", id}, {"components", components}};
    o.update(more);
    return o;
}
// The coordinates matter: the menu compares the positions of the old and new selection to choose
// its movement sound.
Json ButtonAt(const std::string& id, const std::string& parent, float x, float y) {
    return Obj(id, {{{"type", "Image"}}, {{"type", "Button"}}}, {{"parent", parent}, {"position", {x, y, 0}}});
}
// The placeholder text shows whether the menu has written a label at all, which one test below
// relies on.
Json Label(const std::string& id, const std::string& parent) {
    return Obj(id, {{{"type", "Text"}, {"text", "scene text"}}}, {{"parent", parent}});
}

// The menu's scene: main, settings and confirm panels with their buttons and labels.
Json MenuScene(Json menuFields = Json::object()) {
    Json fields = {
        {"type", "TitleMenu"},
        {"loadingPanel", Ref("loading")},
        {"eventSystem", Ref("events", "EventSystem")},
        {"mainPanel", Ref("main")},
        {"settingsPanel", Ref("settings")},
        {"mainDefaultSelection", Ref("start")},
        {"settingsDefaultSelection", Ref("res_next")},
        {"startLabel", Ref("start_label", "Text")},
        {"selectionAfterConfirm", Ref("reset")},
        {"resetConfirmPanel", Ref("confirm")},
        {"confirmDefaultSelection", Ref("no")},
        {"resolutionLabel", Ref("res_label", "Text")},
        {"optionLabel", Ref("option_label", "Text")},
        {"qualityLabel", Ref("quality_label", "Text")},
        {"languageLabel", Ref("language_label", "Text")},
        {"verticalSyncIcon", Ref("vsync_icon", "Image")},
        {"verticalSyncOffSprite", "off"},
        {"verticalSyncOnSprite", "on"},
        {"antialiasingIcon", Ref("aa_icon", "Image")},
        {"antialiasingOffSprite", "off"},
        {"antialiasingOnSprite", "on"},
        {"startedGraphic", Ref("started", "Image")},
        {"soundHolder", Ref("sounds")},
        {"clickClip", "click"}, {"upClip", "up"}, {"downClip", "down"},
        {"leftClip", "left"}, {"rightClip", "right"}, {"backClip", "back"},
        {"music", Ref("music", "AudioSource")},
    };
    // A test's own fields replace the defaults by key, so one entry can swap or empty a single
    // reference and leave the rest as they are.
    fields.update(menuFields);
    // The start, options and quit buttons stand in one column 50 apart, so moves between them
    // sound up or down; yes and no share a height, so moves between them sound sideways. The sound
    // holder carries two audio sources, which makes a pool of two.
    return Json::array({
        Obj("events", {{{"type", "EventSystem"}}}),
        Obj("texts", {{{"type", "LocalizationTable"}}}),
        Obj("main"),
        ButtonAt("start", "main", 0, 100),
        Label("start_label", "start"),
        ButtonAt("options", "main", 0, 50),
        Obj("options_text", {{{"type", "Text"}, {"text", "Settings"}}}, {{"parent", "options"}}),
        Obj("options_trigger", {{{"type", "EventTrigger"}}}, {{"parent", "options"}}),
        Obj("pointer", {{{"type", "Image"}}, {{"type", "Button"}},
                        {{"type", "EventTrigger"},
                         {"triggers", {{{"eventID", "PointerDown"},
                                        {"callback", {{{"ref", "menu"}, {"component", "TitleMenu"}, {"call", "Select"},
                                                       {"argument", Ref("pointer")}}}}}}}}},
            {{"parent", "main"}, {"position", {300, 50, 0}}}),
        ButtonAt("quit", "main", 0, 0),
        Obj("settings", Json::array(), {{"active", false}}),
        ButtonAt("res_prev", "settings", -100, 100),
        ButtonAt("res_next", "settings", 100, 100),
        ButtonAt("reset", "settings", 0, -100),
        Label("res_label", "settings"), Label("option_label", "settings"),
        Label("quality_label", "settings"), Label("language_label", "settings"),
        Obj("vsync_icon", {{{"type", "Image"}}}, {{"parent", "settings"}}),
        Obj("aa_icon", {{{"type", "Image"}}}, {{"parent", "settings"}}),
        Obj("confirm", Json::array(), {{"active", false}}),
        ButtonAt("yes", "confirm", -50, 0),
        ButtonAt("no", "confirm", 50, 0),
        Obj("started", {{{"type", "Image"}, {"color", {1, 1, 1, 0}}}}),
        Obj("sounds", {{{"type", "AudioSource"}, {"playOnAwake", false}}, {{"type", "AudioSource"}, {"playOnAwake", false}}}),
        Obj("music", {{{"type", "AudioSource"}, {"clip", "tune"}, {"loop", true}}}),
        Obj("loading", Json::array(), {{"active", false}}),
        Obj("menu", {fields}),
    });
}

// The display's modes, and the mode it is in (the desktop's unless given).
void Display(std::vector<Resolution> modes, Resolution current = {1280, 720, 60}) {
    engine::HeadlessDisplay::Instance().SetModes(std::move(modes));
    engine::Screen::SetBackend(nullptr);
    // The refresh rate counts in the comparison, so 1280 x 720 at 75 still needs a change from the
    // same size at 60. The change is always to a window, and the frame lets it take effect before
    // the menu reads the screen.
    if (!(Screen::currentResolution() == current)) {
        Screen::SetResolution(current.width, current.height, false, current.refreshRate);
        Frames(1);
    }
}

class TitleMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        Fresh(kAssets);
        // The list holds 1280 x 720 twice, at indices 1 and 2, so that a search by size alone
        // meets two candidates.
        Display({{800, 600, 60}, {1280, 720, 60}, {1280, 720, 75}, {1920, 1080, 60}});
    }
    // The menu, started, past the quiet first quarter second.
    engine::Ref<TitleMenu> Start(Json menuFields = Json::object(), int frames = 20) {
        // An empty reference is returned if the scene does not load.
        if (!Spawn(MenuScene(menuFields))) return {};
        // The default of 20 frames is a third of a second, which is past the silent quarter.
        // Records are cleared afterwards, so tests see only the sounds they cause and not the
        // music starting.
        Frames(frames);
        engine::HeadlessAudio::Clear();
        return Get<TitleMenu>("menu");
    }
    // Clips played by the sound pool since the last Clear, in order.
    static std::vector<std::string> Played() {
        std::vector<std::string> out;
        // The music source records its own plays, so only those from the sound holder are kept.
        for (const auto& e : engine::HeadlessAudio::Records())
            if (e.kind == engine::AudioEventKind::Play && e.source == "sounds") out.push_back(e.clip);
        return out;
    }
    static engine::GameObject* Selected() { return Get<engine::EventSystem>("events")->currentSelectedGameObject().get(); }
    static std::string TextOf(const std::string& id) { return Get<engine::Text>(id)->text(); }
    // The expected texts are read from table 0, the language being the column; 0 is English.
    static std::string Row(int row, int language = 0) { return game::LocalizationTable::Get(0, row, language); }
};

// Sounds and selection.

TEST_F(TitleMenuTest, NoInterfaceSoundInTheFirstQuarterSecond) {
    // Only one frame has run, so the loop begins inside the silent time.
    auto menu = Start(Json::object(), 1);
    for (int frame = 1; frame <= 15; ++frame) {  // up to 15/60 s = 0.25 s
        menu->Select(Named(frame % 2 ? "quit" : "options"));
        menu->OpenResetConfirm();
        menu->CloseConfirm();
        // The last pass steps no frame, so its calls fall exactly on 0.25 seconds, which must
        // still be silent. The frame after the loop is the first one beyond it.
        if (frame < 15) Frames(1);
    }
    EXPECT_TRUE(Played().empty());
    Frames(1);  // the selection moved meanwhile: the first sound is that move's
    ASSERT_FALSE(engine::HeadlessAudio::Records().empty());
    for (const auto& e : engine::HeadlessAudio::Records()) EXPECT_GT(e.time, 0.25);
    // Select recorded the quit button on frame 15, and the closed confirm panel then moved the
    // selection to the reset button. That lies 100 below quit, so the next Update plays the down
    // clip.
    EXPECT_EQ(Played(), std::vector<std::string>{"down"});
}

TEST_F(TitleMenuTest, OneSoundAFrameRoundTheSoundPool) {
    auto menu = Start();
    menu->Select(Named("quit"));  // sounds the move at once...
    menu->OpenResetConfirm();      // ...so the click of the same frame is silent
    EXPECT_EQ(Played(), std::vector<std::string>{"down"});
    Frames(1);                     // the next Update sounds the move to the confirm default
    // The move goes from quit at (0, 0) to no at (50, 0), level and to the right.
    EXPECT_EQ(Played(), (std::vector<std::string>{"down", "right"}));
    menu->CloseConfirm();          // same frame as that move: silent
    Frames(1);                     // the move to the selection after confirm
    // This extra frame separates the back clip from the movement sound before it; in the same
    // frame it would be dropped.
    Frames(1);
    menu->CloseConfirm();
    EXPECT_EQ(Played(), (std::vector<std::string>{"down", "right", "down", "back"}));
    std::vector<int> sources;
    for (const auto& e : engine::HeadlessAudio::Records())
        if (e.kind == engine::AudioEventKind::Play && e.source == "sounds") sources.push_back(e.sourceId);
    ASSERT_EQ(sources.size(), 4u);
    // The four sounds alternate between the two sources, and the index has wrapped to 0 again
    // after the fourth. A silenced sound must not advance it, or the alternation would break.
    EXPECT_NE(sources[0], sources[1]);
    EXPECT_EQ(sources[0], sources[2]);
    EXPECT_EQ(sources[1], sources[3]);
    EXPECT_EQ(menu->poolIndex, 0);
}

TEST_F(TitleMenuTest, TheClickIsMutedWhileTheMainDefaultIsSelected) {
    auto menu = Start();
    ASSERT_EQ(Selected(), Named("start").get());
    // The start button is the main default and is selected, so quitting goes through without its
    // click.
    menu->Quit();
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(engine::Application::quitRequested());
    menu->CloseConfirm();  // the back clip is not muted
    EXPECT_EQ(Played(), std::vector<std::string>{"back"});
    Frames(2);
    engine::HeadlessAudio::Clear();
    // The selection is set on the event system and not through the menu, because Select would
    // sound the move at once and use up this frame's only sound.
    Get<engine::EventSystem>("events")->SetSelectedGameObject(Named("quit"));
    menu->OpenSettings();
    EXPECT_EQ(Played(), std::vector<std::string>{"click"});
}

TEST_F(TitleMenuTest, ASelectionMoveSoundsItsDirection) {
    struct Case {
        float fromX, fromY, toX, toY;
        std::string clip;
    };
    // A height difference above 10 sounds up or down; 10 or less counts as a move across, and x
    // decides. From 100 to 89 is 11, so down; from (5, 100) to (0, 90) is exactly 10, so left.
    // With equal x the choice falls to right.
    const Case cases[] = {
        {0, 100, 0, 89, "down"},   {0, 89, 0, 100, "up"},     {5, 100, 0, 90, "left"},  // exactly 10: across
        {0, 90, 5, 100, "right"},  {0, 100, 0, 90, "right"},  {0, 0, 0, 0, "right"},    // same x: right
    };
    auto menu = Start();
    for (const Case& c : cases) {
        // Two buttons are moved about for every case, quit as the place left and options as the
        // place reached.
        Named("quit")->transform().setPosition({c.fromX, c.fromY, 0});
        Named("options")->transform().setPosition({c.toX, c.toY, 0});
        menu->Select(Named("quit"));
        // The frame gives the second Select a fresh sound allowance, and the clear drops whatever
        // the first one played.
        Frames(1);
        engine::HeadlessAudio::Clear();
        menu->Select(Named("options"));
        Frames(1);
        EXPECT_EQ(Played(), std::vector<std::string>{c.clip})
            << "from (" << c.fromX << ", " << c.fromY << ") to (" << c.toX << ", " << c.toY << ")";
    }
}

TEST_F(TitleMenuTest, APointerPressSelectsThroughTheMenuWithItsSound) {
    auto menu = Start();
    engine::LogCapture log;
    // The press reaches the menu through the trigger stored in the scene data, whose callback
    // calls Select with the pointer button as its argument.
    Get<engine::EventSystem>("events")->Click(Named("pointer").get());
    EXPECT_EQ(Selected(), Named("pointer").get());
    EXPECT_EQ(menu->lastSelected.get(), Named("pointer").get());
    EXPECT_EQ(Played(), std::vector<std::string>{"down"});  // from the start button above it
    Frames(1);
    EXPECT_EQ(Played(), std::vector<std::string>{"down"});  // already sounded: no second move sound
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(TitleMenuTest, TheFirstSelectionSoundsDownAndIsRecordedEvenWhenMuted) {
    auto menu = Start(Json::object(), 1);
    EXPECT_EQ(menu->lastSelected.get(), Named("start").get());  // selected by the first Update
    EXPECT_TRUE(Played().empty());
    // The next Update runs while the interface is still silent, so the emptied field causes no
    // sound then. The single down clip recorded comes from the Select after the silent time.
    menu->lastSelected = {};
    Frames(20);
    menu->Select(Named("quit"));
    EXPECT_EQ(Played(), std::vector<std::string>{"down"});
}

TEST_F(TitleMenuTest, WithNothingSelectedTheOpenPanelsDefaultIsSelected) {
    auto menu = Start();
    auto events = Get<engine::EventSystem>("events");
    events->SetSelectedGameObject({});
    Frames(1);
    EXPECT_EQ(Selected(), Named("start").get());

    // The panels are switched directly, not through the menu's own methods, so nothing has set a
    // selection and Update must work out the default from which panels are open.
    Named("main")->SetActive(false);
    Named("settings")->SetActive(true);
    Named("confirm")->SetActive(true);
    events->SetSelectedGameObject({});
    Frames(1);
    // With both panels open the confirm panel takes precedence, since it lies over the settings;
    // closing it makes the settings default apply.
    EXPECT_EQ(Selected(), Named("no").get());

    Named("confirm")->SetActive(false);
    events->SetSelectedGameObject({});
    Frames(1);
    EXPECT_EQ(Selected(), Named("res_next").get());
}

TEST_F(TitleMenuTest, CancelOnEitherPlayerClosesOnlyTheTopPanel) {
    auto menu = Start();
    // Script times are absolute, so they are offset from the current frame. The three presses fall
    // on f + 2, f + 6 and f + 10, and the menu is brought into the right state between them.
    const int f = engine::Time::frameCount();
    Script("# cancel on the main panel, then over the confirm panel, then on the settings panel\n" +
           At(f + 2) + " player0 " + game::MenuCancel + " down\n" + At(f + 3) + " player0 " + game::MenuCancel + " up\n" +
           At(f + 6) + " player1 " + game::MenuCancel + " down\n" + At(f + 7) + " player1 " + game::MenuCancel + " up\n" +
           At(f + 10) + " player0 " + game::MenuCancel + " down\n" + At(f + 11) + " player0 " + game::MenuCancel + " up\n");
    Frames(3);
    EXPECT_TRUE(Named("main")->activeSelf());  // nothing to close
    EXPECT_TRUE(Played().empty());
    menu->OpenSettings();
    Frames(1);
    menu->OpenResetConfirm();
    // This reaches frame f + 7, just past the second player's press. Only the confirm panel may
    // close; the settings wait for the third press.
    Frames(3);
    EXPECT_FALSE(Named("confirm")->activeSelf());
    EXPECT_TRUE(Named("settings")->activeSelf());
    EXPECT_EQ(Selected(), Named("reset").get());
    Frames(4);
    EXPECT_FALSE(Named("settings")->activeSelf());
    EXPECT_TRUE(Named("main")->activeSelf());
    EXPECT_EQ(Selected(), Named("start").get());
}

// The start label, the reset and the start.

TEST_F(TitleMenuTest, TheStartLabelShowsContinueOnceAGameWasStartedAndFollowsTheBrowsedLanguage) {
    struct Case {
        int started;
        int row;
    };
    // Any value other than zero counts as a started game, negative ones included.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{-3, 1}, Case{42, 1}}) {
        Fresh(kAssets);
        PlayerPrefs::SetInt(game::PrefGameStarted, c.started);
        Start(Json::object(), 2);
        EXPECT_EQ(TextOf("start_label"), Row(c.row)) << c.started;
    }
    auto menu = Get<TitleMenu>("menu");
    menu->LanguageNext();  // browsed, not applied
    Frames(1);
    EXPECT_EQ(TextOf("start_label"), "Продолжить");
    // The -1 is the fallback passed to the read, so getting it back means that neither the start
    // nor the browsing has stored a language.
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefLanguage, -1), -1);
}

TEST_F(TitleMenuTest, TheResetZeroesTheProgressInStoreAndSaveFileAndKeepsTheSettings) {
    DataDir data("reset");
    // The store is opened on its own file before any value is set, so that the later check can
    // read the file back.
    PlayerPrefs::Open((data.path() / "prefs.json").string());
    // Every progress key gets a value other than zero, so one that the reset misses is found by
    // name. The settings set after them have to survive.
    for (const char* key : game::ProgressKeys) PlayerPrefs::SetInt(key, 7);
    PlayerPrefs::SetInt(game::PrefLanguage, game::LanguageDutch);
    PlayerPrefs::SetInt(game::PrefFirstRunDone, 1);
    PlayerPrefs::SetInt(game::PrefQualityLevel, 2);
    PlayerPrefs::SetInt(game::PlayerTwoJoined, 1);
    auto menu = Start();
    EXPECT_EQ(TextOf("start_label"), Row(1, game::LanguageDutch));
    // The quality labels begin at row 11, so stored level 2 is row 13.
    EXPECT_EQ(TextOf("quality_label"), Row(13, game::LanguageDutch));  // the stored level, stored language
    menu->OpenSettings();
    Frames(1);
    menu->OpenResetConfirm();
    Frames(1);
    menu->ConfirmReset();

    // Reading with -1 as the fallback tells a key that was set to zero from one that was deleted.
    for (const char* key : game::ProgressKeys) EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 0) << key;
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefLanguage, -1), game::LanguageDutch);
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefFirstRunDone, -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefQualityLevel, -1), 2);
    EXPECT_EQ(PlayerPrefs::GetInt(game::PlayerTwoJoined, -1), 1);
    auto saved = game::SaveSystem::Load();
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, game::SaveData{});
    // The store file already holds the zeros.
    std::ifstream in(data.path() / "prefs.json");
    // No frame runs between the reset and this read, so the reset itself must have written the
    // file.
    Json file = Json::parse(in);
    EXPECT_EQ(file["entries"][game::PrefCollectiblesScene9]["int"], 0);
    EXPECT_EQ(file["entries"][game::PrefLanguage]["int"], game::LanguageDutch);

    EXPECT_FALSE(Named("confirm")->activeSelf());
    EXPECT_EQ(Selected(), Named("reset").get());
    // The start label is refreshed by Update, so it changes one frame after the reset.
    Frames(1);
    EXPECT_EQ(TextOf("start_label"), Row(0, game::LanguageDutch));
    PlayerPrefs::ResetForTests();
}

TEST_F(TitleMenuTest, StartLocksTheMenuFadesItAndTheMusicAndShowsTheLoadingPanel) {
    // The started graphic fades in only when a game was started before; a test below covers the
    // other case.
    PlayerPrefs::SetInt(game::PrefGameStarted, 1);
    auto menu = Start();
    // With the start button selected the click would be muted, so another button is chosen first.
    Get<engine::EventSystem>("events")->SetSelectedGameObject(Named("options"));
    menu->StartGame();
    EXPECT_EQ(Played(), std::vector<std::string>{"click"});
    EXPECT_TRUE(menu->locked);
    EXPECT_FALSE(engine::Cursor::visible());
    EXPECT_EQ(Selected(), nullptr);
    for (const char* id : {"start", "options", "quit"})
        EXPECT_FALSE(Get<engine::Button>(id)->interactable()) << id;
    // Only buttons below the main panel are locked.
    EXPECT_TRUE(Get<engine::Button>("res_next")->interactable());  // not under the main panel
    EXPECT_FALSE(Get<engine::EventTrigger>("options_trigger")->enabled());
    EXPECT_TRUE(Named("loading")->activeSelf());

    auto music = Get<engine::AudioSource>("music");
    auto started = Get<engine::Image>("started");
    auto label = Get<engine::Text>("options_text");
    EXPECT_FLOAT_EQ(music->volume(), 1.0f);  // t = 0 ran inside StartGame
    Frames(30);                               // t = 0.5
    // The volume is 1 - t / 2 and takes two seconds to reach zero, while the graphics need one: at
    // half a second the volume is 0.75 and the started graphic's alpha 0.5.
    EXPECT_NEAR(music->volume(), 0.75f, 0.01f);
    EXPECT_NEAR(started->color().a, 0.5f, 0.01f);
    EXPECT_GT(label->color().a, 0.0f);
    EXPECT_LT(label->color().a, 1.0f);
    Frames(31);                               // t past 1
    // The comparison covers all four channels, so the colour must have gone to zero as well as the
    // alpha.
    EXPECT_EQ(label->color(), engine::Color::clear());
    EXPECT_EQ(Get<engine::Image>("quit")->color(), engine::Color::clear());
    EXPECT_NEAR(started->color().a, 1.0f, 1e-4);
    EXPECT_NEAR(music->volume(), 0.5f, 0.02f);
    Frames(30);
    EXPECT_NEAR(music->volume(), 0.25f, 0.02f);
    // 131 frames have now run, about 2.18 seconds, so the music fade is over.
    Frames(40);
    EXPECT_NEAR(music->volume(), 0.0f, 1e-4);
    music->setVolume(0.3f);  // ended: the fade touches the volume no more
    Frames(1);
    EXPECT_FLOAT_EQ(music->volume(), 0.3f);

    // Frozen: no cursor, no selection, no label update.
    Get<engine::Text>("start_label")->setText("frozen");
    Frames(2);
    EXPECT_FALSE(engine::Cursor::visible());
    // An unlocked menu would have selected the main default again as soon as it found nothing
    // selected.
    EXPECT_EQ(Selected(), nullptr);
    EXPECT_EQ(TextOf("start_label"), "frozen");
}

// The fade's first step happens in the press itself: the music is at its start volume before
// any frame has run.
TEST_F(TitleMenuTest, TheStartFadesFirstStepRunsInsideTheStart) {
    auto menu = Start();
    auto music = Get<engine::AudioSource>("music");
    // A volume other than 1 shows that the fade sets its own starting value and does not begin
    // from the current one.
    music->setVolume(0.2f);
    menu->StartGame();
    EXPECT_FLOAT_EQ(music->volume(), 1.0f);
}

TEST_F(TitleMenuTest, WithoutAStartedGameTheStartedGraphicIsLeftAlone) {
    auto menu = Start();
    menu->StartGame();
    // 70 frames outlast the one-second graphic fade, so a fade of this image would have shown by
    // now.
    Frames(70);
    EXPECT_EQ(Get<engine::Image>("started")->color(), engine::Color(1, 1, 1, 0));
}

TEST_F(TitleMenuTest, AnEmptySoundPoolPlaysNothing) {
    // The loading panel has no audio sources, so the pool taken from it is empty and there is no
    // source for the index to point at.
    auto menu = Start({{"soundHolder", Ref("loading")}});
    engine::LogCapture log;
    // Quit is selected so that the click is not muted by the main default; the silence checked
    // below is then due to the empty pool.
    Get<engine::EventSystem>("events")->SetSelectedGameObject(Named("quit"));
    menu->OpenSettings();
    Frames(2);
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_TRUE(Named("settings")->activeSelf());
}

TEST_F(TitleMenuTest, WithoutItsSoundHolderTheMenuLogsAndKeepsRunning) {
    engine::LogCapture log;
    Start({{"soundHolder", nullptr}}, 3);
    // Start ends at the missing holder, before the settings load; each Update then ends at the
    // input players that Start never took.
    EXPECT_GE(log.Count(engine::LogLevel::Error), 3);
    // The language label still has the scene's text because the settings load, which would have
    // written it, was never reached.
    EXPECT_EQ(TextOf("language_label"), "scene text");
}

// Settings.

TEST_F(TitleMenuTest, FirstStartFindsTheLastListedCurrentResolutionStoresAndAppliesIt) {
    Display({{800, 600, 60}, {1280, 720, 60}, {1280, 720, 75}, {1920, 1080, 60}}, {1280, 720, 75});
    auto menu = Start();
    EXPECT_EQ(menu->resolutionIndex, 2);
    // -9 is the fallback for a missing key, since -1 is a value the menu itself stores when it
    // finds no listed resolution.
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefResolutionIndex, -9), 2);
    EXPECT_EQ(TextOf("res_label"), std::string("1280") + game::ResolutionSeparator + "720");
    // The two entries of the same size are both kept, so an index refers to the display's full
    // list.
    EXPECT_EQ(menu->resolutions.size(), 4u);
    // In the mode the display was in: a window, and the display-mode row says so.
    EXPECT_FALSE(Screen::fullScreen());
    EXPECT_EQ(TextOf("option_label"), Row(8));
    // The stored options 0, 1 and 2 use label rows 7, 8 and 9; a window is 1 and therefore row 8.
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefThreeWayOption, -1), 1);
    EXPECT_EQ(engine::HeadlessDisplay::Instance().appliedModes().back().mode.width, 1280);
}

TEST_F(TitleMenuTest, AStoredResolutionIsWrittenBackAndApplied) {
    PlayerPrefs::SetInt(game::PrefResolutionIndex, 3);
    auto menu = Start();
    EXPECT_EQ(menu->resolutionIndex, 3);
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefResolutionIndex, -9), 3);
    // The menu applied the resolution during Start; stepping a frame ensures that the screen
    // reports it.
    Frames(1);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(TextOf("res_label"), "1920 × 1080");
}

TEST_F(TitleMenuTest, AnUnlistedOrLostResolutionKeepsTheScreenAsItIs) {
    // The current mode is not listed: nothing is applied and the label shows the screen.
    Display({{800, 600, 60}, {1024, 768, 60}}, {1366, 768, 60});
    auto menu = Start();
    // -1 stands for no listed resolution and is stored as such, so the next start or closing can
    // recognise it and leave the screen alone.
    EXPECT_EQ(menu->resolutionIndex, -1);
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefResolutionIndex, -9), -1);
    EXPECT_EQ(TextOf("res_label"), "1366 × 768");
    EXPECT_EQ(Screen::width(), 1366);
    menu->CloseSettings();  // the stored -1 is skipped as well
    Frames(1);
    EXPECT_EQ(Screen::width(), 1366);
    menu->ResolutionNext();  // browsing from none starts at the first entry
    EXPECT_EQ(menu->resolutionIndex, 0);

    // A stored index past the list's end: the list is searched again.
    Fresh(kAssets);
    Display({{800, 600, 60}, {1280, 720, 60}});
    PlayerPrefs::SetInt(game::PrefResolutionIndex, 7);
    menu = Start();
    // Index 7 lies beyond the two entries, and this time the current mode is in the list, so the
    // search finds it at 1 and replaces the stored value.
    EXPECT_EQ(menu->resolutionIndex, 1);
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefResolutionIndex, -9), 1);
}

TEST_F(TitleMenuTest, ResolutionBrowsingWrapsAppliesAtOnceAndClosingRestoresTheStoredOne) {
    PlayerPrefs::SetInt(game::PrefResolutionIndex, 0);
    auto menu = Start();
    menu->OpenSettings();
    menu->ResolutionPrev();
    // Going back from the first of four entries lands on the last.
    EXPECT_EQ(menu->resolutionIndex, 3);
    Frames(1);
    EXPECT_EQ(Screen::width(), 1920);
    menu->ResolutionNext();
    EXPECT_EQ(menu->resolutionIndex, 0);
    menu->ResolutionNext();
    EXPECT_EQ(TextOf("res_label"), "1280 × 720");
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefResolutionIndex, -9), 0);  // browsing stores nothing
    Frames(1);
    menu->CloseSettings();
    Frames(1);
    EXPECT_EQ(Screen::width(), 800);               // the stored one again...
    EXPECT_EQ(TextOf("res_label"), "1280 × 720");  // ...under the browsed label
    EXPECT_EQ(menu->resolutionIndex, 0);

    // Closing set the index back to the stored 0, so one step forward reaches 1 again, and only
    // applying writes it to the store.
    menu->OpenSettings();
    menu->ResolutionNext();
    menu->ApplyDisplay();
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefResolutionIndex, -9), 1);
}

TEST_F(TitleMenuTest, BrowsingFromAnIndexOutsideTheListLandsInsideIt) {
    // The current mode is not listed, so a stored index past the end stays in the store and
    // comes back when the settings close.
    struct Case {
        int stored;
        bool previous;
        int landed;
        const char* label;
    };
    // Going back from outside the list lands on its last entry and going forward from 7 lands on
    // the first. The stored 2 equals the list's size, the nearest index past its end.
    const Case cases[] = {{7, true, 1, "1024 × 768"}, {7, false, 0, "800 × 600"},
                          {2, true, 1, "1024 × 768"}, {-1, true, 1, "1024 × 768"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + (c.previous ? " previous" : " next"));
        Fresh(kAssets);
        Display({{800, 600, 60}, {1024, 768, 60}}, {1366, 768, 60});
        PlayerPrefs::SetInt(game::PrefResolutionIndex, c.stored);
        auto menu = Start();
        // Right after the start the index is -1, because the current mode is not listed. Opening
        // and closing loads the stored value into it, which is the state this test needs.
        menu->OpenSettings();
        menu->CloseSettings();
        ASSERT_EQ(menu->resolutionIndex, c.stored);
        menu->OpenSettings();
        if (c.previous) menu->ResolutionPrev();
        else menu->ResolutionNext();
        EXPECT_EQ(menu->resolutionIndex, c.landed);
        EXPECT_EQ(TextOf("res_label"), c.label);
        Frames(1);
        // The label's first character tells the two expected widths apart.
        EXPECT_EQ(Screen::width(), c.label[0] == '8' ? 800 : 1024);
    }
}

TEST_F(TitleMenuTest, BrowsingWrapsOnTheListReadAtStartWhenTheDisplayGainsModes) {
    PlayerPrefs::SetInt(game::PrefResolutionIndex, 3);
    auto menu = Start();
    engine::HeadlessDisplay::Instance().SetModes(
        {{800, 600, 60}, {1280, 720, 60}, {1280, 720, 75}, {1920, 1080, 60}, {2560, 1440, 60}, {3840, 2160, 60}});
    engine::LogCapture log;
    menu->ResolutionNext();
    // The list is read once, at the start, and has four entries, so stepping on from 3 wraps to 0.
    // Wrapping on the display's new count of six would give 4, an index the menu's own list does
    // not have.
    EXPECT_EQ(menu->resolutionIndex, 0);
    EXPECT_EQ(TextOf("res_label"), "800 × 600");
    menu->ResolutionPrev();
    EXPECT_EQ(menu->resolutionIndex, 3);
    EXPECT_EQ(TextOf("res_label"), "1920 × 1080");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// The three-way option is the display mode: full screen, a window, a borderless full-screen
// window. It is stored by apply and takes effect with the resolution.
TEST_F(TitleMenuTest, TheDisplayModeWrapsIsStoredByApplyAndAppliedWithTheResolution) {
    PlayerPrefs::SetInt(game::PrefThreeWayOption, 0);
    auto menu = Start();
    EXPECT_EQ(TextOf("option_label"), Row(7));
    Frames(1);
    EXPECT_EQ(Screen::fullScreenMode(), engine::FullScreenMode::ExclusiveFullScreen);
    menu->OptionPrev();
    // Going back from 0 wraps to 2, and the two steps forward below pass 0 and end at 1.
    EXPECT_EQ(menu->threeWayOption, 2);
    EXPECT_EQ(TextOf("option_label"), Row(9));
    menu->OptionNext();
    menu->OptionNext();
    EXPECT_EQ(TextOf("option_label"), Row(8));
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefThreeWayOption, -1), 0);
    menu->ResolutionNext();  // browsing a resolution shows it in the browsed mode
    Frames(1);
    EXPECT_EQ(Screen::fullScreenMode(), engine::FullScreenMode::Windowed);
    menu->OptionNext();
    menu->ApplyDisplay();
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefThreeWayOption, -1), 2);
    // This moves the browsed option from 2 to 0, so the borderless mode found after closing can
    // only come from the store.
    menu->OptionNext();      // browsed past, not applied: closing takes the stored mode
    menu->CloseSettings();
    Frames(1);
    EXPECT_EQ(Screen::fullScreenMode(), engine::FullScreenMode::FullScreenWindow);
}

TEST_F(TitleMenuTest, TheOptionLabelShowsInTheStoredLanguageAtLoad) {
    PlayerPrefs::SetInt(game::PrefLanguage, game::LanguageRussian);
    PlayerPrefs::SetInt(game::PrefThreeWayOption, 2);
    Start();
    // If both languages had the same text in this row, the check below would pass without proving
    // anything, so the difference is required first.
    ASSERT_NE(Row(9, game::LanguageRussian), Row(9));
    EXPECT_EQ(TextOf("option_label"), Row(9, game::LanguageRussian));
}

TEST_F(TitleMenuTest, QualityBrowsesItsLabelAndApplyStoresAndSetsTheLevel) {
    auto menu = Start();
    EXPECT_EQ(menu->quality, 5);
    // With nothing stored, the start takes level 5 and writes it to the store right away.
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefQualityLevel, -1), 5);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 5);
    EXPECT_EQ(TextOf("quality_label"), Row(16));  // the stored level's label from the start
    menu->QualityNext();
    // Levels run from 0 to 5 and wrap; the label row is the level plus 11.
    EXPECT_EQ(menu->quality, 0);
    EXPECT_EQ(TextOf("quality_label"), Row(11));
    menu->QualityPrev();
    EXPECT_EQ(TextOf("quality_label"), Row(16));
    menu->QualityPrev();
    menu->QualityPrev();
    menu->QualityPrev();
    EXPECT_EQ(menu->quality, 2);
    // Browsing changes only the label and the menu's own value; the engine keeps level 5 until the
    // quality is applied.
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 5);
    menu->ApplyQuality();
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefQualityLevel, -1), 2);
}

TEST_F(TitleMenuTest, LanguageBrowsesTheOwnNamesAndApplyStoresAndRelabels) {
    PlayerPrefs::SetInt(game::PrefLanguage, 15);
    auto menu = Start();
    EXPECT_EQ(TextOf("language_label"), "Svenska");
    menu->QualityNext();
    menu->LanguageNext();
    // Language 15 is the last column, so the next step wraps to 0; the two steps back then pass 15
    // and end at 14.
    EXPECT_EQ(menu->language, 0);
    EXPECT_EQ(TextOf("language_label"), "English");
    menu->LanguagePrev();
    menu->LanguagePrev();
    EXPECT_EQ(TextOf("language_label"), game::LanguageNames[14]);
    EXPECT_EQ(TextOf("quality_label"), Row(11, 15));  // browsing the language leaves it
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefLanguage, -1), 15);
    menu->ApplyLanguage();
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefLanguage, -1), 14);
    // Applying rewrites the other labels in the new language and keeps the browsed quality: level
    // 0 was never stored, yet its row 11 stays on show.
    EXPECT_EQ(TextOf("quality_label"), Row(11, 14));
    EXPECT_EQ(TextOf("option_label"), Row(8, 14));  // the window the display is in
}

TEST_F(TitleMenuTest, ABrowsedLanguageMovesTheStartLabelAtOnceAndTheTextsOnlyOnceApplied) {
    // The text group has to be appended to the scene before it is spawned, so this test does by
    // hand what Start does for the others.
    Json scene = MenuScene();
    scene.push_back(Obj("group", {{{"type", "LocalizedTextGroup"},
                                   {"entries", {{{"text", Ref("options_text", "Text")}, {"table", 0}, {"row", 2}}}}}}));
    ASSERT_TRUE(Spawn(scene));
    Frames(20);
    auto menu = Get<TitleMenu>("menu");
    EXPECT_EQ(TextOf("options_text"), Row(2));
    menu->LanguageNext();
    Frames(1);
    EXPECT_EQ(TextOf("start_label"), Row(0, game::LanguageRussian));
    // The group follows the stored language, which browsing has not changed, while the start label
    // follows the menu's browsed one.
    EXPECT_EQ(TextOf("options_text"), Row(2));
    menu->ApplyLanguage();
    Frames(1);
    EXPECT_EQ(TextOf("options_text"), Row(2, game::LanguageRussian));
}

TEST_F(TitleMenuTest, AStoredLanguageOutsideTheColumnsReadsAsEnglish) {
    // 16 is the first index past the last language column, 99 lies far past it and -1 lies before
    // the first.
    for (int stored : {99, 16, -1}) {
        Fresh(kAssets);
        PlayerPrefs::SetInt(game::PrefLanguage, stored);
        engine::LogCapture log;
        auto menu = Start();
        EXPECT_EQ(menu->language, 0) << stored;
        EXPECT_EQ(TextOf("language_label"), "English") << stored;
        EXPECT_EQ(TextOf("option_label"), Row(8)) << stored;
        EXPECT_EQ(TextOf("start_label"), Row(0)) << stored;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << stored;
    }
}

TEST_F(TitleMenuTest, TogglesStoreTheirValueAndShowTheirIcon) {
    PlayerPrefs::SetInt(game::PrefVSync, 0);
    // The engine's count is set to disagree with the stored 0, so showing the setting at load can
    // be told apart from applying it.
    engine::QualitySettings::setVSyncCount(1);
    auto menu = Start();
    auto vsync = Get<engine::Image>("vsync_icon");
    auto aa = Get<engine::Image>("aa_icon");
    EXPECT_EQ(vsync->sprite()->name(), "off");
    EXPECT_EQ(engine::QualitySettings::vSyncCount(), 1);  // shown, not applied, at load
    EXPECT_EQ(aa->sprite()->name(), "on");                // default 1
    menu->ToggleVSync();
    EXPECT_EQ(vsync->sprite()->name(), "on");
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefVSync, -1), 1);
    // The count was 1 already, so the second toggle, which brings it to 0, is the one that proves
    // a toggle applies its value.
    EXPECT_EQ(engine::QualitySettings::vSyncCount(), 1);
    menu->ToggleVSync();
    EXPECT_EQ(vsync->sprite()->name(), "off");
    EXPECT_EQ(engine::QualitySettings::vSyncCount(), 0);
    menu->ToggleAntialiasing();
    EXPECT_EQ(aa->sprite()->name(), "off");
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefAntialiasing, -1), 0);
    menu->ToggleAntialiasing();
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefAntialiasing, -1), 1);
}

TEST_F(TitleMenuTest, ClosingTheSettingsSavesThePreferences) {
    DataDir data("close");
    PlayerPrefs::Open((data.path() / "prefs.json").string());
    auto menu = Start();
    menu->OpenSettings();
    // The setting defaults to 1, so this toggle makes it 0, the value looked for in the file.
    menu->ToggleAntialiasing();
    menu->CloseSettings();
    std::ifstream in(data.path() / "prefs.json");
    // A file that could not be opened ends the test here, before the parser is given an empty
    // stream. No frame has run since closing, so closing itself must have saved.
    ASSERT_TRUE(in);
    Json file = Json::parse(in);
    EXPECT_EQ(file["entries"][game::PrefAntialiasing]["int"], 0);
    PlayerPrefs::ResetForTests();
}

}  // namespace
