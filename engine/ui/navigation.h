#pragma once
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"

namespace engine {

class Selectable;

// How a selectable finds its neighbours. Automatic picks the nearest selectable in the
// direction of the move; Horizontal and Vertical do the same on one axis only; Explicit uses
// the four neighbours set here.
struct Navigation {
    enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };
    Mode mode = Mode::Automatic;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;
};

// In scene files: {"mode": 4, "selectOnUp": {"ref": "id"}, ...}; every key optional.
template <> struct FieldCodec<Navigation> {
    static Json Write(const Navigation& n, FieldWriter& w);
    static void Read(const Json& j, Navigation& n, FieldReader& r);
};

}  // namespace engine
