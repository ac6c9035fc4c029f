/*
 * Lists the debug tool's scripts by handing the game's script modules to the script catalogue.
 */
#include "game/core/GMTool.h"

#if KORVO_DEBUG_TOOLS

#include "game/script/GameScriptModules.h"
#include "script/ScriptCatalogue.h"

std::vector<std::string> GMTool::ScriptCatalogueListing() {
    return Korvo::Script::ScriptCatalogue::Listing(Korvo::Script::GameScriptModules());
}

#endif  // KORVO_DEBUG_TOOLS
