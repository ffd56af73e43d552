// The game: runs the build list from scene 0 (or --scene N), headless or in a window.
#include <cctype>
#include <charconv>
#include <chrono>
#include <climits>
#include <csignal>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/game_setup.h"
#include "engine/core/debug.h"
#include "engine/core/headless_display.h"
#include "engine/core/output_file.h"
#include "engine/core/quoted_value.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/trace.h"
#include "engine/data/scene_loader.h"
#include "engine/input/input_bindings.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/platform/desktop_session.h"
#include "engine/platform/engine_setup.h"
#include "engine/storage/player_prefs.h"

namespace {

// The type the language lets a signal handler write while normal code reads it. The headless loop
// looks at it after each step, and a window session gets its address.
volatile std::sig_atomic_t g_interrupted = 0;
// Setting the flag is all the handler does. The preferences, the dump and the trace are written
// later by ordinary code in Run, because file output is not allowed inside a signal handler.
void OnInterrupt(int) { g_interrupted = 1; }

// Serves as the window title and as the last part of the default data directory, so a new name
// also makes the game look for its saved preferences in another place.
constexpr const char* kGameName = "platformer";

// The defaults quoted here are typed by hand: the step and the seed repeat the values in Options
// and have to change with them.
const char* kUsageText =
    "usage: game [options]\n"
    "  --headless               no window, no audio device; fixed time step; without --frames\n"
    "                           or --seconds it plays paced to the wall clock until Ctrl-C\n"
    "  --scene N                start at build index N instead of 0\n"
    "  --build FILE             use this build list instead of scenes/build.json\n"
    "  --frames N               stop after N frames\n"
    "  --seconds S              stop after S seconds of the engine's real-time clock, which a\n"
    "                           headless run advances by --dt a frame (S/dt frames, not wall time)\n"
    "  --dt S                   the fixed real step of a headless frame (default 1/60)\n"
    "  --input FILE             scripted input\n"
    "  --data-dir DIR           persistent data path\n"
    "  --system-language NAME   the device language the game is told (default: from the locale):\n"
    "                           a name below, in any case, or a locale such as fr_FR.UTF-8\n"
    "  --seed N                 seed of the engine's random numbers (default 12345)\n"
    "  --resolutions LIST       the display modes reported, WxH@Hz,... (headless; default\n"
    "                           800x600@60,1024x768@60,1280x720@60,1600x900@60,1920x1080@60)\n"
    "  --dump FILE              at exit, write the state as JSON\n"
    "  --screenshot FILE        with a window: write the last frame drawn as a PNG at exit\n"
    "  --record FILE            with a window: write the live input as an input script that\n"
    "                           --headless --input FILE replays frame for frame\n"
    "  --trace FILE             write events as JSON lines\n"
    "\n"
    "Input scripts (--input FILE): one event a line, '#' starts a comment.\n"
    "  TIME SOURCE NAME VALUE\n"
    "    TIME    seconds of real time from the start, 0 or more (lines may come in any order)\n"
    "    SOURCE  player0, player1: an input-kit action (NAME: Jump, MoveHorizontal, ...)\n"
    "            button, axis: the engine's own named buttons and axes\n"
    "            key: a key (NAME: A, Alpha1, Space, UpArrow, Mouse0, JoystickButton12, ...)\n"
    "            controller0, controller1: NAME is a controller; down connects it and makes it\n"
    "            the player's last active controller, up disconnects it (Keyboard and Mouse are\n"
    "            always connected: down only)\n"
    "    VALUE   down, up or a number; an axis keeps its value until the next line for it\n"
    "  TIME mouse move X Y                   the pointer, in screen pixels from the bottom-left\n"
    "  TIME mouse left|right|middle down|up  a mouse button, where the pointer is\n"
    "  TIME clock step S                     (recordings) the frame starting at TIME lasts S seconds\n"
    "  An input changes at most once a frame (a quick tap is spread over two frames), and so does\n"
    "  the pointer as a whole. A malformed line stops the game with the file and line (status 1).\n";

// The options, then the names --system-language takes.
std::string Usage() {
    std::string out = kUsageText;
    out += "\nSystem languages (--system-language NAME):\n ";
    std::size_t column = 1;
    // The loop counts on the enumerators running from 0 without gaps and on Unknown being the last
    // one; a language placed after it would not be listed.
    for (int i = 0; i <= static_cast<int>(engine::SystemLanguage::Unknown); ++i) {
        const std::string name = engine::SystemLanguageName(static_cast<engine::SystemLanguage>(i));
        // Lines wrap at 96 columns, a name costing its length plus one space. At column 89 a
        // six-letter name still fits (89 + 7 = 96); at column 90 it starts a new line.
        if (column + name.size() + 1 > 96) {
            out += "\n ";
            column = 1;
        }
        out += " " + name;
        column += name.size() + 1;
    }
    return out + "\n";
}

// Headless runs count frames in an int; a run may not ask for more.
constexpr long long kMostFrames = INT_MAX;
// A year, 31,536,000 seconds. At the default step that is 1,892,160,000 frames, which still fits
// an int; a smaller --dt can go over, so Run checks the frame count again.
constexpr double kMostSeconds = 365.0 * 24 * 3600;
// Keeps the step well away from zero, since Run divides --seconds by it.
constexpr double kLeastDt = 1e-4;

// The optional members tell "not given" from zero: --frames 0 is a valid run of no frames. For the
// strings, empty means not given.
struct Options {
    bool headless = false;
    int scene = 0;
    std::string build;
    std::optional<long long> frames;
    std::optional<double> seconds;
    double dt = 1.0 / 60.0;
    std::string input, dataDir, language, dump, trace, screenshot, record;
    std::optional<std::vector<engine::Resolution>> resolutions;
    unsigned seed = 12345;
};

// Returns the exit status for a bad command line, so that a caller can report and leave in one
// statement. Failures after parsing use 1 instead.
int BadOption(const std::string& message) {
    std::cerr << "game: " << message << "\n" << Usage();
    return 2;
}

// Whole numbers in plain decimal digits only, within [lo, hi]: "1e3", " 5", "+5", "0x10" are not.
bool ParseWhole(const std::string& text, long long lo, long long hi, long long& out) {
    // The first-character test is what refuses a minus sign, which from_chars would accept for a
    // signed type. The cast is needed because isdigit is undefined for negative char values.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Comparing end with the end of the text refuses trailing characters, as in "12x"; a number
    // too big for long long comes back as an error in ec. A number that parses but lies outside
    // [lo, hi] has already been stored in out, so out counts only when the result is true.
    return ec == std::errc() && end == text.data() + text.size() && out >= lo && out <= hi;
}

// Decimal numbers ("0.5", "2", "1e-3"), finite, within [lo, hi].
bool ParseDecimal(const std::string& text, double lo, double hi, double& out) {
    // A digit or a point has to come first, so "-1", "inf" and "nan" stop here. A lone "." passes
    // this test and fails in from_chars.
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.')) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, std::chars_format::general);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out) && out >= lo && out <= hi;
}

// Looks in the working directory first, then around the executable, then in the source tree. If
// none has the file, the plain relative name is returned, and the caller's Load then reports the
// failure.
std::string DefaultBuildFile(const char* argv0) {
    namespace fs = std::filesystem;
    if (fs::exists("scenes/build.json")) return "scenes/build.json";
    fs::path exe = fs::absolute(argv0).parent_path();
    // For /p/build/game the first candidate is /p/build/../scenes/build.json, which is returned as
    // /p/scenes/build.json once normalised. The order matters: the first existing file wins.
    for (fs::path candidate : {exe / "../scenes/build.json", exe / "scenes/build.json",
                               fs::path(GAME_SOURCE_DIR) / "scenes/build.json"})
        if (fs::exists(candidate)) return candidate.lexically_normal().string();
    return "scenes/build.json";
}

std::string DefaultDataDir() {
    // A variable that is set but empty counts as unset, here and for HOME below; otherwise the
    // path would begin at the root directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/" + kGameName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/" + kGameName;
    return std::string(".") + "/" + kGameName;
}

// The one reader of the system clock: holds a windowless plain run to real time. The engine's
// clocks never see it; they advance by the fixed step of each frame.
class WallClockPacer {
public:
    // The step is cut down to whole clock ticks: with a nanosecond clock, 1/60 s becomes
    // 16,666,666 ns. The first deadline falls one step after construction, so build the pacer
    // right before the loop.
    explicit WallClockPacer(double step)
        : step_(std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(step))),
          next_(std::chrono::steady_clock::now()) {}
    void WaitForNextFrame() {
        // The deadline moves on from the previous deadline, not from the present time, so late
        // wake-ups do not add up. With a 16 ms step and a first frame of 40 ms, the deadlines 16
        // and 32 have passed and those waits return at once; the frame after them waits for 48.
        next_ += step_;
        std::this_thread::sleep_until(next_);
    }

private:
    std::chrono::steady_clock::duration step_;
    std::chrono::steady_clock::time_point next_;
};

