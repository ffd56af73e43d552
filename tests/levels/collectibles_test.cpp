// Pickups, the HUD counter, the total read-out and the tally.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "common/anim_names.h"
#include "common/log_lines.h"
#include "common/object_names.h"
#include "common/progress_keys.h"
#include "common/tags.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/trace.h"
#include "engine/data/asset_database.h"
#include "engine/render/particle_system.h"
#include "engine/render/text_mesh.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/text.h"
#include "levels/collectible_counter.h"
#include "levels/collectible_fly_away.h"
#include "levels/collectible_pickup.h"
#include "levels/collectible_total.h"
#include "levels/collectible_total_text.h"
#include "levels/level_collectible_tally.h"
#include "tests/levels/levels_test.h"

using engine::GameObject;
using engine::LogCapture;
using engine::PlayerPrefs;
using engine::Ref;
using game::CollectiblePickup;
using levels_test::Enter;
using levels_test::Plays;
using levels_test::Scene;
using levels_test::Step;
using levels_test::World;

namespace {

// Adds the quotes but escapes nothing, so the text must not hold a quote or a backslash, or the
// scene JSON built from it would not parse.
std::string Q(const char* text) { return std::string("\"") + text + "\""; }

// A collectible on its own object, with its effect and the seven named sounds.
std::string PickupObjects() {
    // The item refers to itself as the object to collect. The fly-away behaviour starts disabled
    // and the particle system does not play on awake, so when a test finds either one running, the
    // pickup must have started it.
    std::string s = R"({"id": "item", "name": "Item", "components": [
            {"type": "SphereCollider", "isTrigger": true},
            {"type": "Animator"},
            {"type": "CollectibleFlyAway", "enabled": false},
            {"type": "CollectiblePickup", "collectibleObject": {"ref": "item"}, "effectObject": {"ref": "fx"}}]},
        {"id": "fx", "name": "Sparkle", "components": [{"type": "ParticleSystem", "playOnAwake": false}]})";
    // The objects take their names from the same table the pickup is checked against, so sound
    // index i here is soundObjects[i] there. The leading comma is right for each one because the
    // fx object always comes before them.
    for (int i = 0; i < 7; ++i)
        s += R"(, {"id": "sound)" + std::to_string(i) + R"(", "name": )" + Q(game::PickupSoundNames[i]) +
             R"(, "components": [{"type": "AudioSource", "clip": "ding", "playOnAwake": false}]})";
    return s;
}

// Sums over the seven names, so a result of 1 means that one sound played once and the other six
// stayed silent, whichever one was drawn.
int SoundPlays() {
    int n = 0;
    for (const char* name : game::PickupSoundNames) n += Plays(name);
    return n;
}

// The tests here share one pattern: describe objects as scene JSON, load them in a World, move
// time on with Step, send a tagged entry with Enter, then read the result from preferences, sound
// plays and the objects themselves. Frames last 1/60 s unless a test says otherwise, so 30 frames
// are half a second.
class CollectiblesTest : public ::testing::Test {
protected:
    // Tests that loop over cases call this again themselves, before they build the next World, so
    // that counters left by one case do not reach the next.
    void SetUp() override {
        levels_test::Fresh();
        engine::AssetDatabase::Instance().Add("ding", std::make_unique<engine::AudioClip>(0.5f));
    }
    // Finds the object anew at each call and follows the result at once, so call it only while the
    // item is still in the scene.
    static Ref<CollectiblePickup> Pickup() { return GameObject::Find("Item")->GetComponent<CollectiblePickup>(); }
};

TEST_F(CollectiblesTest, TheDrawPicksOneOfSevenSoundsByItsUpperBounds) {
    // Each range includes its upper bound: 0.3 still gives sound 1, while 0.3001 gives sound 2.
    // The bounds lie 0.3 apart up to 1.8; what is above that, up to 2.0, belongs to sound 7, whose
    // range is therefore only 0.2 wide.
    const struct {
        float choice;
        int sound;
    } cases[] = {{0.0f, 1}, {0.3f, 1}, {0.3001f, 2}, {0.6f, 2}, {0.9f, 3}, {1.2f, 4},
                 {1.2001f, 5}, {1.5f, 5}, {1.8f, 6}, {1.8001f, 7}, {2.0f, 7}};
    for (const auto& c : cases) EXPECT_EQ(CollectiblePickup::SoundForChoice(c.choice), c.sound) << c.choice;
}

