/*
 * Builds text keys for tags and system languages by joining a fixed prefix to the name of an enum
 * value. Tags take their name from lang::EnumText, while languages take it from a table in
 * SystemLanguageName, which GetLangKey then prefixes. The functions keep no state, and the results
 * must match the keys of the language texts letter for letter.
 */
#include "game/core/LanguageHelper.h"

#include <array>

#include "game/core/TagUtil.h"

std::string LanguageHelper::GetTagKey(cfg::E_TagType tag) {
    // The prefix depends on the TagUtil::Any test against Quality: a tag that passes gets Quality_
    // before its name, and one that does not gets CardTag_.
    const char* prefix = TagUtil::Any(tag, cfg::E_TagType::Quality) ? "Quality_" : "CardTag_";
    // One side of the plus has to be a std::string, because two C strings cannot be joined this
    // way.
    return prefix + std::string(lang::EnumText(tag));
}

// Returns a pointer to a string literal, so the caller need not free it and may keep it for the
// whole run.
const char* LanguageHelper::SystemLanguageName(engine::SystemLanguage language) {
    // The position in this list is the numeric value of the language, so entries must follow the
    // enum's order: 10 gives English and 40 gives ChineseSimplified. Inserting or sorting names
    // would shift the ones after them. The size is written out, so too few names would leave null
    // pointers at the end, which the range check below would not catch.
    static constexpr std::array<const char*, 44> kNames{"Afrikaans",
                                                        "Arabic",
                                                        "Basque",
                                                        "Belarusian",
                                                        "Bulgarian",
                                                        "Catalan",
                                                        "Chinese",
                                                        "Czech",
                                                        "Danish",
                                                        "Dutch",
                                                        "English",
                                                        "Estonian",
                                                        "Faroese",
                                                        "Finnish",
                                                        "French",
                                                        "German",
                                                        "Greek",
                                                        "Hebrew",
                                                        "Hungarian",
                                                        "Icelandic",
                                                        "Indonesian",
                                                        "Italian",
                                                        "Japanese",
                                                        "Korean",
                                                        "Latvian",
                                                        "Lithuanian",
                                                        "Norwegian",
                                                        "Polish",
                                                        "Portuguese",
                                                        "Romanian",
                                                        "Russian",
                                                        "SerboCroatian",
                                                        "Slovak",
                                                        "Slovenian",
                                                        "Spanish",
                                                        "Swedish",
                                                        "Thai",
                                                        "Turkish",
                                                        "Ukrainian",
                                                        "Vietnamese",
                                                        "ChineseSimplified",
                                                        "ChineseTraditional",
                                                        "Hindi",
                                                        "Unknown"};
    // A negative value turns into a very large unsigned index, so the single upper-bound test
    // catches both ends: -1 and 44 both give Unknown.
    const auto index = static_cast<std::size_t>(language);
    return index < kNames.size() ? kNames[index] : "Unknown";
}

std::string LanguageHelper::GetLangKey(engine::SystemLanguage language) {
    // Value 10 gives Lang_English; a value outside the table still gives a usable key,
    // Lang_Unknown.
    return std::string("Lang_") + SystemLanguageName(language);
}
