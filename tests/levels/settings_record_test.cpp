// The static settings record, its pair table, and the placeholder components.
#include <gtest/gtest.h>

#include "engine/core/class_state.h"
#include "engine/core/debug.h"
#include "engine/platform/engine_setup.h"
#include "levels/global_settings.h"
#include "tests/levels/props_test.h"

using namespace props_test;
using game::GlobalSettings;

namespace {

using SettingsRecord = PropWorld;

// The dump is compared instead of the members, so this pins both the starting values and the key
// each field is written under.
TEST_F(SettingsRecord, StartsWithItsDefaultsAsTheDumpShows) {
    Load({});
    // With an empty scene nothing has run that could change the record before it is dumped.
    const engine::Json record = engine::DumpState()["classState"]["GlobalSettings"];
    const std::pair<const char*, engine::Json> defaults[] = {
        {"field1", nullptr},    {"field2", false},    {"field5", 0},       {"field8", 0},
        {"field10", 480},       {"field11", 600},     {"field12", true},   {"field13", false},
        {"field14", 8},         {"field19", {0, 0}},  {"field20", true},   {"field21", true},
        {"field22", true},      {"field23", 0.5},     {"field24", 0.5},    {"field25", 2},
        {"field26", {0, 0, 0}}, {"hiddenObjectFlag", false},               {"hiddenObject", nullptr},
        {"field49", nullptr},
    };
    for (const auto& [name, value] : defaults) EXPECT_EQ(record[name], value) << name;
    // Unfilled pairs are dumped as null, so the table keeps its seven places even while empty.
    EXPECT_EQ(record["pairTable"], engine::Json::array({nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}));
    EXPECT_EQ(record["fields30To44"].size(), 15u);
    EXPECT_EQ(record["fields45To48"], engine::Json::array({0, 0, 0, 0}));
}

TEST_F(SettingsRecord, FillPairTableHidesTheNamedObjectAndFillsTheTable) {
    Load({R"({"id": "hidden", "name": "SettingsHiddenObject"})"});
    // The default is false, so it is raised by hand to make the clearing below visible.
    GlobalSettings::hiddenObjectFlag = true;
    GlobalSettings::FillPairTable();
    // FillPairTable stores the reference and deactivates the object, so its name and state are
    // read through the record.
    auto hidden = GlobalSettings::hiddenObject;
    ASSERT_TRUE(hidden);
    EXPECT_EQ(hidden->name(), game::SettingsHiddenObjectName);
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_FALSE(GlobalSettings::hiddenObjectFlag);
    for (size_t i = 0; i < 7; ++i) {
        ASSERT_TRUE(GlobalSettings::pairTable[i]) << i;
        EXPECT_EQ(GlobalSettings::pairTable[i]->first, game::SettingsPairFirst[i]);
        EXPECT_EQ(GlobalSettings::pairTable[i]->second, game::SettingsPairSecond[i]);
    }
    // The loop compares with the same constants the table is filled from; this literal also pins
    // the text and shows that names count from 1 while indices count from 0.
    EXPECT_EQ(GlobalSettings::pairTable[6]->first, "SettingsPairFirst7");
    // The dump writes a reference by the object's scene id, "hidden", not by its name.
    EXPECT_EQ(engine::DumpState()["classState"]["GlobalSettings"]["hiddenObject"]["ref"], "hidden");

    // Now it is inactive, so a second call finds nothing: it keeps none, logs, and leaves the rest.
    GlobalSettings::hiddenObjectFlag = true;
    // Capturing starts after the first call, so the message can come from the second one alone.
    engine::LogCapture log;
    GlobalSettings::FillPairTable();
    EXPECT_FALSE(GlobalSettings::hiddenObject);
    EXPECT_TRUE(log.Contains(game::SettingsHiddenObjectName));
    // The flag is cleared on the path where the object was found, so here it keeps the value just
    // set.
    EXPECT_TRUE(GlobalSettings::hiddenObjectFlag);
    EXPECT_TRUE(GlobalSettings::pairTable[0]);
}

TEST_F(SettingsRecord, WithoutTheObjectNothingButTheReferenceChanges) {
    Load({});
    engine::LogCapture log;
    GlobalSettings::FillPairTable();
    // Exactly one error is logged for the whole call, not one for each pair.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_FALSE(GlobalSettings::hiddenObject);
    // The table is static and outlives a test, so empty pairs here also rely on the record being
    // reset between tests.
    for (const auto& pair : GlobalSettings::pairTable) EXPECT_FALSE(pair);
}

// Every placeholder can be made from a scene; those with a value start with their own.
TEST_F(SettingsRecord, PlaceholdersExistWithTheirDefaults) {
    std::string components;
    // The components are joined into one JSON list; the separator goes before each entry but the
    // first, which finds the string still empty.
    for (const char* type : {"StubBehaviourWithValue", "MarkerComponentA", "MarkerComponentB", "MarkerComponentC",
                             "MarkerComponentD", "MarkerComponentE", "MarkerComponentF", "MarkerComponentG",
                             "MarkerComponentH", "FlagHolderComponent", "EmptyBehaviour", "EmptyScriptA",
                             "EmptyScriptB", "EmptyScriptD", "EmptyScriptE", "EmptyScriptF", "DelayValueHolder"})
        components += std::string(components.empty() ? "" : ", ") + R"({"type": ")" + type + R"("})";
    Load({R"({"id": "p", "name": "p", "components": [)" + components + "]}"});
    engine::Json fields = engine::Json::object();
    const engine::Json dump = engine::DumpState();
    // The dump lists objects in an array, so "p" is searched for by id and its components are then
    // keyed by type.
    for (const auto& o : dump["objects"])
        if (o["id"] == "p")
            for (const auto& c : o["components"]) fields[c["type"].get<std::string>()] = c["fields"];
    // One entry for each type listed above; a type missing from the dump would leave the count
    // short.
    EXPECT_EQ(fields.size(), 17u);
    EXPECT_EQ(fields["StubBehaviourWithValue"]["value"], 40);
    EXPECT_EQ(fields["FlagHolderComponent"]["flag"], true);
    EXPECT_EQ(fields["DelayValueHolder"]["delay"], 0.5);
    EXPECT_EQ(fields["DelayValueHolder"]["target"], nullptr);
}

}  // namespace
