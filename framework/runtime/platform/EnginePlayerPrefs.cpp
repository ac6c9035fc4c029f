/*
 * Reads and writes text by key in the engine's stored settings and decides which save system
 * callers get. The asynchronous methods do their work within the call itself, so nothing is
 * pending when the task comes back. Current asks a registered source function first and falls back
 * to one shared instance.
 */
#include "framework/runtime/platform/EnginePlayerPrefs.h"

#include <exception>

#include "engine/platform/StoredSettings.h"

namespace Korvo::Channel {

std::string EnginePlayerPrefs::GetString(const std::string& key) {
    return engine::StoredSettings::GetString(key, "");
}

void EnginePlayerPrefs::SetString(const std::string& key, const std::string& str) {
    engine::StoredSettings::SetString(key, str);
}

bool EnginePlayerPrefs::HasKey(const std::string& key) {
    return engine::StoredSettings::HasKey(key);
}

engine::Task<std::string> EnginePlayerPrefs::GetStringAsyns(const std::string& key) {
    // This is a plain function, so an exception from the read would leave the call itself;
    // catching it here lets the caller meet the error through the task.
    try {
        return engine::Task<>::FromResult(GetString(key));
    } catch (...) {
        return engine::Task<>::FromException<std::string>(std::current_exception());
    }
}

engine::Task<void> EnginePlayerPrefs::SetStringAsyns(const std::string& key, const std::string& str) {
    try {
        SetString(key, str);
        return engine::Task<>::CompletedTask();
    } catch (...) {
        return engine::Task<>::FromException<void>(std::current_exception());
    }
}

engine::Task<bool> EnginePlayerPrefs::HasKeyAsyns(const std::string& key) {
    try {
        return engine::Task<>::FromResult(HasKey(key));
    } catch (...) {
        return engine::Task<>::FromException<bool>(std::current_exception());
    }
}

EnginePlayerPrefs& EnginePlayerPrefs::Default() {
    static EnginePlayerPrefs prefs;
    return prefs;
}

namespace {
PlayerPrefsSystem* (*g_currentSource)() = nullptr;
}  // namespace

PlayerPrefsSystem& PlayerPrefsSystem::Current() {
    // The source is asked on every call and its answer is not kept, so a change of platform shows
    // at once. A source that returns null also leads to the default.
    if (g_currentSource != nullptr)
        if (PlayerPrefsSystem* system = g_currentSource()) return *system;
    return EnginePlayerPrefs::Default();
}

void PlayerPrefsSystem::SetCurrentSource(PlayerPrefsSystem* (*source)()) {
    g_currentSource = source;
}

}  // namespace Korvo::Channel