TEST_F(CollectiblesTest, EachEntryPlaysExactlyTheDrawnSoundAndTheEffect) {
    World world(Scene({PickupObjects()}), 15, 3);
    ASSERT_TRUE(world.Load());
    Step();
    // No frame is stepped inside this loop, so the removal delay does not advance and the same
    // item can be entered eight times.
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        // Cleared for each seed, so that the play counts below belong to this one entry.
        engine::HeadlessAudio::Clear();
        auto pickup = Pickup();
        Enter(pickup, game::PlayerTag);
        EXPECT_GE(pickup->soundChoice, 0.0f);
        EXPECT_LE(pickup->soundChoice, 2.0f);
        EXPECT_EQ(SoundPlays(), 1);
        // SoundForChoice counts from 1 and the name table from 0, hence the minus one. With the
        // total of 1 above, this shows that the sound played is the one that soundChoice stands
        // for, and no other.
        EXPECT_EQ(Plays(game::PickupSoundNames[CollectiblePickup::SoundForChoice(pickup->soundChoice) - 1]), 1);
        // The sounds are looked up at the pickup and kept.
        for (size_t i = 0; i < 7; ++i) EXPECT_EQ(pickup->soundObjects[i]->name(), game::PickupSoundNames[i]);
    }
    EXPECT_TRUE(GameObject::Find("Sparkle")->GetComponent<engine::ParticleSystem>()->isPlaying());
}

// Over many pickups every one of the seven sounds plays, the seventh (above 1.8) included.
TEST_F(CollectiblesTest, TheDrawReachesEverySoundUpToTwo) {
    World world(Scene({PickupObjects()}), 15, 3);
    ASSERT_TRUE(world.Load());
    Step();
    // A fixed seed makes the 200 draws the same in each run, so the limits below cannot fail by
    // chance.
    engine::Random::InitState(11);
    float highest = 0.0f;
    // As no time passes between the entries, the item outlives all 200 of them.
    for (int i = 0; i < 200; ++i) {
        Enter(Pickup(), game::PlayerTag);
        highest = std::max(highest, Pickup()->soundChoice);
    }
    // A draw above 1.9 shows that the range really runs on towards 2.0 and does not end at the
    // last bound of 1.8.
    EXPECT_GT(highest, 1.9f);
    EXPECT_LE(highest, 2.0f);
    // With an even draw over 0 to 2, a range 0.3 wide gets about 30 of the 200 plays and the last
    // one, 0.2 wide, about 20. More than 10 leaves room for chance.
    for (const char* name : game::PickupSoundNames) EXPECT_GT(Plays(name), 10) << name;
}

