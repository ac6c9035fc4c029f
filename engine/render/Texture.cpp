/*
 * Keeps a texture's pixels in one row-major array that code can read and write until Apply is told
 * to drop it. The pixel accessors and Apply itself first go through CheckReadable, since the array
 * is empty after the drop.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include "lang/Exceptions.h"

namespace engine {

Texture::Texture(int32_t width, int32_t height, std::string name)
    : Object(std::move(name)), width_(width), height_(height) {}

namespace {
// Counts halvings of the longer side down to 1, plus the full-size level: 256 x 64 gives 9, and 5
// x 3 gives 3 (5, 2, 1).
int32_t MipCount(int32_t w, int32_t h, bool mipChain) {
    if (!mipChain) return 1;
    int32_t n = 1;
    for (int32_t s = std::max(w, h); s > 1; s /= 2)
        ++n;
    return n;
}
}  // namespace

Texture2D::Texture2D(int32_t width, int32_t height, TextureFormat format, bool mipChain)
    : Texture(width, height, ""), format_(format), mipmapCount_(MipCount(width, height, mipChain)) {
    // Both checks must precede the allocation, where a negative size cast to size_t would become
    // huge.
    if (width < 1) throw lang::ArgumentOutOfRangeException("width");
    if (height < 1) throw lang::ArgumentOutOfRangeException("height");
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color(0, 0, 0, 0));
}

void Texture2D::CheckReadable() const {
    if (!readable_) throw lang::InvalidOperationException("Texture '" + name() + "' is not readable.");
}

Color Texture2D::GetPixel(int32_t x, int32_t y) const {
    CheckReadable();
    // The constructor keeps both sides at least 1, so the clamp range is never empty.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // In a texture 4 wide, (1, 2) is at index 2 * 4 + 1 = 9.
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void Texture2D::SetPixel(int32_t x, int32_t y, const Color& color) {
    CheckReadable();
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
        color;
}

std::vector<Color> Texture2D::GetPixels() const {
    CheckReadable();
    return pixels_;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    CheckReadable();
    if (colors.size() != pixels_.size())
        throw lang::ArgumentException("Array size must be width * height.", "colors");
    pixels_ = colors;
}

void Texture2D::Apply(bool /*updateMipmaps*/, bool makeNoLongerReadable) {
    CheckReadable();
    ++applyCount_;
    if (makeNoLongerReadable) {
        readable_ = false;
        // clear alone keeps the capacity; shrink_to_fit asks for the memory back.
        pixels_.clear();
        pixels_.shrink_to_fit();
    }
}

}  // namespace engine
