#pragma once
// Text: a UI graphic that shows a text label, placed in its rectangle by its alignment
// (centred by default).

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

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
    // Where the lines sit in the rectangle: the row places the block, the column each line.
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor value) { alignment_ = value; }

private:
    std::string text_;
    float fontSize_ = 14.f;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
};

}  // namespace engine
