#pragma once

namespace game {
// The engine plus every game component type and the project's tag list.
void InitGame();
}
