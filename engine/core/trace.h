#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// JSON lines, one per event, stamped with the frame and the times. Off unless opened.
class Trace {
public:
    static bool Open(const std::string& path);
    static void Close();
    static bool enabled();
    static void Event(std::string_view type, nlohmann::json fields = nlohmann::json::object());
};

}  // namespace engine
