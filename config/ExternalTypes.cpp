#include "config/ExternalTypes.h"

#include "config/TextForm.h"

namespace cfg {

using detail::FloatText;

std::string Vector2::ToString() const { return "(" + FloatText(x) + ", " + FloatText(y) + ")"; }

std::string Vector3::ToString() const {
    return "(" + FloatText(x) + ", " + FloatText(y) + ", " + FloatText(z) + ")";
}

std::string Vector2Int::ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

std::string Color::ToString() const {
    return "RGBA(" + FloatText(r) + ", " + FloatText(g) + ", " + FloatText(b) + ", " + FloatText(a) + ")";
}

}  // namespace cfg