TEST_F(CollectiblesTest, TheActiveSceneChoosesTheCounter) {
    // Scenes 13 and 14 share one counter. Scenes 4, 0 and 10 have none, and there a pickup must
    // leave all the counters at zero.
    const struct {
        int scene;
        const char* key;  // null: nothing counted
    } cases[] = {{3, game::PrefCollectiblesScene3},   {5, game::PrefCollectiblesScene5},
                 {6, game::PrefCollectiblesScene6},   {7, game::PrefCollectiblesScene7},
                 {8, game::PrefCollectiblesScene8},   {9, game::PrefCollectiblesScene9},
                 {12, game::PrefCollectiblesScene12}, {13, game::PrefCollectiblesScene13},
                 {14, game::PrefCollectiblesScene13}, {4, nullptr},
                 {0, nullptr},                        {10, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        SetUp();
        World world(Scene({PickupObjects()}), 15, c.scene);
        ASSERT_TRUE(world.Load());
        Step();
        // Starting from 4 shows that the pickup adds to the stored value: the result must be 5,
        // where a plain write of 1 would show up.
        if (c.key) PlayerPrefs::SetInt(c.key, 4);
        Enter(Pickup(), game::PlayerTag);
        // Goes through all the counter keys, not just the expected one, so that a pickup counted
        // in a wrong or second place is noticed too.
        for (const char* key : game::CollectibleCounterKeys)
            EXPECT_EQ(PlayerPrefs::GetInt(key, 0), c.key && std::string(key) == c.key ? 5 : 0) << key;
        // Counted or not, the effects play and the item goes.
        EXPECT_EQ(SoundPlays(), 1);
        EXPECT_TRUE(GameObject::Find("Sparkle")->GetComponent<engine::ParticleSystem>()->isPlaying());
        // 50 frames are about 0.83 s, which is past the removal delay.
        Step(50);
        EXPECT_FALSE(GameObject::Find("Item"));
    }
}

TEST_F(CollectiblesTest, TheItemStartsItsCollectBehaviourAndGoesAfterTheDelay) {
    World world(Scene({PickupObjects()}), 15, 3);
    ASSERT_TRUE(world.Load());
    Step(30);  // an idle pickup never counts down
    // Kept as a reference because it turns false once the object is destroyed, which the last
    // check relies on. Finding the item by name again would not tell this object from another.
    auto item = GameObject::Find("Item");
    EXPECT_EQ(Pickup()->elapsed, 0.0f);
    Enter(Pickup(), game::PlayerTwoTag);
    EXPECT_TRUE(item->GetComponent<game::CollectibleFlyAway>()->enabled());
    Step();
    EXPECT_FALSE(item->GetComponent(game::PickupRemovedComponentName));  // removed at once
    // One frame after the entry the item is already smaller than its full size of 1, so the
    // behaviour that was switched on is running, not merely enabled.
    const engine::Vector3 scale = item->transform().localScale();
    EXPECT_LT(scale.x, 1.0f);
    Step(38);  // 39 frames: 0.65 s
    // Together with the check after five more frames this brackets the delay: the item is alive
    // after 39 frames (0.65 s) and gone after 44 (0.73 s).
    ASSERT_TRUE(item);
    EXPECT_NEAR(Pickup()->elapsed, 39.0f / 60.0f, 1e-4f);
    Step(5);  // 0.73 s
    EXPECT_FALSE(item);
}

TEST_F(CollectiblesTest, EveryEntryCountsBothPlayersAndAgainWithinTheDelay) {
    World world(Scene({PickupObjects()}), 15, 3);
    ASSERT_TRUE(world.Load());
    Step();
    auto pickup = Pickup();
    Enter(pickup, game::PlayerTag);
    Enter(pickup, game::PlayerTwoTag);  // the same moment
    // None of these three tags belongs to a player, so the counter must stay at the 2 that the two
    // players made.
    for (const char* other : {game::InteractTag, game::UntaggedTag, game::MessageTargetTag})
        Enter(pickup, other);
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefCollectiblesScene3, 0), 2);
    // 20 frames are a third of a second, well inside the removal delay, so the item can still be
    // entered.
    Step(20);
    Enter(pickup, game::PlayerTag);  // still there: counts again
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefCollectiblesScene3, 0), 3);
    // Three plays for six entries: the refused tags make no sound either.
    EXPECT_EQ(SoundPlays(), 3);
}

TEST_F(CollectiblesTest, WithoutTheCollectBehaviourThePickupCountsThenStops) {
    // The item has neither the fly-away behaviour nor a particle system, although both references
    // point to it. That makes the pickup fail part of the way through its work.
    World world(Scene({R"({"id": "item", "name": "Item", "components": [
        {"type": "CollectiblePickup", "collectibleObject": {"ref": "item"}, "effectObject": {"ref": "item"}}]})"}),
                15, 3);
    ASSERT_TRUE(world.Load());
    LogCapture log;
    Step();  // its Update reports the missing behaviour
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    Enter(Pickup(), game::PlayerTag);
    // The entry is counted although it also logs an error, so the missing behaviour costs the
    // player nothing.
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefCollectiblesScene3, 0), 1);
    // The capture adds up over the test: one error came from the Update above and one from this
    // entry.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_EQ(SoundPlays(), 0);
}

