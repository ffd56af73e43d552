// Hostile files, options and scene values: each row is an input that once crashed, hung or lost
// data, with the message and exit code the game must answer it with now.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <map>
#include <sstream>

#include "levels/save_system.h"
#include "tests/scenes/run_game.h"

using namespace scenes_test;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// A file of the case: its text, or a FIFO or a directory standing under its name, or a link to
// another file of the case (a path relative to the case's folder), or a text repeated.
const std::string kFifo = "\x01fifo";
const std::string kDirectory = "\x01dir";
const std::string kSymlinkTo = "\x01symlink:";
const std::string kHardLinkTo = "\x01hardlink:";
const std::string kRepeat = "\x01repeat:";
std::string Repeated(int times, const std::string& text) { return kRepeat + std::to_string(times) + ":" + text; }
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

struct Case {
    const char* name;
    std::map<std::string, std::string> files;  // relative to the case's folder
    std::string args;                          // "{dir}" is the case's folder
    int exitCode;
    std::vector<std::string> messages;  // each must appear in the output
    std::function<void(const fs::path& dir, const GameRun& run)> check = nullptr;
    std::string launcher = "";  // before the executable (in the time limit): kWindow, kFileLimit
    std::string wrapper = "";   // between the time limit and the executable ("{dir}" as in args)
};
// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it, a
// failing row would be shown as the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// A one-scene build list in b/ holding these objects.
std::map<std::string, std::string> Scene(const std::string& objects, std::map<std::string, std::string> more = {}) {
    // `more` is the function's own copy, so the caller's extra files stay beside these two. An
    // entry given under either of these two paths would be overwritten.
    more["b/build.json"] = R"({"scenes": ["a.json"]})";
    // The objects are spliced in as raw text, not built through a json value: a number such as
    // 1e999 has no finite double, so only text can carry it to the game's parser as written.
    more["b/a.json"] = R"({"objects": )" + objects + "}";
    return more;
}
// "{dir}" stays a placeholder here because the scratch folder is not known until the test body
// runs. Rows append further options to this string.
const std::string kBuild = "--headless --frames 3 --build {dir}/b/build.json";

// The envelope is well formed around whatever entries are given, so a row's damage sits in the
// entry alone.
std::string Prefs(const std::string& entries) {
    return R"({"format": "engine-prefs", "version": 1, "entries": )" + entries + "}";
}

// Nested(2, "7") gives [[7]]. The brackets always balance, so with the rows' depth of 100000 the
// text is still valid JSON and only its depth can be the reason to refuse it.
std::string Nested(int depth, const std::string& inner = "0") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

// A chain of objects, each the parent of the next.
std::string Chain(int count) {
    // Chain(2) gives [{"id": "o0"},{"id": "o1", "parent": "o0"}], and Chain(0) an empty list.
    std::string out = "[";
    for (int i = 0; i < count; ++i) {
        if (i) out += ",";
        out += R"({"id": "o)" + std::to_string(i) + "\"";
        // The first object gets no parent, which gives the chain a root and keeps it from being a
        // cycle.
        if (i) out += R"(, "parent": "o)" + std::to_string(i - 1) + "\"";
        out += "}";
    }
    return out + "]";
}

// Ground and a player whose motion numbers are these fields.
std::string Player(const std::string& controller, const std::string& motion) {
    // Both arguments are spliced in behind an existing field, so each must be empty or start with
    // a comma. The ground box is 1 high and sits at y -0.5, which puts its top at y 0, the height
    // the player starts from.
    return R"([{"id": "camera", "tag": "MainCamera", "position": [0, 3, -8], "components": [{"type": "Camera"}]},
               {"id": "ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [80, 1, 80]}]},
               {"id": "player", "tag": "Player", "components": [
                 {"type": "CharacterController", "center": [0, 1, 0])" + controller + R"(},
                 {"type": "PlayerMoveController")" + motion + "}]}]";
}

