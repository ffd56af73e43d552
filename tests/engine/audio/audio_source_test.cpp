// AudioSource: restarts, how long a sound plays, ranges, playOnAwake, one-shots,
// pausing, what the back end and the trace are told, and scene placement.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/headless_audio.h"
#include "engine/core/debug.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"
#include "engine/data/asset_database.h"
#include "engine/data/scene_loader.h"
#include "engine/platform/engine_setup.h"

using namespace engine;

namespace {

// The tests drive the engine by fixed frames, so playback positions can be worked out exactly: 6
// frames are 0.1 s. Sources are checked in two ways, by their own state and by the list of
// requests HeadlessAudio records.
constexpr double kStep = 1.0 / 60.0;

// Time passes in whole frames, so the request is rounded: 0.25 s is 15 frames. Rounding rather
// than cutting off keeps a quotient just below a whole number from losing a frame.
void Seconds(double s) { Runtime::Get().RunFrames(static_cast<int>(std::lround(s / kStep)), kStep); }

// The requests in the order they were made, over all sources since the record was last emptied, so
// a test with two sources sees them mixed.
std::vector<AudioEventKind> Kinds() {
    std::vector<AudioEventKind> out;
    for (const auto& r : HeadlessAudio::Records()) out.push_back(r.kind);
    return out;
}

class AudioSourceTest : public ::testing::Test {
protected:
    // Recording must be on, since Records stays empty without it. The pitch test calls this again
    // for each case, so the clip pointers are looked up anew after each load. Run is an
    // AnimationClip, there to be refused where an AudioClip is expected.
    void SetUp() override {
        engine::testing::FreshRun();
        HeadlessAudio::SetRecording(true);
        std::string error;
        ASSERT_TRUE(AssetDatabase::Instance().LoadJson(Json::parse(R"({"assets": {
            "Jump1": {"type": "AudioClip", "length": 0.4},
            "Coin": {"type": "AudioClip", "length": 0.2},
            "Run": {"type": "AnimationClip", "length": 0.8}}})"),
                                                       "assets", error))
            << error;
        jump = AssetDatabase::Instance().Get<AudioClip>("Jump1");
        coin = AssetDatabase::Instance().Get<AudioClip>("Coin");
    }

    // A source with the jump clip that does not play by itself.
    Ref<AudioSource> MakeSource(const std::string& name = "Speaker") {
        auto source = GameObject::Create(name)->AddComponent<AudioSource>();
        // A source plays on awake unless told otherwise, so this is turned off before the source
        // gets a clip.
        source->setPlayOnAwake(false);
        source->setClip(jump);
        return source;
    }

    // Looked up by SetUp in the asset database; the fixture does not delete them. Jump1 lasts 0.4
    // s and Coin 0.2 s, which the durations in the tests build on.
    AudioClip* jump = nullptr;
    AudioClip* coin = nullptr;
};

TEST_F(AudioSourceTest, PlayRestartsFromTheStart) {
    auto source = MakeSource();
    source->Play();
    Seconds(0.25);
    EXPECT_NEAR(source->time(), 0.25f, 1e-4);
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    // By now 0.55 s have passed since the first Play, more than the 0.4 s clip, so only a real
    // restart can still be playing.
    Seconds(0.3);
    EXPECT_TRUE(source->isPlaying()) << "the restart plays the whole clip again";
    // The restart shows up as a second Play with no Stop in between, and with a voice of its own.
    EXPECT_EQ(Kinds(), (std::vector<AudioEventKind>{AudioEventKind::Play, AudioEventKind::Play}));
    EXPECT_NE(HeadlessAudio::Records()[0].voice, HeadlessAudio::Records()[1].voice);
}

