#pragma once
// TextAsset: a text file of the asset folder, loaded by address. Its name is
// the last segment of its address ("Config/Tables/01/tblglobal" is named
// "tblglobal"); its text is the file's content (UTF-8, a leading BOM dropped).

#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

class TextAsset : public Object {
public:
    TextAsset() = default;
    TextAsset(std::string name, std::string text) : Object(std::move(name)), text_(std::move(text)) {}
    TextAsset(const TextAsset&) = default;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // The text's bytes.
    std::string_view bytes() const { return text_; }

private:
    std::string text_;
};

}  // namespace engine
