#pragma once
// LanguageHelper: the language keys of tags, properties, currencies and languages, and
// their texts in the current language (through LanguageUtil).

#include <string>

#include "config/gen/Battle.h"
#include "config/gen/Shared.h"
#include "engine/platform/Application.h"
#include "framework/runtime/language/LanguageUtil.h"

class LanguageHelper {
public:
    LanguageHelper() = delete;

    // "Quality_" + the tag's name for a tag with a quality bit, else "CardTag_" + its name.
    static std::string GetTagKey(cfg::E_TagType tag);
    static std::string GetPropKey(cfg::E_PropertyType property) {
        return "Prop_" + std::string(lang::EnumText(property));
    }
    static std::string GetPropName(cfg::E_PropertyType property) {
        return LanguageUtil::GetText(GetPropKey(property));
    }
    static std::string GetCurrencyKey(cfg::E_Currency currency) {
        return "Currency_" + std::string(lang::EnumText(currency));
    }
    static std::string GetCurrencyName(cfg::E_Currency currency) {
        return LanguageUtil::GetText(GetCurrencyKey(currency));
    }
    // "Lang_" + the system language's name ("Lang_ChineseSimplified").
    static std::string GetLangKey(engine::SystemLanguage language);
    // The text of `key` with the arguments as {0} to {N - 1} (one to five).
    template <class... A>
    static std::string GetFormatText(const std::string& key, const A&... args) {
        return LanguageUtil::GetFormatText(key, args...);
    }

    // The engine's name of a system language ("Unknown" for a number outside 0 to 43).
    static const char* SystemLanguageName(engine::SystemLanguage language);
};
