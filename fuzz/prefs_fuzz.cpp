// The preference store's file: whatever it takes, it writes back the same way.
#include "engine/storage/player_prefs.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string canonical, again;
    if (engine::PlayerPrefs::Check(fuzz::Text(data, size), &canonical)) return 0;
    if (auto problem = engine::PlayerPrefs::Check(canonical, &again)) fuzz::Fail("a saved store is refused: " + *problem);
    if (again != canonical) fuzz::Fail("a saved store does not read back the same");
    return 0;
}
