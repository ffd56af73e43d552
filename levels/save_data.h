#pragma once
#include <array>
#include <cstdint>

#include "common/progress_keys.h"
#include "engine/core/type_registry.h"

namespace game {

// One saved copy of the progress keys, in key order (values[0] is PrefGameStarted).
struct SaveData {
    std::array<std::int32_t, ProgressKeyCount> values{};

    bool operator==(const SaveData&) const = default;
};

}  // namespace game

namespace engine {
// In scene files and the dump the record is a list of the 15 values in key order.
template <> struct FieldCodec<game::SaveData> {
    static Json Write(const game::SaveData& v, FieldWriter&) {
        Json a = Json::array();
        for (std::int32_t x : v.values) a.push_back(x);
        return a;
    }
    static void Read(const Json& j, game::SaveData& v, FieldReader&) {
        if (!j.is_array() || j.size() != v.values.size())
            throw FieldError("expected a list of " + std::to_string(v.values.size()) + " integers");
        game::SaveData out;
        for (size_t i = 0; i < out.values.size(); ++i) {
            if (!j[i].is_number_integer()) throw FieldError("item " + std::to_string(i) + ": expected an integer");
            long long x = j[i].get<long long>();
            if (x < INT32_MIN || x > INT32_MAX)
                throw FieldError("item " + std::to_string(i) + ": out of the 32-bit range");
            out.values[i] = static_cast<std::int32_t>(x);
        }
        v = out;
    }
};
}  // namespace engine
