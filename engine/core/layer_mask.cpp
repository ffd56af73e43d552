/*
 * Builds layer masks from layer names and reads them from scene data, with TagManager resolving
 * the names. Both paths set bit n for layer n but treat an unknown name differently: GetMask warns
 * and goes on, while the codec throws a FieldError.
 */
#include "engine/core/layer_mask.h"

#include <cstdint>

#include "engine/core/debug.h"
#include "engine/core/tag_manager.h"

namespace engine {
namespace {

template <class Names> int MaskOf(const Names& names) {
    int mask = 0;
    for (const auto& name : names) {
        const int layer = LayerMask::NameToLayer(name);
        if (layer < 0) Debug::LogWarning("LayerMask.GetMask: no layer is named '" + std::string(name) + "'");
        else mask |= 1 << layer;
    }
    return mask;
}

}  // namespace

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) { return MaskOf(layerNames); }

int LayerMask::GetMask(const std::vector<std::string>& layerNames) { return MaskOf(layerNames); }

int LayerMask::NameToLayer(std::string_view layerName) { return TagManager::LayerOfName(layerName); }

std::string LayerMask::LayerToName(int layer) { return TagManager::LayerName(layer); }

void FieldCodec<LayerMask>::Read(const Json& j, LayerMask& m, FieldReader&) {
    if (j.is_number_integer()) {
        const long long bits = j.get<long long>();
        // Accepts the bits written either as signed or as unsigned: -1 and 4294967295 both end up
        // as the mask with all 32 bits set.
        if (bits < INT32_MIN || bits > UINT32_MAX) throw FieldError("a layer mask has 32 bits");
        m.value = static_cast<int>(static_cast<unsigned>(bits & 0xffffffffLL));
        return;
    }
    if (!j.is_array()) throw FieldError("expected a list of layer names or the mask's bits");
    int mask = 0;
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_string()) throw FieldError("item " + std::to_string(i) + ": expected a layer name");
        const std::string name = j[i].get<std::string>();
        const int layer = LayerMask::NameToLayer(name);
        if (layer < 0) throw FieldError("item " + std::to_string(i) + ": layer '" + name + "' is not defined");
        mask |= 1 << layer;
    }
    // Assigned only after the last name has resolved, so a bad item leaves the old mask in place.
    // An empty list gives 0.
    m.value = mask;
}

}  // namespace engine
