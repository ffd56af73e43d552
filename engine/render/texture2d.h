#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"

namespace engine {

// 8-bit RGBA, as a texture's raw pixels come out of GetPixels32.
struct Color32 {
    unsigned char r = 0, g = 0, b = 0, a = 0;
    constexpr Color32() = default;
    constexpr Color32(unsigned char r_, unsigned char g_, unsigned char b_, unsigned char a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    static Color32 FromColor(const Color& c);
    Color ToColor() const;
    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

enum class TextureWrapMode { Repeat, Clamp, Mirror, MirrorOnce };
enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureFormat { RGBA32, ARGB32, RGB24, Alpha8, RGBAFloat };

// Thrown when the CPU copy of a texture that is not readable is asked for; the frame
// loop's boundary logs its message like any other engine error.
class UnreadableTextureError : public std::runtime_error {
public:
    explicit UnreadableTextureError(const std::string& textureName);
};

// A 2D image. Pixels are RGBA floats, row 0 at the bottom; a texture that is not
// readable keeps its pixels for drawing but refuses every CPU read.
class Texture2D : public Asset {
public:
    // The largest texture an asset list may define (4096 x 4096 or the same area).
    static constexpr std::size_t kMostPixels = std::size_t{4096} * 4096;

    Texture2D(int width, int height);
    Texture2D(int width, int height, TextureFormat format, bool mipChain);
    std::string_view AssetKind() const override { return "Texture2D"; }

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    int mipmapCount() const { return mipmapCount_; }
    bool isReadable() const { return readable_; }
    void setReadable(bool readable) { readable_ = readable; }
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }
    FilterMode filterMode() const { return filterMode_; }
    void setFilterMode(FilterMode mode) { filterMode_ = mode; }

    // Reads throw UnreadableTextureError when the texture is not readable.
    Color GetPixel(int x, int y) const;
    Color GetPixelBilinear(float u, float v) const;
    std::vector<Color> GetPixels(int miplevel = 0) const;
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight, int miplevel = 0) const;
    std::vector<Color32> GetPixels32(int miplevel = 0) const;

    void SetPixel(int x, int y, const Color& color);
    void SetPixels(const std::vector<Color>& colors, int miplevel = 0);
    void SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors,
                   int miplevel = 0);
    void SetPixels32(const std::vector<Color32>& colors, int miplevel = 0);
    // Uploads the pixels; makeNoLongerReadable drops the CPU copy's readability.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    // Times Apply was called: lets a back end know when to re-upload.
    int applyCount() const { return applyCount_; }
    // What a back end draws: the pixels, readable or not (never for game code).
    const std::vector<Color>& pixelsForDrawing() const { return pixels_; }

    // Whole-image fill, as asset definitions use.
    void Fill(const Color& color);

private:
    void RequireReadable() const;
    int WrapCoord(int i, int size) const;

    int width_;
    int height_;
    TextureFormat format_ = TextureFormat::RGBA32;
    int mipmapCount_ = 1;
    bool readable_ = true;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    FilterMode filterMode_ = FilterMode::Bilinear;
    int applyCount_ = 0;
    std::vector<Color> pixels_;
};

}  // namespace engine
