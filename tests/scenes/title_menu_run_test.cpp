// The shipped boot and title scenes played from input scripts: the first-run language, the
// title menu's settings, the progress reset and the start of a game.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/scenes/run_game.h"

using namespace scenes_test;
using nlohmann::json;

namespace {

int Errors(const GameRun& run) {
    int n = 0;
    for (auto& e : run.trace) n += e.value("event", "") == "log" && e.value("level", "") == "error";
    return n;
}

// The text of the UI Text on a dumped object.
std::string TextOf(const GameRun& run, const std::string& id) {
    const json* o = FindObject(run.dump, id);
    if (!o) return "<no object " + id + ">";
    for (auto& c : (*o)["components"])
        if (c["type"] == "Text") return c["fields"]["text"].get<std::string>();
    return "<no text on " + id + ">";
}

std::vector<std::string> MenuClips(const GameRun& run) {
    std::vector<std::string> clips;
    for (auto& e : run.trace)
        if (e.value("event", "") == "clip_play" && e.value("source", "") == "UiSounds") clips.push_back(e["clip"]);
    return clips;
}

// Keys and pad from the title (shown at about 3 s): down to the settings and open them, down
// three rows to the language, next language (Russian), right to its apply button and apply,
// down and left to the reset, confirm it, close the settings with player two's cancel, start.
constexpr const char* kMenuScript = R"(# title menu: settings, language, reset, start
4.0 player0 MoveVertical -1
4.1 player0 MoveVertical 0
4.5 player0 Jump down
4.55 player0 Jump up
5.0 player0 MoveVertical -1
5.1 player0 MoveVertical 0
5.5 player0 MoveVertical -1
5.6 player0 MoveVertical 0
6.0 player0 MoveVertical -1
6.1 player0 MoveVertical 0
6.5 player0 Jump down
6.55 player0 Jump up
7.0 player0 MoveHorizontal 1
7.1 player0 MoveHorizontal 0
7.5 player0 Jump down
7.55 player0 Jump up
8.0 player0 MoveVertical -1
8.1 player0 MoveVertical 0
8.5 player0 MoveHorizontal -1
8.6 player0 MoveHorizontal 0
9.0 player0 Jump down
9.05 player0 Jump up
9.5 player0 MoveHorizontal -1
9.6 player0 MoveHorizontal 0
10.0 player0 Jump down
10.05 player0 Jump up
10.5 player1 UICancel down
10.55 player1 UICancel up
11.0 player0 Jump down
11.05 player0 Jump up
)";

void WriteProgress(const std::filesystem::path& dir) {
    WriteFile(dir / "data/prefs.json", R"({"format": "engine-prefs", "version": 1, "entries": {
        "CollectiblesScene3": {"int": 12}, "Goal1Done": {"int": 1}, "PlayerTwoJoined": {"int": 1}}})");
}

TEST(TitleMenuRun, TheSettingsChangeTheLanguageAtOnceAndApplyItToEveryText) {
    auto dir = ScratchDir("title-language");
    WriteFile(dir / "menu.txt", kMenuScript);
    auto run = RunGame(dir, "--headless --seconds 7.9 --input \"" + (dir / "menu.txt").string() + "\"");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.dump["scene"], 1);
    EXPECT_EQ(run.dump["prefs"]["Language"], 1);
    // The menu's own labels and the localised texts of the scene, all Russian now.
    EXPECT_EQ(TextOf(run, "language_label"), "Русский");
    EXPECT_EQ(TextOf(run, "start_label"), "Начать");
    EXPECT_EQ(TextOf(run, "option_label"), "В окне");  // headless runs in a window
    EXPECT_EQ(TextOf(run, "settings_text"), "Настройки");
    EXPECT_EQ(TextOf(run, "language_caption"), "Язык");
    EXPECT_EQ(TextOf(run, "confirm_question"), "Стереть весь прогресс?\nЭто действие нельзя отменить.");
    EXPECT_EQ(MenuClips(run), (std::vector<std::string>{"ui_down", "ui_click", "ui_down", "ui_down", "ui_down",
                                                         "ui_click", "ui_right", "ui_click"}));
    EXPECT_EQ(Errors(run), 0) << run.output;
}

