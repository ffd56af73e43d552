// The game in a real window (under Xvfb with Mesa): screenshots, colours in their places, and a
// recording replayed headless.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>

#include "engine/platform/png_file.h"

namespace {

namespace fs = std::filesystem;

fs::path Scratch(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("game-window-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

struct GameRun {
    int exitCode = -1;
    std::string output;
};

GameRun Exec(const fs::path& dir, const std::string& prefix, const std::string& args) {
    // The dummy audio driver keeps the run off the sound card; the X and GL libraries keep a
    // few allocations to the end, which are not the game's leaks.
    std::string cmd = "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " + prefix + "\"" + GAME_EXE + "\" " + args +
                      " --build \"" + SOURCE_DIR + "/scenes/build.json\" > \"" + (dir / "out.txt").string() + "\" 2>&1";
    GameRun r;
    int status = std::system(cmd.c_str());
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(dir / "out.txt");
    std::stringstream ss;
    ss << in.rdbuf();
    r.output = ss.str();
    return r;
}

// How to reach a display: a private Xvfb if there is one, else the display this test sees.
bool DisplayCommand(std::string& prefix) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") == 0) {
        // xvfb-run -a races for a free display number when tests run in parallel: one at a time.
        prefix = "flock /tmp/platformer-xvfb.lock xvfb-run -a -s \"-screen 0 1280x720x24\" ";
        return true;
    }
    const char* display = std::getenv("DISPLAY");
    prefix.clear();
    return display && *display;
}

void WriteInput(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

struct Pixel {
    int r, g, b;
};

class DesktopWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!DisplayCommand(prefix_)) GTEST_SKIP() << "no X server: neither xvfb-run nor DISPLAY is available";
    }
    // Runs the game in the window; skips when no window could be opened after all.
    GameRun Window(const fs::path& dir, const std::string& args) {
        GameRun r = Exec(dir, prefix_, args + " --data-dir \"" + (dir / "data").string() + "\"");
        if (r.output.find("game: no window") != std::string::npos) noWindow_ = r.output;
        return r;
    }
    void Shot(const fs::path& file) {
        std::string error;
        ASSERT_TRUE(engine::PngFile::Read(file.string(), width_, height_, pixels_, error)) << error;
    }
    Pixel At(int x, int y) const {  // from the top-left, as the image is stored
        size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
    }
    // How many pixels of the box are near the colour.
    int Count(int x0, int y0, int x1, int y1, Pixel c, int tolerance) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                Pixel p = At(x, y);
                n += std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance && std::abs(p.b - c.b) <= tolerance;
            }
        return n;
    }
    static void Near(Pixel p, Pixel want, int tolerance, const std::string& what) {
        EXPECT_NEAR(p.r, want.r, tolerance) << what;
        EXPECT_NEAR(p.g, want.g, tolerance) << what;
        EXPECT_NEAR(p.b, want.b, tolerance) << what;
    }

    std::string prefix_;
    std::string noWindow_;
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

// The title camera's background: (0.192, 0.302, 0.475).
constexpr Pixel kSky{49, 77, 121};

TEST_F(DesktopWindowTest, TitleScreenshotShowsTheMenuOverTheSky) {
    fs::path dir = Scratch("title");
    GameRun r = Window(dir, "--scene 1 --frames 20 --screenshot \"" + (dir / "title.png").string() + "\"");
    if (!noWindow_.empty()) GTEST_SKIP() << "no window could be opened: " << noWindow_;
    ASSERT_EQ(r.exitCode, 0) << r.output;
    Shot(dir / "title.png");
    ASSERT_EQ(width_, 1280);
    ASSERT_EQ(height_, 720);
    Near(At(5, 5), kSky, 3, "top-left corner: the sky");
    Near(At(1270, 710), kSky, 3, "bottom-right corner: the sky");
    // The three buttons (0.15, 0.2, 0.35 at 0.9 over the sky) stacked in the middle, each with
    // its white label.
    constexpr Pixel kButton{39, 54, 92};
    for (int y : {345, 405, 465}) {
        Near(At(540, y), kButton, 4, "a menu button's left edge at y " + std::to_string(y));
        EXPECT_GT(Count(560, y - 10, 720, y + 20, {255, 255, 255}, 40), 30) << "a white label at y " << y;
    }
    EXPECT_EQ(Count(0, 0, 400, 300, {255, 255, 255}, 40), 0) << "nothing white in the empty upper left";
}

TEST_F(DesktopWindowTest, LevelDrawsItsBoxesLitInTheirMaterialColours) {
    fs::path dir = Scratch("level");
    GameRun r = Window(dir, "--scene 3 --frames 20 --screenshot \"" + (dir / "level.png").string() + "\"");
    if (!noWindow_.empty()) GTEST_SKIP() << "no window could be opened: " << noWindow_;
    ASSERT_EQ(r.exitCode, 0) << r.output;
    Shot(dir / "level.png");
    Near(At(5, 5), kSky, 3, "the sky above");
    // The stone ledge player two stands on (right of centre): stone grey (0.6, 0.6, 0.65), lit
    // on its front face, darker on its side.
    Pixel front = At(1000, 420);
    EXPECT_GT(front.r, 90);
    EXPECT_NEAR(front.r, front.g, 4);
    EXPECT_GT(front.b, front.r);
    Pixel side = At(850, 400);
    EXPECT_LT(side.r, front.r - 30) << "the face turned from the light is darker";
    // The ground's checker (green, 0.35, 0.6, 0.3) off to the left.
    Pixel ground = At(300, 300);
    EXPECT_GT(ground.g, ground.r);
    EXPECT_GT(ground.g, ground.b);
}