// The HUD counter on its message-target object, one Animator serving all three roles.
std::string CounterObjects(bool withIcon = true) {
    // The animator needs the two states and both parameters by the names the counter uses; the
    // clips may be null because only the state names are checked. Without withIcon just the
    // counter's reference is left out, and the Icon object stays in the scene.
    return R"({"id": "hud", "name": "Hud", "tag": )" + Q(game::MessageTargetTag) + R"(, "components": [
            {"type": "Animator", "layers": [{"states": [{"name": "Still", "clip": null}, {"name": )" +
           Q(game::CounterChangeState) + R"(, "clip": null}], "default": "Still"}],
             "parameters": [{"name": )" + Q(game::CounterIdleParameter) + R"(, "type": "Bool"},
                            {"name": )" + Q(game::CounterPulseTrigger) + R"(, "type": "Trigger"}]},
            {"type": "Text"},
            {"type": "CollectibleCounter", "text": {"ref": "hud", "component": "Text"},
             "idleAnimator": {"ref": "hud", "component": "Animator"},
             "changeAnimator": {"ref": "hud", "component": "Animator"},
             "pulseAnimator": {"ref": "hud", "component": "Animator"})" +
           (withIcon ? R"(, "icon": {"ref": "icon", "component": "MeshRenderer"})" : "") + R"(}]},
        {"id": "icon", "name": "Icon", "components": [{"type": "MeshRenderer"}]})";
}

// Keeps the world in the fixture so that the scene outlives Load and a test can replace it
// halfway. Preferences are not touched by that, so a second counter starts from the totals the
// first one left.
class CounterTest : public CollectiblesTest {
protected:
    // Does not step a frame, so a test can still start a log capture before the counter's first
    // Update.
    Ref<game::CollectibleCounter> Load(bool withIcon = true) {
        world.reset();  // before the new one: it lets go of the scene list
        world = std::make_unique<World>(Scene({CounterObjects(withIcon)}), 15, 3);
        // An ASSERT is not possible here, since it returns without a value and this function has
        // to return one.
        EXPECT_TRUE(world->Load());
        return GameObject::Find("Hud")->GetComponent<game::CollectibleCounter>();
    }
    static bool Idle() { return GameObject::Find("Hud")->GetComponent<engine::Animator>()->GetBool(game::CounterIdleParameter); }
    std::unique_ptr<World> world;
};

TEST_F(CounterTest, StartsIdleAtTheStoredTotalAndShowsItEveryFrame) {
    // Two different counters are filled, so the 7 on show must be a sum (4 + 3) and not the value
    // of one key.
    PlayerPrefs::SetInt(game::PrefCollectiblesScene5, 4);
    PlayerPrefs::SetInt(game::PrefCollectiblesScene13, 3);
    PlayerPrefs::SetInt(game::PrefGoal1Done, 100);  // not a counter
    auto counter = Load();
    Step();
    EXPECT_TRUE(Idle());
    EXPECT_EQ(counter->total, 7);
    EXPECT_EQ(counter->lastTotal, 7);
    EXPECT_EQ(counter->changes, 0);  // the starting total is no change
    EXPECT_EQ(counter->text->text(), "7");
    // Raises a third counter while the scene runs: 4 + 3 + 10 = 17, which must show after a single
    // frame.
    PlayerPrefs::SetInt(game::PrefCollectiblesScene12, 10);
    Step();
    EXPECT_EQ(counter->text->text(), "17");
    EXPECT_EQ(counter->changes, 1);
    EXPECT_FALSE(Idle());
    // The idle parameter drops in the frame of the change; the animator's state is looked at one
    // frame later.
    Step();
    EXPECT_TRUE(GameObject::Find("Hud")->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(
        game::CounterChangeState));
}

TEST_F(CounterTest, EachMilestoneIsLoggedOnceAndAllThreeMayComeInOneFrame) {
    // One below the first milestone. The next value, exactly 500, must log, so the bound itself
    // counts as reached.
    PlayerPrefs::SetInt(game::PrefCollectiblesScene3, 499);
    Load();
    LogCapture log;
    Step();
    EXPECT_EQ(log.Count(game::MilestoneLog500), 0);
    PlayerPrefs::SetInt(game::PrefCollectiblesScene3, 500);
    Step();
    EXPECT_EQ(log.Count(game::MilestoneLog500), 1);
    for (int total : {600, 999, 400, 700}) {  // down and up again below 1000: nothing more
        PlayerPrefs::SetInt(game::PrefCollectiblesScene3, total);
        Step();
    }
    EXPECT_EQ(log.Count(game::MilestoneLog500), 1);
    EXPECT_EQ(log.Count(game::MilestoneLog1000), 0);
    // Jumps from 700 past two milestones at once. The two extra frames show that neither line is
    // repeated while the total stays at 3000.
    PlayerPrefs::SetInt(game::PrefCollectiblesScene3, 3000);
    Step(3);
    EXPECT_EQ(log.Count(game::MilestoneLog500), 1);
    EXPECT_EQ(log.Count(game::MilestoneLog1000), 1);
    EXPECT_EQ(log.Count(game::MilestoneLog3000), 1);

    // A new counter, entering with a high total, writes them all on its first frame.
    log.Clear();
    // The stored total is still 3000, but which milestones were logged is remembered by the
    // counter and not in the preferences, so the new one logs them again.
    Load();
    Step();
    EXPECT_EQ(log.Count(game::MilestoneLog500) + log.Count(game::MilestoneLog1000) + log.Count(game::MilestoneLog3000), 3);
}

TEST_F(CounterTest, StaysOutOfIdleUntilThreeSecondsAfterTheLastChange) {
    Load();
    Step();
    PlayerPrefs::SetInt(game::PrefCollectiblesScene3, 1);
    Step();
    EXPECT_FALSE(Idle());
    Step(120);  // 2 s later
    PlayerPrefs::SetInt(game::PrefCollectiblesScene3, 0);  // a fall is a change too
    Step();
    // If the second change did not restart the wait, idle would have returned 3 s after the first
    // one, which is inside these 170 frames.
    Step(170);  // 2.85 s after the second change, 4.85 s after the first
    EXPECT_FALSE(Idle());
    // Brings the time since the second change to more than 3 s: 170 + 15 = 185 frames, or 3.08 s.
    Step(15);
    EXPECT_TRUE(Idle());
    // Going back to idle is not counted; only the rise to 1 and the fall to 0 are.
    EXPECT_EQ(GameObject::Find("Hud")->GetComponent<game::CollectibleCounter>()->changes, 2);
}

TEST_F(CounterTest, TheIconGrowsAHundredthAChangeUpToTwice) {
    auto counter = Load();
    Step();
    auto icon = GameObject::Find("Icon");
    EXPECT_EQ(icon->transform().localScale().x, 1.0f);
    for (int i = 1; i <= 150; ++i) {
        // Switches between 1 and 0, so the total differs from the frame before in each of the 150
        // frames and each one counts as a change.
        PlayerPrefs::SetInt(game::PrefCollectiblesScene3, i % 2);
        Step();
        if (i == 1) {
            EXPECT_FLOAT_EQ(icon->transform().localScale().x, 1.01f);
        }
        if (i == 50) {
            EXPECT_FLOAT_EQ(icon->transform().localScale().y, 1.5f);
        }
    }
    EXPECT_EQ(counter->changes, 150);
    const engine::Vector3 s = icon->transform().localScale();
    // The limit is reached at change 100 (1 + 100 × 0.01 = 2). The other 50 are still counted but
    // no longer enlarge the icon.
    EXPECT_FLOAT_EQ(s.x, 2.0f);
    EXPECT_FLOAT_EQ(s.y, 2.0f);
    EXPECT_FLOAT_EQ(s.z, 2.0f);
}

TEST_F(CounterTest, WorksWithoutAnIconAndPulsesOnRequest) {
    auto counter = Load(/*withIcon=*/false);
    LogCapture log;
    Step();
    PlayerPrefs::SetInt(game::PrefCollectiblesScene3, 2);
    Step();
    EXPECT_EQ(counter->changes, 1);
    // An icon that is not set is skipped quietly, even in a frame with a change, which is when the
    // icon would grow.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    auto animator = GameObject::Find("Hud")->GetComponent<engine::Animator>();
    // No frame is stepped between setting and resetting, so the animator has no chance to use up
    // the trigger, and the reset alone must clear it.
    counter->PulseTrigger();
    EXPECT_TRUE(animator->GetBool(game::CounterPulseTrigger));
    counter->ResetPulseTrigger();
    EXPECT_FALSE(animator->GetBool(game::CounterPulseTrigger));
}

TEST_F(CollectiblesTest, TheTotalReadOutFollowsTheKeys) {
    World world(Scene({R"({"id": "t", "name": "Total", "components": [{"type": "TextMesh"},
        {"type": "CollectibleTotalText", "textObject": {"ref": "t"}}]})"}));
    ASSERT_TRUE(world.Load());
    // Written after the load, so the read-out must fetch the keys in its own frame. The text mesh,
    // the component's copy of the text and the free function must then agree on 6 + 5 = 11.
    PlayerPrefs::SetInt(game::PrefCollectiblesScene9, 6);
    PlayerPrefs::SetInt(game::PrefCollectiblesScene13, 5);
    Step();
    auto t = GameObject::Find("Total");
    EXPECT_EQ(t->GetComponent<engine::TextMesh>()->text(), "11");
    EXPECT_EQ(t->GetComponent<game::CollectibleTotalText>()->totalText, "11");
    EXPECT_EQ(game::CollectibleTotal(), 11);
}

// Preference writes of one key, read back from a trace.
class PrefWrites {
public:
    // The process id in the name keeps test processes that run side by side from writing to the
    // same trace. Only writes made after this point are recorded, so tests set their starting
    // values first.
    PrefWrites() : path_(std::filesystem::temp_directory_path() / ("tally-trace-" + std::to_string(::getpid()))) {
        engine::Trace::Open(path_.string());
    }
    ~PrefWrites() {
        engine::Trace::Close();
        std::filesystem::remove(path_);
    }
    // Returns the values in the order they were written. It ends the recording, so call it only
    // when the actions under test are over; it may then be called again for other keys.
    std::vector<int> Of(const std::string& key) {
        engine::Trace::Close();
        std::vector<int> values;
        std::ifstream in(path_);
        for (std::string line; std::getline(in, line);) {
            auto e = nlohmann::json::parse(line, nullptr, false);
            // Trace events that lack one of these fields read as an empty string and are passed
            // over.
            if (e.value("event", "") == "pref_set" && e.value("key", "") == key) values.push_back(e["value"].get<int>());
        }
        return values;
    }

private:
    std::filesystem::path path_;
};

// Builds two lists of eight, zero and false except at the given slot. Slot 3 with count 2 gives
// counts 0, 0, 0, 2, 0, 0, 0, 0 and true only in fourth place. Slot 3 goes with the counter of
// scene 7, slot 7 with that of scene 13.
std::string TallyObjects(int slot, int perLevelCount, bool slotEnabled = true) {
    std::string counts = "[", enabled = "[";
    for (int i = 0; i < 8; ++i) {
        counts += std::string(i ? ", " : "") + (i == slot ? std::to_string(perLevelCount) : "0");
        enabled += std::string(i ? ", " : "") + (i == slot && slotEnabled ? "true" : "false");
    }
    return R"({"id": "source", "name": "Source", "components": [{"type": "CollectibleFlyAway", "enabled": false},
            {"type": "CollectiblePickup", "collectibleObject": {"ref": "source"}, "perLevelCounts": )" +
           counts + R"(]}]},
        {"id": "tally", "name": "Tally", "components": [{"type": "LevelCollectibleTally",
            "pickupSource": {"ref": "source"}, "slotEnabled": )" + enabled + "]}]}";
}