int CountOf(const std::string& text, const std::string& what) {
    int n = 0;
    // The search resumes behind each match, so overlapping matches count once: "aa" is found one
    // time in "aaa". `what` must not be empty, or the position would never move on.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

std::vector<std::string> Asides(const fs::path& data) {
    std::vector<std::string> out;
    // The folder must exist, since the iterator throws otherwise; the test body creates it before
    // the run. The order of the entries is unspecified, so callers should rely on the count and
    // not on positions.
    for (auto& f : fs::directory_iterator(data))
        if (f.path().filename().string().rfind("prefs.json.damaged-", 0) == 0) out.push_back(f.path().string());
    return out;
}

// Shared by the rows with a damaged store. Exactly one aside means that the store was kept once,
// and a prefs object in the dump means that the game got as far as writing its state.
void KeptAsideAndStarted(const fs::path& dir, const GameRun& run) {
    EXPECT_EQ(Asides(dir / "data").size(), 1u);
    EXPECT_TRUE(run.dump["prefs"].is_object());
}

// Looks a field up in the dump. Null means that the object or the component is absent; the field
// itself must exist, because a lookup in const json does not add a missing key. The pointer leads
// into run.dump and is good only as long as `run` lives.
const json* Field(const GameRun& run, const std::string& id, const std::string& type, const std::string& field) {
    const json* o = FindObject(run.dump, id);
    if (!o) return nullptr;
    // The first component of the type wins when an object carries several.
    for (auto& c : (*o)["components"])
        if (c["type"] == type) return &c["fields"][field];
    return nullptr;
}

// Level 3 walked back over its three collectibles, through both checkpoints and off its far end:
// the fall's fade to black at 15.4 s is a save.
const std::string kLevelThreeFall = "0.5 player0 MoveVertical -1\n15.0 player0 MoveVertical 0\n";
const std::string kLevelThreeRun = "--headless --scene 3 --input {dir}/walk.txt";

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The three pickups, in the store on disk and in the save file, as the next run finds them.
void StoreAndSaveHoldThePickups(const fs::path& dir) {
    json store = json::parse(ReadBytes(dir / "data/prefs.json"), nullptr, false);
    EXPECT_EQ(store["entries"]["CollectiblesScene3"]["int"], 3) << store;
    auto saved = game::SaveSystem::Decode(ReadBytes(dir / "data/progress.sav"));
    ASSERT_EQ(saved.status, game::SaveSystem::DecodeStatus::Ok);
    EXPECT_EQ(saved.record.values.at(1), 3);
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    // Going on behind the inserted text keeps a `to` that contains `from` from being replaced
    // again without end. Every occurrence has to go, as several rows name "{dir}" twice, once for
    // the build list and once for the input script.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// A list of `count` display modes.
std::string Modes(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += (i ? "," : "") + std::string("800x600@60");
    return out;
}

// A window run: a private X server, and no sound card unless the case's launcher asks for one.
const std::string kWindow = "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x720x24' ";
const std::string kWindowBuild = "--frames 3 --build {dir}/b/build.json";
// Files may grow to 1 KiB (the store's size), then each write fails with "File too large", as on
// a full disk.
const std::string kFileLimit = "bash -c 'trap \"\" XFSZ; ulimit -f 1; exec \"$@\"' file-limit ";

// A scene whose run sets a value in the store, and the check that the store was saved with it.
std::map<std::string, std::string> Setter(std::map<std::string, std::string> more = {}) {
    return Scene(R"([{"id": "s", "components": [{"type": "StartedFlagSetter"}]}])", std::move(more));
}
void StoreSaved(const fs::path& dir, const GameRun&) {
    std::ifstream in(dir / "data/prefs.json");
    json store = json::parse(in, nullptr, false);
    EXPECT_EQ(store["entries"]["GameStarted"]["int"], 1) << store;
}

// Carries no state of its own. Each row becomes a separate test, so one that fails does not keep
// the others from running.
class Reliability : public ::testing::TestWithParam<Case> {};

TEST_P(Reliability, AnswersWithItsMessageAndExitCode) {
    const Case& c = GetParam();
    auto dir = ScratchDir(std::string("rel-") + c.name);
    fs::create_directories(dir / "data");
    // Links last, once the files they name are there.
    for (bool links : {false, true})
        for (const auto& [path, text] : c.files) {
            fs::path p = dir / path;
            fs::create_directories(p.parent_path());
            if (StartsWith(text, kSymlinkTo) || StartsWith(text, kHardLinkTo)) {
                if (!links) continue;
                if (StartsWith(text, kSymlinkTo)) fs::create_symlink(dir / text.substr(kSymlinkTo.size()), p);
                else fs::create_hard_link(dir / text.substr(kHardLinkTo.size()), p);
            } else if (links) {
                continue;
            } else if (text == kFifo) {
                ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0) << p;
            } else if (text == kDirectory) {
                fs::create_directories(p / "inside");
            } else if (StartsWith(text, kRepeat)) {
                const size_t colon = text.find(':', kRepeat.size());
                const int times = std::stoi(text.substr(kRepeat.size(), colon - kRepeat.size()));
                const std::string once = text.substr(colon + 1);
                std::ofstream out(p, std::ios::binary);
                for (int i = 0; i < times; ++i) out << once;
            } else {
                WriteFile(p, text);
            }
        }
    std::string args = Replace(c.args, "{dir}", dir.string());
    if (c.launcher.find("xvfb-run") != std::string::npos && std::system("command -v xvfb-run > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "no xvfb-run for a window run";
    // Bounded in time, so that a run that would hang fails instead of stalling the suite.
    auto run = RunGame(dir, args, true, c.launcher + "timeout -s KILL 300 " + Replace(c.wrapper, "{dir}", dir.string()));
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    for (const auto& m : c.messages) EXPECT_NE(run.output.find(m), std::string::npos) << "no '" << m << "' in:\n" << run.output;
    EXPECT_EQ(run.output.find("runtime error"), std::string::npos) << run.output;  // the sanitizers said nothing
    EXPECT_EQ(run.output.find("AddressSanitizer"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("NullReferenceException"), std::string::npos) << run.output;  // the case ran as meant
    if (c.check) c.check(dir, run);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Reliability,
    ::testing::Values(
        // 1: numbers beyond a double, or beyond a float, in scene and prefab files.
        Case{"scene_number_overflow", Scene(R"([{"id": "crate", "position": [1e999, 0, 0]}])"), kBuild, 1,
             {"a.json: object 'crate', field 'position': number overflow parsing '1e999'"}},
        Case{"component_number_overflow",
             Scene(R"([{"id": "fx", "components": [{"type": "ParticleSystem", "emissionRate": -1e999}]}])"), kBuild, 1,
             {"a.json: object 'fx', component 'ParticleSystem', field 'emissionRate': number overflow parsing '-1e999'"}},
        Case{"component_number_beyond_float",
             Scene(R"([{"id": "fx", "components": [{"type": "ParticleSystem", "emissionRate": 1e39}]}])"), kBuild, 1,
             {"a.json: object 'fx', component 'ParticleSystem', field 'emissionRate': 1e+39 is beyond the range of a float"}},
        Case{"integer_beyond_its_field",
             Scene(R"([{"id": "fx", "components": [{"type": "ParticleSystem", "maxParticles": 4294967296}]}])"), kBuild, 1,
             {"field 'maxParticles': 4294967296 is out of range"}},
        Case{"prefab_number_overflow",
             Scene(R"([{"id": "door", "components": [{"type": "FadeThenLoad", "fadedObject": {"prefab": "Crate"}}]}])",
                   {{"b/prefabs/Crate.json", R"({"objects": [{"id": "lid", "scale": [1, 1e400, 1]}]})"}}),
             kBuild, 1, {"Crate.json: object 'lid', field 'scale': number overflow parsing '1e400'"}},
        Case{"placed_prefab_nested_deep",
             Scene(R"([{"id": "p", "prefab": "deep"}])",
                   {{"b/prefabs/deep.json", R"({"objects": [{"id": "x", "scale": )" + Nested(100000) + "}]}"}}),
             kBuild, 1, {"deep.json: ", "nested deeper than 64 levels"}},
        // 2, 3: a store the parser cannot take is kept aside and the game starts.
        Case{"store_number_overflow", {{"data/prefs.json", Prefs(R"({"Volume": {"float": 1e999}})")}},
             "--headless --frames 2", 0,
             {"is damaged (entries.Volume.float: number overflow parsing '1e999')", "kept as"}, KeptAsideAndStarted},
        Case{"store_nested_deep", {{"data/prefs.json", Prefs(R"({"Deep": {"string": )" + Nested(100000) + "}}")}},
             "--headless --frames 2", 0, {"entries.Deep.string", "nested deeper than 64 levels", "kept as"},
             KeptAsideAndStarted},
        Case{"scene_nested_deep",
             Scene(R"([{"id": "fx", "components": [{"type": "ParticleSystem", "startColor": )" + Nested(100000) + "}]}]"),
             kBuild, 1, {"a.json: object 'fx', component 'ParticleSystem', field 'startColor': nested deeper than 64 levels"}},
        // 4, 6: a store that cannot be read (here a directory, a FIFO) is left alone and never written over.
        Case{"store_is_a_directory", {{"data/prefs.json", kDirectory}}, "--headless --frames 2", 0,
             {"cannot read", "it is a directory", "this run will not save"},
             [](const fs::path& dir, const GameRun&) { EXPECT_TRUE(fs::is_directory(dir / "data/prefs.json/inside")); }},
        Case{"store_is_a_fifo", Scene(R"([{"id": "s", "components": [{"type": "StartedFlagSetter"}]}])",
                                      {{"data/prefs.json", kFifo}}),
             kBuild, 0, {"cannot read", "it is not a regular file", "this run will not save"},
             [](const fs::path& dir, const GameRun& run) {
                 EXPECT_TRUE(fs::is_fifo(dir / "data/prefs.json"));
                 EXPECT_EQ(run.dump["prefs"]["GameStarted"], 1);  // the run itself still has the value
             }},
        // 5: a dump that cannot be written is reported; the store is saved all the same.
        Case{"dump_cannot_be_written", Scene(R"([{"id": "s", "components": [{"type": "StartedFlagSetter"}]}])"),
             kBuild + " --dump {dir}/no/such/folder/dump.json", 1, {"cannot write the dump file"},
             [](const fs::path& dir, const GameRun&) {
                 std::ifstream in(dir / "data/prefs.json");
                 json store = json::parse(in, nullptr, false);
                 EXPECT_EQ(store["entries"]["GameStarted"]["int"], 1) << store;
             }},
        // 7: a tiny duration ends; a non-positive one is refused.
        Case{"particle_duration_tiny",
             Scene(R"([{"id": "fx", "components": [{"type": "ParticleSystem", "duration": 1e-10, "loop": true}]}])"),
             kBuild, 0, {}},
        Case{"particle_duration_zero",
             Scene(R"([{"id": "fx", "components": [{"type": "ParticleSystem", "duration": 0}]}])"), kBuild, 1,
             {"a.json: object 'fx', component 'ParticleSystem', field 'duration': expected a duration above 0 seconds"}},
        // 8: a counter at the top of its range does not overflow.
        Case{"skip_count_at_the_top",
             Scene(R"([{"id": "skip", "components": [{"type": "SkipToScene", "count": 2147483647, "targetScene": 0}]}])",
                   {{"input.txt", "0 button SkipA down\n"}}),
             kBuild + " --input {dir}/input.txt", 0, {},
             [](const fs::path&, const GameRun& run) {
                 const json* count = Field(run, "skip", "SkipToScene", "count");
                 ASSERT_NE(count, nullptr);
                 EXPECT_EQ(*count, 2147483647);
             }},
        // 9: absurd motion numbers: refused with one line, no cast overflows.
        Case{"absurd_gravity", Scene(Player("", R"(, "gravity": 3.4e38, "jumpHeight": 1e30)"), {{"input.txt", "0 player0 Jump down\n"}}),
             "--headless --frames 60 --build {dir}/b/build.json --input {dir}/input.txt", 0, {"refused motion"},
             [](const fs::path&, const GameRun& run) { EXPECT_EQ(CountOf(run.output, "refused motion"), 1) << run.output; }},
        Case{"absurd_speeds", Scene(Player("", R"(, "walkSpeed": 1e30, "runSpeed": -3.4e38, "inAirAcceleration": 3.4e38)"),
                                    {{"input.txt", "0 player0 MoveVertical 1\n0 player0 Run down\n0.2 player0 Jump down\n"}}),
             "--headless --frames 60 --build {dir}/b/build.json --input {dir}/input.txt", 0, {}},
        Case{"huge_collider_radius", Scene(Player(R"(, "radius": 1e30, "height": 3.4e38)", "")), kBuild, 0, {}},
        Case{"huge_emission_rate",
             Scene(R"([{"id": "fx", "components": [{"type": "ParticleSystem", "emissionRate": 3.4e38, "maxParticles": 50}]}])"),
             kBuild, 0, {}},
        // 10: a deep hierarchy loads, runs and dumps without recursion.
        Case{"chain_of_60000", Scene(Chain(60000)), "--headless --frames 2 --build {dir}/b/build.json", 0, {},
             [](const fs::path&, const GameRun& run) {
                 ASSERT_EQ(run.dump["objects"].size(), 60000u);
                 EXPECT_EQ(run.dump["objects"][59999]["parent"], "o59998");
             }},
        Case{"parent_cycle", Scene(R"([{"id": "a", "parent": "c"}, {"id": "b", "parent": "a"}, {"id": "c", "parent": "b"}])"),
             kBuild, 1, {"a.json: object 'c', field 'parent': the parents make a cycle"}},
        // 11: textures have a size limit each and in all.
        Case{"texture_too_large",
             Scene("[]", {{"b/assets.json", R"({"assets": {"big": {"type": "Texture2D", "width": 8192, "height": 8192}}})"}}),
             kBuild, 1, {"assets.json: asset 'big': 8192 x 8192 is more than the 16777216 pixels a texture may have"}},
        Case{"textures_over_budget",
             Scene("[]", {{"b/assets.json", R"({"assets": {
                 "t1": {"type": "Texture2D", "width": 4096, "height": 4096},
                 "t2": {"type": "Texture2D", "width": 4096, "height": 4096},
                 "t3": {"type": "Texture2D", "width": 4096, "height": 4096}}})"}}),
             kBuild, 1, {"asset 't3': the assets of this list would take more than 512 MiB"}},
        // 12: every number option within its range, named when it is not.
        Case{"frames_as_a_float", {}, "--headless --frames 1e30", 2, {"--frames", "'1e30'", "usage"}},
        Case{"frames_too_many", {}, "--headless --frames 9223372036854775807", 2, {"'9223372036854775807'"}},
        Case{"seconds_too_long", {}, "--headless --seconds 1e300 --frames 1", 2, {"--seconds", "'1e300'"}},
        Case{"seconds_over_frames", {}, "--headless --seconds 30000000 --dt 0.0001", 2, {"more than 2147483647 frames"}},
        Case{"dt_subnormal", {}, "--headless --dt 1e-320 --frames 1", 2, {"--dt", "'1e-320'"}},
        Case{"dt_not_a_number", {}, "--headless --dt nan --frames 1", 2, {"'nan'"}},
        Case{"scene_past_int", {}, "--headless --scene 2147483648", 2, {"'2147483648'"}},
        Case{"seed_past_32_bits", {}, "--headless --seed 4294967296", 2, {"'4294967296'"}},
        Case{"seed_negative", {}, "--headless --seed -1", 2, {"'-1'"}},
        Case{"resolution_past_int", {}, "--headless --resolutions 2147483648x600@60", 2, {"'2147483648x600@60'"}},
        // A bad value is quoted to about 80 characters, whatever its length.
        Case{"resolutions_ten_thousand", {}, "--headless --resolutions " + Modes(10000), 2,
             {"--resolutions '800x600@60,", "...' (109999 bytes): more than 256 display modes"},
             [](const fs::path&, const GameRun& run) { EXPECT_LT(run.output.find("usage"), 400u) << run.output.substr(0, 800); }},
        Case{"resolutions_long_bad_mode", {}, "--headless --resolutions 800x600@60," + std::string(100000, '9'), 2,
             {"...' (100000 bytes) is not a display mode"},
             [](const fs::path&, const GameRun& run) { EXPECT_LT(run.output.find("usage"), 400u) << run.output.substr(0, 800); }},
        // 13: input scripts name only what the bindings define; axes are clamped.
        Case{"script_unknown_action", {{"input.txt", "# c\n0.5 player0 Jmup down\n"}},
             "--headless --frames 2 --input {dir}/input.txt", 1, {"input.txt:2: unknown action 'Jmup'"}},
        Case{"script_unknown_button", {{"input.txt", "0 button Fire9 down\n"}},
             "--headless --frames 2 --input {dir}/input.txt", 1, {"input.txt:1: unknown button 'Fire9'"}},
        Case{"script_unknown_axis", {{"input.txt", "0 axis Wobble 0.5\n"}},
             "--headless --frames 2 --input {dir}/input.txt", 1, {"input.txt:1: unknown axis 'Wobble'"}},
        Case{"script_unknown_key", {{"input.txt", "0 key Hyper down\n"}},
             "--headless --frames 2 --input {dir}/input.txt", 1, {"input.txt:1: unknown key name 'Hyper'"}},
        Case{"script_is_a_directory", {{"input", kDirectory}}, "--headless --frames 2 --input {dir}/input", 1,
             {"cannot open the input script (it is a directory, not a file)"}},
        Case{"script_is_a_fifo", {{"input.txt", kFifo}}, "--headless --frames 2 --input {dir}/input.txt", 1,
             {"it is not a regular file"}},
        Case{"script_pointer_beyond_float", {{"input.txt", "0 mouse move 1e39 0\n"}},
             "--headless --frames 2 --input {dir}/input.txt", 1, {"input.txt:1: bad mouse position '1e39'"}},
        Case{"script_axis_beyond_float", {{"input.txt", "0 axis MoveVertical 1e39\n0 player0 MoveVertical -1e39\n"}},
             "--headless --frames 2 --input {dir}/input.txt", 0, {}},
        // 14: a failed window start takes every back end it installed back out, and stops the
        // run with the file it could not use.
        // The title (scene 1) sets the quality level through the display it finds installed.
        Case{"window_record_to_a_missing_folder", {},
             "--scene 1 --frames 3 --build " + SourceScenes() + " --record {dir}/no/such/rec.txt", 1,
             {"no/such/rec.txt: cannot write the input recording (No such file or directory)"}, nullptr, kWindow},
        Case{"window_bindings_malformed", Setter({{"b/input.json", "{\"actions\": ["}}), kWindowBuild, 1,
             {"b/input.json"}, nullptr, kWindow},
        Case{"window_screenshot_to_a_missing_folder", Setter(), kWindowBuild + " --screenshot {dir}/no/such/shot.png", 1,
             {"no/such/shot.png: cannot write the PNG file (No such file or directory)"}, nullptr, kWindow},
        // 15: an output on a FIFO (or another special file) is refused at once instead of waiting
        // for a reader; /dev/null is taken. The store is saved before the dump is written.
        Case{"dump_to_a_fifo", Setter({{"out.fifo", kFifo}}), kBuild + " --dump {dir}/out.fifo", 1,
             {"cannot write the dump file", "out.fifo (it is not a regular file)"}, StoreSaved},
        Case{"trace_to_a_fifo", {{"out.fifo", kFifo}}, "--headless --frames 2 --trace {dir}/out.fifo", 1,
             {"cannot write the trace file", "out.fifo (it is not a regular file)"}},
        Case{"dump_to_dev_null", Setter(), kBuild + " --dump /dev/null --trace /dev/null", 0, {}, StoreSaved},
        Case{"window_screenshot_to_a_fifo", Setter({{"out.fifo", kFifo}}), kWindowBuild + " --screenshot {dir}/out.fifo", 1,
             {"out.fifo: cannot write the PNG file (it is not a regular file)"}, nullptr, kWindow},
        Case{"window_record_to_a_fifo", Setter({{"out.fifo", kFifo}}), kWindowBuild + " --record {dir}/out.fifo", 1,
             {"out.fifo: cannot write the input recording (it is not a regular file)"}, nullptr, kWindow},
        // 16: a device that takes no bytes, or a full disk: reported, non-zero, the store saved.
        Case{"trace_to_dev_full", {}, "--headless --frames 2 --trace /dev/full", 1,
             {"cannot write the trace file /dev/full (it is not a regular file)"}},
        Case{"window_screenshot_to_dev_full", Setter(), kWindowBuild + " --screenshot /dev/full", 1,
             {"/dev/full: cannot write the PNG file (it is not a regular file)"}, nullptr, kWindow},
        Case{"dump_on_a_full_disk", Setter(), kBuild + " --trace /dev/null", 1,
             {"cannot write the dump file", "dump.json (File too large)"}, StoreSaved, kFileLimit},
        Case{"trace_on_a_full_disk", {}, "--headless --frames 200 --build " + SourceScenes() + " --dump /dev/null", 1,
             {"cannot write the trace file", "trace.jsonl (File too large)"},
             [](const fs::path& dir, const GameRun&) {
                 std::ifstream in(dir / "data/prefs.json");
                 json store = json::parse(in, nullptr, false);
                 EXPECT_FALSE(store["entries"].empty()) << store;
             },
             kFileLimit},
        Case{"window_screenshot_on_a_full_disk", Setter(), kWindowBuild + " --screenshot {dir}/shot.png", 1,
             {"shot.png: cannot write the PNG file (File too large)"}, StoreSaved, kWindow + kFileLimit},
        // 17: an empty data folder would be the real profile's: refused. System languages go by
        // their names in any case, which --help lists.
        Case{"system_language_any_case", {}, "--headless --frames 1 --system-language japanese", 0, {}},
        Case{"system_language_unknown", {}, "--headless --frames 1 --system-language Klingon", 2,
             {"unknown system language 'Klingon'", "ChineseTraditional"}},
        Case{"help_lists_the_languages", {}, "--help", 0, {"a name below, in any case", "Japanese", "ChineseTraditional"}},
        Case{"data_dir_empty", {}, "--headless --frames 1 --data-dir ''", 2, {"--data-dir needs a directory", "usage"}},
        // 18: a window without a sound card says so in one line.
        Case{"window_without_sound", Setter(), kWindowBuild, 0, {"game: no sound"},
             [](const fs::path&, const GameRun& run) {
                 EXPECT_EQ(CountOf(run.output, "no sound"), 1) << run.output;
                 EXPECT_EQ(run.output.find("ALSA lib"), std::string::npos) << run.output;
             },
             "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=alsa AUDIODEV=hw:99 xvfb-run -a -s '-screen 0 1280x720x24' "},
        // 19: links planted at the temporary names of the store and the save file
        // lead no write out of the data folder; the saved files are files of their own.
        Case{"links_at_the_temporaries",
             {{"walk.txt", kLevelThreeFall},
              {"outside/a", "not yours"},
              {"outside/b", "not yours either"},
              {"data/prefs.json.tmp", kSymlinkTo + "outside/a"},
              {"data/progress.sav.tmp", kHardLinkTo + "outside/b"}},
             kLevelThreeRun + " --seconds 17", 0, {},
             [](const fs::path& dir, const GameRun&) {
                 EXPECT_EQ(ReadBytes(dir / "outside/a"), "not yours");
                 EXPECT_EQ(ReadBytes(dir / "outside/b"), "not yours either");
                 EXPECT_EQ(fs::hard_link_count(dir / "outside/b"), 1u);
                 for (const char* name : {"prefs.json", "progress.sav"}) {
                     EXPECT_FALSE(fs::is_symlink(dir / "data" / name)) << name;
                     EXPECT_EQ(fs::hard_link_count(dir / "data" / name), 1u) << name;
                 }
                 EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "data/prefs.json.tmp")));
                 EXPECT_FALSE(fs::exists(dir / "data/progress.sav.tmp"));
                 StoreAndSaveHoldThePickups(dir);
             }},
        // 20: killed a second after the fall's fade that wrote the save file, with three pickups
        // since the start: the store on disk has them too, so the next run keeps them.
        Case{"killed_after_a_fade", {{"walk.txt", kLevelThreeFall}}, kLevelThreeRun + " --seconds 600", 137, {},
             [](const fs::path& dir, const GameRun&) {
                 StoreAndSaveHoldThePickups(dir);
                 fs::create_directories(dir / "next");
                 auto next = RunGame(dir / "next", "--headless --frames 2 --scene 3 --data-dir \"" + (dir / "data").string() + "\"");
                 ASSERT_EQ(next.exitCode, 0) << next.output;
                 EXPECT_EQ(next.dump["prefs"]["CollectiblesScene3"], 3);
             },
             "", "sh " SOURCE_DIR "/tests/scenes/kill_after.sh {dir}/data/progress.sav 1 "},
        // 21: a million lines at one time; each input still changes at most once a frame.
        Case{"script_a_million_lines_at_once",
             {{"input.txt", Repeated(250000, "0 player0 Jump down\n0 player0 Jump up\n0 mouse left down\n0 mouse left up\n")}},
             "--headless --frames 120 --input {dir}/input.txt", 0, {},
             [](const fs::path&, const GameRun& run) { EXPECT_EQ(run.dump["frame"], 120) << run.output; }},
        // 22: a bad value is quoted in a few dozen characters, not echoed whole.
        Case{"script_action_of_ten_megabytes",
             {{"input.txt", "0 player0 " + std::string(10 << 20, 'J') + " down\n"}},
             "--headless --frames 2 --input {dir}/input.txt", 1, {"input.txt:1: unknown action 'JJJJ"},
             [](const fs::path&, const GameRun& run) { EXPECT_LT(run.output.size(), 2000u) << run.output.substr(0, 2000); }},
        // 23: a prefab that is not JSON says where, as every other data file does.
        Case{"prefab_not_json",
             Scene(R"([{"id": "p", "prefab": "broken"}])", {{"b/prefabs/broken.json", "{\"objects\": [\n  {\"id\": }\n]}"}}),
             kBuild, 1, {"broken.json: not valid JSON (", "line 2, column"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
