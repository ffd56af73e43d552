#include "engine/storage/atomic_file_faults.h"

namespace engine {
namespace {
AtomicWriteStep g_failAt = AtomicWriteStep::None;
}  // namespace

const char* AtomicWriteStepName(AtomicWriteStep step) {
    switch (step) {
        case AtomicWriteStep::None: return "none";
        case AtomicWriteStep::OpenTemp: return "open temporary";
        case AtomicWriteStep::Write: return "write";
        case AtomicWriteStep::Flush: return "flush";
        case AtomicWriteStep::Rename: return "rename";
    }
    return "none";
}

void AtomicFileFaults::FailAt(AtomicWriteStep step) { g_failAt = step; }
void AtomicFileFaults::Clear() { g_failAt = AtomicWriteStep::None; }
bool AtomicFileFaults::ShouldFail(AtomicWriteStep step) {
    return step != AtomicWriteStep::None && step == g_failAt;
}

}  // namespace engine
