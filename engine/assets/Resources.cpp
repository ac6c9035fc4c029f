/*
 * Keeps shared objects in one map keyed by path, which registration, removal and lookup all reach
 * through Folder.
 */
#include "engine/assets/Resources.h"

#include <map>

namespace engine {

namespace {

// Built on the first call, so static initialisers elsewhere can already register; std::less<> lets
// find take a string_view without making a string.
std::map<std::string, std::shared_ptr<Object>, std::less<>>& Folder() {
    static std::map<std::string, std::shared_ptr<Object>, std::less<>> folder;
    return folder;
}

}  // namespace

void Resources::Register(std::string path, std::shared_ptr<Object> object) {
    Folder()[std::move(path)] = std::move(object);
}

bool Resources::Unregister(std::string_view path) {
    const auto it = Folder().find(path);
    if (it == Folder().end()) return false;
    Folder().erase(it);
    return true;
}

void Resources::Clear() {
    Folder().clear();
}

std::shared_ptr<Object> Resources::Find(std::string_view path) {
    const auto it = Folder().find(path);
    return it == Folder().end() ? nullptr : it->second;
}

}  // namespace engine
