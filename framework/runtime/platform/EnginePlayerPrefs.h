#pragma once
// EnginePlayerPrefs: the save system of every platform, over the engine's stored settings.
// The asynchronous forms run the plain forms and return finished tasks; an exception
// becomes a failed task.

#include "framework/runtime/platform/PlayerPrefsSystem.h"

namespace Korvo::Channel {

class EnginePlayerPrefs : public PlayerPrefsSystem {
public:
    std::string GetString(const std::string& key) override;
    void SetString(const std::string& key, const std::string& str) override;
    bool HasKey(const std::string& key) override;
    engine::Task<std::string> GetStringAsyns(const std::string& key) override;
    engine::Task<void> SetStringAsyns(const std::string& key, const std::string& str) override;
    engine::Task<bool> HasKeyAsyns(const std::string& key) override;

    // The one used when no platform runs.
    static EnginePlayerPrefs& Default();
};

}  // namespace Korvo::Channel
