// Without libFuzzer (the ordinary build): runs the target once over every file given, or every
// file in the folders given, so that ctest replays the corpora and the past findings.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

// The fuzzer's own limit (scripts/fuzz.sh -max_len): a longer seed is cut the same way.
constexpr std::size_t kMaxLen = 65536;

int RunFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "replay: cannot read %s\n", path.c_str());
        return 1;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() > kMaxLen) bytes.resize(kMaxLen);
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    LLVMFuzzerInitialize(&argc, &argv);
    namespace fs = std::filesystem;
    int runs = 0, failed = 0;
    for (int i = 1; i < argc; ++i) {
        const fs::path arg = argv[i];
        std::error_code ec;
        if (fs::is_directory(arg, ec)) {
            std::vector<fs::path> files;
            for (const auto& entry : fs::recursive_directory_iterator(arg, ec))
                if (entry.is_regular_file()) files.push_back(entry.path());
            std::sort(files.begin(), files.end());
            for (const auto& f : files) failed += RunFile(f), ++runs;
        } else if (fs::is_regular_file(arg, ec)) {
            failed += RunFile(arg), ++runs;
        } else {
            std::fprintf(stderr, "replay: no such file or folder %s\n", arg.c_str());
            ++failed;
        }
    }
    std::printf("replay: %d inputs, %d unreadable\n", runs, failed);
    return failed == 0 && runs > 0 ? 0 : 1;
}
