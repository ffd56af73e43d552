// The jump-sound pool: sources in turn, clip 0 for a first jump, rearmed 2 s after the last one.
#include <gtest/gtest.h>

#include <set>

#include "tests/player/player_world.h"

using namespace playertest;
using game::PlayerMoveController;
using game::PlayerTwoMoveController;

namespace {

// The fixture is typed on the controller, so each test below runs once per controller, with
// TypeParam as the one under test.
template <class C>
class JumpSounds : public PlayerWorld {};
using Controllers = ::testing::Types<PlayerMoveController, PlayerTwoMoveController>;
TYPED_TEST_SUITE(JumpSounds, Controllers);

struct Played {
    std::string source, clip;
};

// Keeps only the Play events, in recorded order, so a Stop between two jumps cannot shift the
// indexes the tests use.
std::vector<Played> Plays() {
    std::vector<Played> out;
    for (const auto& e : engine::HeadlessAudio::Records())
        if (e.kind == engine::AudioEventKind::Play) out.push_back({e.source, e.clip});
    return out;
}

// Jumps pressed at the given frames, each held for 30 frames.
template <class C>
std::string Presses(std::initializer_list<int> frames) {
    std::string text;
    // Presses must lie more than 30 frames apart, or the next "down" would come before the last
    // "up": 12 and 60 give down 12, up 42, down 60.
    for (int f : frames) text += In<C>(f, "Jump", "down") + In<C>(f + 30, "Jump", "up");
    return text;
}

TYPED_TEST(JumpSounds, SourcesTakeTurnsAndAPauseBringsClipZeroBack) {
    auto who = SpawnOne<TypeParam>({}, {0, 0, 0}, 10);
    // The first four presses are 48 frames (0.8 s) apart, too close for a rearm; only the
    // 144-frame gap before 300 exceeds 2 s.
    Script(Presses<TypeParam>({12, 60, 108, 156, 300}));
    RunTo(320);
    auto plays = Plays();
    // Fatal on a mismatch, because the loop and the fixed indexes below rely on exactly five
    // entries.
    ASSERT_EQ(plays.size(), 5u);
    const char* order[] = {"p1.sound0", "p1.sound1", "p1.sound2", "p1.sound0", "p1.sound1"};
    for (size_t i = 0; i < plays.size(); ++i) EXPECT_EQ(plays[i].source, order[i]) << i;
    EXPECT_EQ(plays[0].clip, "Jump0");  // the first jump
    EXPECT_EQ(plays[4].clip, "Jump0");  // 2.4 s after the jump before
    // Five plays over three sources leave the index at 5 % 3 = 2.
    EXPECT_EQ(who->nextSource, 2);
}

TYPED_TEST(JumpSounds, QuickJumpsDrawFromTheWholeList) {
    auto who = SpawnOne<TypeParam>({}, {0, 0, 0}, 10);
    std::string text;
    // Steps of 45 frames (0.75 s) never leave the 2 s pause, so only the first jump gets the fixed
    // clip.
    for (int i = 0; i < 30; ++i) text += Presses<TypeParam>({12 + 45 * i});
    Script(text);
    RunTo(12 + 45 * 30);
    auto plays = Plays();
    ASSERT_EQ(plays.size(), 30u);
    std::set<std::string> drawn;
    // Skips the first play: its Jump0 is fixed and would hide a draw that never picks clip 0.
    for (size_t i = 1; i < plays.size(); ++i) drawn.insert(plays[i].clip);
    EXPECT_EQ(drawn, (std::set<std::string>{"Jump0", "Jump1", "Jump2"}));
}

TYPED_TEST(JumpSounds, AQuickJumpPutsTheRearmOffByTwoSecondsMore) {
    auto who = SpawnOne<TypeParam>({}, {0, 0, 0}, 10);
    Script(Presses<TypeParam>({12, 102}));  // 0.2 s and 1.7 s
    RunTo(13);
    EXPECT_FALSE(who->firstJumpSoundArmed);
    // The rearm times are 12 + 120 = 132 and 102 + 120 = 222, so frame 150 lies between them and
    // 230 just past the later one.
    RunTo(150);  // 2.5 s: the first jump's rearm would have run by now
    EXPECT_FALSE(who->firstJumpSoundArmed);
    RunTo(230);  // 3.83 s: two seconds after the second jump
    EXPECT_TRUE(who->firstJumpSoundArmed);
}

TYPED_TEST(JumpSounds, APlayingSourceIsStoppedBeforeItIsUsedAgain) {
    Fresh();
    // With a single source in the pool, the second jump has to reuse the one still playing.
    auto who = SpawnOne<TypeParam>({{"jumpSoundSources", {{{"ref", "p1.sound0"}, {"component", "AudioSource"}}}}},
                                   {0, 0, 0}, 10);
    // The second jump comes while the first jump's 0.5 s clip still plays.
    Script(In<TypeParam>(12, "Jump", "down") + In<TypeParam>(20, "Jump", "up") + In<TypeParam>(40, "Jump", "down"));
    RunTo(60);
    std::vector<engine::AudioEventKind> kinds;
    for (const auto& e : engine::HeadlessAudio::Records())
        if (e.source == "p1.sound0") kinds.push_back(e.kind);
    using K = engine::AudioEventKind;
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), K::Play), 2);
    // Play, Stop, Play is the least that can pass, and the check keeps size() - 2 from wrapping
    // below zero.
    ASSERT_GE(kinds.size(), 3u);
    EXPECT_EQ(kinds[kinds.size() - 2], K::Stop);
    EXPECT_EQ(kinds.back(), K::Play);
}

TYPED_TEST(JumpSounds, WithoutSourcesOrClipsTheJumpIsSilent) {
    const Json none = Json::array();
    const Json oneSource = {{{"ref", "p1.sound0"}, {"component", "AudioSource"}}};
    struct Case {
        const char* what;
        Json sources, clips;
    } cases[] = {
        {"no sources", none, {"Jump0"}},
        {"no clips", oneSource, none},
        {"neither", none, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // Created anew for each case and before the spawn, so errors logged while the character is
        // set up count too.
        engine::LogCapture log;
        auto who = SpawnOne<TypeParam>({{"jumpSoundSources", c.sources}, {"jumpSoundClips", c.clips}}, {0, 0, 0}, 10);
        Script(Presses<TypeParam>({12}));
        // Stops on the take-off frame, while the vertical speed still equals the full jump speed;
        // later frames have gravity taken off.
        RunTo(12);
        EXPECT_TRUE(who->IsJumping());
        EXPECT_FLOAT_EQ(who->verticalSpeed, who->JumpSpeedForHeight(who->jumpHeight));
        EXPECT_EQ(Find<MessageLog>("p1")->Count("StartJump"), 1);
        EXPECT_TRUE(Plays().empty());
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        RunTo(80);
        EXPECT_FALSE(who->IsJumping());  // and it lands as any other jump
    }
}

}  // namespace
