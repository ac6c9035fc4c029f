#pragma once
// Cmpt_ScriptInit: set on a scene object with the names of the script modules its scripts use
// (assemblyNames). When the component is created it collects the game's modules whose names
// are listed, in load order (GameScriptModules), hands them to ScriptUtil::InitScriptAssemblies
// (kept only when no modules were set before) and removes itself. It belongs in the start
// scene, before the loading sequence parses the first script.

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace Korvo::Script {

class Cmpt_ScriptInit : public engine::MonoBehaviour {
public:
    Cmpt_ScriptInit() = default;
    Cmpt_ScriptInit(const Cmpt_ScriptInit& other) : MonoBehaviour(other), assemblyNames(other.assemblyNames) {}

    std::vector<std::string> assemblyNames;

protected:
    void Awake() override;
};

}  // namespace Korvo::Script