TEST(TitleMenuRun, TheResetWipesTheProgressAndTheStartLeadsThroughTheNewGameToTheHub) {
    auto dir = ScratchDir("title-start");
    WriteProgress(dir);
    WriteFile(dir / "menu.txt", kMenuScript);
    auto run = RunGame(dir, "--headless --seconds 15 --input \"" + (dir / "menu.txt").string() + "\"");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.dump["scene"], 4);
    const json& prefs = run.dump["prefs"];
    EXPECT_EQ(prefs["CollectiblesScene3"], 0);
    EXPECT_EQ(prefs["Goal1Done"], 0);
    EXPECT_EQ(prefs["GameStarted"], 1);      // set again by the new game
    EXPECT_EQ(prefs["PlayerTwoJoined"], 1);  // not progress: kept
    EXPECT_EQ(prefs["Language"], 1);
    // The save file was written with the reset: 15 zeros.
    std::ifstream save(dir / "data/progress.sav", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(save)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), 72u);
    EXPECT_EQ(bytes.substr(0, 4), "PSAV");
    EXPECT_EQ(bytes.substr(8, 60), std::string(60, '\0'));

    // The start waits for the loading panel's loader: a background load of the new game.
    auto start = FirstEvent(run, "log", [](const json& e) {
        return e["text"].get<std::string>().find("scene 2") != std::string::npos;
    });
    auto request = FirstEvent(run, "scene_request", [](const json& e) { return e["index"] == 2; });
    ASSERT_FALSE(start.is_null()) << run.output;
    ASSERT_FALSE(request.is_null());
    EXPECT_EQ(request["async"], true);
    EXPECT_NEAR(start["realtime"].get<double>(), 11.0, 0.02);
    EXPECT_NEAR(request["time"].get<double>() - start["time"].get<double>(), 2.1, 1.0 / 60 + 1e-6);
    auto clips = MenuClips(run);
    EXPECT_EQ(std::vector<std::string>(clips.begin() + 8, clips.end()),
              (std::vector<std::string>{"ui_down", "ui_left", "ui_click", "ui_left", "ui_back", "ui_back"}));
    EXPECT_EQ(Errors(run), 0) << run.output;
}

TEST(TitleMenuRun, TheFirstRunTakesTheSystemLanguageAndTheTitleShowsIt) {
    auto dir = ScratchDir("title-first-run");
    auto run = RunGame(dir, "--headless --seconds 4 --system-language Swedish");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.dump["prefs"]["Language"], 15);
    EXPECT_EQ(run.dump["prefs"]["FirstRunDone"], 1);
    EXPECT_EQ(TextOf(run, "start_label"), "Start");
    EXPECT_EQ(TextOf(run, "settings_text"), "Inställningar");
    EXPECT_EQ(TextOf(run, "language_label"), "Svenska");
    EXPECT_EQ(Errors(run), 0) << run.output;

    // The choice is made once: a later run on another system keeps it.
    auto again = RunGame(dir, "--headless --seconds 4 --system-language Korean");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(again.dump["prefs"]["Language"], 15);
}

TEST(TitleMenuRun, TheResolutionComesFromTheDisplaysModes) {
    struct Case {
        const char* modes;
        int stored;          // the resolution key after the first start
        const char* label;
        bool applied;        // the menu asked for a mode
    };
    const Case cases[] = {
        {"1024x768@60,1280x720@60,1280x720@75", 2, "1280 × 720", true},  // the last listed match
        {"800x600@60,1024x768@60", -1, "1280 × 720", false},            // not listed: left as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modes);
        auto dir = ScratchDir("title-resolutions");
        auto run = RunGame(dir, std::string("--headless --seconds 4 --resolutions ") + c.modes);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.dump["prefs"]["Resolution"], c.stored);
        EXPECT_EQ(TextOf(run, "resolution_label"), c.label);
        EXPECT_EQ(FirstEvent(run, "resolution").is_null(), !c.applied);
        EXPECT_EQ(Errors(run), 0) << run.output;
    }
}

