/*
 * Builds each primitive mesh and compares its vertices and indices with the bounds the engine
 * reports for that kind, so that the drawn shape and its reported box cannot drift apart
 * unnoticed.
 */
#include "engine/platform/primitive_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using engine::PrimitiveGeometry;
using engine::PrimitiveMesh;

// Each mesh fills exactly the box its renderer reports, with unit normals and whole triangles.
TEST(PrimitiveGeometry, EveryMeshFillsItsBoundsWithWholeTriangles) {
    for (PrimitiveMesh kind : {PrimitiveMesh::Box, PrimitiveMesh::Sphere, PrimitiveMesh::Capsule, PrimitiveMesh::Plane,
                               PrimitiveMesh::Quad, PrimitiveMesh::Cylinder}) {
        // The same checks serve six kinds, so the trace adds the mesh's name to a failure message.
        SCOPED_TRACE(engine::PrimitiveMeshName(kind));
        PrimitiveGeometry g = PrimitiveGeometry::Build(kind);
        ASSERT_FALSE(g.vertices.empty());
        ASSERT_EQ(g.indices.size() % 3, 0u);
        // Strictly less, since an index equal to the vertex count would already read past the end.
        for (auto i : g.indices) ASSERT_LT(i, g.vertices.size());
        float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
        for (const auto& v : g.vertices) {
            for (int a = 0; a < 3; ++a) lo[a] = std::min(lo[a], v.position[a]), hi[a] = std::max(hi[a], v.position[a]);
            float n = std::sqrt(v.normal[0] * v.normal[0] + v.normal[1] * v.normal[1] + v.normal[2] * v.normal[2]);
            ASSERT_NEAR(n, 1.0f, 1e-4f);
        }
        engine::Bounds want = engine::PrimitiveMeshBounds(kind);
        EXPECT_NEAR(hi[0] - lo[0], want.size().x, 1e-3f);
        EXPECT_NEAR(hi[1] - lo[1], want.size().y, 1e-3f);
        EXPECT_NEAR(hi[2] - lo[2], want.size().z, 1e-3f);
        // The sizes alone would also pass for a mesh shifted up or down, so the middle in y is
        // compared too.
        EXPECT_NEAR((hi[1] + lo[1]) / 2, want.center.y, 1e-3f);
    }
    EXPECT_TRUE(PrimitiveGeometry::Build(PrimitiveMesh::None).vertices.empty());
}

}  // namespace
