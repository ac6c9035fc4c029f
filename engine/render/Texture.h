#pragma once
// Textures: image assets with a size, a pixel format and, while readable from the
// processor side, their pixels. Headless: nothing is uploaded anywhere; Apply only
// records that the pixels were handed over and may drop the processor-side copy.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace engine {

enum class TextureFormat : int32_t { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5, RGBAFloat = 20 };

// Base of every texture.
class Texture : public Object {
public:
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }

protected:
    Texture(int32_t width, int32_t height, std::string name);
    Texture(const Texture&) = default;

    int32_t width_;
    int32_t height_;
};

// A texture with pixels set from code.
class Texture2D : public Texture {
public:
    // A texture of width x height pixels (each at least 1; ArgumentOutOfRangeException
    // otherwise), all transparent black until set.
    Texture2D(int32_t width, int32_t height, TextureFormat format = TextureFormat::RGBA32,
              bool mipChain = true);

    TextureFormat format() const { return format_; }
    int32_t mipmapCount() const { return mipmapCount_; }
    // False once Apply(…, makeNoLongerReadable = true) dropped the pixels.
    bool isReadable() const { return readable_; }
    // Times Apply was called (the pixels were handed over for drawing).
    int32_t applyCount() const { return applyCount_; }

    // Pixel access; a coordinate outside the texture is clamped. Reading or writing
    // a texture that is no longer readable raises InvalidOperationException.
    Color GetPixel(int32_t x, int32_t y) const;
    void SetPixel(int32_t x, int32_t y, const Color& color);
    std::vector<Color> GetPixels() const;
    // Every pixel, row by row from the bottom; a wrong count raises ArgumentException.
    void SetPixels(const std::vector<Color>& colors);

    // Hands the pixels over; with makeNoLongerReadable the processor-side copy goes.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);

private:
    void CheckReadable() const;
    TextureFormat format_;
    int32_t mipmapCount_;
    bool readable_ = true;
    int32_t applyCount_ = 0;
    std::vector<Color> pixels_;
};

}  // namespace engine
