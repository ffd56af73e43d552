// Input bindings (input.json).
#include "engine/input/input_bindings.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto bindings = engine::InputBindings::Parse(fuzz::Text(data, size), "input.json", error);
    // A refusal must carry a message that begins with the file name passed to Parse; comparing
    // rfind with 0 demands the prefix at the start.
    if (!bindings && error.rfind("input.json: ", 0) != 0) fuzz::Fail("a refused file without its name: " + error);
    return 0;
}
