#include "framework/runtime/redpoint/RedPointSystem.h"

#include "lang/Exceptions.h"
#include "lang/Text16.h"

RedPointNode* RedPointSystem::Find(const std::string& trimmedKey) const {
    auto it = _redPoints.find(trimmedKey);
    return it == _redPoints.end() ? nullptr : it->second.get();
}

RedPointNode* RedPointSystem::GetNode(std::string_view key) const {
    return Find(lang::Trim(key));
}

bool RedPointSystem::GetRed(std::string_view key) const {
    const RedPointNode* node = GetNode(key);
    return node != nullptr && node->Active();
}

void RedPointSystem::SetRed(std::string_view key, bool show) {
    const std::string trimmed = lang::Trim(key);
    RedPointNode* node = Find(trimmed);
    if (node == nullptr) {
        if (!show || trimmed.empty()) return;
        node = AddPath(trimmed);
    }
    node->SetSelfActive(show);
}

void RedPointSystem::AddRed(std::string_view key) {
    const std::string trimmed = lang::Trim(key);
    if (!trimmed.empty()) AddPath(trimmed);
}

RedPointNode* RedPointSystem::AddPath(const std::string& key) {
    RedPointNode* previous = nullptr;
    // A "." as the very first character does not split.
    for (std::size_t i = 1; i <= key.size(); ++i) {
        if (i < key.size() && key[i] != '.') continue;
        std::string prefix = key.substr(0, i);
        RedPointNode* node = Find(prefix);
        if (node == nullptr) {
            auto made = std::make_unique<RedPointNode>(prefix, false, previous);
            node = made.get();
            _redPoints.emplace(std::move(prefix), std::move(made));
        }
        previous = node;
    }
    return previous;
}

void RedPointSystem::AddRed(std::string_view key, std::string_view parentKey, bool show) {
    std::string trimmed = lang::Trim(key);
    if (trimmed.empty()) return;
    const std::string trimmedParent = lang::Trim(parentKey);
    RedPointNode* parent = nullptr;
    if (!trimmedParent.empty()) {
        parent = Find(trimmedParent);
        if (parent == nullptr) return;
    }
    // Refused before the node is built, so that a second node of a key never
    // announces itself or counts as a lit child of its parent.
    if (Find(trimmed) != nullptr)
        throw lang::ArgumentException("An item with the same key has already been added. Key: " + trimmed);
    // Registered before it is lit, so that whoever hears the announcement finds it.
    auto made = std::make_unique<RedPointNode>(trimmed, false, parent);
    RedPointNode* node = made.get();
    _redPoints.emplace(std::move(trimmed), std::move(made));
    node->SetSelfActive(show);
}
