#pragma once
// ScriptUtil: the script store and the script engine's entry points.
//
// Loading. Start-up sets the script modules once (InitScriptAssemblies); the
// loading sequence then hands the text assets of the data asset "Config/Scripts"
// to Prewarm, which parses every text into the store under its script name and
// freezes the expression pools. Nothing is parsed afterwards: scripts and
// conditions come only from the shipped asset catalogue, never from anything
// downloaded or stored by the player.
//
// A text that does not parse, or that repeats a name already stored, is left out
// with an error naming its asset (and, for a repeated name, the asset that holds
// it); the other texts still load and the pools are frozen in every case.
//
// Suspend tags. An instruction can wait for a tag (InstructionData::StartSuspend);
// EndSuspend(tag) ends every instruction waiting for it. A page's closing ends the
// instructions waiting for "Close_" followed by the page type's name: Prewarm
// subscribes OnPageClosed to the UI module's page-close event (FrameEvent::ClosePage).
//
// Main thread only.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/runtime/E_UIPageType.h"
#include "lang/Dictionary.h"
#include "script/ScriptConfig.h"
#include "script/ScriptModule.h"

namespace engine {
class AssetList;
}

namespace Korvo::Script {

class ScriptUtil {
public:
    ScriptUtil() = delete;

    // The data asset that lists the script texts.
    static constexpr std::string_view ScriptsAddress = "Config/Scripts";
    // A suspend tag kept for tutorial scripts.
    static constexpr std::string_view TeachSuspendTag = "TeachSuspend";

    // Sets the script modules, once, before the first script is parsed; later calls
    // are ignored (false).
    static bool InitScriptAssemblies(ScriptModuleList modules) {
        return ScriptModules::Init(std::move(modules));
    }

    // ---- lines ----

    // The line without leading and trailing white space (Unicode White_Space).
    static std::string_view TrimLine(std::string_view line);
    // Whether a trimmed line counts: not empty and not starting with "#".
    static bool TrimLineIsValid(std::string_view line) { return !line.empty() && line.front() != '#'; }
    // From index i on, the first valid trimmed line; i moves past it (to the line
    // count when none is left, and then the result is empty).
    static std::optional<std::string_view> GetNextValidLine(const std::vector<std::string_view>& lines,
                                                            std::size_t& i);
    // The text cut at every line feed (a text without one is one line).
    static std::vector<std::string_view> SplitLines(std::string_view code);

    // ---- the store ----

    struct ScriptText {
        std::string asset;  // the text asset's name, for messages
        std::string text;
    };
    // Parses every text into the store, freezes the expression pools, then calls
    // onComplete. Returns the error of every text left out (each is logged too).
    // InvalidOperationException when the modules are not set or the pools are frozen.
    static std::vector<std::string> Prewarm(const std::vector<ScriptText>& texts,
                                            const std::function<void()>& onComplete = {});
    // The same for the text assets of a data asset ("Config/Scripts").
    static std::vector<std::string> Prewarm(const engine::AssetList& list,
                                            const std::function<void()>& onComplete = {});

    static const lang::Dictionary<std::string, ScriptConfigPtr>& ScriptConfigs();
    // The stored script of that name; KeyNotFoundException when there is none.
    static const ScriptConfigPtr& GetConfig(const std::string& key);
    static bool TryGetConfig(const std::string& key, ScriptConfigPtr& config);

    // Tests `config`'s condition for `data`; when it holds, runs the script at once on
    // the one shared runner of T. Returns the test's result (KorvoScript.h).
    template <class T>
    static bool CallAtOnce(const ScriptConfigPtr& config, T& data);

    // ---- suspend tags ----

    // "Close_" followed by the page type's name (its number for a value without one).
    static std::string GetPageCloseTag(E_UIPageType page);
    // Ends the instructions waiting for the close tag of that page type. The UI
    // module's page-close event calls it for every page that closes.
    static void OnPageClosed(E_UIPageType page);
    // Subscribes OnPageClosed to FrameEvent::ClosePage, once however often it is called
    // (Prewarm calls it; after KorvoEventSystem::Clear call it again).
    static void ListenForPageClose();
    // Ends every instruction waiting for `tag` (ScriptEvent::ScriptEndSuspend).
    static void EndSuspend(const std::string& tag);

    // Empties the store, the pools, the texts and the modules (tests and fuzzing).
    static void ResetForTests();
};

}  // namespace Korvo::Script
