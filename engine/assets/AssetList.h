#pragma once
// AssetList: a data asset that lists other assets, in order. Its file is a JSON
// array of entries: a text names a text asset by its address
// ("Config/Tables/01/tblglobal"); an object {"type": "<kind>", "address": "..."}
// names an asset of another kind (a kind the asset catalogue knows). The listed
// assets are loaded together with the list.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ScriptableObject.h"

namespace engine {

class AssetList : public ScriptableObject {
public:
    explicit AssetList(std::string name = "AssetList") : ScriptableObject(std::move(name)) {}

    // The listed assets in file order, and their addresses.
    const std::vector<std::shared_ptr<Object>>& entries() const { return entries_; }
    const std::vector<std::string>& addresses() const { return addresses_; }
    int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
    // The entries of kind T, in order (other kinds left out).
    template <class T>
    std::vector<T*> EntriesOf() const {
        std::vector<T*> out;
        for (const auto& e : entries_)
            if (T* t = dynamic_cast<T*>(e.get())) out.push_back(t);
        return out;
    }

    void Add(std::string address, std::shared_ptr<Object> asset) {
        addresses_.push_back(std::move(address));
        entries_.push_back(std::move(asset));
    }

private:
    std::vector<std::shared_ptr<Object>> entries_;
    std::vector<std::string> addresses_;
};

}  // namespace engine
