// Every build scene with Russian stored: each text it holds, in a UI text or a 3D text, shown or
// on a panel that opens later, comes from the localisation tables, so none is left in Latin
// letters and none is the missing-text fallback; and each 3D text can be seen.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "common/languages.h"
#include "engine/text/utf8.h"
#include "tests/scenes/run_game.h"

using namespace scenes_test;
using nlohmann::json;

namespace {

// Basic Latin and Latin-1 letters, the Latin Extended blocks and the IPA block; the
// multiplication and division signs inside Latin-1 are not letters.
bool IsLatinLetter(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')) return true;
    if (c == U'\u00D7' || c == U'\u00F7') return false;
    return (c >= 0xC0 && c <= 0x2AF) || (c >= 0x1E00 && c <= 0x1EFF);
}

bool HasLatinLetter(const std::string& text) {
    for (char32_t c : engine::utf8::CodePoints(text))
        if (IsLatinLetter(c)) return true;
    return false;
}

}  // namespace

TEST(LocalizedTextsRun, WithRussianStoredNoSceneHoldsATextInLatinLetters) {
    // Texts that are the same in every language. None today: a key name on a prompt would go here.
    const std::set<std::string> sameInEveryLanguage = {};
    std::ifstream buildFile(SourceScenes());
    const json build = json::parse(buildFile);
    const int scenes = static_cast<int>(build["scenes"].size());
    ASSERT_EQ(scenes, 15);
    for (int scene = 0; scene < scenes; ++scene) {
        SCOPED_TRACE("scene " + std::to_string(scene));
        auto dir = ScratchDir("russian-texts");
        WriteFile(dir / "data" / "prefs.json",
                  R"({"format": "engine-prefs", "version": 1,
                      "entries": {"Language": {"int": 1}, "FirstRunDone": {"int": 1}}})");
        // A few frames: every text group has refreshed (the new game, 2, is the hub by then).
        auto run = RunGame(dir, "--headless --frames 5 --scene " + std::to_string(scene));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        ASSERT_EQ(run.dump["scene"], scene == 2 ? 4 : scene);
        int texts = 0;
        for (auto& o : run.dump["objects"])
            for (auto& c : o["components"]) {
                if (c["type"] != "Text" && c["type"] != "TextMesh") continue;
                // A 3D text is drawn through a renderer on its object; without one it never shows.
                if (c["type"] == "TextMesh") {
                    bool drawn = false;
                    for (auto& other : o["components"]) drawn |= other["type"] == "MeshRenderer";
                    EXPECT_TRUE(drawn) << o["id"] << ": a 3D text without a renderer";
                }
                const std::string text = c["fields"]["text"].get<std::string>();
                ++texts;
                if (sameInEveryLanguage.count(text)) continue;
                EXPECT_FALSE(HasLatinLetter(text)) << o["id"] << " " << c["type"] << ": " << text;
                EXPECT_NE(text, game::MissingTextFallback) << o["id"] << " " << c["type"];
            }
        RecordProperty("texts_scene_" + std::to_string(scene), texts);
    }
}
