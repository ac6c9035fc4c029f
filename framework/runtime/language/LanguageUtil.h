#pragma once
// LanguageUtil: the texts the game shows, looked up by key in the current
// language, formatted with arguments, and numbers abbreviated.
//
// CurLanguage is a system-language value (0 to 43, 43 undetermined) kept in
// the stored settings under "CURRENT_LANGUAGE". Reading it: a stored value
// when nothing was determined yet; a defined value other than 43 as it is;
// otherwise the device's language. Writing it switches the active language
// system (6 and 40: simplified Chinese; 41: traditional Chinese; anything else
// English), stores the value and sends FrameEvent::LanguageChange, also when
// the language is the same. Until the first write every key reads as itself.
// Writing requires the configuration tables to be loaded.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "framework/runtime/language/LanguageSystem.h"
#include "lang/Format.h"

class LanguageUtil {
public:
    LanguageUtil() = delete;

    // The stored-settings key of the player's language.
    static inline const std::string CURRENT_LANGUAGE = "CURRENT_LANGUAGE";

    static engine::SystemLanguage CurLanguage();
    static void SetCurLanguage(engine::SystemLanguage value);

    // The text of `key` in the current language; the key itself when the table
    // has no such key (and for every key before the first language write).
    static std::string GetText(const std::string& key);
    // The text of `key` with "{0}" to "{4}" replaced by the arguments' texts
    // (integers in decimal, floats in general form, texts as they are); "{{" and
    // "}}" are literal braces. A placeholder without its argument, or a lone
    // brace, is logged and stays as written.
    template <class... A>
    static std::string GetFormatText(const std::string& key, const A&... args) {
        static_assert(sizeof...(A) >= 1 && sizeof...(A) <= 5, "GetFormatText takes one to five arguments");
        const std::vector<std::string> texts{ArgText(args)...};
        return FormatWith(key, GetText(key), texts);
    }
    // The number abbreviated in the current language ("12.3K").
    static std::string GetFormatNum(int32_t num);

    // The active system.
    static LanguageSystem& System();
    // Back to the start state: undetermined language, default system (tests).
    static void ResetForTests();

    // Replaces the placeholders of `text` (see GetFormatText); `key` names the text in logs.
    static std::string FormatWith(const std::string& key, const std::string& text,
                                  const std::vector<std::string>& args);

private:
    template <class T>
    static std::string ArgText(const T& value) {
        if constexpr (std::is_floating_point_v<T>) {
            return lang::FormatNumber(value, "G7");
        } else {
            return lang::ToText(value);
        }
    }
};
