/*
 * Converts light types between names, numbers and the enum, and tells the render system when a
 * light enters or leaves the active world. The render system's list is what allLights copies, so
 * its order and membership are decided there.
 */
#include "engine/render/light.h"

#include "engine/core/game_object.h"
#include "engine/render/render_system.h"

namespace engine {

const char* LightTypeName(LightType type) {
    switch (type) {
        case LightType::Spot: return "Spot";
        case LightType::Directional: return "Directional";
        case LightType::Point: return "Point";
    }
    return "Point";
}

void FieldCodec<LightType>::Read(const Json& j, LightType& v, FieldReader&) {
    if (j.is_string()) {
        for (LightType t : {LightType::Spot, LightType::Directional, LightType::Point})
            if (j.get<std::string>() == LightTypeName(t)) {
                v = t;
                return;
            }
        throw FieldError("unknown light type '" + j.get<std::string>() + "' (Directional, Point or Spot)");
    }
    // The range is checked before the cast: 1 gives Directional, while 3 or -1 goes on to the
    // error below.
    if (j.is_number_integer() && j.get<long long>() >= 0 && j.get<long long>() <= 2) {
        v = static_cast<LightType>(j.get<int>());
        return;
    }
    throw FieldError("expected a light type: \"Directional\", \"Point\" or \"Spot\" (or 0 to 2)");
}

Light::Light() = default;

Light::~Light() {
    if (listed_) RenderSystem::Instance().Forget(this);
}

void Light::OnWorldStateChanged() {
    bool listed = inActiveWorld();
    if (listed == listed_) return;
    listed_ = listed;
    RenderSystem::Instance().SetListed(this, listed);
}

std::vector<Ref<Light>> Light::allLights() {
    const auto& lights = RenderSystem::Instance().lights();
    // A snapshot: lights listed or removed later do not change a result already returned.
    return {lights.begin(), lights.end()};
}

}  // namespace engine
