/*
 * Keeps three process-wide switches that file code asks before a step, to learn whether it must
 * pretend to fail. A switch stays on however often it is asked, until it is set again or Clear is
 * called, and arming one write step replaces the step armed before.
 */
#include "engine/storage/atomic_file_faults.h"

namespace engine {
namespace {
AtomicWriteStep g_failAt = AtomicWriteStep::None;
bool g_failReads = false;
bool g_failMovesAside = false;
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
void AtomicFileFaults::FailReads(bool fail) { g_failReads = fail; }
void AtomicFileFaults::FailMovesAside(bool fail) { g_failMovesAside = fail; }
void AtomicFileFaults::Clear() {
    g_failAt = AtomicWriteStep::None;
    g_failReads = false;
    g_failMovesAside = false;
}
bool AtomicFileFaults::ShouldFailRead() { return g_failReads; }
bool AtomicFileFaults::ShouldFailMoveAside() { return g_failMovesAside; }
bool AtomicFileFaults::ShouldFail(AtomicWriteStep step) {
    // None is ruled out first because it also stands for nothing armed, and would otherwise match
    // itself.
    return step != AtomicWriteStep::None && step == g_failAt;
}

}  // namespace engine
