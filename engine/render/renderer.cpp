/*
 * Keeps a renderer's place in the render system's list, hands out its materials and works out its
 * world box. World state drives the listing. The shared material accessors use the slots as they
 * are, while material() and materials() first swap what they return for private copies.
 */
#include "engine/render/renderer.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "engine/render/render_system.h"

namespace engine {
namespace {
struct MeshKindName {
    PrimitiveMesh mesh;
    const char* name;
};
// One table serves both directions, so a new kind needs a row here, or it is reported as "none"
// and cannot be parsed.
constexpr MeshKindName kMeshNames[] = {
    {PrimitiveMesh::None, "none"},         {PrimitiveMesh::Box, "box"},   {PrimitiveMesh::Sphere, "sphere"},
    {PrimitiveMesh::Capsule, "capsule"},   {PrimitiveMesh::Plane, "plane"}, {PrimitiveMesh::Quad, "quad"},
    {PrimitiveMesh::Cylinder, "cylinder"},
};
}  // namespace

const char* PrimitiveMeshName(PrimitiveMesh mesh) {
    for (const auto& k : kMeshNames)
        if (k.mesh == mesh) return k.name;
    return "none";
}

bool ParsePrimitiveMesh(std::string_view name, PrimitiveMesh& out) {
    for (const auto& k : kMeshNames)
        if (name == k.name) {
            out = k.mesh;
            return true;
        }
    return false;
}

Bounds PrimitiveMeshBounds(PrimitiveMesh mesh) {
    switch (mesh) {
        case PrimitiveMesh::Box:
        case PrimitiveMesh::Sphere: return {Vector3::zero(), Vector3::one()};
        case PrimitiveMesh::Capsule:
        case PrimitiveMesh::Cylinder: return {Vector3::zero(), Vector3(1.0f, 2.0f, 1.0f)};
        case PrimitiveMesh::Plane: return {Vector3::zero(), Vector3(10.0f, 0.0f, 10.0f)};
        case PrimitiveMesh::Quad: return {Vector3::zero(), Vector3(1.0f, 1.0f, 0.0f)};
        case PrimitiveMesh::None: break;
    }
    return {};
}

Renderer::~Renderer() {
    if (listed_) RenderSystem::Instance().Forget(this);
}

// listed_ mirrors the list, so SetListed runs only on a real change and the destructor knows
// whether there is an entry to remove.
void Renderer::OnWorldStateChanged() {
    bool listed = inActiveWorld();
    if (listed == listed_) return;
    listed_ = listed;
    RenderSystem::Instance().SetListed(this, listed);
}

bool Renderer::isVisible() const {
    return alive() && enabled() && gameObject_ && gameObject_->inWorld() && gameObject_->activeInHierarchy();
}

Ref<Material> Renderer::sharedMaterial() const { return materials_.empty() ? Ref<Material>() : materials_.front(); }

// Changes slot 0 only; further slots keep their materials.
void Renderer::setSharedMaterial(Ref<Material> material) {
    if (materials_.empty()) materials_.push_back(std::move(material));
    else materials_.front() = std::move(material);
}

// Null and this renderer's own copies come back as they are, so repeated reads copy once. The test
// is against the copies, not their sources: one shared material in two slots becomes two copies.
// Copies stay in ownedCopies_ until the renderer dies, even after their slot is given another
// material.
Ref<Material> Renderer::Instance(const Ref<Material>& shared) {
    Material* m = shared.get();
    if (!m) return shared;
    for (const auto& own : ownedCopies_)
        if (own.get() == m) return shared;
    auto copy = Material::CreateCopy(*m);
    copy->setName(m->name() + std::string(Material::kInstanceSuffix));
    Ref<Material> ref(copy.get());
    ownedCopies_.push_back(std::move(copy));
    return ref;
}

Ref<Material> Renderer::material() {
    if (materials_.empty()) return {};
    materials_.front() = Instance(materials_.front());
    return materials_.front();
}

std::vector<Ref<Material>> Renderer::materials() {
    for (auto& m : materials_) m = Instance(m);
    return materials_;
}

void Renderer::setMeshName(const std::string& name) {
    PrimitiveMesh mesh;
    // An empty name means None, though the parser itself rejects it. On a throw mesh_ is
    // unchanged.
    if (name.empty()) mesh = PrimitiveMesh::None;
    else if (!ParsePrimitiveMesh(name, mesh))
        throw FieldError("unknown mesh '" + name + "' (box, sphere, capsule, plane, quad, cylinder or none)");
    mesh_ = mesh;
}

Bounds Renderer::bounds() const {
    const Transform& t = transform();
    Bounds local = PrimitiveMeshBounds(mesh_);
    Vector3 scale = t.lossyScale();
    Vector3 c = t.TransformPoint(local.center);
    Vector3 e = Vector3::Scale(local.extents, scale);
    // The world box around a turned box: each world axis sums the turned half-axes' reach.
    Quaternion q = t.rotation();
    Vector3 ax = q * Vector3(e.x, 0, 0), ay = q * Vector3(0, e.y, 0), az = q * Vector3(0, 0, e.z);
    // Absolute values drop the signs left by negative scales and turning. Example: e = (2, 1, 1)
    // turned 90 degrees about z reaches (0, 2, 0), (-1, 0, 0) and (0, 0, 1), so the extents are
    // (1, 2, 1).
    Vector3 world(std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x), std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
                  std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z));
    Bounds out;
    out.center = c;
    out.extents = world;
    return out;
}

}  // namespace engine
