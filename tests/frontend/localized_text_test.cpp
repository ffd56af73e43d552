// Localised text groups (refresh rules, sizes, fonts, alignment, the joined and upper-cased
// text) and the first-run language choice.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/languages.h"
#include "common/settings_keys.h"
#include "engine/core/debug.h"
#include "engine/core/scene_manager.h"
#include "engine/storage/player_prefs.h"
#include "frontend/first_run_language_selector.h"
#include "frontend/localization_table.h"
#include "frontend/localized_text_group.h"
#include "tests/frontend/frontend_test.h"

using namespace frontend_test;
using engine::FontStyle;
using engine::PlayerPrefs;
using engine::TextAnchor;
using game::LocalizationTable;
using game::LocalizedTextGroup;

namespace {

// Both fonts have the same size, so the tests tell them apart by name: "own" is what the scene
// gives a text, "rtl" is what the table supplies for Arabic.
constexpr const char* kAssets = R"({"own": {"type": "Font", "size": 30}, "rtl": {"type": "Font", "size": 30}})";

// Kept apart from the group so that a test can run a group for some frames with no table and spawn
// this later.
Json Table() {
    return {{"id", "texts"}, {"name", "Texts"},
            {"components", {{{"type", "LocalizationTable"}, {"rightToLeftFont", "rtl"}}}}};
}
// A UI text object with its own font, style, size and line spacing.
Json UiText(const std::string& id, int size = 30, float lineSpacing = 1.0f, const std::string& name = "") {
    // An empty name falls back to the id. The size cases pass a name of their own because one size
    // rule looks at the text object's name. Style 2 is what the Arabic test later reads back as
    // Italic.
    return {{"id", id}, {"name", name.empty() ? id : name},
            {"components", {{{"type", "Text"}, {"text", "scene text"}, {"font", "own"}, {"fontStyle", 2},
                             {"fontSize", size}, {"lineSpacing", lineSpacing}}}}};
}
// Font and style match those of UiText, so the Arabic test can hold both kinds of text to the same
// expectations.
Json MeshText(const std::string& id) {
    return {{"id", id}, {"name", id},
            {"components", {{{"type", "TextMesh"}, {"text", "scene text"}, {"font", "own"}, {"fontStyle", 2}}}}};
}
// The keys of extra are merged last, so they add to the entry or replace what it already holds.
// The reference names a Text component; entries for a mesh are written out in the tests with a
// "textMesh" key instead.
Json Entry(const std::string& textId, int table, int row, Json extra = Json::object()) {
    Json e = {{"text", {{"ref", textId}, {"component", "Text"}}}, {"table", table}, {"row", row}};
    e.update(extra);
    return e;
}
// The id is fixed because tests fetch the component through "group". The name varies because the
// length-based sizes are tested on a group named LongTextGroupName.
Json Group(Json entries, const std::string& name = "Group") {
    return {{"id", "group"}, {"name", name},
            {"components", {{{"type", "LocalizedTextGroup"}, {"entries", entries}}}}};
}

// Tests write the language preference, step frames and then read the texts, because a group picks
// up a change while a frame runs, not when the preference is set. Tests that set no language
// expect English.
class LocalizedTextTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(kAssets); }
    static engine::Ref<engine::Text> TextOf(const std::string& id) { return Get<engine::Text>(id); }
    static void Language(int language) { PlayerPrefs::SetInt(game::PrefLanguage, language); }
};

