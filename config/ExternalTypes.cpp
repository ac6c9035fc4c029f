/*
 * Gives the vector and colour types their text forms. Float components pass through FloatText
 * first, while Vector2Int's integers are formatted directly, so 1 and 2 give "(1, 2)".
 */
#include "config/ExternalTypes.h"

#include <fmt/format.h>

#include "config/TextForm.h"

namespace cfg {

using detail::FloatText;

std::string Vector2::ToString() const {
    return fmt::format("({}, {})", FloatText(x), FloatText(y));
}

std::string Vector3::ToString() const {
    return fmt::format("({}, {}, {})", FloatText(x), FloatText(y), FloatText(z));
}

std::string Vector2Int::ToString() const {
    return fmt::format("({}, {})", x, y);
}

std::string Color::ToString() const {
    return fmt::format("RGBA({}, {}, {}, {})", FloatText(r), FloatText(g), FloatText(b), FloatText(a));
}

}  // namespace cfg
