/*
 * Keeps an image as one flat array of float colours, with pixel (x, y) at y * width + x, and
 * serves reads and writes on it. GetPixel and GetPixelBilinear pass coordinates through WrapCoord,
 * so positions outside the image are legal there, while block access throws for a rectangle that
 * does not fit. Writes change the array at once; Apply adds to a counter that tells a drawer the
 * pixels are ready.
 */
#include "engine/render/texture2d.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color32 Color32::FromColor(const Color& c) {
    auto byte = [](float v) {
        return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

Color Color32::ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

UnreadableTextureError::UnreadableTextureError(const std::string& textureName)
    : std::runtime_error("Texture '" + textureName +
                         "' is not readable, the texture memory can not be accessed from scripts. You can make "
                         "the texture readable in the Texture Import Settings.") {}

namespace {
// Counts the levels from full size down to 1 x 1, holding each halved side at 1 or more: 8 x 2, 4
// x 1, 2 x 1, 1 x 1 makes 4. An empty image counts as 1.
int MipCount(int w, int h) {
    int n = 1;
    while (w > 1 || h > 1) {
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
        ++n;
    }
    return n;
}
}  // namespace

Texture2D::Texture2D(int width, int height) : Texture2D(width, height, TextureFormat::RGBA32, true) {}

// Negative sizes become 0, giving a texture without pixels. Initialisers run in the order the
// members are declared, so width_ and height_ must stay ahead of mipmapCount_ and pixels_, which
// are computed from them.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), format_(format),
      mipmapCount_(mipChain ? MipCount(width_, height_) : 1),
      // A fresh texture is the engine's grey until something is written.
      pixels_(static_cast<size_t>(width_) * height_, Color(0.804f, 0.804f, 0.804f, 0.804f)) {}

void Texture2D::RequireReadable() const {
    if (!readable_) throw UnreadableTextureError(name());
}

int Texture2D::WrapCoord(int i, int size) const {
    if (size <= 0) return 0;
    switch (wrapMode_) {
        case TextureWrapMode::Clamp:
            return std::clamp(i, 0, size - 1);
        // The pattern repeats every two sizes, the second half backwards. With size 4, 5 becomes 7
        // - 5 = 2, and -1 becomes 7, then 0.
        case TextureWrapMode::Mirror: {
            int period = 2 * size;
            int m = ((i % period) + period) % period;
            return m < size ? m : period - 1 - m;
        }
        // Reflects once about the zero edge, then clamps: with size 4, -3 becomes 2, and -6
        // becomes 5, held at 3.
        case TextureWrapMode::MirrorOnce: {
            int m = i < 0 ? -i - 1 : i;
            return std::clamp(m, 0, size - 1);
        }
        case TextureWrapMode::Repeat:
        default:
            // % keeps the sign of i, so size is added before the second %: with size 4, -1 ends at
            // 3.
            return ((i % size) + size) % size;
    }
}

Color Texture2D::GetPixel(int x, int y) const {
    RequireReadable();
    if (pixels_.empty()) return Color::clear();
    return pixels_[static_cast<size_t>(WrapCoord(y, height_)) * width_ + WrapCoord(x, width_)];
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    RequireReadable();
    if (pixels_.empty()) return Color::clear();
    // Texel centres sit at half-texel offsets.
    // Far coordinates are brought near first (a period of two sizes fits every wrap mode, and
    // clamping far out changes nothing), so that any u and v fit an int.
    const bool repeats = wrapMode_ == TextureWrapMode::Repeat || wrapMode_ == TextureWrapMode::Mirror;
    auto reduce = [&](float c, int size) {
        // NaN and infinity are read as 0, since casting them to int would be undefined.
        if (!std::isfinite(c)) return 0.0f;
        if (std::fabs(c) < 1e6f) return c;
        return repeats ? std::fmod(c, 2.0f * static_cast<float>(size)) : std::clamp(c, -1e6f, 1e6f);
    };
    // With width 4, u = 0.5 gives 1.5, so columns 1 and 2 are mixed half and half. u = 0 gives
    // -0.5, so column -1 takes part and the wrap mode decides which texel that is.
    float x = reduce(u * width_ - 0.5f, width_);
    float y = reduce(v * height_ - 0.5f, height_);
    int x0 = static_cast<int>(std::floor(x));
    int y0 = static_cast<int>(std::floor(y));
    float fx = x - x0;
    float fy = y - y0;
    auto at = [&](int px, int py) {
        return pixels_[static_cast<size_t>(WrapCoord(py, height_)) * width_ + WrapCoord(px, width_)];
    };
    Color bottom = Color::LerpUnclamped(at(x0, y0), at(x0 + 1, y0), fx);
    Color top = Color::LerpUnclamped(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx);
    return Color::LerpUnclamped(bottom, top, fy);
}

std::vector<Color> Texture2D::GetPixels(int miplevel) const {
    RequireReadable();
    return pixels_;
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight, int miplevel) const {
    RequireReadable();
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > width_ || y + blockHeight > height_)
        throw std::out_of_range("Texture rectangle is out of bounds (" + std::to_string(x) + ", " +
                                std::to_string(y) + ", " + std::to_string(blockWidth) + ", " +
                                std::to_string(blockHeight) + ") for texture '" + name() + "'");
    std::vector<Color> out;
    out.reserve(static_cast<size_t>(blockWidth) * blockHeight);
    for (int row = 0; row < blockHeight; ++row)
        for (int col = 0; col < blockWidth; ++col)
            out.push_back(pixels_[static_cast<size_t>(y + row) * width_ + (x + col)]);
    return out;
}

std::vector<Color32> Texture2D::GetPixels32(int miplevel) const {
    RequireReadable();
    std::vector<Color32> out;
    out.reserve(pixels_.size());
    for (const Color& c : pixels_) out.push_back(Color32::FromColor(c));
    return out;
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    RequireReadable();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;  // the engine ignores writes outside
    pixels_[static_cast<size_t>(y) * width_ + x] = color;
}

void Texture2D::SetPixels(const std::vector<Color>& colors, int miplevel) {
    SetPixels(0, 0, width_, height_, colors, miplevel);
}

void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors,
                          int miplevel) {
    RequireReadable();
    // Both checks come before the first write, so a refused call leaves the image as it was.
    // Surplus colours are ignored.
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > width_ || y + blockHeight > height_)
        throw std::out_of_range("Texture rectangle is out of bounds for texture '" + name() + "'");
    if (colors.size() < static_cast<size_t>(blockWidth) * blockHeight)
        throw std::invalid_argument("Array size must be at least width*height for texture '" + name() + "'");
    for (int row = 0; row < blockHeight; ++row)
        for (int col = 0; col < blockWidth; ++col)
            pixels_[static_cast<size_t>(y + row) * width_ + (x + col)] =
                colors[static_cast<size_t>(row) * blockWidth + col];
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors, int miplevel) {
    std::vector<Color> converted;
    converted.reserve(colors.size());
    for (const Color32& c : colors) converted.push_back(c.ToColor());
    SetPixels(converted, miplevel);
}

// Needs a readable texture, so after a call with makeNoLongerReadable the next Apply throws unless
// setReadable(true) came between. The pixels stay in memory for drawing.
void Texture2D::Apply(bool updateMipmaps, bool makeNoLongerReadable) {
    RequireReadable();
    ++applyCount_;
    if (makeNoLongerReadable) readable_ = false;
}

// Works on an unreadable texture too, and leaves applyCount_ alone.
void Texture2D::Fill(const Color& color) { std::fill(pixels_.begin(), pixels_.end(), color); }

}  // namespace engine
