/*
 * Maps property names to ids and back through one table shared by the whole process. An id is the
 * name's index in the vector, and both lookups hold the same mutex.
 */
#include "engine/render/Shader.h"

#include <mutex>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {
struct PropertyIds {
    std::mutex mutex;
    std::unordered_map<std::string, int32_t> ids;
    std::vector<std::string> names{""};  // index 0: no property
};
PropertyIds& Ids() {
    // Built on first use, so static initialisers elsewhere can already ask for ids.
    static PropertyIds ids;
    return ids;
}
}  // namespace

int32_t Shader::PropertyToID(std::string_view name) {
    PropertyIds& p = Ids();
    std::lock_guard lock(p.mutex);
    std::string key(name);
    if (auto it = p.ids.find(key); it != p.ids.end()) return it->second;
    const auto id = static_cast<int32_t>(p.names.size());
    p.names.push_back(key);
    // The key is moved only now, after the vector has taken its copy.
    p.ids.emplace(std::move(key), id);
    return id;
}

std::string Shader::PropertyName(int32_t id) {
    PropertyIds& p = Ids();
    std::lock_guard lock(p.mutex);
    if (id <= 0 || static_cast<std::size_t>(id) >= p.names.size()) return {};
    // Returned by value, because a later push_back may move the strings once the lock is gone.
    return p.names[static_cast<std::size_t>(id)];
}

}  // namespace engine
