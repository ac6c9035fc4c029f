#pragma once
// EngineLogSystem: a logger that writes straight to the engine's log console,
// an alternative to the framework's default logger. With a tag, the line reads
// "[" + tag + "] " + content.

#include <string>

#include "library/LogSystem.h"

class EngineLogSystem : public Korvo::ILogSystem {
public:
    void Info(const std::string& content) override;
    void Info(const std::string& tag, const std::string& content) override;
    void Warn(const std::string& content) override;
    void Warn(const std::string& tag, const std::string& content) override;
    void Error(const std::string& content) override;
    void Error(const std::string& tag, const std::string& content) override;
};