TEST_F(LocalizedTextTest, RefreshesOnTheFirstFrameWithATableAndThenOnlyOnAChange) {
    Language(game::LanguageGerman);
    ASSERT_TRUE(Spawn(Json::array({UiText("a"), Group(Json::array({Entry("a", 0, 2)}))})));
    Frames(2);
    // No table yet: nothing written, nothing logged.
    EXPECT_EQ(TextOf("a")->text(), "scene text");
    // The flag stays set while there is no table, so the first refresh is still owed when one
    // appears, however many frames have passed.
    EXPECT_TRUE(Get<LocalizedTextGroup>("group")->firstFrame);

    ASSERT_TRUE(Spawn(Json::array({Table()})));
    Frames(1);
    EXPECT_EQ(TextOf("a")->text(), "Einstellungen");

    // Unchanged language and trigger: the text is left alone.
    TextOf("a")->setText("touched");
    // "touched" is a marker: a refresh would overwrite it, so its survival over three frames
    // proves that none ran.
    Frames(3);
    EXPECT_EQ(TextOf("a")->text(), "touched");

    Language(game::LanguageSwedish);
    Frames(1);
    EXPECT_EQ(TextOf("a")->text(), "Inställningar");

    TextOf("a")->setText("touched");
    // The language is still Swedish here, so only the new trigger value can cause the rewrite. The
    // group then remembers 7 as the value to compare with.
    PlayerPrefs::SetInt(game::PrefTextTrigger, 7);
    Frames(1);
    EXPECT_EQ(TextOf("a")->text(), "Inställningar");
    EXPECT_EQ(Get<LocalizedTextGroup>("group")->lastTrigger, 7);
}

TEST_F(LocalizedTextTest, TheFirstRefreshUsesTheLanguageReadAtStart) {
    Language(game::LanguageItalian);
    ASSERT_TRUE(Spawn(Json::array({UiText("a"), Group(Json::array({Entry("a", 0, 3)}))})));
    Frames(1);
    // Start has already read Italian on the frame before. The first refresh therefore writes
    // "Esci" although French is stored by then, and the next frame notices the difference and
    // writes "Quitter".
    Language(game::LanguageFrench);  // changed after Start, before a table came
    ASSERT_TRUE(Spawn(Json::array({Table()})));
    Frames(1);
    EXPECT_EQ(TextOf("a")->text(), "Esci");
    Frames(1);
    EXPECT_EQ(TextOf("a")->text(), "Quitter");
}

TEST_F(LocalizedTextTest, ExtraTextIsJoinedAndTheWholeUpperCased) {
    Language(game::LanguageRussian);
    // The default separator is one space, and noSeparator drops it. Upper-casing comes after
    // joining, so the extra "ок" is raised too, and it has to work on Cyrillic, not just ASCII.
    ASSERT_TRUE(Spawn(Json::array(
        {Table(), UiText("joined"), UiText("tight"), UiText("upper"),
         Group(Json::array({Entry("joined", 0, 3, {{"extra", "1/3"}}),
                            Entry("tight", 0, 3, {{"extra", "!"}, {"noSeparator", true}}),
                            Entry("upper", 0, 3, {{"extra", "ок"}, {"upperCase", true}})}))})));
    Frames(1);
    EXPECT_EQ(TextOf("joined")->text(), "Выход 1/3");
    EXPECT_EQ(TextOf("tight")->text(), "Выход!");
    EXPECT_EQ(TextOf("upper")->text(), "ВЫХОД ОК");
}

