#pragma once
// The pipeline's standard output: formats an item into one text (tag, colour
// markup, message, stack block) and writes it to the engine's log console at the
// item's level.

#include <string>

#include "framework/foundation/logging/IKorvoLogger.h"

namespace KorvoCommon {

class KorvoLoggerDefault : public IKorvoLogger {
public:
    void Initialize() override {}
    void Update() override {}
    void SetLoggerEnabled(bool) override {}
    // "[tag]" + ("<color=#RRGGBB>" body "</color>" | body) + ("\n堆栈信息:\n" stack "\n").
    // Info, Error and Warning go to the matching console level; any other level
    // value is formatted and written nowhere. A format failure writes what was
    // built so far with the failure to the error log, then rethrows.
    void ProcessLogItem(const KorvoLogItem& item) override;

    // The colour as six upper-case hex digits RRGGBB (the engine's HTML form).
    static std::string ColorHex(const engine::Color& color);

private:
    std::string theBuilder;
};

}  // namespace KorvoCommon
