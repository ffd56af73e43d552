#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"
#include "engine/math/color.h"

namespace engine {

// The engine's values, as scene files may also give them by number.
enum class LightType { Spot = 0, Directional = 1, Point = 2 };

const char* LightTypeName(LightType type);

// A light source. Headless runs only record it; the window lights the scene with it.
class Light : public Behaviour {
public:
    Light();
    ~Light() override;

    // Every light on an active object of the world, enabled or not, in scene order.
    static std::vector<Ref<Light>> allLights();

    LightType type() const { return type_; }
    void setType(LightType type) { type_ = type; }
    Color color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    float intensity() const { return intensity_; }
    void setIntensity(float v) { intensity_ = v; }
    // How far a point or spot light reaches.
    float range() const { return range_; }
    void setRange(float v) { range_ = v; }
    // Full cone angle of a spot light, degrees.
    float spotAngle() const { return spotAngle_; }
    void setSpotAngle(float v) { spotAngle_ = v; }

private:
    // In the render system's list while on an active object in the world, enabled or not.
    void OnWorldStateChanged() override;

    LightType type_ = LightType::Point;
    Color color_ = Color::white();
    float intensity_ = 1.0f;
    float range_ = 10.0f;
    float spotAngle_ = 30.0f;
    bool listed_ = false;
};

// In files a light type is its name ("Directional", "Point", "Spot") or the engine's number.
template <> struct FieldCodec<LightType> {
    static Json Write(LightType v, FieldWriter&) { return LightTypeName(v); }
    static void Read(const Json& j, LightType& v, FieldReader&);
};

}  // namespace engine