TEST_F(CollectiblesTest, TheFirstTallyOfARunRestoresItsKeyOnceAndPickupsGoOnFromThere) {
    PlayerPrefs::SetInt(game::PrefCollectiblesScene7, 12);
    World world(Scene({TallyObjects(3, 0), PickupObjects()}), 15, 7);
    // Opened after the 12 was stored and before the load, so the list holds the writes of the
    // scene alone.
    PrefWrites writes;
    ASSERT_TRUE(world.Load());
    Step();
    auto tally = GameObject::Find("Tally")->GetComponent<game::LevelCollectibleTally>();
    EXPECT_EQ(tally->savedCounts[3], 12);
    // This sum is static: it belongs to the class and outlives the scene, unlike savedCounts,
    // which is read from the tally in this scene.
    EXPECT_EQ(game::LevelCollectibleTally::currentSums[3], 12);
    // The frames around the pickups let the tally run. Had it kept writing its own sum of 12, the
    // pickups' 13 and 14 would be lost.
    Step(10);
    Enter(Pickup(), game::PlayerTag);
    Step(10);
    Enter(Pickup(), game::PlayerTag);
    Step(10);
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefCollectiblesScene7, 0), 14);
    // The start writes each key back; then the first frame's 12; then only the pickups.
    EXPECT_EQ(writes.Of(game::PrefCollectiblesScene7), (std::vector<int>{12, 12, 13, 14}));
    // Every other key was created with its value and nothing more.
    EXPECT_EQ(writes.Of(game::PrefCollectiblesScene3), (std::vector<int>{0}));
}

