#pragma once

#include <array>
#include <utility>

namespace game {

// The project's own layers (the engine names 0-5; ours start at 8). Level geometry that the
// ground-material ray looks at is put on the ground layer.
inline constexpr int GroundLayer = 8;
inline constexpr const char* GroundLayerName = "Ground";

// The engine's layer list is built from this; a layer missing here has no name in scene files.
inline constexpr auto AllLayers = std::to_array<std::pair<int, const char*>>({
    {GroundLayer, GroundLayerName},
});

}  // namespace game
