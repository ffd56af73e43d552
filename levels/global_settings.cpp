/*
 * Fills, resets and dumps one record of static settings. FillPairTable moves it off its defaults,
 * Reset puts each field back, and Describe turns the current state into JSON under the fields' own
 * names.
 */
#include "levels/global_settings.h"

#include <string>

#include "engine/core/debug.h"

namespace game {

void GlobalSettings::FillPairTable() {
    hiddenObject = engine::GameObject::Find(SettingsHiddenObjectName);
    if (!hiddenObject) {
        engine::Debug::LogError(std::string("GlobalSettings.FillPairTable: no active object named '") +
                                SettingsHiddenObjectName + "' to hide");
        return;
    }
    // Find looks for an active object, so a second call would not find this one again unless it
    // had been switched back on.
    hiddenObject->SetActive(false);
    hiddenObjectFlag = false;
    // emplace replaces a pair that is already there, so a refill keeps no old text.
    for (size_t i = 0; i < pairTable.size(); ++i) pairTable[i].emplace(SettingsPairFirst[i], SettingsPairSecond[i]);
}

// The values repeat the initialisers in the header; a default changed in only one of the two
// places would make a reset run differ from the first.
void GlobalSettings::Reset() {
    field1.reset();
    field2 = field3 = field4 = false;
    field5 = 0;
    field6 = field7 = false;
    field8 = 0;
    pairTable = {};
    field10 = 480;
    field11 = 600;
    field12 = true;
    field13 = false;
    field14 = 8;
    field15 = 0;
    field16 = field17 = false;
    field18 = 0;
    field19 = engine::Vector2::zero();
    field20 = field21 = field22 = true;
    field23 = field24 = 0.5f;
    field25 = 2;
    field26 = engine::Vector3(0, 0, 0);
    hiddenObjectFlag = false;
    field28 = false;
    hiddenObject = nullptr;
    fields30To44 = {};
    fields45To48 = {};
    field49.reset();
}

engine::Json GlobalSettings::Describe(engine::FieldWriter& writer) {
    using engine::FieldCodec;
    using engine::Json;
    // field1 and field49 may be empty pointers, which are written as null and not dereferenced.
    auto values = [](const std::shared_ptr<SettingsValues>& record) -> Json {
        if (!record) return nullptr;
        return record->values;
    };
    // Each slot gives one entry, null when empty, so a position in the dump is the position in the
    // table.
    Json pairs = Json::array();
    for (const auto& pair : pairTable) {
        if (pair) pairs.push_back(Json::array({pair->first, pair->second}));
        else pairs.push_back(nullptr);
    }
    return Json{
        {"field1", values(field1)},
        {"field2", field2},
        {"field3", field3},
        {"field4", field4},
        {"field5", field5},
        {"field6", field6},
        {"field7", field7},
        {"field8", field8},
        {"pairTable", pairs},
        {"field10", field10},
        {"field11", field11},
        {"field12", field12},
        {"field13", field13},
        {"field14", field14},
        {"field15", field15},
        {"field16", field16},
        {"field17", field17},
        {"field18", field18},
        {"field19", FieldCodec<engine::Vector2>::Write(field19, writer)},
        {"field20", field20},
        {"field21", field21},
        {"field22", field22},
        {"field23", field23},
        {"field24", field24},
        {"field25", field25},
        {"field26", FieldCodec<engine::Vector3>::Write(field26, writer)},
        {"hiddenObjectFlag", hiddenObjectFlag},
        {"field28", field28},
        {"hiddenObject", FieldCodec<engine::Ref<engine::GameObject>>::Write(hiddenObject, writer)},
        {"fields30To44", fields30To44},
        {"fields45To48", fields45To48},
        {"field49", values(field49)},
    };
}

}  // namespace game
