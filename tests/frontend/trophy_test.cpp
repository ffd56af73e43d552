// The achievement keys, the unlock path through the trophy service, and the platform without
// a console toolkit.
#include <gtest/gtest.h>

#include "common/presentation_names.h"
#include "engine/core/debug.h"
#include "engine/platform/console_toolkit.h"
#include "frontend/achievement_trophy_map.h"
#include "frontend/trophy_service.h"
#include "levels/persistent_toggle.h"
#include "tests/frontend/frontend_test.h"

using engine::LogCapture;
using game::AchievementTrophyMap;

namespace {

// A toolkit that starts and records the trophies asked for.
class RecordingToolkit : public engine::NoConsoleToolkit {
public:
    // The ids that reached the toolkit, in call order, so an empty list shows that an unlock was
    // stopped before it got this far.
    std::vector<int> unlocked;
    // Copied from the call, so a test can still inspect the start parameters after the service has
    // finished starting.
    engine::ConsoleToolkitStartParams params;
    engine::ConsoleToolkitStartResult Initialize(const engine::ConsoleToolkitStartParams& p) override {
        params = p;
        return {true, "ok"};
    }
    int RegisterTrophyPack() override { return 1; }
    // The answer is positive for trophies 1 to 11 and differs from the id: asking for 11 records
    // 11 and returns 111. Checks must therefore compare the recorded id, not the answer.
    int UnlockTrophy(int id) override {
        unlocked.push_back(id);
        return 100 + id;
    }
};

TEST(TrophyTest, KeysMapToTrophiesOneToElevenAndASecondRegisterChangesNothing) {
    frontend_test::Fresh();
    AchievementTrophyMap::Register();
    ASSERT_EQ(AchievementTrophyMap::trophies.size(), 11u);
    // The position in the key array fixes the trophy number: index 0 gives trophy 1 and index 10
    // gives trophy 11. Reordering the keys would hand out different trophies.
    for (size_t i = 0; i < game::AchievementKeys.size(); ++i)
        EXPECT_EQ(AchievementTrophyMap::trophies.at(game::AchievementKeys[i]), static_cast<int>(i) + 1);
    // Capturing starts after the first registration, so the single error counted below belongs to
    // the repeated one.
    LogCapture log;
    AchievementTrophyMap::Register();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(AchievementTrophyMap::trophies.size(), 11u);
}

TEST(TrophyTest, UnlockGoesThroughTheStoredServiceOrEndsInAReport) {
    frontend_test::Fresh();
    RecordingToolkit toolkit;
    // The toolkit has to be current before the service is spawned, because the service calls
    // Initialize while Spawn runs; the parameters are checked straight afterwards.
    engine::ConsoleToolkit::SetCurrent(&toolkit);
    AchievementTrophyMap::Register();
    {
        LogCapture log;
        // An unknown key gets its own message and, like the unlock that finds no service, never
        // reaches the toolkit.
        AchievementTrophyMap::Unlock("NoSuchKey");
        EXPECT_TRUE(log.Contains("unknown achievement 'NoSuchKey'"));
        AchievementTrophyMap::Unlock(game::AchievementKey3);  // nothing stored: caught and reported
        EXPECT_TRUE(log.Contains("failed"));
        EXPECT_TRUE(toolkit.unlocked.empty());
    }
    ASSERT_TRUE(frontend_test::Spawn({{{"id", "svc"}, {"name", "svc"}, {"components", {{{"type", "TrophyService"}}}}}}));
    auto service = frontend_test::Get<game::TrophyService>("svc");
    EXPECT_TRUE(service->initialised);
    EXPECT_TRUE(service->initResult.ready);
    // 6 * 1024 * 1024 bytes, which is 6 MiB.
    EXPECT_EQ(toolkit.params.memoryPoolBytes, 6291456);
    EXPECT_EQ(toolkit.params.poolScale, 4);
    // The size is asserted, not just expected, because the next two lines index both entries.
    ASSERT_EQ(toolkit.params.ageRestrictions.size(), 2u);
    EXPECT_EQ(toolkit.params.ageRestrictions[0].second, 10);
    EXPECT_EQ(toolkit.params.ageRestrictions[1].second, 15);
    // The test stores the service by hand; a known key unlocked while nothing was stored ended in
    // a report above.
    game::PersistentToggle::trophyService = service.get();
    AchievementTrophyMap::Unlock(game::AchievementKey11);
    // Exactly one id is expected, so the unlock refused earlier was not kept and sent once a
    // service became available.
    EXPECT_EQ(toolkit.unlocked, std::vector<int>{11});
}

TEST(TrophyTest, WithoutAConsoleToolkitTheServiceReportsAndEveryUnlockEndsInAReport) {
    frontend_test::Fresh();
    LogCapture log;
    ASSERT_TRUE(frontend_test::Spawn({{{"id", "svc"}, {"name", "svc"}, {"components", {{{"type", "TrophyService"}}}}}}));
    auto service = frontend_test::Get<game::TrophyService>("svc");
    // This flag says that a start was attempted, not that it worked; initResult.ready carries the
    // outcome, which is false here.
    EXPECT_TRUE(service->initialised);
    EXPECT_FALSE(service->initResult.ready);
    EXPECT_TRUE(log.Contains("did not start"));
    // Called on the service directly, without the key map, so the message checked next comes from
    // the service's own handling of the refusal.
    service->UnlockTrophy(4);
    EXPECT_TRUE(log.Contains(engine::NoConsoleToolkit::kMessage));
}

TEST(TrophyTest, AnUnlockTheToolkitRefusesIsReportedAsAFailureOnly) {
    frontend_test::Fresh();
    AchievementTrophyMap::Register();
    ASSERT_TRUE(frontend_test::Spawn({{{"id", "svc"}, {"name", "svc"}, {"components", {{{"type", "TrophyService"}}}}}}));
    game::PersistentToggle::trophyService = frontend_test::Get<game::TrophyService>("svc").get();
    // Opened after the spawn so that messages written while the service starts cannot satisfy the
    // checks below.
    LogCapture log;
    AchievementTrophyMap::Unlock(game::AchievementKey2);  // no toolkit here: the request is refused
    EXPECT_TRUE(log.Contains(engine::NoConsoleToolkit::kMessage));
    EXPECT_TRUE(log.Contains("unlock of '" + std::string(game::AchievementKey2) + "' failed"));
    // The failure text contains "unlock of" but not "unlocked", so this search can only be tripped
    // by a success message.
    EXPECT_FALSE(log.Contains("unlocked"));
}

// The toolkit's answers: every event is reported; the return code's text only for a failure
// (a negative code) or for call 111, whose answer is shown even when it succeeds.
TEST(TrophyTest, AnAnswerShowsItsCodeWhenItFailedOrIsCall111) {
    class AnsweringToolkit : public RecordingToolkit {
    public:
        // Kept from Subscribe so that the test can deliver events itself, at a moment and with
        // contents of its choosing.
        EventHandler handler;
        int Subscribe(EventHandler h) override {
            handler = std::move(h);
            return 1;
        }
        // Putting the code in the text lets each case look for its own answer, such as "answer
        // -5".
        std::string ReturnCodeText(int code) const override { return "answer " + std::to_string(code); }
    };
    frontend_test::Fresh();
    AnsweringToolkit toolkit;
    engine::ConsoleToolkit::SetCurrent(&toolkit);
    ASSERT_TRUE(frontend_test::Spawn({{{"id", "svc"}, {"name", "svc"}, {"components", {{{"type", "TrophyService"}}}}}}));
    ASSERT_TRUE(toolkit.handler);
    struct Case {
        bool hasResponse;
        int call, code;
        bool shown;
    };
    // Call 7 shows its answer for -5 and -1 but not for 0 or 5. Call 111 shows it for 0 and 3 as
    // well, while its neighbour 110 does not. The last case has no response, which hides the
    // answer even though the call is 111 and the code is negative.
    for (const Case c : {Case{true, 7, -5, true}, Case{true, 7, -1, true}, Case{true, 111, 0, true}, Case{true, 111, 3, true},
                         Case{true, 7, 0, false}, Case{true, 7, 5, false}, Case{true, 110, 0, false},
                         Case{false, 111, -5, false}}) {
        SCOPED_TRACE(std::to_string(c.call) + " " + std::to_string(c.code));
        // A new capture for each case: "answer -5" from the first one would otherwise still be
        // found in the last, where it must be absent.
        LogCapture log;
        engine::ConsoleToolkitEvent e;
        e.service = "Trophy";
        e.call = "Unlock";
        e.callNumber = c.call;
        e.requestId = 9;
        e.user = "u";
        e.hasResponse = c.hasResponse;
        e.returnCode = c.code;
        toolkit.handler(e);
        EXPECT_TRUE(log.Contains("Trophy Unlock request 9 user u"));
        EXPECT_EQ(log.Contains("answer " + std::to_string(c.code)), c.shown);
    }
    // The current toolkit is a local of this test, so the pointer is cleared before that object
    // goes out of scope.
    engine::ConsoleToolkit::SetCurrent(nullptr);
}

}  // namespace
