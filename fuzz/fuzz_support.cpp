#include "fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/debug.h"

namespace fuzz {

void Quiet() {
    // FUZZ_VERBOSE=1 keeps the log, to see why an input was refused.
    if (!std::getenv("FUZZ_VERBOSE")) engine::Debug::SetQuiet(true);
}

std::string SourceFile(const std::string& relative) {
    std::ifstream in(std::string(SOURCE_DIR) + "/scenes/" + relative, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz: %s\n", what.c_str());
    std::abort();
}

}  // namespace fuzz
