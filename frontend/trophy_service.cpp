/*
 * Connects the game to the console toolkit: start-up subscribes to toolkit events, starts the
 * toolkit and registers the trophy pack, and unlock calls then become toolkit requests. Answers
 * come back separately as events, which are only logged. A ConsoleToolkitError thrown during
 * start-up, an unlock or event handling is logged and goes no further.
 */
#include "frontend/trophy_service.h"

#include "common/presentation_names.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"

namespace game {

using engine::ConsoleToolkit;
using engine::ConsoleToolkitError;
using engine::Debug;

void TrophyService::Awake() {
    if (initialised) return;
    engine::Object::DontDestroyOnLoad(&gameObject());
    ConsoleToolkit& toolkit = ConsoleToolkit::Current();
    try {
        engine::Ref<TrophyService> self(this);
        // Subscribed before Initialize, so events raised during the start are heard too. The
        // handler tests its Ref before each call instead of relying on a raw this.
        subscription_ = toolkit.Subscribe([self](const engine::ConsoleToolkitEvent& e) {
            if (self) self->OnToolkitEvent(e);
        });
        engine::ConsoleToolkitStartParams params;
        params.ageRestrictions = {{AgeRestrictionCountryA, kAgeCountryA}, {AgeRestrictionCountryB, kAgeCountryB}};
        params.memoryPoolBytes = kMemoryPoolBytes;
        params.poolScale = kFurtherPoolScale;
        initResult = toolkit.Initialize(params);
        if (initResult.ready) {
            Debug::LogError("TrophyService: toolkit ready");
            Debug::LogError("TrophyService: SDK " + toolkit.SdkVersion() + ", wrapper " + toolkit.WrapperVersion());
            toolkit.RegisterTrophyPack();
        } else {
            Debug::LogError("TrophyService: the toolkit did not start (" + initResult.message + ")");
        }
    } catch (const ConsoleToolkitError& e) {
        Debug::LogError("TrophyService: " + std::string(e.what()) + ": " + e.extendedMessage);
    }
    // Set after a failed start as well, so a second Awake neither retries nor subscribes twice;
    // initResult.ready tells whether the start worked.
    initialised = true;
}

void TrophyService::OnDestroy() { ConsoleToolkit::Current().Unsubscribe(subscription_); }

void TrophyService::UnlockTrophy(int trophyId) { TryUnlockTrophy(trophyId); }

bool TrophyService::TryUnlockTrophy(int trophyId) {
    try {
        const int request = ConsoleToolkit::Current().UnlockTrophy(trophyId);
        Debug::LogError("TrophyService: unlock of trophy " + std::to_string(trophyId) + " is request " +
                        std::to_string(request));
        // True means the request was accepted without an exception, not that the trophy is
        // unlocked.
        return true;
    } catch (const ConsoleToolkitError& e) {
        Debug::LogError("TrophyService: " + std::string(e.what()) + ": " + e.extendedMessage);
        return false;
    }
}

void TrophyService::OnToolkitEvent(const engine::ConsoleToolkitEvent& event) {
    Debug::LogError("TrophyService: " + event.service + " " + event.call + " request " +
                    std::to_string(event.requestId) + " user " + event.user);
    // Without a response the return code is not looked at.
    if (!event.hasResponse) return;
    try {
        // Code -1 is logged for any call, code 0 only for call 111.
        if (event.returnCode < 0 || event.callNumber == kReportSuccessCall)
            Debug::LogError("TrophyService: " + ConsoleToolkit::Current().ReturnCodeText(event.returnCode));
    } catch (const ConsoleToolkitError& e) {
        Debug::LogError("TrophyService: " + std::string(e.what()) + ": " + e.extendedMessage);
    }
}

}  // namespace game
