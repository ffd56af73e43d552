#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/headless_render.h"
#include "engine/render/image_effect.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"

namespace engine {

RenderSystem& RenderSystem::Instance() {
    static auto* system = new RenderSystem();
    return *system;
}

namespace {

void RecordLights(RenderFrame& frame) {
    for (const Ref<Light>& light : Light::allLights()) {
        LightRecord l;
        l.object = light->gameObject().name();
        l.type = LightTypeName(light->type());
        l.color = light->color();
        l.intensity = light->intensity();
        l.range = light->range();
        l.spotAngle = light->spotAngle();
        l.enabled = light->enabled();
        l.position = light->transform().position();
        l.forward = light->transform().forward();
        frame.lights.push_back(std::move(l));
    }
}

// Every camera that renders, lowest depth first, with its image effects run on its image.
void RenderCameras(RenderFrame& frame) {
    std::vector<Ref<Camera>> cameras = Camera::allCameras();
    std::stable_sort(cameras.begin(), cameras.end(), [](const Ref<Camera>& a, const Ref<Camera>& b) {
        return a->depth() < b->depth();
    });
    for (const Ref<Camera>& camera : cameras) {
        if (!camera) continue;  // an effect on an earlier camera may have destroyed it
        CameraRecord record;
        record.object = camera->gameObject().name();
        record.depth = camera->depth();
        record.effects = ImageEffect::RunChain(*camera, record.passes);
        frame.cameras.push_back(std::move(record));
    }
}

}  // namespace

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
    RecordLights(frame);
    return frame;
}

void RenderSystem::Render() {
    float dt = Time::deltaTime();
    for (GameObject* g : Runtime::Get().Objects()) {
        if (!g->alive() || !g->activeInHierarchy()) continue;
        for (auto& p : g->GetComponents<ParticleSystem>()) p->Simulate(dt);
    }
    RenderFrame frame = BuildFrame();
    RenderCameras(frame);
    backend_->DrawFrame(frame);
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
