#pragma once
// What a GUI element shows: an image, a text and a tooltip (each may be absent).

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

class GUIContent {
public:
    GUIContent() = default;
    explicit GUIContent(std::string text_) : text(std::move(text_)) {}
    GUIContent(std::string text_, std::string tooltip_)
        : text(std::move(text_)), tooltip(std::move(tooltip_)) {}

    // A weak handle: reads as null once the texture is destroyed.
    Ref<Texture> image;
    std::string text;
    std::string tooltip;

    static const GUIContent& none();
};

}  // namespace engine
