/*
 * Keeps one process-wide language value and one active language system behind static calls.
 * SetCurLanguage replaces both, while CurLanguage settles only the value, so reading the language
 * does not change the texts. Lookups go to the active system, and FormatWith fills placeholders in
 * a single pass, so braces inside an argument are not expanded again.
 */
#include "framework/runtime/language/LanguageUtil.h"

#include "engine/LogConsole.h"
#include "engine/platform/StoredSettings.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/DataStrategy.h"
#include "framework/runtime/FrameEvent.h"

namespace {

constexpr int32_t kUndetermined = static_cast<int32_t>(engine::SystemLanguage::Unknown);

struct LanguageState {
    int32_t curLanguage = kUndetermined;
    // A system is there from the start, so the lookups need no null test.
    std::unique_ptr<LanguageSystem> system = std::make_unique<DefaultLanguageSystem>();
};

LanguageState& State() {
    // Built on first use, hence independent of the order in which other statics are initialised.
    static LanguageState state;
    return state;
}

std::unique_ptr<LanguageSystem> SystemFor(int32_t language) {
    switch (static_cast<engine::SystemLanguage>(language)) {
        case engine::SystemLanguage::Chinese:
        case engine::SystemLanguage::ChineseSimplified:
            return std::make_unique<LanguageSystemZHCN>();
        case engine::SystemLanguage::ChineseTraditional:
            return std::make_unique<LanguageSystemZHHK>();
        default:
            return std::make_unique<LanguageSystemEN>();
    }
}

}  // namespace

engine::SystemLanguage LanguageUtil::CurLanguage() {
    LanguageState& s = State();
    if (s.curLanguage == kUndetermined && engine::StoredSettings::HasKey(CURRENT_LANGUAGE))
        s.curLanguage = engine::StoredSettings::GetInt(CURRENT_LANGUAGE, kUndetermined);
    // A stored value that is not a defined language falls through to the device's language as
    // well.
    if (s.curLanguage != kUndetermined && engine::IsDefinedSystemLanguage(s.curLanguage))
        return static_cast<engine::SystemLanguage>(s.curLanguage);
    // Kept in memory only: until SetCurLanguage is called nothing is stored, and the next run asks
    // the device again.
    s.curLanguage = static_cast<int32_t>(engine::Application::systemLanguage());
    return static_cast<engine::SystemLanguage>(s.curLanguage);
}

void LanguageUtil::SetCurLanguage(engine::SystemLanguage value) {
    LanguageState& s = State();
    s.system->OnRelease();
    s.curLanguage = static_cast<int32_t>(value);
    engine::StoredSettings::SetInt(CURRENT_LANGUAGE, s.curLanguage);
    DataStrategySaveBatch::Flush();  // at once, or with the save batch that is open
    // Replaced before the event goes out, so listeners that read their texts again get the new
    // language.
    s.system = SystemFor(s.curLanguage);
    KorvoEventSystem::Emit(FrameEvent::LanguageChange);
}

std::string LanguageUtil::GetText(const std::string& key) {
    return State().system->GetText(key);
}

std::string LanguageUtil::GetFormatNum(int32_t num) {
    return State().system->GetFormatNum(static_cast<float>(num));
}

// The reference lasts until the next SetCurLanguage or ResetForTests, both of which destroy the
// system it refers to.
LanguageSystem& LanguageUtil::System() {
    return *State().system;
}

void LanguageUtil::ResetForTests() {
    State() = LanguageState{};
}

std::string LanguageUtil::FormatWith(const std::string& key, const std::string& text,
                                     const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    bool reported = false;
    // Logs the first problem only, so a text with several bad placeholders gives one message per
    // call.
    const auto report = [&](const std::string& why) {
        if (reported) return;
        reported = true;
        engine::Debug::LogError("Text \"" + key + "\" (\"" + text + "\"): " + why +
                                "; it is shown as written.");
    };
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        // Doubled braces are tested first, so "{{0}}" gives the literal "{0}" and does not reach
        // the placeholder branch.
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '}') {
            report("a lone '}'");
            out += c;
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        const size_t close = text.find('}', i + 1);
        if (close == std::string::npos) {
            report("a '{' without its '}'");
            out.append(text, i, std::string::npos);
            break;
        }
        const std::string item = text.substr(i, close - i + 1);
        size_t digits = i + 1;
        while (digits < close && text[digits] >= '0' && text[digits] <= '9')
            ++digits;
        // Refuses "{}" and "{x}"; the cap of six digits keeps the index at 999999 or less, which
        // stoul converts without overflow.
        if (digits == i + 1 || digits - (i + 1) > 6) {
            report("the placeholder " + item + " is malformed");
            out += item;
        } else {
            const auto index = static_cast<size_t>(std::stoul(text.substr(i + 1, digits - i - 1)));
            if (index >= args.size()) {
                report("the placeholder " + item + " has no argument");
                out += item;
            } else {
                // Alignment and format of the item apply to the argument's text.
                const std::string single = "{0" + text.substr(digits, close - digits) + "}";
                // Format gets a single argument, so the index is rewritten to 0: "{2,5}" becomes
                // "{0,5}" applied to args[2]. An exception leaves the item as written.
                try {
                    out += lang::Format(single, args[index]);
                } catch (const std::exception&) {
                    report("the placeholder " + item + " is malformed");
                    out += item;
                }
            }
        }
        i = close + 1;
    }
    return out;
}
