/*
 * Gathers the events of all sources into one list and applies them in a single Step, which sorts
 * them, so the order of the sources matters only for equal times.
 */
#include "engine/input/input_system.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {
std::vector<std::unique_ptr<InputSource>>& Sources() {
    static std::vector<std::unique_ptr<InputSource>> sources;
    return sources;
}
}  // namespace

InputState& InputSystem::state() {
    static InputState state;
    return state;
}

void InputSystem::Poll(double realTime) {
    InputEvents due;
    for (auto& source : Sources()) source->Poll(realTime, due);
    state().Step(std::move(due));
}

void InputSystem::Reset() {
    Sources().clear();
    state().Reset();
}

InputSource* InputSystem::AddSource(std::unique_ptr<InputSource> source) {
    Sources().push_back(std::move(source));
    // The unique_ptr owns the source on the heap, so this pointer survives growth of the vector.
    return Sources().back().get();
}

void InputSystem::RemoveSource(InputSource* source) {
    std::erase_if(Sources(), [source](const auto& s) { return s.get() == source; });
}

}  // namespace engine
