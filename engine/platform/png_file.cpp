/*
 * Converts between RGBA pixels in memory, four bytes each, and image files, with stb doing the
 * encoding and decoding and failures reported through `error`.
 */
#include "engine/platform/png_file.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/core/output_file.h"

namespace engine {

bool PngFile::Write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                    std::string& error) {
    // A 2 by 3 image needs 24 bytes: a shorter buffer would be read past its end, a longer one
    // passes and its tail is ignored. Widening before the multiplication keeps large sizes from
    // overflowing int.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        error = path + ": no image to write";
        return false;
    }
    OutputFile out;
    std::string why;
    if (!out.Open(path, why)) {
        error = path + ": cannot write the PNG file (" + why + ")";
        return false;
    }
    auto sink = [](void* context, void* data, int size) {
        static_cast<OutputFile*>(context)->Write({static_cast<const char*>(data), static_cast<size_t>(size)});
    };
    const bool encoded = stbi_write_png_to_func(sink, &out, width, height, 4, rgba.data(), width * 4) != 0;
    // Close stands first in the condition so that it runs even after a failed encode.
    if (!out.Close(why) || !encoded) {
        error = path + ": cannot write the PNG file (" + (encoded ? why : "the image could not be encoded") + ")";
        return false;
    }
    return true;
}

bool PngFile::Read(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba,
                   std::string& error) {
    int channels = 0;
    // Asking for 4 channels makes stb expand other layouts to RGBA, with opaque alpha where the
    // file has none.
    unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) {
        error = path + ": not a readable image (" + (stbi_failure_reason() ? stbi_failure_reason() : "?") + ")";
        return false;
    }
    rgba.assign(data, data + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(data);
    return true;
}

}  // namespace engine
