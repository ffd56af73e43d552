#include "engine/gui/gui_utility.h"

namespace engine {
namespace {
struct State {
    int owner = 0;
    int next = 0;
    int hot = 0;
    std::string ownerName;
};
State& S() {
    static State state;
    return state;
}
// Room for this many controls per component before ids of two components could meet.
constexpr int kControlsPerOwner = 4096;
}  // namespace

int GUIUtility::GetControlID() {
    auto& s = S();
    return (s.owner % (1 << 18)) * kControlsPerOwner + (++s.next % kControlsPerOwner) + 1;
}

int GUIUtility::hotControl() { return S().hot; }
void GUIUtility::setHotControl(int id) { S().hot = id; }

void GUIUtility::BeginOwner(int ownerId, std::string ownerName) {
    auto& s = S();
    s.owner = ownerId;
    s.next = 0;
    s.ownerName = std::move(ownerName);
}

const std::string& GUIUtility::ownerName() { return S().ownerName; }

void GUIUtility::Reset() { S() = State{}; }

}  // namespace engine
