#pragma once
// SoCfgDict<T>: data assets of kind T by name, filled from a list data asset
// (the emitter configurations from "Config/Emitters", the enemy formations
// from "Config/Formations").

#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetList.h"
#include "framework/runtime/AssetModule.h"
#include "lang/Delegate.h"
#include "lang/Dictionary.h"

template <class T>
class SoCfgDict {
public:
    lang::Dictionary<std::string, std::shared_ptr<T>> dict;

    // Loads the list data asset at `path` (not cached) and, when it arrives, sets
    // every entry of kind T under its name in order (a later entry of a name
    // replaces an earlier one; entries from earlier calls stay unless replaced),
    // calls `onComplete`, then unloads the list itself (the entries stay). A
    // failed load calls nothing.
    void Prewarm(const std::string& path, const lang::Action<>& onComplete) {
        AssetModule::LoadAsset<engine::AssetList>(
            path, lang::Action<const std::string&, engine::AssetList*>::Lambda(
                      [this, onComplete](const std::string& address, engine::AssetList* asset) {
                          for (const auto& entry : asset->entries())
                              if (auto item = std::dynamic_pointer_cast<T>(entry))
                                  dict.Set(item->name(), item);
                          if (onComplete) onComplete.Invoke();
                          engine::AssetDatabase::Unload(address);
                      }));
    }

    // The entry named `key`, or null.
    T* GetConfigSO(const std::string& key) const {
        std::shared_ptr<T> found;
        return dict.TryGetValue(key, found) ? found.get() : nullptr;
    }
};
