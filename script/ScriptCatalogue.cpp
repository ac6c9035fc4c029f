/*
 * Keeps one process-wide map of catalogue records, keyed by module name and listed name, and
 * renders it as text. The State functions fill it during registration; Listing then walks the
 * modules' own entries and looks each one up through Find. Records whose name no given module
 * lists therefore never appear in the output.
 */
#include "script/ScriptCatalogue.h"

#include <map>

namespace Korvo::Script {

namespace {

using Key = std::pair<std::string, std::string>;  // module name, listed name

std::map<Key, ScriptCatalogue::Record>& Records() {
    // Built on the first call, so registration code that runs during static initialisation still
    // finds a constructed map.
    static std::map<Key, ScriptCatalogue::Record> records;
    return records;
}

}  // namespace

void ScriptCatalogue::StateHandler(const ScriptModule& module, const std::string& name,
                                   std::optional<EditorInstructionHandlerAttribute> entry) {
    // Creates the record if absent; stating the same name again overwrites it.
    Record& r = Records()[{module.Name(), name}];
    r.stated = true;
    r.handler = true;
    r.handlerEntry = std::move(entry);
}

void ScriptCatalogue::StateVariable(const ScriptModule& module, const std::string& name, EditorVarAttribute entry) {
    Record& r = Records()[{module.Name(), name}];
    r.stated = true;
    // An earlier handlerEntry stays in place, so readers must check this flag before choosing an
    // entry.
    r.handler = false;
    r.varEntry = std::move(entry);
}

ScriptCatalogue::Record ScriptCatalogue::Find(const ScriptModule& module, const std::string& name) {
    const auto it = Records().find({module.Name(), name});
    return it == Records().end() ? Record{} : it->second;
}

std::vector<std::string> ScriptCatalogue::Listing(const ScriptModuleList& modules) {
    std::vector<std::string> lines;
    for (const auto& module : modules) {
        if (!module) continue;
        for (const ScriptModule::Entry& e : module->Entries()) {
            std::string line = module->Name() + (e.handler ? " handler " : " variable ") + e.name + ": ";
            const Record r = Find(*module, e.name);
            // A record stated as the other kind counts as missing too.
            if (!r.stated || r.handler != e.handler) {
                line += "not catalogued";
            } else if (r.handler && !r.handlerEntry) {
                line += "no entry";
            } else if (r.handler) {
                line += r.handlerEntry->path;
                if (!r.handlerEntry->paramInfos.empty()) {
                    line += " (";
                    // Two parameters give " (a: float, b: int)"; index 0 gets no comma.
                    for (std::size_t i = 0; i < r.handlerEntry->paramInfos.size(); ++i)
                        line += (i ? ", " : "") + r.handlerEntry->paramInfos[i].description + ": " +
                                r.handlerEntry->paramInfos[i].kind;
                    line += ")";
                }
            } else {
                line += r.varEntry->path;
            }
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

}  // namespace Korvo::Script
