// The impact pool: six pairs round-robin, the y > 1000 opt-out, and the hit-stop's share of the
// time scale with pause.
#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "frontend/impact_effect_pool.h"
#include "tests/frontend/frontend_test.h"

using namespace frontend_test;
using engine::Time;
using engine::Vector3;

namespace {

class ImpactPool : public ::testing::Test {
protected:
    void SetUp() override {
        Fresh();
        for (const char* name : {"Dust", "Flash"}) {
            std::vector<std::unique_ptr<engine::GameObject>> objects;
            std::string error;
            Json prefab = {{"objects", {{{"id", "e"}, {"name", name}, {"position", {0, 0.5, 0}}}}}};
            ASSERT_TRUE(engine::SceneLoader::LoadText(prefab.dump(), std::string(name) + ".json", objects, error)) << error;
            engine::AssetDatabase::Instance().AddPrefab(name, std::move(objects));
        }
    }
    void Build(bool withSecondPrefab = true) {
        Json pool = {{"type", "ImpactEffectPool"},
                     {"firstParent", {{"ref", "dusts"}}},
                     {"firstEffectPrefab", {{"prefab", "Dust"}}},
                     {"secondParent", {{"ref", "flashes"}}}};
        if (withSecondPrefab) pool["secondEffectPrefab"] = {{"prefab", "Flash"}};
        ASSERT_TRUE(Spawn({{{"id", "target"}, {"name", "Target"}, {"tag", "CollectibleCounter"}, {"components", {pool}}},
                           {{"id", "dusts"}, {"name", "Dusts"}, {"position", {100, 0, 0}}},
                           {{"id", "flashes"}, {"name", "Flashes"}}}));
        pool_ = Get<game::ImpactEffectPool>("Target");
    }
    void Hit(const Vector3& at) { Named("Target")->SendMessage("Spawn", at); }
    bool Shown(int pair) { return pool_->firstEffects.at(pair)->activeSelf() && pool_->secondEffects.at(pair)->activeSelf(); }

    engine::Ref<game::ImpactEffectPool> pool_;
};

TEST_F(ImpactPool, SetUpMakesSixHiddenPairsUnderTheirParentsInterleaved) {
    Build();
    ASSERT_EQ(pool_->firstEffects.size(), 6u);
    ASSERT_EQ(pool_->secondEffects.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(pool_->firstEffects[i]->activeSelf());
        EXPECT_EQ(pool_->firstEffects[i]->transform().parent()->gameObject().name(), "Dusts");
        EXPECT_EQ(pool_->secondEffects[i]->transform().parent()->gameObject().name(), "Flashes");
        // The prefab's local placement under the parent is kept.
        EXPECT_TRUE(pool_->firstEffects[i]->transform().position() == Vector3(100, 0.5f, 0));
        if (i > 0) {
            EXPECT_GT(pool_->secondEffects[i - 1]->GetInstanceID(), pool_->firstEffects[i - 1]->GetInstanceID());
            EXPECT_GT(pool_->firstEffects[i]->GetInstanceID(), pool_->secondEffects[i - 1]->GetInstanceID());
        }
    }
}

TEST_F(ImpactPool, HeightsAboveAThousandSkipTheHitStopAndComeDownTwoThousand) {
    struct Case {
        Vector3 sent;
        float placedY;
        bool hitStop;
    } cases[] = {
        {{1, 2, 3}, 2, true}, {{0, 1000, 0}, 1000, true}, {{0, 1000.5f, 0}, -999.5f, false}, {{4, 2500, 5}, 500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent.y);
        Fresh();
        SetUp();
        Build();
        Hit(c.sent);
        EXPECT_TRUE(Shown(0));
        EXPECT_TRUE(pool_->firstEffects[0]->transform().position() == Vector3(c.sent.x, c.placedY, c.sent.z));
        EXPECT_TRUE(pool_->secondEffects[0]->transform().position() == Vector3(c.sent.x, c.placedY, c.sent.z));
        EXPECT_EQ(pool_->skipHitStop, !c.hitStop);
        EXPECT_FLOAT_EQ(Time::timeScale(), c.hitStop ? 0.3f : 1.0f);
        EXPECT_EQ(pool_->nextIndex, 1);
    }
}

TEST_F(ImpactPool, TheHitStopLastsAQuarterSecondOfRealTimeAfterTheLatestHit) {
    Build();
    Hit({0, 0, 0});
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
    Frames(14);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
    Frames(1);  // 0.25 s of real time
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);

