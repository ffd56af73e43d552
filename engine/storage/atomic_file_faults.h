#pragma once

namespace engine {

// The steps of an atomic file write, in the order they run.
enum class AtomicWriteStep { None, OpenTemp, Write, Flush, Rename };
const char* AtomicWriteStepName(AtomicWriteStep step);

// Test hook: while armed, every atomic write fails at the chosen step the way a full disk or
// a lost device would (a failed write has already put part of the bytes in the temporary).
// Reads can be made to fail as an I/O error would, and keeping a damaged file aside as a
// read-only file system would refuse it (tests run as root, where permissions stop nothing).
class AtomicFileFaults {
public:
    static void FailAt(AtomicWriteStep step);
    static void FailReads(bool fail);
    static void FailMovesAside(bool fail);
    // Everything back to working.
    static void Clear();
    static bool ShouldFail(AtomicWriteStep step);
    static bool ShouldFailRead();
    static bool ShouldFailMoveAside();
};

}  // namespace engine
