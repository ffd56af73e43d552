#pragma once
// Runs the built game executable in a scratch folder and reads what it wrote.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace scenes_test {

struct GameRun {
    int exitCode = -1;
    std::string output;  // standard output and error together
    nlohmann::json dump;
    std::vector<nlohmann::json> trace;
};

inline std::filesystem::path ScratchDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() /
               ("game-run-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// `args` are passed as they are; --dump, --trace and --data-dir point into `dir` unless given.
// `launcher` goes before the executable (a time limit).
inline GameRun RunGame(const std::filesystem::path& dir, const std::string& args, bool withFiles = true,
                       const std::string& launcher = "") {
    GameRun run;
    std::string cmd = launcher + "\"" + GAME_EXE + "\" " + args;
    if (withFiles) {
        if (args.find("--dump") == std::string::npos) cmd += " --dump \"" + (dir / "dump.json").string() + "\"";
        if (args.find("--trace") == std::string::npos) cmd += " --trace \"" + (dir / "trace.jsonl").string() + "\"";
        if (args.find("--data-dir") == std::string::npos) cmd += " --data-dir \"" + (dir / "data").string() + "\"";
    }
    cmd += " > \"" + (dir / "output.txt").string() + "\" 2>&1";
    int status = std::system(cmd.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream out(dir / "output.txt");
    std::stringstream ss;
    ss << out.rdbuf();
    run.output = ss.str();
    if (std::ifstream d(dir / "dump.json"); d) run.dump = nlohmann::json::parse(d, nullptr, false);
    if (std::ifstream t(dir / "trace.jsonl"); t)
        for (std::string line; std::getline(t, line);)
            if (!line.empty()) run.trace.push_back(nlohmann::json::parse(line, nullptr, false));
    return run;
}

inline std::string SourceScenes() { return std::string(SOURCE_DIR) + "/scenes/build.json"; }

// The first trace event of this type, or null.
inline nlohmann::json FirstEvent(const GameRun& run, const std::string& type,
                                 const std::function<bool(const nlohmann::json&)>& match = nullptr) {
    for (auto& e : run.trace)
        if (e.value("event", "") == type && (!match || match(e))) return e;
    return nullptr;
}

inline const nlohmann::json* FindObject(const nlohmann::json& dump, const std::string& id) {
    for (auto& o : dump["objects"])
        if (o["id"] == id) return &o;
    return nullptr;
}

}  // namespace scenes_test
