// The display: modes from the back end, resolution changes at the end of the frame, quality levels.
#include <gtest/gtest.h>

#include "engine/core/headless_display.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "tests/engine/core/probe.h"

using namespace engine;

namespace {

// Checks how the headless display, Screen and QualitySettings agree on modes, resolution and
// quality level. Mode lists enter as text or through SetModes and are read back from Screen, while
// a SetResolution request stays pending until the end of a frame. A test therefore steps the
// Runtime before it looks at the display's record. probe::Fresh resets the state the tests share,
// so it comes first wherever that state is used; the parser test works on local variables and does
// without it.
TEST(DisplayModes, ParsedStrictly) {
    std::vector<Resolution> modes;
    std::string error;
    ASSERT_TRUE(HeadlessDisplay::ParseModes("640x480@60,1280x720@75,1280x720@60", modes, error)) << error;
    // The order of the text is kept, and one size may appear at several rates: 1280x720 stays at
    // 75 before 60, neither sorted nor merged.
    EXPECT_EQ(modes, (std::vector<Resolution>{{640, 480, 60}, {1280, 720, 75}, {1280, 720, 60}}));
    ASSERT_TRUE(HeadlessDisplay::ParseModes("16384x16384@1000", modes, error));
    // One mode after the earlier three means that a successful parse replaces the list and does
    // not append to it.
    EXPECT_EQ(modes.size(), 1u);

    // Leading blanks and signs are in the list because common conversions such as strtol accept
    // them. 99999999999 does not fit in 32 bits, so it must be refused and not wrapped into range.
    for (const char* bad : {"", ",", "1280x720@60,", ",1280x720@60", "1280x720", "1280x720@", "x720@60",
                            "1280x@60", "1280*720@60", "1280x720@60x", " 1280x720@60", "1280x720@60 ",
                            "-1280x720@60", "+1280x720@60", "0x720@60", "1280x720@0", "20000x720@60",
                            "1280.5x720@60", "1280x720@60@60", "99999999999x1@1", "1280@60x720"}) {
        // The marker mode is put back on each pass, so a parser that stored some items before
        // meeting the bad one would be caught.
        modes = {{1, 1, 1}};
        EXPECT_FALSE(HeadlessDisplay::ParseModes(bad, modes, error)) << bad;
        EXPECT_NE(error.find("WxH@Hz"), std::string::npos) << bad;
        EXPECT_EQ(modes, (std::vector<Resolution>{{1, 1, 1}})) << "a refused list changes nothing: " << bad;
    }
    // The message names the item at fault.
    HeadlessDisplay::ParseModes("800x600@60,800by600@60", modes, error);
    EXPECT_NE(error.find("'800by600@60'"), std::string::npos) << error;

    std::string many;
    // Each item is valid by itself, so it is the length of the list that gets this text refused.
    for (int i = 0; i < 257; ++i) many += (i ? "," : "") + std::string("800x600@60");
    EXPECT_FALSE(HeadlessDisplay::ParseModes(many, modes, error));
}

TEST(DisplayModes, ComeFromTheBackEnd) {
    probe::Fresh();
    EXPECT_EQ(Screen::resolutions(), HeadlessDisplay::DefaultModes());
    EXPECT_EQ(Screen::resolutions().size(), 5u);
    HeadlessDisplay::Instance().SetModes({{1280, 720, 60}, {1280, 720, 144}});
    EXPECT_EQ(Screen::resolutions(), (std::vector<Resolution>{{1280, 720, 60}, {1280, 720, 144}}));
    EXPECT_EQ(Screen::currentResolution(), (Resolution{1280, 720, 60}));
    probe::Fresh();  // a fresh run has the default modes again
    EXPECT_EQ(Screen::resolutions(), HeadlessDisplay::DefaultModes());
}

// Records what Screen reports in Update and LateUpdate, and asks for a new mode once.
class ResolutionAsker : public MonoBehaviour {
public:
    std::vector<std::string> seen;
    // Frames count from 1 here, so asking on frame 2 leaves one full frame with the old size to
    // compare against.
    int askOnFrame = 2;
    void Update() override {
        Note("Update");
        if (Time::frameCount() == askOnFrame) {
            Screen::SetResolution(800, 600, true);
            Screen::SetResolution(1600, 900, true, 75);  // the frame's last call wins
            Note("asked");
        }
    }
    void LateUpdate() override { Note("LateUpdate"); }
    // Builds one line per call, such as "2 asked 1280x720", so a single list comparison checks
    // frame, order and size together.
    void Note(const std::string& when) {
        seen.push_back(std::to_string(Time::frameCount()) + " " + when + " " + std::to_string(Screen::width()) +
                       "x" + std::to_string(Screen::height()));
    }
};

TEST(SetResolution, TakesEffectAtTheEndOfTheFrame) {
    probe::Fresh();
    TypeRegistry::Instance().Add<ResolutionAsker>("ResolutionAsker").Base("MonoBehaviour");
    auto asker = GameObject::Create("asker")->AddComponent<ResolutionAsker>();
    Runtime::Get().RunFrames(3);
    EXPECT_EQ(asker->seen, (std::vector<std::string>{"1 Update 1280x720", "1 LateUpdate 1280x720",
                                                     "2 Update 1280x720", "2 asked 1280x720",
                                                     "2 LateUpdate 1280x720", "3 Update 1600x900",
                                                     "3 LateUpdate 1600x900"}));
    EXPECT_EQ(Screen::currentResolution(), (Resolution{1600, 900, 75}));
    EXPECT_TRUE(Screen::fullScreen());
    auto& display = HeadlessDisplay::Instance();
    // Two requests in one frame make one change: 800x600 never reaches the display.
    ASSERT_EQ(display.modeChanges(), 1);
    EXPECT_EQ(display.appliedModes().back().mode, (Resolution{1600, 900, 75}));
    // The change is recorded under frame 2, where it was asked for, although scripts first see the
    // new size in frame 3.
    EXPECT_EQ(display.appliedModes().back().frame, 2);

    // A size of 0 is ignored; the refresh rate is kept when none is given.
    Screen::SetResolution(0, 600, false);
    // Without this step an accepted request would still be pending, and the count would stay at 1
    // either way.
    Runtime::Get().Step(1.0 / 60);
    EXPECT_EQ(display.modeChanges(), 1);
    Screen::SetResolution(1024, 768, false);
    Runtime::Get().Step(1.0 / 60);
    EXPECT_EQ(Screen::currentResolution(), (Resolution{1024, 768, 75}));
    EXPECT_FALSE(Screen::fullScreen());
    EXPECT_EQ(display.modeChanges(), 2);
}

TEST(SetResolution, TheDisplayRecordIsBounded) {
    probe::Fresh();
    for (int i = 0; i < 100; ++i) {
        Screen::SetResolution(640 + i, 480, false);
        // The step belongs inside the loop, since requests made within one frame collapse into the
        // last one.
        Runtime::Get().Step(1.0 / 60);
    }
    auto& display = HeadlessDisplay::Instance();
    // The counter keeps the full total while the list is trimmed. The newest entry must survive
    // the trimming: 640 + 99 = 739.
    EXPECT_EQ(display.modeChanges(), 100);
    EXPECT_LE(display.appliedModes().size(), 16u);
    EXPECT_EQ(display.appliedModes().back().mode.width, 739);
}

TEST(QualityLevels, ClampAndReachTheDisplay) {
    probe::Fresh();
    const int last = static_cast<int>(QualitySettings::names().size()) - 1;
    // The rows below are written for a highest level of 5, so a change in the number of levels
    // should fail here first.
    EXPECT_EQ(last, 5);
    auto& display = HeadlessDisplay::Instance();
    struct Row {
        int asked, level;
    } rows[] = {{0, 0}, {4, 4}, {5, 5}, {9, 5}, {-1, 0}, {2, 2}};
    // Both the setting and the display are read on each pass, because the clamped value must reach
    // both: 9 becomes 5 and -1 becomes 0.
    for (const Row& r : rows) {
        QualitySettings::SetQualityLevel(r.asked, true);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), r.level) << r.asked;
        EXPECT_EQ(display.qualityLevel(), r.level) << r.asked;
    }
    // Setting a level leaves the sync setting alone: only the game's toggle changes it.
    QualitySettings::setVSyncCount(0);
    QualitySettings::SetQualityLevel(5, true);
    EXPECT_EQ(QualitySettings::vSyncCount(), 0);
    EXPECT_EQ(display.vSyncCount(), 0);
    QualitySettings::setAntiAliasing(4);
    EXPECT_EQ(display.antiAliasing(), 4);
}

}  // namespace