std::string LocaleLanguage() {
    // The variables are tried in order of precedence, but "C" and "POSIX" name no language and
    // fall through to the next one: LC_ALL=C with LANG=fr_FR.UTF-8 gives fr_FR.UTF-8. Only those
    // exact spellings are skipped.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v && std::string(v) != "C" && std::string(v) != "POSIX") return v;
    return "English";
}

}  // namespace

int Run(int argc, char** argv);

int main(int argc, char** argv) {
    const int code = Run(argc, argv);
    // Whatever ended the run, the store keeps what it was told (a no-op before it was opened).
    engine::PlayerPrefs::Close();
    // Run closes the trace itself at its normal end, where it can report an error. This call
    // covers its early returns.
    engine::Trace::Close();
    return code;
}

// The whole command line is checked before any file is opened or directory made, so a bad option
// leaves nothing behind. After that the order is setup, stores, build list, input, window, first
// scene, frames and outputs.
int Run(int argc, char** argv) {
    Options opt;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument, whatever it looks like, and moves i past it so that the loop
        // does not read it as an option. At the end of the line it returns false and leaves out
        // alone.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        long long whole = 0;
        double n = 0;
        if (a == "--headless") opt.headless = true;
        else if (a == "--help" || a == "-h") {
            // Arguments are handled from left to right, so a bad option before --help is still an
            // error, while anything after it is not looked at.
            std::cout << Usage();
            return 0;
        } else if (a == "--scene") {
            if (!value(v)) return BadOption("--scene needs a build index");
            if (!ParseWhole(v, 0, INT_MAX, whole))
                return BadOption("--scene needs a build index from 0 to " + std::to_string(INT_MAX) + ", not " + engine::QuotedValue(v));
            opt.scene = static_cast<int>(whole);
        } else if (a == "--frames") {
            if (!value(v)) return BadOption("--frames needs a count");
            if (!ParseWhole(v, 0, kMostFrames, whole))
                return BadOption("--frames needs a count from 0 to " + std::to_string(kMostFrames) + ", not " + engine::QuotedValue(v));
            opt.frames = whole;
        } else if (a == "--seconds") {
            if (!value(v)) return BadOption("--seconds needs a number of seconds");
            if (!ParseDecimal(v, 0.0, kMostSeconds, n))
                return BadOption("--seconds needs a number of seconds from 0 to " + std::to_string(static_cast<long long>(kMostSeconds)) +
                                 ", not " + engine::QuotedValue(v));
            opt.seconds = n;
        } else if (a == "--dt") {
            if (!value(v)) return BadOption("--dt needs a step in (0, 1]");
            if (!ParseDecimal(v, kLeastDt, 1.0, n))
                return BadOption("--dt needs a step from 0.0001 to 1 second, not " + engine::QuotedValue(v));
            opt.dt = n;
        } else if (a == "--seed") {
            if (!value(v)) return BadOption("--seed needs a number");
            if (!ParseWhole(v, 0, UINT_MAX, whole))
                return BadOption("--seed needs a number from 0 to " + std::to_string(UINT_MAX) + ", not " + engine::QuotedValue(v));
            opt.seed = static_cast<unsigned>(whole);
        } else if (a == "--build") {
            if (!value(opt.build)) return BadOption("--build needs a file");
        } else if (a == "--input") {
            if (!value(opt.input)) return BadOption("--input needs a file");
        } else if (a == "--data-dir") {
            // An empty name is refused here, whereas an empty value for the file options simply
            // counts as the option not being given.
            if (!value(opt.dataDir) || opt.dataDir.empty()) return BadOption("--data-dir needs a directory");
        } else if (a == "--system-language") {
            if (!value(opt.language)) return BadOption("--system-language needs a language name");
        } else if (a == "--resolutions") {
            if (!value(v)) return BadOption("--resolutions needs a list WxH@Hz,...");
            std::vector<engine::Resolution> modes;
            std::string why;
            if (!engine::HeadlessDisplay::ParseModes(v, modes, why))
                return BadOption("--resolutions " + engine::QuotedValue(v) + ": " + why);
            opt.resolutions = std::move(modes);
        } else if (a == "--dump") {
            if (!value(opt.dump)) return BadOption("--dump needs a file");
        } else if (a == "--screenshot") {
            if (!value(opt.screenshot)) return BadOption("--screenshot needs a file");
        } else if (a == "--record") {
            if (!value(opt.record)) return BadOption("--record needs a file");
        } else if (a == "--trace") {
            if (!value(opt.trace)) return BadOption("--trace needs a file");
        } else {
            return BadOption("unknown option " + engine::QuotedValue(a));
        }
    }
    // A name that maps to Unknown is an error unless it was typed as exactly "Unknown". Only the
    // option is checked this way; a locale that maps to Unknown is accepted further down.
    if (!opt.language.empty() &&
        engine::SystemLanguageFromName(opt.language) == engine::SystemLanguage::Unknown && opt.language != "Unknown")
        return BadOption("unknown system language " + engine::QuotedValue(opt.language));

    // Headless runs are bounded by --frames/--seconds, or run until the game quits.
    long long limit = -1;
    // A limit of -1 means no bound. When both options are given, the smaller number of frames
    // wins.
    if (opt.frames) limit = *opt.frames;
    if (opt.seconds) {
        // Part of a step counts as a whole frame: 0.5 s at 0.2 gives 3. The small subtraction
        // absorbs rounding in the division, so that a quotient a hair above 60 gives 60 frames and
        // not 61.
        const double bySeconds = std::ceil(*opt.seconds / opt.dt - 1e-9);
        // Comparing before the range check means that a huge --seconds is no error when --frames
        // already sets a smaller bound.
        if (!opt.frames || bySeconds < static_cast<double>(*opt.frames)) {
            if (bySeconds > static_cast<double>(kMostFrames))
                return BadOption("--seconds " + engine::QuotedValue(std::to_string(*opt.seconds)) + " at --dt " + std::to_string(opt.dt) +
                                 " is more than " + std::to_string(kMostFrames) + " frames");
            // Must not go below zero, because a negative limit would turn --seconds 0 into an
            // endless run.
            limit = std::max(0LL, static_cast<long long>(bySeconds));
        }
    }

    // Opened ahead of InitGame, so the trace is already open for whatever happens from setup
    // onwards.
    if (std::string why; !opt.trace.empty() && !engine::Trace::Open(opt.trace, &why)) {
        std::cerr << "game: cannot write the trace file " << opt.trace << " (" << why << ")\n";
        return 1;
    }
    game::InitGame();
    // Seeded before the first scene loads, so that numbers drawn during loading also follow
    // --seed.
    engine::Random::InitState(opt.seed);
    if (opt.resolutions) engine::HeadlessDisplay::Instance().SetModes(std::move(*opt.resolutions));

    std::string dataDir = opt.dataDir.empty() ? DefaultDataDir() : opt.dataDir;
    std::error_code ec;
    // This overload reports failure through ec instead of throwing, so a directory that cannot be
    // made does not end the run at this point.
    std::filesystem::create_directories(dataDir, ec);
    engine::Application::setPersistentDataPath(dataDir);
    engine::Application::setSystemLanguage(
        engine::SystemLanguageFromName(opt.language.empty() ? LocaleLanguage() : opt.language));
    engine::PlayerPrefs::Open(dataDir + "/prefs.json");

    engine::BuildList build;
    std::string error;
    const std::string buildFile = opt.build.empty() ? DefaultBuildFile(argv[0]) : opt.build;
    if (!build.Load(buildFile, error)) {
        std::cerr << "game: " << error << "\n";
        return 1;
    }
    auto& runtime = engine::Runtime::Get();
    // Hands over the address of a local. The build list lives until Run returns and so outlasts
    // the scene loads made from here on.
    runtime.SetSceneSource(&build);

    engine::ScriptedInput* script = nullptr;
    if (!opt.input.empty()) {
        // The names an input script may use are those the bindings define: the build's own,
        // else the game's.
        std::optional<engine::InputBindings> bindings;
        namespace fs = std::filesystem;
        // The first file that exists decides: if it fails to load, the run ends instead of trying
        // the second. With neither present, bindings stays empty and the script loader gets a null
        // pointer.
        for (const fs::path& candidate : {fs::path(buildFile).parent_path() / "input.json",
                                          fs::path(DefaultBuildFile(argv[0])).parent_path() / "input.json"}) {
            std::error_code exists;
            if (!fs::exists(candidate, exists)) continue;
            bindings = engine::InputBindings::Load(candidate.string(), error);
            if (!bindings) {
                std::cerr << "game: " << error << "\n";
                return 1;
            }
            break;
        }
        auto loaded = engine::ScriptedInput::Load(opt.input, error, bindings ? &*bindings : nullptr);
        if (!loaded) {
            std::cerr << "game: " << error << "\n";
            return 1;
        }
        // The input system receives the only owning pointer; script merely refers to the same
        // object, so that the loop can ask it for frame steps.
        script = static_cast<engine::ScriptedInput*>(
            engine::InputSystem::AddSource(std::make_unique<engine::ScriptedInput>(std::move(*loaded))));
    }

    // Indices count from 0, so a list of three takes 0 to 2 and an empty list refuses even the
    // default. Checking here means that no window opens for a scene that does not exist.
    if (opt.scene >= build.Count()) {
        std::cerr << "game: there is no scene with build index " << opt.scene << " (the build list has "
                  << build.Count() << ")\n";
        return 1;
    }
    // With a display (and without --headless) the game plays in a window on the wall clock.
    std::optional<engine::DesktopSession> desktop;
    if (!opt.headless) {
        engine::DesktopSession::Options d;
        d.title = kGameName;
        // The session gets both bounds as given, with -1 for none, and not the frame limit worked
        // out above; that limit serves the loop without a window.
        d.frames = opt.frames ? *opt.frames : -1;
        d.seconds = opt.seconds ? *opt.seconds : -1;
        d.firstStep = opt.dt;
        d.screenshot = opt.screenshot;
        d.record = opt.record;
        d.bindings = (std::filesystem::path(buildFile).parent_path() / "input.json").string();
        desktop.emplace();
        std::string why;
        switch (desktop->Open(d, why)) {
            case engine::DesktopSession::Opened::Yes:
                for (const std::string& w : desktop->warnings()) std::cerr << "game: " << w << "\n";
                break;
            case engine::DesktopSession::Opened::NoWindow:
                // Emptying the optional sends every later test of desktop down the windowless
                // path, including the frame loop and the writing of outputs.
                desktop.reset();
                std::cerr << "game: no window (" << why << "); playing headless in real time "
                             "(use --headless --seconds S --dump FILE to see the state; Ctrl-C stops)\n";
                break;
            case engine::DesktopSession::Opened::BadFile:
                std::cerr << "game: " << why << "\n";
                return 1;
        }
    }
    // Placed after the window attempt, so it covers both --headless and a run that found no
    // display. It is a warning only and leaves the exit status alone.
    if (!desktop && (!opt.screenshot.empty() || !opt.record.empty()))
        std::cerr << "game: --screenshot and --record need the window; this run writes neither\n";

    // The first scene's Awake already reads the step its frames will have.
    const double firstStep = script ? script->StepAt(0.0, opt.dt) : opt.dt;
    // Set before the load because Awake runs inside it, ahead of the first Step.
    runtime.clock().deltaTime = runtime.clock().unscaledDeltaTime = static_cast<float>(firstStep);
    // A scene that cannot be loaded has been reported by the engine's log.
    // The dump shows the last frame's render record.
    if (!opt.dump.empty()) engine::RecordEverything();
    if (!runtime.LoadSceneNow(opt.scene)) return 1;

    // Ctrl-C ends the run cleanly, so the preference store is written as at any exit.
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    if (desktop) {
        desktop->Run(&g_interrupted);
    } else {
        // A run without a limit plays in real time instead of spinning; so does a plain run
        // that found no window.
        const bool paced = !opt.headless || limit < 0;
        // Built after the scene has loaded, so that loading time does not count as lateness. It
        // paces by --dt even when a script sets other steps. For example, --headless --frames 600
        // runs unpaced, while the same count without a display takes about ten seconds.
        WallClockPacer pacer(opt.dt);
        // With a limit of 0 no frame runs, and a dump shows the scene as it was loaded.
        for (long long frame = 0; limit < 0 || frame < limit; ++frame) {
            // A recording from the window replays its own steps.
            double step = script ? script->StepAt(runtime.clock().realtime, opt.dt) : opt.dt;
            runtime.Step(step);
            // Tested after the step, so the frame in which the game quits is completed; leaving
            // here also skips the last wait.
            if (engine::Application::quitRequested() || g_interrupted) break;
            if (paced) pacer.WaitForNextFrame();
        }
    }

    // What the player keeps is written before any output that may fail or be refused.
    engine::PlayerPrefs::Close();
    // A failed window output sets the status but does not stop the dump and the trace from being
    // written.
    int status = desktop ? desktop->WriteOutputs() : 0;
    if (!opt.dump.empty()) {
        engine::OutputFile out;
        std::string why;
        if (out.Open(opt.dump, why)) {
            // The false keeps non-ASCII text as UTF-8 instead of escaping it. The replace handler
            // puts a substitute character where a string holds invalid UTF-8; the default handler
            // would throw and lose the dump.
            out.Write(engine::DumpState().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
            // The text in why doubles as the failure flag: a failed Open or Close leaves its
            // reason there, and only a successful Close clears it.
            if (out.Close(why)) why.clear();
        }
        if (!why.empty()) {
            std::cerr << "game: cannot write the dump file " << opt.dump << " (" << why << ")\n";
            status = 1;
        }
    }
    std::string why;
    // Closing here rather than leaving it to main lets a failed write reach the user and the exit
    // status.
    if (!engine::Trace::Close(&why)) {
        std::cerr << "game: cannot write the trace file " << opt.trace << " (" << why << ")\n";
        status = 1;
    }
    return status;
}
