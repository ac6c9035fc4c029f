#pragma once
// Text: a UI graphic that shows a text label.

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    Text() = default;
    Text(const Text&) = default;

    const std::string& text() const { return text_; }
    void SetText(std::string value) { text_ = std::move(value); }
    // Font size in points (14 by default).
    float fontSize() const { return fontSize_; }
    void SetFontSize(float value) { fontSize_ = value; }

private:
    std::string text_;
    float fontSize_ = 14.f;
};

}  // namespace engine
