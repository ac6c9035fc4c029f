#pragma once
// KorvoScript<>: what every script runner offers the instructions it runs,
// whatever its data type (KorvoScript.h holds the runner itself).

#include <cstdint>
#include <string>

#include "script/IVar.h"

namespace Korvo::Script {

template <class T = void>
class KorvoScript;

template <>
class KorvoScript<void> {
public:
    KorvoScript() = default;
    KorvoScript(const KorvoScript&) = delete;
    KorvoScript& operator=(const KorvoScript&) = delete;
    virtual ~KorvoScript() = default;

    // True when no run is active.
    virtual bool End() const = 0;
    // Sets the position of the next instruction to start. Lines from 0 to the
    // instruction count are taken (the count ends the run at its next instruction
    // step); other lines are ignored and the run goes on with the next instruction.
    virtual void GoTo(int32_t line) = 0;
    // The name of the running script; empty when idle.
    virtual const std::string& Key() const = 0;
    // The data object of the current run, as its variables. InvalidOperationException when idle.
    virtual IVar<>& DataVar() = 0;
};

}  // namespace Korvo::Script
