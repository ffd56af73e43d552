#include "engine/render/light.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {
// Live lights: the render pass walks these, not every object.
std::vector<Light*>& Lights() {
    static auto* lights = new std::vector<Light*>();
    return *lights;
}
}  // namespace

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
    if (j.is_number_integer() && j.get<long long>() >= 0 && j.get<long long>() <= 2) {
        v = static_cast<LightType>(j.get<int>());
        return;
    }
    throw FieldError("expected a light type: \"Directional\", \"Point\" or \"Spot\" (or 0 to 2)");
}

Light::Light() { Lights().push_back(this); }

Light::~Light() {
    auto& all = Lights();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

std::vector<Ref<Light>> Light::allLights() {
    std::vector<Light*> found;
    for (Light* l : Lights())
        if (l->alive() && l->gameObject_ && l->gameObject_->alive() && l->gameObject_->inWorld() &&
            l->gameObject_->activeInHierarchy())
            found.push_back(l);
    if (found.size() > 1) {
        std::unordered_map<const GameObject*, size_t> rank;
        auto objects = Runtime::Get().Objects();
        for (size_t i = 0; i < objects.size(); ++i) rank[objects[i]] = i;
        std::stable_sort(found.begin(), found.end(),
                         [&](Light* a, Light* b) { return rank[&a->gameObject()] < rank[&b->gameObject()]; });
    }
    return {found.begin(), found.end()};
}

}  // namespace engine