// The hub as a new player reaches it, from the title's start: the picture is the avenue under the
// sky with player one on it, not washed out by a prompt icon blown up over the screen.
TEST_F(DesktopWindowTest, HubReachedFromTheTitleShowsTheAvenueNotAWhiteScreen) {
    fs::path dir = Scratch("hub");
    WriteInput(dir / "start.txt", "1.0 player0 Jump down\n1.3 player0 Jump up\n");
    GameRun r = Window(dir, "--scene 1 --seconds 7 --input \"" + (dir / "start.txt").string() + "\" --screenshot \"" +
                                (dir / "hub.png").string() + "\" --dump \"" + (dir / "hub.json").string() + "\"");
    if (!noWindow_.empty()) GTEST_SKIP() << "no window could be opened: " << noWindow_;
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_EQ(nlohmann::json::parse(std::ifstream(dir / "hub.json"))["scene"], 4);
    Shot(dir / "hub.png");
    const int all = width_ * height_;
    EXPECT_LT(Count(0, 0, width_, height_, {255, 255, 255}, 30), all / 20) << "near-white pixels";
    Near(At(640, 5), kSky, 3, "the sky above the avenue");
    // Player one's blue (0.2, 0.4, 0.9) in the middle of the picture.
    int blue = 0;
    for (int y = height_ / 4; y < height_ * 3 / 4; ++y)
        for (int x = width_ / 3; x < width_ * 2 / 3; ++x) {
            Pixel p = At(x, y);
            blue += p.b >= 150 && p.b - p.r >= 90 && p.b - p.g >= 60;
        }
    EXPECT_GT(blue, 2000) << "player one in view";
}

// The title applies the stored display mode, full screen: on a bare X server (no window manager)
// the window has to take the mode's size itself, or the picture fills only its old corner.
TEST_F(DesktopWindowTest, AStoredFullScreenModeFillsTheWholeScreen) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "needs xvfb-run for a 1920x1080 screen";
    fs::path dir = Scratch("fullscreen");
    fs::create_directories(dir / "data");
    WriteInput(dir / "data/prefs.json",
               R"({"format": "engine-prefs", "version": 1, "entries": {"Resolution": {"int": 0}}})");
    GameRun r = Exec(dir, "flock /tmp/platformer-xvfb.lock xvfb-run -a -s \"-screen 0 1920x1080x24\" ",
                     "--scene 1 --frames 30 --screenshot \"" + (dir / "title.png").string() + "\" --data-dir \"" +
                         (dir / "data").string() + "\"");
    if (r.output.find("game: no window") != std::string::npos) GTEST_SKIP() << "no window could be opened: " << r.output;
    ASSERT_EQ(r.exitCode, 0) << r.output;
    Shot(dir / "title.png");
    ASSERT_EQ(width_, 1920);
    ASSERT_EQ(height_, 1080);
    for (auto [x, y] : {std::pair{5, 5}, {1914, 5}, {1914, 1074}, {5, 1074}})
        Near(At(x, y), kSky, 3, "the sky at " + std::to_string(x) + ", " + std::to_string(y));
}

TEST_F(DesktopWindowTest, WindowRunRecordingReplaysHeadlessToTheSameState) {
    fs::path dir = Scratch("record");
    fs::path rec = dir / "rec.txt";
    GameRun r = Window(dir, "--scene 3 --frames 45 --record \"" + rec.string() + "\" --dump \"" + (dir / "window.json").string() + "\"");
    if (!noWindow_.empty()) GTEST_SKIP() << "no window could be opened: " << noWindow_;
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // Headless, in a fresh data folder of its own, the same frames.
    GameRun replay = Exec(dir, "", "--headless --scene 3 --frames 45 --input \"" + rec.string() + "\" --dump \"" +
                                   (dir / "replay.json").string() + "\" --data-dir \"" + (dir / "data2").string() + "\"");
    ASSERT_EQ(replay.exitCode, 0) << replay.output;
    auto load = [](const fs::path& p) { return nlohmann::json::parse(std::ifstream(p)); };
    nlohmann::json a = load(dir / "window.json"), b = load(dir / "replay.json");
    // The display's modes are the machine's, not the game's.
    a.erase("screen");
    b.erase("screen");
    EXPECT_GT(a["realtime"].get<double>(), 0.0);
    EXPECT_EQ(a.dump(1), b.dump(1));
}

TEST_F(DesktopWindowTest, HeadlessRunsIgnoreTheDisplay) {
    fs::path dir = Scratch("headless");
    GameRun r = Exec(dir, prefix_, "--headless --scene 1 --frames 3 --screenshot \"" + (dir / "x.png").string() +
                                   "\" --data-dir \"" + (dir / "data").string() + "\"");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_FALSE(fs::exists(dir / "x.png"));
    EXPECT_NE(r.output.find("need the window"), std::string::npos) << r.output;
}

}  // namespace
