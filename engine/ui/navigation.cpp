/*
 * Converts navigation settings to and from scene JSON, with the mode as a number and the
 * neighbours as Selectable references.
 */
#include "engine/ui/navigation.h"

#include "engine/ui/selectable.h"

namespace engine {

Json FieldCodec<Navigation>::Write(const Navigation& n, FieldWriter& w) {
    using C = FieldCodec<Ref<Selectable>>;
    return Json{{"mode", static_cast<int>(n.mode)},
                {"selectOnUp", C::Write(n.selectOnUp, w)},
                {"selectOnDown", C::Write(n.selectOnDown, w)},
                {"selectOnLeft", C::Write(n.selectOnLeft, w)},
                {"selectOnRight", C::Write(n.selectOnRight, w)}};
}

void FieldCodec<Navigation>::Read(const Json& j, Navigation& n, FieldReader& r) {
    if (!j.is_object()) throw FieldError("expected {\"mode\", \"selectOnUp\", ...}");
    // Filled separately and moved into `n` only after all keys are accepted, so a failed read
    // leaves `n` untouched. Keys left out take Navigation's defaults, not the former values of
    // `n`: an empty object gives Automatic.
    Navigation out;
    for (auto& [key, value] : j.items()) {
        try {
            if (key == "mode") {
                // The type test comes first so that get<int>() runs only on an integer. The range
                // test keeps the cast from producing a value that names no mode, such as 7.
                if (!value.is_number_integer() || value.get<int>() < 0 || value.get<int>() > 4)
                    throw FieldError("expected 0 (none) to 4 (explicit)");
                out.mode = static_cast<Navigation::Mode>(value.get<int>());
            } else if (key == "selectOnUp") {
                FieldCodec<Ref<Selectable>>::Read(value, out.selectOnUp, r);
            } else if (key == "selectOnDown") {
                FieldCodec<Ref<Selectable>>::Read(value, out.selectOnDown, r);
            } else if (key == "selectOnLeft") {
                FieldCodec<Ref<Selectable>>::Read(value, out.selectOnLeft, r);
            } else if (key == "selectOnRight") {
                FieldCodec<Ref<Selectable>>::Read(value, out.selectOnRight, r);
            } else {
                throw FieldError("unknown key");
            }
        } catch (const FieldError& e) {
            // Puts the key in front of the message, so a bad reference tells which of the four
            // neighbours it belongs to.
            throw FieldError(key + ": " + e.what());
        }
    }
    n = std::move(out);
}

}  // namespace engine
