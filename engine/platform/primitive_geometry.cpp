/*
 * Generates vertex and index lists for the built-in meshes from three pieces: flat quads, surfaces
 * turned around Y, and discs. Build picks the pieces for a mesh, and each piece appends to the
 * same geometry. A piece therefore notes the vertex count before it adds anything and offsets its
 * indices by it, which lets a cylinder join a side and two caps. Vertices are shared within a
 * piece but not between pieces, so edges between them stay sharp.
 */
#include "engine/platform/primitive_geometry.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
using Vertex = PrimitiveGeometry::Vertex;

// Spans the parallelogram from `origin` along u and v, with uv following the same two directions.
// The normal is stored as given and not derived, so u and v must suit it: the callers here choose
// them so that cross(u, v) points opposite to the normal, which fixes the winding.
void Quad(PrimitiveGeometry& g, Vector3 origin, Vector3 u, Vector3 v, Vector3 normal) {
    auto base = static_cast<std::uint32_t>(g.vertices.size());
    const float uvs[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Vector3 corners[4] = {origin, origin + u, origin + u + v, origin + v};
    for (int i = 0; i < 4; ++i)
        g.vertices.push_back({{corners[i].x, corners[i].y, corners[i].z}, {normal.x, normal.y, normal.z},
                              {uvs[i][0], uvs[i][1]}});
    // Two triangles share the diagonal from corner 0 to corner 2.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) g.indices.push_back(base + i);
}

// Each face has four vertices of its own, 24 in all, because a corner needs a different normal on
// each of the three faces that meet there.
void Box(PrimitiveGeometry& g) {
    const Vector3 X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
    const float h = 0.5f;
    Quad(g, Vector3(-h, -h, -h), X, Y, Z * -1.0f);         // front (-Z)
    Quad(g, Vector3(h, -h, h), X * -1.0f, Y, Z);           // back (+Z)
    Quad(g, Vector3(-h, -h, h), Z * -1.0f, Y, X * -1.0f);  // left
    Quad(g, Vector3(h, -h, -h), Z, Y, X);                  // right
    Quad(g, Vector3(-h, h, -h), X, Z, Y);                  // top
    Quad(g, Vector3(-h, -h, h), X, Z * -1.0f, Y * -1.0f);  // bottom
}

// A surface of revolution around Y: `profile` gives (radius, y, normal radius, normal y) at t in 0..1.
template <class Profile>
void Lathe(PrimitiveGeometry& g, int rings, int segments, Profile profile) {
    // Both rings and segments must be above zero, since they divide below.
    auto base = static_cast<std::uint32_t>(g.vertices.size());
    for (int r = 0; r <= rings; ++r) {
        float t = static_cast<float>(r) / static_cast<float>(rings);
        float radius, y, nr, ny;
        profile(t, radius, y, nr, ny);
        // The last vertex of a ring repeats the position of the first, so that u can reach 1 at
        // the seam instead of running back to 0.
        for (int s = 0; s <= segments; ++s) {
            float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
            float c = std::cos(a), sn = std::sin(a);
            g.vertices.push_back({{radius * c, y, radius * sn}, {nr * c, ny, nr * sn},
                                  {static_cast<float>(s) / static_cast<float>(segments), t}});
        }
    }
    // A ring holds segments + 1 vertices because of the repeated one. With 24 segments, the vertex
    // above index 23 is 23 + 25 = 48.
    auto row = static_cast<std::uint32_t>(segments + 1);
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            std::uint32_t a = base + static_cast<std::uint32_t>(r) * row + static_cast<std::uint32_t>(s);
            for (std::uint32_t i : {a, a + 1, a + row + 1, a, a + row + 1, a + row}) g.indices.push_back(i);
        }
}

// A fan around a centre vertex with radius 0.5. It has its own rim because a cap's normals run
// along Y, while those of the side point outward. The uv is a circle inscribed in the texture.
void Disc(PrimitiveGeometry& g, float y, float ny, int segments) {
    auto centre = static_cast<std::uint32_t>(g.vertices.size());
    g.vertices.push_back({{0, y, 0}, {0, ny, 0}, {0.5f, 0.5f}});
    for (int s = 0; s <= segments; ++s) {
        float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
        g.vertices.push_back({{0.5f * std::cos(a), y, 0.5f * std::sin(a)}, {0, ny, 0},
                              {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}});
    }
    // The last triangle uses the repeated rim vertex, so no index has to wrap around: with 24
    // segments it is centre, centre + 24, centre + 25.
    for (int s = 0; s < segments; ++s)
        for (std::uint32_t i : {centre, centre + 1 + static_cast<std::uint32_t>(s), centre + 2 + static_cast<std::uint32_t>(s)})
            g.indices.push_back(i);
}

}  // namespace

PrimitiveGeometry PrimitiveGeometry::Build(PrimitiveMesh mesh) {
    PrimitiveGeometry g;
    const int segments = 24;
    switch (mesh) {
        case PrimitiveMesh::Box: Box(g); break;
        case PrimitiveMesh::Sphere:
            Lathe(g, 16, segments, [](float t, float& r, float& y, float& nr, float& ny) {
                // Runs from the bottom pole to the top one. On a sphere about the origin the
                // normal is the direction from the centre, so the position is just the normal
                // times the radius. The end rings shrink to a point.
                float phi = kPi * (t - 0.5f);
                nr = std::cos(phi), ny = std::sin(phi);
                r = 0.5f * nr, y = 0.5f * ny;
            });
            break;
        case PrimitiveMesh::Capsule:
            // Two half spheres of radius 0.5 joined by a tube, 2 tall in all.
            Lathe(g, 24, segments, [](float t, float& r, float& y, float& nr, float& ny) {
                float phi = kPi * (t - 0.5f);  // -90..90 degrees
                nr = std::cos(phi), ny = std::sin(phi);
                r = 0.5f * nr;
                // The jump of 1 in this offset forms the tube: of the 24 strips, the one from ring
                // 11 to ring 12 (t = 0.5) spans it. The normals ignore the offset, as each half
                // keeps its own sphere's.
                y = 0.5f * ny + (t < 0.5f ? -0.5f : 0.5f);
            });
            break;
        case PrimitiveMesh::Cylinder:
            // One strip is enough because the side is straight: t is 0 or 1, so y is -1 or 1.
            Lathe(g, 1, segments, [](float t, float& r, float& y, float& nr, float& ny) {
                r = 0.5f, y = 2 * t - 1, nr = 1, ny = 0;
            });
            Disc(g, 1, 1, segments);
            Disc(g, -1, -1, segments);
            break;
        case PrimitiveMesh::Plane: Quad(g, Vector3(-5, 0, -5), Vector3(10, 0, 0), Vector3(0, 0, 10), Vector3(0, 1, 0)); break;
        case PrimitiveMesh::Quad: Quad(g, Vector3(-0.5f, -0.5f, 0), Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, -1)); break;
        case PrimitiveMesh::None: break;
    }
    return g;
}

}  // namespace engine
