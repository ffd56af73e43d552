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
    std::vector<int> unlocked;
    engine::ConsoleToolkitStartParams params;
    engine::ConsoleToolkitStartResult Initialize(const engine::ConsoleToolkitStartParams& p) override {
        params = p;
        return {true, "ok"};
    }
    int RegisterTrophyPack() override { return 1; }
    int UnlockTrophy(int id) override {
        unlocked.push_back(id);
        return 100 + id;
    }
};

TEST(TrophyTest, KeysMapToTrophiesOneToElevenAndASecondRegisterChangesNothing) {
    frontend_test::Fresh();
    AchievementTrophyMap::Register();
    ASSERT_EQ(AchievementTrophyMap::trophies.size(), 11u);
    for (size_t i = 0; i < game::AchievementKeys.size(); ++i)
        EXPECT_EQ(AchievementTrophyMap::trophies.at(game::AchievementKeys[i]), static_cast<int>(i) + 1);
    LogCapture log;
    AchievementTrophyMap::Register();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(AchievementTrophyMap::trophies.size(), 11u);
}

TEST(TrophyTest, UnlockGoesThroughTheStoredServiceOrEndsInAReport) {
    frontend_test::Fresh();
    RecordingToolkit toolkit;
    engine::ConsoleToolkit::SetCurrent(&toolkit);
    AchievementTrophyMap::Register();
    {
        LogCapture log;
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
    EXPECT_EQ(toolkit.params.memoryPoolBytes, 6291456);
    EXPECT_EQ(toolkit.params.poolScale, 4);
    ASSERT_EQ(toolkit.params.ageRestrictions.size(), 2u);
    EXPECT_EQ(toolkit.params.ageRestrictions[0].second, 10);
    EXPECT_EQ(toolkit.params.ageRestrictions[1].second, 15);
    game::PersistentToggle::trophyService = service.get();
    AchievementTrophyMap::Unlock(game::AchievementKey11);
    EXPECT_EQ(toolkit.unlocked, std::vector<int>{11});
}

TEST(TrophyTest, WithoutAConsoleToolkitTheServiceReportsAndEveryUnlockEndsInAReport) {
    frontend_test::Fresh();
    LogCapture log;
    ASSERT_TRUE(frontend_test::Spawn({{{"id", "svc"}, {"name", "svc"}, {"components", {{{"type", "TrophyService"}}}}}}));
    auto service = frontend_test::Get<game::TrophyService>("svc");
    EXPECT_TRUE(service->initialised);
    EXPECT_FALSE(service->initResult.ready);
    EXPECT_TRUE(log.Contains("did not start"));
    service->UnlockTrophy(4);
    EXPECT_TRUE(log.Contains(engine::NoConsoleToolkit::kMessage));
}

TEST(TrophyTest, AnUnlockTheToolkitRefusesIsReportedAsAFailureOnly) {
    frontend_test::Fresh();
    AchievementTrophyMap::Register();
    ASSERT_TRUE(frontend_test::Spawn({{{"id", "svc"}, {"name", "svc"}, {"components", {{{"type", "TrophyService"}}}}}}));
    game::PersistentToggle::trophyService = frontend_test::Get<game::TrophyService>("svc").get();
    LogCapture log;
    AchievementTrophyMap::Unlock(game::AchievementKey2);  // no toolkit here: the request is refused
    EXPECT_TRUE(log.Contains(engine::NoConsoleToolkit::kMessage));
    EXPECT_TRUE(log.Contains("unlock of '" + std::string(game::AchievementKey2) + "' failed"));
    EXPECT_FALSE(log.Contains("unlocked"));
}

}  // namespace
