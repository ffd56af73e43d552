/*
 * Steps particles, runs the cameras' image effects and, when the back end wants it, records the
 * world as a RenderFrame. Components enter and leave the lists through SetListed and Forget;
 * BuildFrame reads those lists, and RenderCameras appends the camera records afterwards. The lists
 * hold raw pointers, so a member must be taken off before it is destroyed.
 */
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
    // Never destroyed: members may be released during static destruction.
    static auto* system = new RenderSystem();
    return *system;
}

namespace {

// Disabled lights are recorded too, with the flag false, so readers must check it.
void RecordLights(RenderFrame& frame) {
    for (Light* light : RenderSystem::Instance().lights()) {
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
void RenderCameras(RenderFrame& frame, bool record) {
    std::vector<Ref<Camera>> cameras = Camera::allCameras();
    // The stable sort keeps cameras of equal depth in the order allCameras gave: depths 1, 0, 1
    // for A, B, C render as B, A, C.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Ref<Camera>& a, const Ref<Camera>& b) {
        return a->depth() < b->depth();
    });
    for (const Ref<Camera>& camera : cameras) {
        if (!camera) continue;  // an effect on an earlier camera may have destroyed it
        CameraRecord r;
        r.effects = ImageEffect::RunChain(*camera, r.passes);
        if (!record) continue;
        r.object = camera->gameObject().name();
        r.depth = camera->depth();
        frame.cameras.push_back(std::move(r));
    }
}

}  // namespace

RenderSystem::RenderSystem() : backend_(&HeadlessRender::Instance()) {}

// Null goes back to the headless back end, so backend_ is never null and the calls through it need
// no check. The back end is not owned.
void RenderSystem::SetBackend(RenderBackend* backend) { backend_ = backend ? backend : &HeadlessRender::Instance(); }

RenderFrame RenderSystem::BuildFrame() {
    RenderFrame frame;
    frame.frame = Time::frameCount();
    if (Camera* cam = Instance().mainCamera()) frame.camera = cam->gameObject().name();
    for (Renderer* r : Instance().renderers()) {
        GameObject* g = &r->gameObject();
        Ref<TextMesh> text = g->GetComponent<TextMesh>();
        DrawCall d;
        d.object = g->name();
        d.renderer = r->TypeName();
        d.mesh = text ? "text" : r->meshName();
        // An empty slot gets an empty name, so indexes in the record still match the material
        // slots.
        for (const auto& m : r->sharedMaterials()) d.materials.push_back(m ? m->name() : "");
        // Reads the shared material because material() would give the renderer its own copy and so
        // change the world being recorded. With none, the colour stays white.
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
    RecordLights(frame);
    return frame;
}

void RenderSystem::Render() {
    // Simulating calls no game code, so the list stays as it is meanwhile.
    float dt = Time::deltaTime();
    for (ParticleSystem* p : particles_) p->Simulate(dt);
    // Image effects run on every rendered frame; the record is built only for a back end that wants it.
    const bool record = backend_->wantsFrames();
    RenderFrame frame;
    // Built after the particles step and before the effects run, so draws and lights show the
    // world as it was before an effect could change it.
    if (record) frame = BuildFrame();
    RenderCameras(frame, record);
    if (record) backend_->DrawFrame(frame);
}

Camera* RenderSystem::mainCamera() {
    // Both counters start at ~0ull, so the first call searches. A null result is cached as well:
    // with no tagged camera, later calls skip the search until a counter moves.
    if (mainCameraChanges_ != cameras_.changes() || mainTagChanges_ != GameObject::tagChanges()) {
        main_ = nullptr;
        for (Camera* c : cameras_.items())
            if (c->gameObject().CompareTag(Camera::kMainCameraTag)) {
                main_ = c;
                break;
            }
        mainCameraChanges_ = cameras_.changes();
        mainTagChanges_ = GameObject::tagChanges();
    }
    return main_;
}

void RenderSystem::SetListed(Renderer* renderer, bool listed) {
    if (listed) renderers_.Insert(renderer);
    else renderers_.Erase(renderer);
}

// Particle systems sit in a plain vector in listing order, not scene order. The insert does not
// look for duplicates, so callers must report only real changes.
void RenderSystem::SetListed(ParticleSystem* system, bool listed) {
    if (listed) particles_.push_back(system);
    else particles_.erase(std::remove(particles_.begin(), particles_.end(), system), particles_.end());
}

void RenderSystem::SetListed(Light* light, bool listed) {
    if (listed) lights_.Insert(light);
    else lights_.Erase(light);
}

void RenderSystem::SetListed(Camera* camera, bool listed) {
    if (listed) cameras_.Insert(camera);
    else cameras_.Erase(camera);
}

void RenderSystem::SetListed(ImageEffect* effect, bool listed) {
    if (listed) effects_.Insert(effect);
    else effects_.Erase(effect);
}

void RenderSystem::Forget(Renderer* renderer) { renderers_.EraseAnywhere(renderer); }
void RenderSystem::Forget(ParticleSystem* system) { SetListed(system, false); }
void RenderSystem::Forget(Camera* camera) { cameras_.EraseAnywhere(camera); }
void RenderSystem::Forget(Light* light) { lights_.EraseAnywhere(light); }
void RenderSystem::Forget(ImageEffect* effect) { effects_.EraseAnywhere(effect); }

void RenderSystem::Reset() {
    RenderSettings::Reset();
    backend_->Reset();
    // The headless recorder is cleared even while another back end is installed; when it is the
    // current one, its Reset runs twice.
    HeadlessRender::Instance().Reset();
    // The world's teardown takes every member off; nothing else is left listed.
}

}  // namespace engine