TEST_F(LocalizedTextTest, SizeRulesForRussianAndTheCompactLabel) {
    struct Case {
        int language, storedSize, table, row;
        std::string name;
        int expected;
    };
    // The Russian size is three quarters of the stored one. The two halves pin the rounding
    // together: rounding up would turn 22.5 into 23, and truncating would turn 25.5 into 25. The
    // compact label needs both its object name and row 13 of table 0; it then gets a fixed size
    // that ignores the stored 30, and Russian does not scale the 130 down.
    const Case cases[] = {
        {game::LanguageRussian, 30, 0, 2, "", 22},  // 22.5 goes to the even neighbour
        {game::LanguageRussian, 34, 0, 2, "", 26},  // 25.5 likewise
        {game::LanguageRussian, 30, 3, 0, "", 30},  // hints keep their size
        {game::LanguageEnglish, 30, 0, 2, "", 30},
        {game::LanguageFrench, 30, 0, 13, game::CompactLabelName, 100},
        {game::LanguageDanish, 30, 0, 13, game::CompactLabelName, 100},
        {game::LanguageRussian, 30, 0, 13, game::CompactLabelName, 130},
        {game::LanguageEnglish, 30, 0, 13, game::CompactLabelName, 130},
        {game::LanguageFrench, 30, 0, 13, "OtherLabel", 30},
        {game::LanguageFrench, 30, 0, 12, game::CompactLabelName, 30},
    };
    // The cases reuse the same object ids, so each one starts from a fresh setup.
    for (const Case& c : cases) {
        Fresh(kAssets);
        Language(c.language);
        ASSERT_TRUE(Spawn(Json::array({Table(), UiText("a", c.storedSize, 1.0f, c.name),
                                       Group(Json::array({Entry("a", c.table, c.row)}))})));
        Frames(1);
        EXPECT_EQ(TextOf("a")->fontSize(), c.expected)
            << "language " << c.language << ", size " << c.storedSize << ", table " << c.table << ", row " << c.row
            << ", " << c.name;
    }
}

TEST_F(LocalizedTextTest, ArabicSwitchesFontStyleAlignmentAndLineSpacingAndBackRestoresThem) {
    ASSERT_TRUE(Spawn(Json::array(
        {Table(), UiText("hint", 30, 1.0f), UiText("label", 30, 1.0f), MeshText("mesh"),
         Group(Json::array({Entry("hint", 3, 0), Entry("label", 0, 2),
                            {{"textMesh", {{"ref", "mesh"}, {"component", "TextMesh"}}}, {"table", 0}, {"row", 1}}}))})));
    Frames(1);
    auto hint = TextOf("hint");
    auto mesh = Get<engine::TextMesh>("mesh");
    EXPECT_EQ(hint->alignment(), TextAnchor::UpperLeft);

    Language(game::LanguageArabic);
    Frames(1);
    EXPECT_EQ(hint->alignment(), TextAnchor::UpperRight);
    // The looked-up Arabic text has its last line first. Negative spacing stacks the lines
    // upwards, so the line that should be read first ends up on top.
    EXPECT_FLOAT_EQ(hint->lineSpacing(), -1.0f);
    EXPECT_EQ(TextOf("label")->alignment(), TextAnchor::UpperLeft);  // only hints get the rule
    EXPECT_FLOAT_EQ(TextOf("label")->lineSpacing(), 1.0f);
    // The font and style switch covers all three entries, unlike the alignment and spacing rule,
    // which the label does not get.
    for (auto font : {hint->font(), TextOf("label")->font(), mesh->font()}) EXPECT_EQ(font->name(), "rtl");
    EXPECT_EQ(hint->fontStyle(), FontStyle::Bold);
    EXPECT_EQ(mesh->fontStyle(), FontStyle::Bold);
    EXPECT_EQ(mesh->text(), LocalizationTable::Reverse(game::texts::JoinArabic("متابعة")));

    // Leaving Arabic must bring back the values the scene gave each text, so the group has to keep
    // them while its Arabic settings are in force.
    Language(game::LanguageEnglish);
    Frames(1);
    EXPECT_EQ(hint->alignment(), TextAnchor::UpperLeft);
    EXPECT_FLOAT_EQ(hint->lineSpacing(), 1.0f);
    for (auto font : {hint->font(), TextOf("label")->font(), mesh->font()}) EXPECT_EQ(font->name(), "own");
    EXPECT_EQ(hint->fontStyle(), FontStyle::Italic);
    EXPECT_EQ(mesh->fontStyle(), FontStyle::Italic);
    EXPECT_EQ(mesh->text(), "Continue");
}

