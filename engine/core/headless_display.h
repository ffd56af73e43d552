#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/display_backend.h"

namespace engine {

// The display of a headless run: the modes it was given (--resolutions), and a record
// of what the engine applied.
class HeadlessDisplay : public DisplayBackend {
public:
    static HeadlessDisplay& Instance();
    static std::vector<Resolution> DefaultModes();

    // "WxH@Hz,WxH@Hz,..." with whole numbers only; false with a message naming the bad item.
    static bool ParseModes(std::string_view list, std::vector<Resolution>& out, std::string& error);
    static std::string ModeText(const Resolution& mode);  // "1280x720@60"

    void SetModes(std::vector<Resolution> modes) { modes_ = std::move(modes); }

    std::vector<Resolution> Modes() const override { return modes_; }
    Resolution DesktopMode() const override { return {1280, 720, 60}; }
    void ApplyMode(const Resolution& mode, FullScreenMode fullScreenMode) override;
    // A window until a mode is applied, then the last one applied.
    FullScreenMode CurrentFullScreenMode() const override { return currentMode_; }
    // Back to a window, as at the start of a run.
    void ResetMode() { currentMode_ = FullScreenMode::Windowed; }
    void ApplyQualityLevel(int level, bool applyExpensiveChanges) override { qualityLevel_ = level; }
    void ApplyVSyncCount(int count) override { vSyncCount_ = count; }
    void ApplyAntiAliasing(int samples) override { antiAliasing_ = samples; }

    // What reached the display: mode changes (the last few), quality, sync, samples.
    struct Applied {
        Resolution mode;
        bool fullScreen;
        FullScreenMode fullScreenMode;
        int frame;
    };
    const std::vector<Applied>& appliedModes() const { return applied_; }
    int modeChanges() const { return modeChanges_; }
    int qualityLevel() const { return qualityLevel_; }
    int vSyncCount() const { return vSyncCount_; }
    int antiAliasing() const { return antiAliasing_; }

    // The default modes and an empty record.
    void Reset();

private:
    HeadlessDisplay() { Reset(); }
    static constexpr size_t kAppliedKept = 16;
    std::vector<Resolution> modes_;
    std::vector<Applied> applied_;
    int modeChanges_ = 0;
    FullScreenMode currentMode_ = FullScreenMode::Windowed;
    int qualityLevel_ = -1, vSyncCount_ = -1, antiAliasing_ = -1;
};

}  // namespace engine