TEST_F(AudioSourceTest, ASoundPlaysForItsLengthOverItsPitch) {
    struct Case {
        float pitch;
        bool loop;
        float timeAtATenth;  // seconds into the clip after 0.1 s
        double seconds;      // how long it plays; 0 for forever
    };
    // The place in the clip moves at the pitch and the duration is 0.4 s divided by its size: at
    // pitch 2, 0.1 s reaches 0.2 and the sound ends after 0.2 s. A negative pitch plays backwards
    // from the end, so at -1 the place after 0.1 s is 0.4 - 0.1 = 0.3.
    const Case cases[] = {{1.0f, false, 0.1f, 0.4},  {2.0f, false, 0.2f, 0.2}, {0.5f, false, 0.05f, 0.8},
                          {-1.0f, false, 0.3f, 0.4}, {1.0f, true, 0.1f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "pitch " << c.pitch << (c.loop ? " looping" : ""));
        SetUp();
        auto source = MakeSource();
        source->setPitch(c.pitch);
        source->setLoop(c.loop);
        source->Play();
        EXPECT_TRUE(source->isPlaying());
        Seconds(0.1);
        EXPECT_NEAR(source->time(), c.timeAtATenth, 1e-4);
        // The looping case has no end, so 10 s stand in for it, which is 25 rounds of the clip.
        double end = c.seconds > 0 ? c.seconds : 10.0;
        // With the 0.1 s already run, this stops 0.05 s before the end, and the next 0.1 s goes
        // 0.05 s past it. For a 0.4 s sound the checks fall at 0.35 s and 0.45 s.
        Seconds(end - 0.15);
        EXPECT_TRUE(source->isPlaying());
        Seconds(0.1);
        EXPECT_EQ(source->isPlaying(), c.loop);
    }
}

TEST_F(AudioSourceTest, SoundsRunOnRealTimeWhileTheGameIsPaused) {
    auto source = MakeSource();
    // At scale 0 game time stands still, so a source that followed it would stay at 0 and never
    // end.
    Time::setTimeScale(0.0f);
    source->Play();
    Seconds(0.3);
    EXPECT_NEAR(source->time(), 0.3f, 1e-4);
    Seconds(0.15);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LevelsAreKeptInRange) {
    struct Case {
        float set, volume, pitch, spatialBlend;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One input goes to all three setters. Volume and spatial blend are held to 0 to 1 and pitch
    // to -3 to 3, so 1.7 is cut for the first two and kept as a pitch. NaN is replaced, by 0 for
    // volume and blend and by 1 for pitch.
    const Case cases[] = {{-0.5f, 0.0f, -0.5f, 0.0f},
                          {0.3f, 0.3f, 0.3f, 0.3f},
                          {1.7f, 1.0f, 1.7f, 1.0f},
                          {5.0f, 1.0f, 3.0f, 1.0f},
                          {-4.0f, 0.0f, -3.0f, 0.0f},
                          {nan, 0.0f, 1.0f, 0.0f}};
    auto source = MakeSource();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        source->setVolume(c.set);
        source->setPitch(c.set);
        source->setSpatialBlend(c.set);
        EXPECT_FLOAT_EQ(source->volume(), c.volume);
        EXPECT_FLOAT_EQ(source->pitch(), c.pitch);
        EXPECT_FLOAT_EQ(source->spatialBlend(), c.spatialBlend);
    }
    AudioListener::setVolume(1.5f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheSourceBecomesActive) {
    auto quiet = MakeSource("Quiet");
    auto source = GameObject::Create("Music")->AddComponent<AudioSource>();
    // The object is switched off before the source has a clip, so nothing can play until it is
    // switched on again.
    source->gameObject().SetActive(false);
    source->setClip(jump);
    // A looping sound does not end by itself, so each silence below comes from switching the
    // object or the source off.
    source->setLoop(true);
    Seconds(0.1);
    EXPECT_TRUE(HeadlessAudio::Records().empty());

    source->gameObject().SetActive(true);
    ASSERT_EQ(HeadlessAudio::Records().size(), 1u) << "plays inside SetActive";
    EXPECT_EQ(HeadlessAudio::Records()[0].source, "Music");
    EXPECT_TRUE(HeadlessAudio::Records()[0].loop);
    EXPECT_TRUE(source->isPlaying());

    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying()) << "an inactive source is silent";
    source->gameObject().SetActive(true);
    source->setEnabled(false);
    Seconds(1.0 / 60);
    EXPECT_FALSE(source->isPlaying()) << "a disabled one too";
    source->setEnabled(true);
    EXPECT_TRUE(source->isPlaying());
    // Switching off the object and disabling the source each record a Stop, and each return to
    // active records a Play from the start.
    EXPECT_EQ(Kinds(), (std::vector<AudioEventKind>{AudioEventKind::Play, AudioEventKind::Stop, AudioEventKind::Play,
                                                    AudioEventKind::Stop, AudioEventKind::Play}));
    EXPECT_FALSE(quiet->isPlaying());

    // Objects that come from a scene play before the first frame's Update.
    HeadlessAudio::Clear();
    std::string error;
    ASSERT_TRUE(SceneLoader::Spawn(R"({"objects": [{"id": "s", "name": "Ambience", "components": [
        {"type": "AudioSource", "clip": "Coin"}]}]})",
                                   error))
        << error;
    auto ambience = GameObject::Find("Ambience")->GetComponent<AudioSource>();
    Seconds(1.0 / 60);
    ASSERT_EQ(HeadlessAudio::Records().size(), 1u);
    EXPECT_EQ(HeadlessAudio::Records()[0].clip, "Coin");
    // The play happened inside the frame just run, so its number equals the current frame count.
    // The bounded window test plays between frames and so expects one less.
    EXPECT_EQ(HeadlessAudio::Records()[0].frame, Time::frameCount());
    EXPECT_FLOAT_EQ(ambience->time(), 0.0f) << "it started in this frame";
    // The first frame only starts the sound; the second is the first to move it, by 1/60 s.
    Seconds(1.0 / 60);
    EXPECT_NEAR(ambience->time(), 1.0f / 60.0f, 1e-6);
}

