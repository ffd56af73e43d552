#pragma once
#include <string>
#include <vector>

namespace engine {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
    bool operator==(const Resolution&) const = default;
};

class Screen {
public:
    static int width();
    static int height();
    static bool fullScreen();
    static const std::vector<Resolution>& resolutions();
    static Resolution currentResolution();
    static void SetResolution(int width, int height, bool fullscreen, int refreshRate = 0);
    // The platform sets what the display offers.
    static void Configure(std::vector<Resolution> available, Resolution current);
};

class QualitySettings {
public:
    static const std::vector<std::string>& names();
    static int GetQualityLevel();
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    static int vSyncCount();
    static void setVSyncCount(int count);
    static int antiAliasing();
    static void setAntiAliasing(int samples);
};

class Cursor {
public:
    static bool visible();
    static void setVisible(bool visible);
};

}  // namespace engine
