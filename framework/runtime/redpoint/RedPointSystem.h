#pragma once
// RedPointSystem: the red-point tree, nodes addressed by dotted paths such as
// "a.b.c" (see RedPointNode for the lit rule). Nodes are made on demand and
// live as long as the system. Keys are trimmed of white space at both ends in
// every entry point, so " a.b " and "a.b" name the same node. Main thread only;
// announcements are synchronous.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/runtime/redpoint/RedPointNode.h"
#include "library/SimpleInstanceClass.h"

class RedPointSystem {
public:
    // The program's tree (made on first use; Korvo::SimpleInstanceClass).
    static RedPointSystem& Instance() { return Korvo::SimpleInstanceClass<RedPointSystem>::Instance(); }

    // Whether the node is lit; false when there is no such node.
    bool GetRed(std::string_view key) const;
    bool operator[](std::string_view key) const { return GetRed(key); }
    // Sets the node's own flag. A missing node is made along its path first when
    // `show` is true; with false nothing happens.
    void SetRed(std::string_view key, bool show);
    // Makes every missing node along the dotted path, unset: "a.b.c" makes "a",
    // "a.b" under it and "a.b.c" under that. An empty key does nothing.
    void AddRed(std::string_view key);
    // Makes one node `key` under `parentKey` (at the top when it is empty), then
    // sets its own flag to `show` (announced when true); nothing for an empty
    // key or when `parentKey` names no node. A key that is taken throws
    // lang::ArgumentException, and nothing changes.
    void AddRed(std::string_view key, std::string_view parentKey, bool show);

    // The node of a key, or null.
    RedPointNode* GetNode(std::string_view key) const;

private:
    RedPointNode* Find(const std::string& trimmedKey) const;
    RedPointNode* AddPath(const std::string& trimmedKey);

    std::unordered_map<std::string, std::unique_ptr<RedPointNode>> _redPoints;
};