TEST_F(LocalizedTextTest, AnArabicTwoLineTextOnAMeshKeepsItsLinesInReadingOrder) {
    ASSERT_TRUE(Spawn(Json::array(
        {Table(), MeshText("mesh"),
         Group(Json::array({{{"textMesh", {{"ref", "mesh"}, {"component", "TextMesh"}}}, {"table", 3}, {"row", 5}}}))})));
    Language(game::LanguageArabic);
    Frames(1);
    // The stored text, as it reads.
    const std::string arabic = LocalizationTable::Reverse(LocalizationTable::Get(3, 5, game::LanguageArabic));
    // Reversing twice gives the stored text back, so the cut lies after the line that is read
    // first. With stored lines A and B, Get returns reversed B, then reversed A; the mesh must
    // hold reversed A, then reversed B. Here the string itself carries the order, where a hint on
    // a Text relies on negative line spacing.
    const size_t arabicCut = arabic.find('\n');
    ASSERT_NE(arabicCut, std::string::npos) << "a two-line text";
    // Each line reads right to left, the first line on top.
    EXPECT_EQ(Get<engine::TextMesh>("mesh")->text(), LocalizationTable::Reverse(arabic.substr(0, arabicCut)) + "\n" +
                                                         LocalizationTable::Reverse(arabic.substr(arabicCut + 1)));
}

TEST_F(LocalizedTextTest, ABadRowEndsTheRefreshAtThatEntryAndAGoneTextIsSkipped) {
    ASSERT_TRUE(Spawn(Json::array({Table(), UiText("a"), UiText("gone"), UiText("b"), UiText("c"),
                                   Group(Json::array({Entry("a", 0, 3), Entry("gone", 0, 3), Entry("b", 0, -1),
                                                      Entry("c", 0, 3)}))})));
    // Destroyed before the first frame, so the group meets a dead reference on its very first
    // refresh.
    engine::Object::Destroy(Named("gone"));
    engine::LogCapture log;
    Frames(1);
    EXPECT_EQ(TextOf("a")->text(), "Quit");
    EXPECT_EQ(TextOf("b")->text(), "scene text");
    EXPECT_EQ(TextOf("c")->text(), "scene text");  // after the failing entry
    // One error in all: the negative row makes the lookup throw, while the destroyed text is
    // passed over without an error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    // The index stays at the entry that failed: "a" is 0, "gone" is 1 and "b" is 2. What was
    // written before it, the "Quit" of "a", is kept.
    EXPECT_EQ(Get<LocalizedTextGroup>("group")->entryIndex, 2);
}

TEST_F(LocalizedTextTest, LongTextsOnTheLongTextGroupShrinkWithTheirLength) {
    Json objects = Json::array({Table()});
    Json entries = Json::array();
    for (int i = 0; i < 34; ++i) {
        const std::string id = "t" + std::to_string(i);
        objects.push_back(UiText(id));
        // Four positions get texts of chosen lengths; the others all show row 2, "Settings".
        entries.push_back(Entry(id, 0, i == 27 ? 23 : i == 28 ? 17 : i == 29 ? 5 : i == 31 ? 22 : 2));
    }
    objects.push_back(Group(entries, game::LongTextGroupName));
    ASSERT_TRUE(Spawn(objects));
    Frames(1);
    // Entries 26 and 30 show the same word, yet only the latter is resized, so the rule depends on
    // the position in the group as well as on the length.
    EXPECT_EQ(TextOf("t26")->fontSize(), 30);   // before the long entries
    EXPECT_EQ(TextOf("t27")->fontSize(), 300);  // "Yes"
    EXPECT_EQ(TextOf("t28")->fontSize(), 240);  // "Vertical sync", 13 characters
    EXPECT_EQ(TextOf("t29")->fontSize(), 220);  // "Reset progress", 14
    EXPECT_EQ(TextOf("t30")->fontSize(), 300);  // "Settings", 8
    EXPECT_EQ(TextOf("t31")->fontSize(), 200);  // the reset question, far past 15
}

// First run.