TEST_F(CollectiblesTest, TheSumsCarryOverToTheNextScenesTally) {
    PlayerPrefs::SetInt(game::PrefCollectiblesScene7, 12);
    {
        World world(Scene({TallyObjects(3, 2)}), 15, 7);
        ASSERT_TRUE(world.Load());
        // Three frames, yet the count of 2 is added once: the sum is built on the saved value
        // taken at the start, not on the last result.
        Step(3);
        EXPECT_EQ(PlayerPrefs::GetInt(game::PrefCollectiblesScene7, 0), 14);  // saved 12 + count 2
    }
    // The next scene's tally starts from 14 and adds 2 again: it differs from the carried sum of
    // 14, so it is written. A tally in scene 14 reads no count and keeps its saved value.
    World next(Scene({TallyObjects(3, 2)}), 15, 7);
    ASSERT_TRUE(next.Load());
    Step();
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefCollectiblesScene7, 0), 16);
    World fourteen(Scene({TallyObjects(7, 5)}), 15, 14);
    PlayerPrefs::SetInt(game::PrefCollectiblesScene13, 3);
    ASSERT_TRUE(fourteen.Load());
    Step();
    auto tally = GameObject::Find("Tally")->GetComponent<game::LevelCollectibleTally>();
    // The source offers a count of 5 for this slot. Reading it would have stored 3 + 5 = 8.
    EXPECT_EQ(tally->runCounts[7], 0);
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefCollectiblesScene13, 0), 3);
}

