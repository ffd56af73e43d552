// Build lists (build.json).
#include "engine/data/scene_loader.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::BuildList list;
    std::string error;
    if (list.Parse(fuzz::Text(data, size), "scenes/build.json", error)) {
        // Reads each name of an accepted list to check that all indexes below Count can be used;
        // the names themselves are not compared with anything.
        for (int i = 0; i < list.Count(); ++i) (void)list.Name(i);
    } else if (error.empty()) {
        fuzz::Fail("a refused build list without a message");
    }
    return 0;
}
