// Asset lists (assets.json): every kind the engine registers, into a database of their own.
#include "engine/data/asset_database.h"
#include "engine/platform/engine_setup.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    engine::InitEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::AssetDatabase db;
    std::string error;
    if (!db.LoadText(fuzz::Text(data, size), "assets.json", error)) {
        if (error.empty()) fuzz::Fail("a refused asset list without a message");
        if (!db.Names().empty()) fuzz::Fail("a refused asset list kept assets: " + error);
    }
    return 0;
}
