#include "engine/core/screen.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/trace.h"

namespace engine {
namespace {
struct DisplayState {
    std::vector<Resolution> resolutions = {{800, 600, 60}, {1024, 768, 60}, {1280, 720, 60},
                                           {1600, 900, 60}, {1920, 1080, 60}};
    Resolution current = {1280, 720, 60};
    bool fullScreen = false;
    int quality = 3;
    int vSync = 1;
    int antiAliasing = 0;
    bool cursorVisible = true;
};
DisplayState& D() {
    static DisplayState state;
    return state;
}
}  // namespace

void ResetDisplayState() { D() = DisplayState{}; }

int Screen::width() { return D().current.width; }
int Screen::height() { return D().current.height; }
bool Screen::fullScreen() { return D().fullScreen; }
const std::vector<Resolution>& Screen::resolutions() { return D().resolutions; }
Resolution Screen::currentResolution() { return D().current; }

void Screen::SetResolution(int width, int height, bool fullscreen, int refreshRate) {
    if (width <= 0 || height <= 0) return;
    D().current = {width, height, refreshRate > 0 ? refreshRate : D().current.refreshRate};
    D().fullScreen = fullscreen;
    Trace::Event("resolution", {{"width", width}, {"height", height}, {"fullscreen", fullscreen}});
}

void Screen::Configure(std::vector<Resolution> available, Resolution current) {
    D().resolutions = std::move(available);
    D().current = current;
}

const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> names = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    return names;
}
int QualitySettings::GetQualityLevel() { return D().quality; }
void QualitySettings::SetQualityLevel(int level, bool applyExpensiveChanges) {
    D().quality = std::clamp(level, 0, static_cast<int>(names().size()) - 1);
    Trace::Event("quality", {{"level", D().quality}, {"applyExpensive", applyExpensiveChanges}});
}
int QualitySettings::vSyncCount() { return D().vSync; }
void QualitySettings::setVSyncCount(int count) { D().vSync = std::clamp(count, 0, 4); }
int QualitySettings::antiAliasing() { return D().antiAliasing; }
void QualitySettings::setAntiAliasing(int samples) { D().antiAliasing = samples; }

bool Cursor::visible() { return D().cursorVisible; }
void Cursor::setVisible(bool visible) { D().cursorVisible = visible; }

}  // namespace engine
