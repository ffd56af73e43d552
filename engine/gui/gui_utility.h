#pragma once
#include <string>

namespace engine {

// Control identities and the control being pressed. A control's id is the order in which the
// calling component asks for it during one OnGUI call, tied to that component, so the same
// control gets the same id in every event of a frame and across frames.
class GUIUtility {
public:
    static int GetControlID();
    // The control that holds the pointer (0: none).
    static int hotControl();
    static void setHotControl(int id);

    // --- used by the GUI ---
    // Starts one component's OnGUI call: its ids count from 1 again.
    static void BeginOwner(int ownerId, std::string ownerName);
    static const std::string& ownerName();
    static void Reset();
};

}  // namespace engine
