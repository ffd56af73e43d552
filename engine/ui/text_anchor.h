#pragma once

namespace engine {

// Where text sits in its rectangle; shared by the canvas UI's Text and the immediate-mode
// GUI's styles (header only, so the GUI needs no link to the canvas UI).
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

}  // namespace engine
