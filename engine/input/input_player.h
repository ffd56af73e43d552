#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/input/controller.h"
#include "engine/input/input_channel.h"

namespace engine {

// One player of the input kit: its actions by name, its controller maps switch and the
// controller it last used. Fetched with ReInput::GetPlayer; lives for the whole run.
class InputPlayer {
public:
    explicit InputPlayer(int id) : id_(id) {}
    InputPlayer(const InputPlayer&) = delete;
    InputPlayer& operator=(const InputPlayer&) = delete;

    int id() const { return id_; }

    // An unknown action reads idle. A button action reads 1 while held; an axis action counts as
    // a held button while it is not 0.
    float GetAxis(std::string_view action) const;
    bool GetButton(std::string_view action) const;
    bool GetButtonDown(std::string_view action) const;  // went down this frame
    bool GetButtonUp(std::string_view action) const;    // released this frame
    bool GetAnyButton() const;

    // While off, every query above reads idle; the actions keep following their devices, so
    // switching back on shows their current state at once.
    void SetAllMapsEnabled(bool enabled) { mapsEnabled_ = enabled; }
    bool mapsEnabled() const { return mapsEnabled_; }

    // None until a controller of this player is used; none again once it disconnects.
    const Controller* GetLastActiveController() const { return lastActive_; }

private:
    friend class InputState;
    const InputChannel* Find(std::string_view action) const;
    void Reset();

    int id_;
    bool mapsEnabled_ = true;
    const Controller* lastActive_ = nullptr;
    std::map<std::string, InputChannel, std::less<>> actions_;
};

}  // namespace engine