    // A second hit 0.2 s in keeps the slow motion to 0.25 s after it; never below 0.3.
    Hit({0, 0, 0});
    Frames(12);
    Hit({0, 0, 0});
    for (int f = 0; f < 14; ++f) {
        Frames(1);
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f) << f;
    }
    Frames(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);

    // A hit without hit-stop leaves a running one alone.
    Hit({0, 0, 0});
    Frames(10);
    Hit({0, 3000, 0});
    Frames(4);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
    Frames(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(ImpactPool, PauseAndResumeOwnTheTimeScaleOverTheHitStop) {
    Build();
    // A hit while paused shows its pair and leaves the scale at 0; the pair stays until 0.5 s
    // of game time after the game resumes.
    Time::setTimeScale(0.0f);
    Hit({0, 0, 0});
    Frames(60);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(Shown(0));
    Time::setTimeScale(1.0f);
    Frames(29);
    EXPECT_TRUE(Shown(0));
    Frames(2);
    EXPECT_FALSE(Shown(0));

    // Paused during a hit-stop: still paused after it.
    Hit({0, 0, 0});
    Frames(5);
    Time::setTimeScale(0.0f);
    Frames(20);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    // Resumed during one: not undone.
    Time::setTimeScale(1.0f);
    Hit({0, 0, 0});
    Frames(5);
    Time::setTimeScale(1.0f);
    Frames(20);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(ImpactPool, TheSeventhSpawnReusesPairZeroAndTheEarlierHideStillFires) {
    Build();
    for (int i = 0; i < 6; ++i) Hit({static_cast<float>(i), 3000, 0});
    EXPECT_EQ(pool_->nextIndex, 0);
    Frames(15);  // 0.25 s
    Hit({7, 3000, 0});
    EXPECT_EQ(pool_->nextIndex, 1);
    EXPECT_TRUE(pool_->firstEffects[0]->transform().position() == Vector3(7, 1000, 0));
    Frames(15);  // 0.5 s after the first use: pair 0 is hidden although re-shown since
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(5));
}

TEST_F(ImpactPool, AScaleLeftSlowByAGonePoolIsRestoredAndAShortPoolShowsNothing) {
    Build();
    Hit({0, 0, 0});
    engine::Object::Destroy(Named("Target").get());
    Frames(1);  // the scene changed inside the hit-stop
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);

    Fresh();
    SetUp();
    Build(false);  // the second prefab is missing: set-up stops at the first pair
    EXPECT_LE(pool_->secondEffects.size(), 1u);
    engine::LogCapture log;
    Hit({0, 0, 0});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(pool_->nextIndex, 0);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

// A pool that goes while someone else holds the time scale (a pause, another slow-down) leaves it
// as it is; only its own slow value is put back to normal.
TEST_F(ImpactPool, AGonePoolRestoresOnlyItsOwnSlowScale) {
    for (const float scale : {0.0f, 0.5f, 0.3f}) {
        SCOPED_TRACE(scale);
        Fresh();
        SetUp();
        Build();
        Time::setTimeScale(scale);
        engine::Object::Destroy(Named("Target").get());
        Frames(1);
        EXPECT_FLOAT_EQ(Time::timeScale(), scale == 0.3f ? 1.0f : scale);
        Time::setTimeScale(1.0f);
    }
}

}  // namespace
