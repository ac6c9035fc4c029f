/*
 * Writes table floats through lang::ToText, so both give the same text.
 */
#include "config/TextForm.h"

#include "lang/Format.h"

namespace cfg::detail {

std::string FloatText(float value) {
    return lang::ToText(value);
}

}  // namespace cfg::detail
