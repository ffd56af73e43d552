#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

// The triangles of a built-in mesh, at the size its bounds give (a unit box and sphere; a
// capsule and cylinder 1 wide and 2 tall; a 10 by 10 plane facing up; a unit quad facing -Z).
struct PrimitiveGeometry {
    struct Vertex {
        float position[3];
        float normal[3];
        float uv[2];
    };
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    static PrimitiveGeometry Build(PrimitiveMesh mesh);
};

}  // namespace engine
