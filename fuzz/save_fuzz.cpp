// The save file: a record it accepts encodes back to the very same bytes.
#include "fuzz/fuzz_support.h"
#include "levels/save_system.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz::Text(data, size);
    auto decoded = game::SaveSystem::Decode(bytes);
    if (decoded.status == game::SaveSystem::DecodeStatus::Ok &&
        game::SaveSystem::Encode(decoded.record) != bytes)
        fuzz::Fail("an accepted save does not encode back to its bytes");
    if (decoded.status == game::SaveSystem::DecodeStatus::Damaged && decoded.problem.empty())
        fuzz::Fail("a damaged save without a reason");
    return 0;
}
