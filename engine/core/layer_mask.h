#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_registry.h"

namespace engine {

// A set of layers (bit n for layer n), as queries take them; converts to and from its bits.
// The names come from the project's layer list (TagManager).
struct LayerMask {
    int value = 0;

    LayerMask() = default;
    LayerMask(int bits) : value(bits) {}
    operator int() const { return value; }

    // The mask of the named layers; an unknown name adds nothing (and is logged).
    static int GetMask(std::initializer_list<std::string_view> layerNames);
    static int GetMask(const std::vector<std::string>& layerNames);
    // -1 for a name no layer has.
    static int NameToLayer(std::string_view layerName);
    // "" for a layer without a name or outside 0-31.
    static std::string LayerToName(int layer);
};

// In scene files a mask is either its bits or a list of layer names.
template <> struct FieldCodec<LayerMask> {
    static Json Write(const LayerMask& m, FieldWriter&) { return m.value; }
    static void Read(const Json& j, LayerMask& m, FieldReader&);
};

}  // namespace engine
