/*
 * Implements the checked number reads used by the field codecs and the lookups over registered
 * types. TypeRegistry owns the TypeInfo records and indexes them by name and by C++ type; field
 * and operation searches then follow the base pointers from a record upwards.
 */
#include "engine/core/type_registry.h"

#include <cfloat>
#include <cmath>

namespace engine {

float ReadFloatNumber(const Json& j) {
    if (!j.is_number()) throw FieldError("expected a number");
    const double d = j.get<double>();
    // Written as a negated comparison so that NaN is refused too. For example, 1e39 fits a double
    // but not a float.
    if (!(std::fabs(d) <= FLT_MAX)) throw FieldError(j.dump() + " is beyond the range of a float");
    return static_cast<float>(d);
}

// The caller provides room for maxCount floats; slots beyond the array's size keep what they held.
void ReadNumbers(const Json& j, float* out, size_t minCount, size_t maxCount, const char* what) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount)
        throw FieldError(std::string("expected ") + what);
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) throw FieldError(std::string("expected ") + what);
        out[i] = ReadFloatNumber(j[i]);
    }
}

// The most derived class is searched first, so its field hides a base field of the same name.
const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const FieldInfo*> out;
    if (base) out = base->AllFields();
    for (const auto& f : fields) out.push_back(&f);
    return out;
}

// Returns all matches, nearest class first, so that the caller can choose by argument among
// operations sharing a name.
std::vector<const OperationInfo*> TypeInfo::FindOperations(std::string_view op) const {
    std::vector<const OperationInfo*> out;
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& o : t->operations)
            if (o.name == op) out.push_back(&o);
    return out;
}

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Insert(std::string name, const std::type_info& type) {
    // Registering again (a second registration call) refreshes the description.
    if (auto it = byName_.find(name); it != byName_.end()) {
        *it->second = TypeInfo{};
        // The record is reset in place, so base pointers held by derived types stay valid.
        it->second->name = name;
        it->second->cppType = &type;
        byType_[&type] = it->second;
        return *it->second;
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->cppType = &type;
    TypeInfo* raw = info.get();
    // Held by unique_ptr, so the raw pointers in both maps survive growth of the vector.
    types_.push_back(std::move(info));
    byName_[name] = raw;
    byType_[&type] = raw;
    return *raw;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindByType(const std::type_info& type) const {
    auto it = byType_.find(&type);
    if (it != byType_.end()) return it->second;
    // type_info objects may differ across libraries; names do not.
    for (auto& [t, info] : byType_)
        if (*t == type) return info;
    return nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> out;
    for (auto& t : types_) out.push_back(t.get());
    return out;
}

}  // namespace engine
