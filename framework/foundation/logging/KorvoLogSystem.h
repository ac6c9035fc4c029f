#pragma once
// The core library's log sink on top of the log pipeline: every message becomes
// a pooled item without arguments (braces are not interpreted) with a call stack.
// Info is uncoloured, Warn yellow (FFEB04) at warning level, Error red (FF0000)
// at error level; a tag is shown in square brackets before the message.

#include <string>

#include "library/LogSystem.h"

namespace KorvoCommon {

class KorvoLogSystem : public Korvo::ILogSystem {
public:
    void Info(const std::string& content) override;
    void Info(const std::string& tag, const std::string& content) override;
    void Warn(const std::string& content) override;
    void Warn(const std::string& tag, const std::string& content) override;
    void Error(const std::string& content) override;
    void Error(const std::string& tag, const std::string& content) override;
};

}  // namespace KorvoCommon
