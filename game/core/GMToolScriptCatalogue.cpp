#include "game/core/GMTool.h"
#include "game/script/GameScriptModules.h"
#include "script/ScriptCatalogue.h"

std::vector<std::string> GMTool::ScriptCatalogueListing() {
    return Korvo::Script::ScriptCatalogue::Listing(Korvo::Script::GameScriptModules());
}