TEST_F(AudioSourceTest, RecordsCarryTheSourceTheClipAndBothClocks) {
    auto source = MakeSource("Hero");
    source->setVolume(0.5f);
    source->setPitch(1.25f);
    Time::setTimeScale(0.5f);
    // At half speed, 60 frames move real time by 1 s and game time by 0.5 s, which is what tells
    // the two clocks in a record apart.
    Seconds(1.0);
    source->Stop();
    source->Play();
    source->PlayOneShot(Ref<AudioClip>(coin), 0.8f);
    const auto& r = HeadlessAudio::Records();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].kind, AudioEventKind::Stop) << "a stop is recorded even when nothing played";
    EXPECT_EQ(r[1].kind, AudioEventKind::Play);
    EXPECT_EQ(r[1].source, "Hero");
    EXPECT_EQ(r[1].clip, "Jump1");
    EXPECT_FLOAT_EQ(r[1].volume, 0.5f);
    EXPECT_FLOAT_EQ(r[1].pitch, 1.25f);
    EXPECT_NEAR(r[1].time, 0.5, 1e-6);
    EXPECT_NEAR(r[1].realtime, 1.0, 1e-6);
    EXPECT_EQ(r[2].kind, AudioEventKind::PlayOneShot);
    EXPECT_EQ(r[2].clip, "Coin");
    // A one-shot's recorded volume is the source's times the scale, 0.5 * 0.8 = 0.4; the scale is
    // also kept by itself.
    EXPECT_FLOAT_EQ(r[2].volume, 0.4f);
    EXPECT_FLOAT_EQ(r[2].volumeScale, 0.8f);
    EXPECT_EQ(r[2].sourceId, r[1].sourceId);
}

