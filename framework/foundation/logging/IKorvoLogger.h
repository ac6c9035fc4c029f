#pragma once
// An output of the log pipeline. Outputs are called only from the log thread
// (or from a pass that a test runs), never from two threads at once.

#include "framework/foundation/logging/KorvoLogItem.h"

namespace KorvoCommon {

class IKorvoLogger {
public:
    virtual ~IKorvoLogger() = default;
    // Called once when the pipeline starts.
    virtual void Initialize() = 0;
    // Called at the start of every pass.
    virtual void Update() = 0;
    virtual void SetLoggerEnabled(bool state) = 0;
    // Writes one item. A failure propagates to the pass, which then ends.
    virtual void ProcessLogItem(const KorvoLogItem& item) = 0;
};

}  // namespace KorvoCommon
