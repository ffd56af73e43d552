#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/bounds.h"
#include "engine/render/material.h"

namespace engine {

// The built-in shapes a renderer can draw; None draws nothing of its own (text meshes).
enum class PrimitiveMesh { None, Box, Sphere, Capsule, Plane, Quad, Cylinder };
const char* PrimitiveMeshName(PrimitiveMesh mesh);
// False for a name that is no mesh kind.
bool ParsePrimitiveMesh(std::string_view name, PrimitiveMesh& out);
// The mesh's own box, before the transform.
Bounds PrimitiveMeshBounds(PrimitiveMesh mesh);

// Draws its object with a list of materials. Reading `material` or `materials`
// gives this renderer its own copies, made once; they go away with it.
class Renderer : public Behaviour {
public:
    ~Renderer() override;

    // Headless: drawn this frame, that is enabled on an active object in the world.
    bool isVisible() const;

    Ref<Material> sharedMaterial() const;
    void setSharedMaterial(Ref<Material> material);
    const std::vector<Ref<Material>>& sharedMaterials() const { return materials_; }
    void setSharedMaterials(std::vector<Ref<Material>> materials) { materials_ = std::move(materials); }

    // The first material as this renderer's own copy (made on the first read).
    Ref<Material> material();
    // Uses the given material itself, not a copy.
    void setMaterial(Ref<Material> material) { setSharedMaterial(std::move(material)); }
    std::vector<Ref<Material>> materials();
    void setMaterials(std::vector<Ref<Material>> materials) { setSharedMaterials(std::move(materials)); }

    PrimitiveMesh mesh() const { return mesh_; }
    void setMesh(PrimitiveMesh mesh) { mesh_ = mesh; }
    std::string meshName() const { return PrimitiveMeshName(mesh_); }
    // Throws FieldError for a name that is no mesh kind.
    void setMeshName(const std::string& name);

    // The mesh's box in world space (the box around the turned and scaled mesh box).
    Bounds bounds() const;

protected:
    Renderer() = default;

private:
    // In the render system's list while on an active object in the world, enabled or not:
    // the frame record shows disabled ones too.
    void OnWorldStateChanged() override;
    Ref<Material> Instance(const Ref<Material>& shared);

    std::vector<Ref<Material>> materials_;
    std::vector<std::unique_ptr<Material>> ownedCopies_;
    PrimitiveMesh mesh_ = PrimitiveMesh::Box;
    bool listed_ = false;
};

}  // namespace engine
