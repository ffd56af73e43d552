#pragma once
#include <cstdio>
#include <string>

namespace game {

// A number as the overlays show it: whole numbers without a fraction, others as printf's %g.
inline std::string NumberText(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

// The readout's one-argument format, filled.
inline std::string FormatOne(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

}  // namespace game
