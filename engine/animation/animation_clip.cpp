/*
 * Holds a clip's length, wrap mode and curves, turns playback time into a sampling position, and
 * builds clips from JSON definitions. FromDefinition checks the top-level fields, creates the clip
 * with its stated length, then parses the curves one by one and hands them to AddCurve, which can
 * only lengthen the clip. Errors leave as FieldError, and the half-built clip is freed with its
 * owning pointer.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/json_parser.h"
#include "engine/core/type_registry.h"

namespace engine {
namespace {
struct WrapName {
    WrapMode mode;
    const char* name;
};
// Both directions of the name conversion read this table, so a mode missing here is written as
// "Default" and cannot be parsed.
constexpr WrapName kWrapNames[] = {{WrapMode::Default, "Default"},
                                   {WrapMode::Once, "Once"},
                                   {WrapMode::Loop, "Loop"},
                                   {WrapMode::PingPong, "PingPong"},
                                   {WrapMode::ClampForever, "ClampForever"}};
}  // namespace

const char* WrapModeName(WrapMode mode) {
    for (const auto& w : kWrapNames)
        if (w.mode == mode) return w.name;
    return "Default";
}

// On failure mode keeps the value the caller passed in.
bool ParseWrapMode(std::string_view text, WrapMode& mode) {
    for (const auto& w : kWrapNames)
        if (text == w.name) {
            mode = w.mode;
            return true;
        }
    if (text == "Clamp") {  // the original engine's other name for Once
        mode = WrapMode::Once;
        return true;
    }
    return false;
}

AnimationClip::AnimationClip(float length, WrapMode wrapMode) : wrapMode_(wrapMode) { setLength(length); }

AnimationClip::AnimationClip(std::vector<ClipCurve> curves, WrapMode wrapMode) : wrapMode_(wrapMode) {
    for (auto& c : curves) AddCurve(std::move(c));
}

// Negative, NaN and infinite lengths become 0. Curves are not consulted, so a length set after
// adding them may end before their last key.
void AnimationClip::setLength(float length) { length_ = std::isfinite(length) && length > 0 ? length : 0.0f; }

void AnimationClip::AddCurve(ClipCurve curve) {
    // The last key must be read before the curve is moved away on the next line. A clip of 3
    // seconds stays at 3 for a curve ending at 2 and grows to 4 for one ending at 4.
    length_ = std::max(length_, curve.lastKeyTime());
    curves_.push_back(std::move(curve));
}

float AnimationClip::WrapTime(double time, float length, WrapMode mode) {
    // The negated test also catches NaN, and a zero length must not reach fmod as its divisor.
    if (!(length > 0) || !std::isfinite(time)) return 0.0f;
    const double len = length;
    switch (mode) {
        case WrapMode::Loop: {
            // fmod keeps the sign of the time, so negative results are shifted up by one length.
            // With length 2, time 5 gives 1, time -0.5 gives 1.5, and time 2 is already back at 0.
            double t = std::fmod(time, len);
            return static_cast<float>(t < 0 ? t + len : t);
        }
        case WrapMode::PingPong: {
            // One period is there and back, twice the length, and its second half is mirrored.
            // With length 2, time 3 gives 4 - 3 = 1, and time 5 wraps to 1 on the way out again.
            double t = std::fmod(time, 2 * len);
            if (t < 0) t += 2 * len;
            return static_cast<float>(t > len ? 2 * len - t : t);
        }
        default: return static_cast<float>(std::clamp(time, 0.0, len));
    }
}

std::unique_ptr<Asset> AnimationClip::FromDefinition(const nlohmann::json& def) {
    // Unknown keys are refused first, so a misspelt optional key is reported instead of being
    // silently ignored.
    for (auto& [key, value] : def.items())
        if (key != "type" && key != "length" && key != "wrapMode" && key != "loop" && key != "curves")
            throw FieldError("unknown key '" + key + "' (an AnimationClip has length, wrapMode or loop, and curves)");
    const bool hasCurves = def.contains("curves");
    if (!hasCurves && !def.contains("length"))
        throw FieldError("an AnimationClip needs \"curves\" or a \"length\" in seconds");
    float length = 0.0f;
    if (def.contains("length")) {
        if (!def["length"].is_number()) throw FieldError("\"length\" must be a number of seconds");
        length = def["length"].get<float>();
        if (!std::isfinite(length) || length < 0) throw FieldError("\"length\" must be 0 or more seconds");
    }
    WrapMode mode = WrapMode::Default;
    if (def.contains("wrapMode")) {
        // Giving both is an error even when they agree.
        if (def.contains("loop")) throw FieldError("give either \"wrapMode\" or \"loop\", not both");
        if (!def["wrapMode"].is_string() || !ParseWrapMode(def["wrapMode"].get<std::string>(), mode))
            throw FieldError("unknown wrap mode " + JsonParser::Brief(def["wrapMode"]) +
                             " (one of Default, Once, Loop, PingPong, ClampForever)");
    } else if (def.contains("loop")) {
        if (!def["loop"].is_boolean()) throw FieldError("\"loop\" must be true or false");
        // A false "loop" means Default, not Once.
        mode = def["loop"].get<bool>() ? WrapMode::Loop : WrapMode::Default;
    }
    auto clip = std::make_unique<AnimationClip>(length, mode);
    if (hasCurves) {
        const nlohmann::json& curves = def["curves"];
        if (!curves.is_array()) throw FieldError("\"curves\" must be a list");
        for (size_t i = 0; i < curves.size(); ++i) {
            // "curve 2 ('Door/Panel' localPosition)", as far as the definition tells.
            std::string where = "curve " + std::to_string(i);
            const auto& c = curves[i];
            // The label is built before the curve is validated, so each field's type is checked
            // here and a malformed curve still gets at least its index.
            if (c.is_object() && c.contains("property") && c["property"].is_string()) {
                std::string path = c.contains("path") && c["path"].is_string() ? c["path"].get<std::string>() : "";
                where += " (" + (path.empty() ? std::string() : "'" + path + "' ") + c["property"].get<std::string>() + ")";
            }
            ClipCurve curve;
            try {
                curve = ClipCurve::FromDefinition(c);
            } catch (const FieldError& e) {
                throw FieldError(where + ": " + e.what());
            }
            // Each earlier definition has added exactly one curve or thrown, so j is both the
            // index in the clip and the one in the definition. The same property may be driven on
            // different paths, but not twice on one path.
            for (size_t j = 0; j < i; ++j)
                if (clip->curves_[j].path == curve.path && clip->curves_[j].property == curve.property)
                    throw FieldError(where + ": curve " + std::to_string(j) + " already drives it");
            clip->AddCurve(std::move(curve));
        }
    }
    return clip;
}

}  // namespace engine