TEST(FirstRunLanguage, MapsEverySystemLanguageToItsColumn) {
    using engine::SystemLanguage;
    struct Case {
        SystemLanguage system;
        int language;
    };
    // The columns are spelled out as numbers, so reordering the languages fails here. Both
    // specific Chinese variants share column 4, but plain Chinese falls back to English, as do
    // languages without a column and the raw value 99.
    const Case cases[] = {
        {SystemLanguage::Arabic, 11},     {SystemLanguage::Danish, 13},    {SystemLanguage::Dutch, 7},
        {SystemLanguage::French, 5},      {SystemLanguage::German, 8},     {SystemLanguage::Italian, 3},
        {SystemLanguage::Japanese, 9},    {SystemLanguage::Korean, 14},    {SystemLanguage::Polish, 12},
        {SystemLanguage::Portuguese, 6},  {SystemLanguage::Russian, 1},    {SystemLanguage::Spanish, 2},
        {SystemLanguage::Swedish, 15},    {SystemLanguage::Turkish, 10},   {SystemLanguage::ChineseSimplified, 4},
        {SystemLanguage::ChineseTraditional, 4}, {SystemLanguage::English, 0}, {SystemLanguage::Chinese, 0},
        {SystemLanguage::Norwegian, 0},   {SystemLanguage::Unknown, 0},    {SystemLanguage::Afrikaans, 0},
        {static_cast<SystemLanguage>(99), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::FirstRunLanguageSelector::LanguageFor(c.system), c.language)
            << engine::SystemLanguageName(c.system);
}

// The preferences are opened on a real file in a test directory, so the tests can tell from the
// file's existence whether the selector saved.
class FirstRunLanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Fresh();
        prefsFile_ = data_.path() / "prefs.json";
        PlayerPrefs::Open(prefsFile_.string());
    }
    void TearDown() override { PlayerPrefs::ResetForTests(); }
    void SpawnSelector() {
        ASSERT_TRUE(Spawn(Json::array({{{"id", "first"}, {"name", "FirstRun"},
                                        {"components", {{{"type", "FirstRunLanguageSelector"}}}}}})));
    }
    DataDir data_{"first-run"};
    std::filesystem::path prefsFile_;
};

TEST_F(FirstRunLanguageTest, HalfASecondInTheSystemLanguageIsStoredOnce) {
    // Set before the selector is spawned, so that it is in place whenever the component reads it.
    engine::Application::setSystemLanguage(engine::SystemLanguage::Swedish);
    SpawnSelector();
    engine::LogCapture log(false);
    Frames(30);  // Start ran on frame 1, so the choice is due on frame 31
    EXPECT_FALSE(PlayerPrefs::HasKey(game::PrefLanguage));
    Frames(1);
    // The default of -1 is no column, so a missing key cannot pass for a stored language.
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefLanguage, -1), game::LanguageSwedish);
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefFirstRunDone, 0), 1);
    EXPECT_TRUE(log.Contains("Swedish"));
    EXPECT_TRUE(std::filesystem::exists(prefsFile_));
}

TEST_F(FirstRunLanguageTest, LaterRunsKeepTheChoiceButStillSave) {
    // The system language differs from the stored Polish, so overwriting the player's choice would
    // show.
    engine::Application::setSystemLanguage(engine::SystemLanguage::Korean);
    PlayerPrefs::SetInt(game::PrefFirstRunDone, 1);
    PlayerPrefs::SetInt(game::PrefLanguage, game::LanguagePolish);
    PlayerPrefs::Save();
    // Removes the file that the Save above wrote; if it exists at the end, the selector's own save
    // put it there.
    std::filesystem::remove(prefsFile_);
    SpawnSelector();
    // The same frame on which a first run makes its choice, so the selector has had its full
    // delay.
    Frames(31);
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefLanguage, -1), game::LanguagePolish);
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefFirstRunDone, 0), 1);
    EXPECT_TRUE(std::filesystem::exists(prefsFile_));
}

}  // namespace
