#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "levels/string_pair.h"

namespace game {

// The object that FillPairTable hides, and the texts of its seven pairs.
inline constexpr const char* SettingsHiddenObjectName = "SettingsHiddenObject";
inline constexpr std::array<const char*, 7> SettingsPairFirst = {
    "SettingsPairFirst1", "SettingsPairFirst2", "SettingsPairFirst3", "SettingsPairFirst4",
    "SettingsPairFirst5", "SettingsPairFirst6", "SettingsPairFirst7",
};
inline constexpr std::array<const char*, 7> SettingsPairSecond = {
    "SettingsPairSecond1", "SettingsPairSecond2", "SettingsPairSecond3", "SettingsPairSecond4",
    "SettingsPairSecond5", "SettingsPairSecond6", "SettingsPairSecond7",
};

// What the record's first field may refer to.
struct SettingsValues {
    std::array<std::int32_t, 17> values{};
};

// Game-wide values with fixed defaults that nothing in the game reads; only FillPairTable changes
// any of them. The fields carry their place in the record, as nothing gives them a meaning.
// The dump shows the whole record under classState.GlobalSettings.
class GlobalSettings {
public:
    GlobalSettings() = delete;

    static inline std::shared_ptr<SettingsValues> field1;
    static inline bool field2 = false, field3 = false, field4 = false;
    static inline std::int32_t field5 = 0;
    static inline bool field6 = false, field7 = false;
    static inline std::int32_t field8 = 0;
    static inline std::array<std::optional<StringPair>, 7> pairTable;  // field 9
    static inline std::int32_t field10 = 480, field11 = 600;
    static inline bool field12 = true, field13 = false;
    static inline std::int32_t field14 = 8;
    static inline std::int32_t field15 = 0;
    static inline bool field16 = false, field17 = false;
    static inline std::int32_t field18 = 0;
    static inline engine::Vector2 field19 = engine::Vector2::zero();
    static inline bool field20 = true, field21 = true, field22 = true;
    static inline float field23 = 0.5f, field24 = 0.5f;
    static inline std::int32_t field25 = 2;
    static inline engine::Vector3 field26 = engine::Vector3(0, 0, 0);
    static inline bool hiddenObjectFlag = false;  // field 27
    static inline bool field28 = false;
    static inline engine::Ref<engine::GameObject> hiddenObject;  // field 29
    static inline std::array<bool, 15> fields30To44{};
    static inline std::array<std::int32_t, 4> fields45To48{};
    static inline std::shared_ptr<SettingsValues> field49;

    // Hides the active object named SettingsHiddenObjectName, keeps it in hiddenObject, clears
    // hiddenObjectFlag and fills the pair table afresh. Without such an object it keeps none,
    // logs the miss and changes nothing else.
    static void FillPairTable();

    // Back to the defaults (a fresh run).
    static void Reset();
    // The whole record as the dump shows it.
    static engine::Json Describe(engine::FieldWriter& writer);
};

}  // namespace game
