#pragma once
// PlayerPrefsSystem: the stored-settings service of a platform, a key -> text store. The
// framework declares it; the platform channel implements it. The save records load through
// HasKeyAsyns then GetStringAsyns and store through SetStringAsyns; the asynchronous forms
// may complete later (on the main thread).

#include <string>

#include "engine/core/Task.h"

namespace Korvo::Channel {

class PlayerPrefsSystem {
public:
    virtual ~PlayerPrefsSystem() = default;

    // The stored text, or the empty text when the key is absent.
    virtual std::string GetString(const std::string& key) = 0;
    virtual void SetString(const std::string& key, const std::string& str) = 0;
    virtual bool HasKey(const std::string& key) = 0;
    virtual engine::Task<std::string> GetStringAsyns(const std::string& key) = 0;
    virtual engine::Task<void> SetStringAsyns(const std::string& key, const std::string& str) = 0;
    virtual engine::Task<bool> HasKeyAsyns(const std::string& key) = 0;

    // The save system of the current platform; when no platform runs (tools, tests of a
    // single record), the process-wide EnginePlayerPrefs over the engine's stored settings.
    static PlayerPrefsSystem& Current();
    // Where Current() asks for the platform's save system (nullptr: no platform runs). The
    // platform channel registers its source when it makes its first facade.
    static void SetCurrentSource(PlayerPrefsSystem* (*source)());
};

}  // namespace Korvo::Channel