// Which scene reads the pickup's count into its slot, and that a slot switched off is never
// written, whatever the count says.
TEST_F(CollectiblesTest, TheTallyReadsInItsOwnScenesAndLeavesASlotThatIsOff) {
    const struct {
        int scene, slot;
        bool enabled;
        const char* key;
        int stored;
    } cases[] = {{13, 7, true, game::PrefCollectiblesScene13, 8},   // 3 saved + 5 counted
                 {14, 7, true, game::PrefCollectiblesScene13, 3},   // shares 13's counter, counts nothing
                 {7, 3, false, game::PrefCollectiblesScene7, 3},
                 {13, 7, false, game::PrefCollectiblesScene13, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.scene) + (c.enabled ? " on" : " off"));
        SetUp();
        // Stored before the trace opens, so this 3 is not among the recorded writes.
        PlayerPrefs::SetInt(c.key, 3);
        World world(Scene({TallyObjects(c.slot, 5, c.enabled)}), 15, c.scene);
        PrefWrites writes;
        ASSERT_TRUE(world.Load());
        // Several frames, so that a write made later than the first one would be caught as well.
        Step(3);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, 0), c.stored);
        if (!c.enabled) {
            EXPECT_EQ(writes.Of(c.key), std::vector<int>{3});  // only the start's write-back
        }
    }
}

}  // namespace
