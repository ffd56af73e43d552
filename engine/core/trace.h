#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// JSON lines, one per event, stamped with the frame and the times. Off unless opened.
class Trace {
public:
    // False with the reason in `why` when the file cannot be written (see OutputFile).
    static bool Open(const std::string& path, std::string* why = nullptr);
    // False with the reason when a line could not be written or the close failed.
    static bool Close(std::string* why = nullptr);
    static bool enabled();
    static void Event(std::string_view type, nlohmann::json fields = nlohmann::json::object());
};

}  // namespace engine
