#pragma once

namespace engine {

// The steps of an atomic file write, in the order they run.
enum class AtomicWriteStep { None, OpenTemp, Write, Flush, Rename };
const char* AtomicWriteStepName(AtomicWriteStep step);

// Test hook: while armed, every atomic write fails at the chosen step the way a full disk or
// a lost device would (a failed write has already put part of the bytes in the temporary).
class AtomicFileFaults {
public:
    static void FailAt(AtomicWriteStep step);
    static void Clear();
    static bool ShouldFail(AtomicWriteStep step);
};

}  // namespace engine
