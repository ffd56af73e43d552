#pragma once
#include "engine/core/mono_behaviour.h"
#include "engine/core/type_registry.h"
#include "engine/platform/console_toolkit.h"

namespace game {

// Starts the console's network toolkit once, registers the trophy pack and passes unlock
// requests on. It outlives scene loads. Where no toolkit exists it reports that at Awake and
// every request ends in a report.
class TrophyService : public engine::MonoBehaviour {
public:
    static constexpr int kAgeCountryA = 10;
    static constexpr int kAgeCountryB = 15;
    static constexpr long long kMemoryPoolBytes = 6 * 1024 * 1024;
    static constexpr int kFurtherPoolScale = 4;
    static constexpr int kReportSuccessCall = 111;  // the toolkit call whose answer is shown even on success

    bool initialised = false;
    engine::ConsoleToolkitStartResult initResult;

    void Awake() override;
    void OnDestroy() override;
    void UnlockTrophy(int trophyId);
    // The same, telling whether the toolkit took the request (a refusal is reported here).
    bool TryUnlockTrophy(int trophyId);
    void OnToolkitEvent(const engine::ConsoleToolkitEvent& event);

private:
    int subscription_ = 0;
};

}  // namespace game

namespace engine {
// In the dump: {"ready": bool, "message": text}.
template <> struct FieldCodec<ConsoleToolkitStartResult> {
    static Json Write(const ConsoleToolkitStartResult& r, FieldWriter&) {
        return Json{{"ready", r.ready}, {"message", r.message}};
    }
    static void Read(const Json& j, ConsoleToolkitStartResult& r, FieldReader&) {
        if (!j.is_object() || !j.contains("ready") || !j["ready"].is_boolean() ||
            (j.contains("message") && !j["message"].is_string()))
            throw FieldError("expected {\"ready\": true or false, \"message\": text}");
        r.ready = j["ready"].get<bool>();
        r.message = j.value("message", std::string());
    }
};
}  // namespace engine
