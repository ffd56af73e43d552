#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// A bad value as an error message quotes it: in single quotes, and cut after about `most`
// bytes (on a character boundary) with its full length, so a megabyte-long name or list from a
// file or the command line does not flood the message.
std::string QuotedValue(std::string_view value, std::size_t most = 80);

}  // namespace engine
