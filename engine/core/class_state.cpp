/*
 * Keeps a table of named readers and calls them in name order to build one JSON object. The table
 * is a function's static, so it exists by the first Add, even during static initialisation.
 */
#include "engine/core/class_state.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, ClassState::Reader>& Records() {
    static std::map<std::string, ClassState::Reader> records;
    return records;
}
}  // namespace

void ClassState::Add(std::string name, Reader read) { Records()[std::move(name)] = std::move(read); }

Json ClassState::Dump(FieldWriter& writer) {
    Json out = Json::object();
    for (const auto& [name, read] : Records()) out[name] = read(writer);
    return out;
}

}  // namespace engine
