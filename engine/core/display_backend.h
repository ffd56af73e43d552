#pragma once
#include <vector>

#include "engine/core/screen.h"

namespace engine {

// The display: the modes it offers and where the engine's display settings go.
// Headless records them; the desktop window applies them.
class DisplayBackend {
public:
    virtual ~DisplayBackend() = default;
    // The modes on offer, in the order Screen.resolutions reports them.
    virtual std::vector<Resolution> Modes() const = 0;
    // The display's mode before the game changes anything.
    virtual Resolution DesktopMode() const = 0;
    // Called at the end of the frame in which Screen.SetResolution was last called.
    virtual void ApplyMode(const Resolution& mode, FullScreenMode fullScreenMode) = 0;
    // The mode the display is really in (a window manager may refuse or undo a request).
    virtual FullScreenMode CurrentFullScreenMode() const = 0;
    virtual void ApplyQualityLevel(int level, bool applyExpensiveChanges) = 0;
    virtual void ApplyVSyncCount(int count) = 0;
    virtual void ApplyAntiAliasing(int samples) = 0;
};

}  // namespace engine
