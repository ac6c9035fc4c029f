#pragma once
// The game's stored settings: a key -> text, integer or float store that survives restarts.
// A static facade over one process-wide SettingsStore (see SettingsStore.h for the storage,
// durability, type and recovery rules) kept in "settings.db" of Application::persistentDataPath().
//
// The store opens on first use, so the data directory (--data-dir) must be set before that.
// Writes stay in memory until Save; the engine saves on quit, the game where it needs to.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/SettingsStore.h"

namespace engine {

class StoredSettings {
public:
    static bool HasKey(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void DeleteKey(const std::string& key);
    // The value as text whatever its kind (see SettingsStore::ValueAsText).
    static std::optional<std::string> ValueAsText(const std::string& key);
    static void DeleteAll();
    // Writes every change since the last Save in one transaction (kept through a crash or
    // kill of the process; see SettingsStore.h); false (logged) when that failed.
    static bool Save();

    // The process-wide store, opened at FilePath() on first use.
    static SettingsStore& Store();
    // Opens the process-wide store now, ahead of its first use, when it is not open yet: a
    // file that is not there yet is made on a worker thread while the caller goes on (see
    // SettingsStore::Opening::AheadWhenFresh). The data directory must be set.
    static void OpenAhead();
    // Where the store lives: persistentDataPath()/settings.db.
    static std::filesystem::path FilePath();
    // Closes the process-wide store without saving (test fixtures; a later call reopens it
    // in the data directory of that time).
    static void ResetForTests();
};

}  // namespace engine
