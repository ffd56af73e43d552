#pragma once
#include <functional>
#include <string>

#include "engine/core/type_registry.h"

namespace engine {

// Class-wide records that belong to no object (a static settings record, a shared table): each
// says once how to show itself, and the state dump writes them under "classState", by name.
class ClassState {
public:
    using Reader = std::function<Json(FieldWriter&)>;
    // A second record of the same name replaces the first (registration runs again in tests).
    static void Add(std::string name, Reader read);
    // Every record, as an object keyed by name.
    static Json Dump(FieldWriter& writer);
};

}  // namespace engine
