#pragma once
// StringTool: the text of key-value pairs for logs:
//   "{" then per pair, in order, a line break and "{<key>: <value>},", then a line break when
//   anything was written, then "}". An empty collection gives "{}".

#include <string>

#include "lang/Format.h"

namespace Korvo::Analytics {

class StringTool {
public:
    StringTool() = delete;

    template <class Pairs>
    static std::string ToValueString(const Pairs& pairs) {
        std::string out = "{";
        bool any = false;
        for (const auto& [key, value] : pairs) {
            out += "\n{";
            out += lang::ToText(key);
            out += ": ";
            out += lang::ToText(value);
            out += "},";
            any = true;
        }
        if (any) out += '\n';
        out += '}';
        return out;
    }
};

}  // namespace Korvo::Analytics