// Over a long run the record keeps the latest requests only; without recording it keeps none.
TEST_F(AudioSourceTest, TheRecordIsABoundedWindowOfTheLatestRequests) {
    auto source = MakeSource();
    // 300 requests more than the window holds, so the oldest must have been dropped by the end.
    const int plays = static_cast<int>(HeadlessAudio::kRecordWindow) + 300;
    for (int i = 0; i < plays; ++i) {
        // Even turns play the jump and odd ones the coin. The last turn is plays - 1, so an odd
        // number of plays ends on Jump1, which is what the check on the last record works out.
        source->PlayOneShot(i % 2 ? coin : jump);
        Runtime::Get().Step(1.0 / 60);
    }
    const auto& records = HeadlessAudio::Records();
    EXPECT_EQ(records.size(), HeadlessAudio::kRecordWindow);
    EXPECT_EQ(records.back().clip, plays % 2 ? "Jump1" : "Coin");
    // The last request was made before the last Step, which then moved the frame count on by one.
    EXPECT_EQ(records.back().frame, Time::frameCount() - 1);

    // Recording is switched off before the list is emptied, and the reference taken above still
    // sees the list, now staying empty.
    HeadlessAudio::SetRecording(false);
    HeadlessAudio::Clear();
    source->Play();
    source->Stop();
    EXPECT_TRUE(records.empty());
    EXPECT_FALSE(source->isPlaying()) << "the source itself works on";
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndLeaveItAlone) {
    auto source = MakeSource();
    source->PlayOneShot(Ref<AudioClip>(coin));
    // isPlaying also counts one-shots, though the source's own clip has not started.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip().get(), jump);
    EXPECT_FLOAT_EQ(source->time(), 0.0f) << "the clip itself is not playing";
    // 0.25 s is longer than the 0.2 s coin, so the one-shot has ended.
    Seconds(0.25);
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    source->PlayOneShot(Ref<AudioClip>(coin));
    source->Stop();
    EXPECT_FALSE(source->isPlaying()) << "Stop silences the one-shots too";

    LogCapture log;
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(log.Contains("null AudioClip"));
    source->setEnabled(false);
    source->Play();
    EXPECT_TRUE(log.Contains("disabled audio source"));
    // The null one-shot and the Play on a disabled source only log, so no play follows the Stop in
    // the record.
    EXPECT_EQ(HeadlessAudio::Records().back().kind, AudioEventKind::Stop);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnPauseGoesOn) {
    auto source = MakeSource();
    source->Play();
    Seconds(0.1);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // The pause outlasts the whole 0.4 s clip, so a clock that kept running would show here.
    Seconds(1.0);
    EXPECT_NEAR(source->time(), 0.1f, 1e-4);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.2);
    EXPECT_NEAR(source->time(), 0.3f, 1e-4);

    // The listener's pause holds every source but those that ignore it.
    auto menu = MakeSource("Menu");
    // Two sources are needed to see the listener's pause: the menu ignores it and runs on to 0.2
    // s, while the first source stays at 0.3 s with 0.1 s left to play.
    menu->setIgnoreListenerPause(true);
    menu->Play();
    AudioListener::setPause(true);
    Seconds(0.2);
    EXPECT_NEAR(source->time(), 0.3f, 1e-4);
    EXPECT_NEAR(menu->time(), 0.2f, 1e-4);
    // The listener's pause adds no record; the Pause and UnPause here are the source's own, and
    // the last Play is the menu's.
    EXPECT_EQ(Kinds(), (std::vector<AudioEventKind>{AudioEventKind::Play, AudioEventKind::Pause,
                                                    AudioEventKind::UnPause, AudioEventKind::Play}));
}

