#pragma once

#include <string>

#include "lang/Format.h"

namespace Korvo {

class DictionaryUtil {
public:
    DictionaryUtil() = delete;

    // A readable text of key/value pairs in enumeration order: "{", then per pair a
    // line break and "{key: value},", then a line break when there was any pair, then
    // "}". An empty collection gives "{}".
    template <class Dictionary>
    static std::string ToPairString(const Dictionary& dictionary) {
        std::string text = "{";
        bool any = false;
        for (const auto& [key, value] : dictionary) {
            text += "\n{";
            text += lang::ToText(key);
            text += ": ";
            text += lang::ToText(value);
            text += "},";
            any = true;
        }
        if (any) text += "\n";
        text += "}";
        return text;
    }
};

}  // namespace Korvo
