#pragma once
// A log sink for tests: keeps one line per call, "Level|content" or "Level|tag|content".

#include <string>
#include <vector>

#include "library/LogSystem.h"

class RecordingLogSystem : public Korvo::ILogSystem {
public:
    void Info(const std::string& c) override { lines.push_back("Info|" + c); }
    void Info(const std::string& t, const std::string& c) override { lines.push_back("Info|" + t + "|" + c); }
    void Warn(const std::string& c) override { lines.push_back("Warn|" + c); }
    void Warn(const std::string& t, const std::string& c) override { lines.push_back("Warn|" + t + "|" + c); }
    void Error(const std::string& c) override { lines.push_back("Error|" + c); }
    void Error(const std::string& t, const std::string& c) override {
        lines.push_back("Error|" + t + "|" + c);
    }
    std::vector<std::string> lines;
};