TEST_F(AudioSourceTest, EachPlayWritesAClipPlayTraceLine) {
    auto path = std::filesystem::temp_directory_path() / "audio_source_test_trace.jsonl";
    ASSERT_TRUE(Trace::Open(path.string()));
    auto source = MakeSource("Portal");
    source->setVolume(0.7f);
    source->Play();
    source->PlayOneShot(Ref<AudioClip>(coin), 0.5f);
    // The trace is closed before reading so that its lines are in the file.
    Trace::Close();
    std::ifstream in(path);
    std::vector<Json> plays;
    for (std::string line; std::getline(in, line);) {
        Json j = Json::parse(line);
        // The file holds one JSON object per line, and only the clip_play events are kept, so
        // other kinds of events do not disturb the count.
        if (j["event"] == "clip_play") plays.push_back(j);
    }
    std::filesystem::remove(path);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0]["source"], "Portal");
    EXPECT_EQ(plays[0]["clip"], "Jump1");
    EXPECT_NEAR(plays[0]["volume"].get<double>(), 0.7, 1e-6);
    EXPECT_TRUE(plays[0].contains("time"));
    EXPECT_EQ(plays[1]["clip"], "Coin");
    // The trace gives the scaled volume, 0.7 * 0.5 = 0.35.
    EXPECT_NEAR(plays[1]["volume"].get<double>(), 0.35, 1e-6);
    EXPECT_EQ(plays[1]["oneShot"], true);
}

TEST_F(AudioSourceTest, SceneSourcesReferToClipsByName) {
    std::string error;
    // The scene's volume of 2.0 lies out of range on purpose: fields from a scene are held to the
    // same range as the setter, so it reads back as 1.
    ASSERT_TRUE(SceneLoader::Spawn(R"({"objects": [{"id": "s", "name": "Jumper", "components": [
        {"type": "AudioSource", "clip": "Jump1", "volume": 2.0, "pitch": 1.5, "loop": true,
         "playOnAwake": false, "mute": true, "spatialBlend": 1}, {"type": "AudioListener"}]}]})",
                                   error))
        << error;
    auto source = GameObject::Find("Jumper")->GetComponent<AudioSource>();
    EXPECT_EQ(source->clip().get(), jump);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    EXPECT_FLOAT_EQ(source->pitch(), 1.5f);
    EXPECT_TRUE(source->loop());
    EXPECT_TRUE(source->mute());
    EXPECT_FLOAT_EQ(source->spatialBlend(), 1.0f);
    Seconds(0.1);
    // The source has a clip and is active, so only playOnAwake being false keeps it silent.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(GameObject::Find("Jumper")->GetComponent<AudioListener>());

    struct Case {
        // Raw JSON for the field, with its own quotes, so that a case can also give a number.
        const char* clip;
        const char* message;
    };
    // The three ways to refuse a clip: a name no asset has, an asset of another type, and a value
    // that is no name at all. Each error must also name the field.
    const Case cases[] = {{R"("Jump2")", "unknown asset 'Jump2'"},
                          {R"("Run")", "is a AnimationClip"},
                          {"3", "expected an asset name"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        EXPECT_FALSE(SceneLoader::Spawn(std::string(R"({"objects": [{"id": "s", "components": [
            {"type": "AudioSource", "clip": )") + c.clip + "}]}]}",
                                        error));
        EXPECT_NE(error.find("field 'clip'"), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }

    // The first clip lacks its length, which an AudioClip must state, and the second has a key the
    // type does not know.
    for (const char* def : {R"({"type": "AudioClip"})", R"({"type": "AudioClip", "length": 1, "rate": 44100})"}) {
        SCOPED_TRACE(def);
        EXPECT_FALSE(AssetDatabase::Instance().LoadJson(Json::parse(std::string(R"({"assets": {"Bad": )") + def + "}}"),
                                                        "assets.json", error));
        EXPECT_NE(error.find("asset 'Bad'"), std::string::npos) << error;
    }
}

TEST_F(AudioSourceTest, ScenesCanPlayAndStopSourcesByOperation) {
    auto source = MakeSource();
    // The operations are found by name through the source's type information, without calling its
    // methods directly.
    const TypeInfo* info = source->typeInfo();
    ASSERT_NE(info, nullptr);
    for (const char* op : {"Play", "Stop", "Pause", "UnPause"}) EXPECT_FALSE(info->FindOperations(op).empty()) << op;
    // A name can give several operations, so the first is taken; Play needs no argument, so the
    // message is empty.
    info->FindOperations("Play").front()->call(*source, MessageArg{});
    EXPECT_TRUE(source->isPlaying());
}

}  // namespace
