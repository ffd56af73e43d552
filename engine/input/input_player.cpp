/*
 * Answers a player's action queries from the channels that InputState::Step fills; apart from
 * Reset, this code only reads them. The queries by name go through Find, which gives null both for
 * an unknown action and while maps are off, so each falls back to idle.
 */
#include "engine/input/input_player.h"

namespace engine {

const InputChannel* InputPlayer::Find(std::string_view action) const {
    if (!mapsEnabled_) return nullptr;
    auto it = actions_.find(action);
    return it == actions_.end() ? nullptr : &it->second;
}

float InputPlayer::GetAxis(std::string_view action) const {
    const InputChannel* channel = Find(action);
    return channel ? channel->value() : 0.0f;
}

bool InputPlayer::GetButton(std::string_view action) const {
    const InputChannel* channel = Find(action);
    return channel && channel->held();
}

bool InputPlayer::GetButtonDown(std::string_view action) const {
    const InputChannel* channel = Find(action);
    return channel && channel->down();
}

bool InputPlayer::GetButtonUp(std::string_view action) const {
    const InputChannel* channel = Find(action);
    return channel && channel->up();
}

bool InputPlayer::GetAnyButton() const {
    // Checked here as well, since the loop below reads actions_ without Find.
    if (!mapsEnabled_) return false;
    for (const auto& [name, channel] : actions_)
        if (channel.held()) return true;
    return false;
}

void InputPlayer::Reset() {
    mapsEnabled_ = true;
    lastActive_ = nullptr;
    actions_.clear();
}

}  // namespace engine
