#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// PNG images through stb's writer: screenshots out, and back in for the tests.
class PngFile {
public:
    // RGBA rows from the top. False with a message naming the file.
    static bool Write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                      std::string& error);
    static bool Read(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba,
                     std::string& error);
};

}  // namespace engine
