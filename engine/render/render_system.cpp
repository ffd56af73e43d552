#include "engine/render/render_system.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/headless_render.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"

namespace engine {

RenderSystem& RenderSystem::Instance() {
    static auto* system = new RenderSystem();
    return *system;
}

RenderSystem::RenderSystem() : backend_(&HeadlessRender::Instance()) {}

void RenderSystem::SetBackend(RenderBackend* backend) { backend_ = backend ? backend : &HeadlessRender::Instance(); }

RenderFrame RenderSystem::BuildFrame() {
    RenderFrame frame;
    frame.frame = Time::frameCount();
    if (Ref<Camera> cam = Camera::main()) frame.camera = cam->gameObject().name();
    for (GameObject* g : Runtime::Get().Objects()) {
        if (!g->alive() || !g->activeInHierarchy()) continue;
        Ref<TextMesh> text = g->GetComponent<TextMesh>();
        for (auto& r : g->GetComponents<Renderer>()) {
            DrawCall d;
            d.object = g->name();
            d.renderer = r->TypeName();
            d.mesh = text ? "text" : r->meshName();
            for (const auto& m : r->sharedMaterials()) d.materials.push_back(m ? m->name() : "");
            if (Material* m = r->sharedMaterial().get()) {
                d.material = m->name();
                d.color = m->color();
            }
            d.enabled = r->enabled();
            if (text) d.text = text->text();
            d.position = g->transform().position();
            d.bounds = r->bounds();
            frame.draws.push_back(std::move(d));
        }
    }
    return frame;
}

void RenderSystem::Render() {
    float dt = Time::deltaTime();
    for (GameObject* g : Runtime::Get().Objects()) {
        if (!g->alive() || !g->activeInHierarchy()) continue;
        for (auto& p : g->GetComponents<ParticleSystem>()) p->Simulate(dt);
    }
    backend_->DrawFrame(BuildFrame());
}

void RenderSystem::OnActiveChanged(GameObject* object) {
    for (auto& p : object->GetComponents<ParticleSystem>()) p->OnActivation(object->activeInHierarchy());
}

void RenderSystem::Reset() {
    RenderSettings::Reset();
    backend_->Reset();
    HeadlessRender::Instance().Reset();
}

}  // namespace engine
