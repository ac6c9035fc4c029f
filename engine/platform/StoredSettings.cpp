/*
 * Forwards static calls to a single SettingsStore that the whole process shares. Each forwarding
 * method goes through Store, which creates the store on first use, unless OpenAhead has already
 * put one in the slot. The mutex here guards only the slot; the operations themselves run after it
 * is released and rely on the store's own lock.
 */
#include "engine/platform/StoredSettings.h"

#include <memory>
#include <mutex>

#include "engine/platform/Application.h"

namespace engine {
namespace {

std::mutex& Mutex() {
    static std::mutex m;
    return m;
}

// Callers must hold Mutex() while they test, fill or clear the slot.
std::unique_ptr<SettingsStore>& Slot() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

}  // namespace

std::filesystem::path StoredSettings::FilePath() {
    return Application::persistentDataPath() / "settings.db";
}

// The reference outlives the lock and stays valid until ResetForTests destroys the store, so no
// other thread may be using it then.
SettingsStore& StoredSettings::Store() {
    std::lock_guard lock(Mutex());
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<SettingsStore>(FilePath());
    return *slot;
}

// Has an effect only before the first call that reaches Store; once the slot is filled, it does
// nothing.
void StoredSettings::OpenAhead() {
    std::lock_guard lock(Mutex());
    auto& slot = Slot();
    // A first start's data directory is made on the store's worker with the file.
    if (!slot)
        slot = std::make_unique<SettingsStore>(Application::PersistentDataPathUnmade() / "settings.db",
                                               SettingsStore::Opening::AheadWhenFresh);
}

// The next use evaluates FilePath again, which lets a test switch data directories between stores.
void StoredSettings::ResetForTests() {
    std::lock_guard lock(Mutex());
    Slot().reset();
}

bool StoredSettings::HasKey(const std::string& key) {
    return Store().HasKey(key);
}
std::string StoredSettings::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}
int32_t StoredSettings::GetInt(const std::string& key, int32_t defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float StoredSettings::GetFloat(const std::string& key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
void StoredSettings::SetString(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
}
void StoredSettings::SetInt(const std::string& key, int32_t value) {
    Store().SetInt(key, value);
}
void StoredSettings::SetFloat(const std::string& key, float value) {
    Store().SetFloat(key, value);
}
std::optional<std::string> StoredSettings::ValueAsText(const std::string& key) {
    return Store().ValueAsText(key);
}
void StoredSettings::DeleteKey(const std::string& key) {
    Store().DeleteKey(key);
}
void StoredSettings::DeleteAll() {
    Store().DeleteAll();
}
bool StoredSettings::Save() {
    return Store().Save();
}

}  // namespace engine
