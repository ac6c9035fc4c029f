/*
 * Cuts script texts into trimmed lines, loads the parsed scripts into a store keyed by name, and
 * turns page closings into suspend-tag events. Prewarm hands each text to ScriptConfig::Parse,
 * which uses the line functions here, and collects parse errors instead of stopping at the first.
 * It then finishes the expression pools and subscribes to page closings. The modules must be set
 * before Prewarm, which refuses to run once the pools are frozen.
 */
#include "script/ScriptUtil.h"

#include "framework/runtime/FrameEvent.h"

#include "engine/LogConsole.h"
#include "engine/assets/AssetList.h"
#include "engine/assets/TextAsset.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "lang/Exceptions.h"
#include "lang/Text16.h"
#include "script/Expression.h"
#include "script/ParseResult.h"
#include "script/ScriptEvent.h"
#include "script/ScriptParseException.h"

namespace Korvo::Script {

namespace {

// Prewarm adds each name to both maps together and ResetForTests clears both, so they hold the
// same keys.
struct Store {
    lang::Dictionary<std::string, ScriptConfigPtr> configs;
    lang::Dictionary<std::string, std::string> assetOf;  // script name -> the asset it came from
};

Store& GetStore() {
    static Store store;
    return store;
}

// The byte length of the white-space character (Unicode White_Space) that starts
// at `begin`, or 0 when none starts there.
std::size_t WhiteSpaceAt(std::string_view s, std::size_t begin) {
    // The caller must pass begin < s.size(). The cast keeps bytes from 0x80 up from turning
    // negative where char is signed.
    const auto lead = static_cast<unsigned char>(s[begin]);
    if (lead < 0x80) return lang::IsWhiteSpace(static_cast<char16_t>(lead)) ? 1 : 0;
    // The lead byte gives the length: U+3000 is stored as E3 80 80, and 0xE3 >> 4 is 0xE, so n is
    // 3. Four-byte characters and stray continuation bytes give 0 and count as text.
    const std::size_t n = (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 0;  // none is longer
    // A character cut off by the end of the text is not white space, and its missing bytes are not
    // read.
    if (n == 0 || begin + n > s.size()) return 0;
    const std::u16string unit = lang::ToUtf16(s.substr(begin, n));  // malformed: U+FFFD
    return unit.size() == 1 && lang::IsWhiteSpace(unit[0]) ? n : 0;
}

}  // namespace

// The result is a view into the caller's text, so that text must outlive it. A line of white space
// alone is used up by the first loop and comes back empty.
std::string_view ScriptUtil::TrimLine(std::string_view line) {
    std::size_t b = 0, e = line.size();
    for (std::size_t n; b < e && (n = WhiteSpaceAt(line, b)) != 0;)
        b += n;
    while (e > b) {
        std::size_t start = e - 1;  // the start of the last character
        // UTF-8 cannot be read backwards directly, so this steps over at most two continuation
        // bytes to a possible lead byte. For "a" followed by E3 80 80, e is 4 and start goes from
        // 3 to 1.
        while (start > b && e - start < 3 && (static_cast<unsigned char>(line[start]) & 0xC0) == 0x80)
            --start;
        // The white space must reach exactly to e; a space followed by a stray continuation byte
        // measures 1 against 2 and stays.
        if (WhiteSpaceAt(line, start) != e - start) break;
        e = start;
    }
    return line.substr(b, e - b);
}

std::optional<std::string_view> ScriptUtil::GetNextValidLine(const std::vector<std::string_view>& lines,
                                                             std::size_t& i) {
    while (i < lines.size()) {
        // The index advances before the test, so on return it is the 1-based number of the line
        // found, with skipped lines counted.
        const std::string_view line = TrimLine(lines[i++]);
        if (TrimLineIsValid(line)) return line;
    }
    return std::nullopt;
}

std::vector<std::string_view> ScriptUtil::SplitLines(std::string_view code) {
    std::vector<std::string_view> lines;
    while (true) {
        const std::size_t feed = code.find('\n');
        // Without a further line feed, substr takes the whole rest. A final line feed yields a
        // last empty line: "a\n" gives "a" and "".
        lines.push_back(code.substr(0, feed));
        if (feed == std::string_view::npos) break;
        code.remove_prefix(feed + 1);
    }
    return lines;
}

std::vector<std::string> ScriptUtil::Prewarm(const std::vector<ScriptText>& texts,
                                             const std::function<void()>& onComplete) {
    ScriptModules::Modules();  // the modules must be set: raises otherwise
    if (Expression::IsFrozen())
        throw lang::InvalidOperationException("the scripts have already been loaded (Prewarm runs once)");
    Store& store = GetStore();
    std::vector<std::string> errors;
    auto fail = [&](std::string message) {
        engine::Debug::LogError(message);
        errors.push_back(std::move(message));
    };
    for (const ScriptText& text : texts) {
        std::shared_ptr<ScriptConfig> config;
        try {
            config = ScriptConfig::Parse(text.text);
        } catch (const ScriptParseException& e) {
            // The asset name fills the script's place only when the failure carries no script
            // name, as when the name line could not be read.
            fail("script asset \"" + text.asset + "\" is left out: " + e.InScript(text.asset).what());
            continue;
        }
        // The first text to claim a name keeps it, so the order of the texts decides which
        // duplicate is stored.
        if (const std::string* first = store.assetOf.Find(config->Key())) {
            fail("script asset \"" + text.asset + "\" is left out: the script name \"" + config->Key() +
                 "\" is already taken by asset \"" + *first + "\"");
            continue;
        }
        // Copied because config is moved below, and the order in which function arguments are
        // evaluated is not fixed: config->Key() inside that call could meet an emptied pointer.
        const std::string key = config->Key();
        store.assetOf.Add(key, text.asset);
        store.configs.Add(key, std::move(config));
    }
    Expression::FinishPrewarm();
    ListenForPageClose();
    // Called last, so the callback finds the store filled and the page-close handler subscribed,
    // even if some texts were left out.
    if (onComplete) onComplete();
    return errors;
}

std::vector<std::string> ScriptUtil::Prewarm(const engine::AssetList& list,
                                             const std::function<void()>& onComplete) {
    std::vector<ScriptText> texts;
    for (const engine::TextAsset* asset : list.EntriesOf<engine::TextAsset>())
        texts.push_back({asset->name(), asset->text()});
    return Prewarm(texts, onComplete);
}

const lang::Dictionary<std::string, ScriptConfigPtr>& ScriptUtil::ScriptConfigs() {
    return GetStore().configs;
}

// The reference points into the store; copy the shared pointer to keep a script beyond
// ResetForTests.
const ScriptConfigPtr& ScriptUtil::GetConfig(const std::string& key) {
    const ScriptConfigPtr* config = GetStore().configs.Find(key);
    if (!config)
        throw lang::KeyNotFoundException("The given key '" + key + "' was not present in the dictionary.");
    return *config;
}

bool ScriptUtil::TryGetConfig(const std::string& key, ScriptConfigPtr& config) {
    return GetStore().configs.TryGetValue(key, config);
}

std::string ScriptUtil::GetPageCloseTag(E_UIPageType page) {
    return "Close_" + ToString(page);
}

void ScriptUtil::ListenForPageClose() {
    const lang::Action<E_UIPageType> handler(&ScriptUtil::OnPageClosed);
    KorvoEventSystem::Off(FrameEvent::ClosePage, handler);  // once, however often it is asked
    KorvoEventSystem::On(FrameEvent::ClosePage, handler);
}

void ScriptUtil::OnPageClosed(E_UIPageType page) {
    EndSuspend(GetPageCloseTag(page));
}

void ScriptUtil::EndSuspend(const std::string& tag) {
    KorvoEventSystem::Emit(ScriptEvent::ScriptEndSuspend, tag);
}

// This does not itself unsubscribe OnPageClosed; the next Prewarm replaces the subscription
// through ListenForPageClose.
void ScriptUtil::ResetForTests() {
    Store& store = GetStore();
    store.configs.Clear();
    store.assetOf.Clear();
    Expression::ResetForTests();
    ScriptTexts::ResetForTests();
    ScriptModules::ResetForTests();
}

}  // namespace Korvo::Script