// The dump carries the figures the boot and title scenes' menu and texts work with.
TEST(TitleMenuRun, TheDumpShowsTheMenusAndTextsFixedFigures) {
    struct Figure {
        const char *object, *component, *field;
        json value;
    };
    const Figure boot[] = {{"first_run", "FirstRunLanguageSelector", "chooseDelay", 0.5}};
    const Figure title[] = {
        {"title_menu", "TitleMenu", "quietTime", 0.25},
        {"title_menu", "TitleMenu", "verticalMoveAbove", 10.0},
        {"title_menu", "TitleMenu", "fadePhaseLength", 1.0},
        {"title_menu", "TitleMenu", "musicVolumeHalfway", 0.5},
        {"title_menu", "TitleMenu", "qualityLevels", 6},
        {"title_menu", "TitleMenu", "qualityDefault", 5},
        {"title_menu", "TitleMenu", "vSyncDefault", 1},
        {"title_menu", "TitleMenu", "resolutionIndexAtLoad", -1},
        {"title_menu", "LocalizedTextGroup", "russianSizeScale", 0.75},
        {"title_menu", "LocalizedTextGroup", "compactSize", 100},
        {"title_menu", "LocalizedTextGroup", "compactSizeOther", 130},
        {"title_menu", "LocalizedTextGroup", "longTextLargest", 300.0},
        {"title_menu", "LocalizedTextGroup", "longTextSmallest", 200.0},
        {"title_menu", "LocalizedTextGroup", "textTriggerDefault", 1},
        {"title_texts", "LocalizationTable", "rowCounts", json({27, 12, 9, 7, 11})},
        {"title_texts", "LocalizationTable", "rightToLeftLanguage", 11},
        {"title_camera", "AntialiasingEffect", "antialiasingDefault", 1},
    };
    auto check = [](const GameRun& run, const auto& figures) {
        for (const Figure& f : figures) {
            const json* o = FindObject(run.dump, f.object);
            ASSERT_NE(o, nullptr) << f.object;
            json shown;
            for (auto& c : (*o)["components"])
                if (c["type"] == f.component) shown = c["fields"].value(f.field, json());
            EXPECT_EQ(shown, f.value) << f.component << "." << f.field;
        }
    };
    auto dir = ScratchDir("title-figures");
    auto atBoot = RunGame(dir, "--headless --seconds 1");
    ASSERT_EQ(atBoot.exitCode, 0) << atBoot.output;
    check(atBoot, boot);
    auto atTitle = RunGame(dir, "--headless --seconds 4");
    ASSERT_EQ(atTitle.exitCode, 0) << atTitle.output;
    check(atTitle, title);
}

// The pointer opens the settings (button at 640, 300 on the 1280 x 720 screen) and toggles
// the antialiasing (at 700, 230): the title camera's next frames are drawn without it.
TEST(TitleMenuRun, TogglingTheAntialiasingOffTakesTheEffectOffTheCamera) {
    auto dir = ScratchDir("title-antialiasing");
    auto passes = [](const GameRun& run) {
        for (auto& c : run.dump["render"]["cameras"])
            if (c["object"] == "TitleCamera") return c["passes"];
        return json();
    };
    auto before = RunGame(dir, "--headless --seconds 5");
    ASSERT_EQ(before.exitCode, 0) << before.output;
    EXPECT_EQ(passes(before), json({"camera", "material:antialiasing_pass"}));

    auto dir2 = ScratchDir("title-antialiasing-off");
    WriteFile(dir2 / "pointer.txt", R"(4.0 mouse move 640 300
4.2 mouse left down
4.3 mouse left up
5.0 mouse move 700 230
5.2 mouse left down
5.3 mouse left up
)");
    auto after = RunGame(dir2, "--headless --seconds 6 --input \"" + (dir2 / "pointer.txt").string() + "\"");
    ASSERT_EQ(after.exitCode, 0) << after.output;
    EXPECT_EQ(after.dump["prefs"]["Antialiasing"], 0);
    EXPECT_EQ(passes(after), json({"camera", "copy"}));
    EXPECT_EQ(Errors(after), 0) << after.output;
}

}  // namespace
