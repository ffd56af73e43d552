#pragma once

namespace game {
// The engine plus every game component type and the project's tag and layer lists.
void InitGame();
}
