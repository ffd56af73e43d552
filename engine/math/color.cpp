/*
 * Writes a colour as text, such as RGBA(1, 0, 0, 1) for red.
 */
#include "engine/math/color.h"

#include <ostream>

namespace engine {

std::ostream& operator<<(std::ostream& out, const Color& c) {
    return out << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

}  // namespace engine
