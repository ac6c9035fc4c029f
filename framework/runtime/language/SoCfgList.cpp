/*
 * Registers the reader for ".json" text-asset lists: it loads the address as a general asset list
 * at once, then copies the text assets, in order, into a new TextAssetList.
 */
#include "framework/runtime/language/SoCfgList.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetList.h"

void TextAssetList::RegisterAssetKind() {
    engine::AssetDatabase::RegisterFileKind<TextAssetList>(
        [](const std::string& address, const std::string& name, const std::filesystem::path&) {
            auto list = std::make_shared<TextAssetList>(name);
            auto source = std::dynamic_pointer_cast<engine::AssetList>(
                engine::AssetDatabase::LoadOwnedImmediate(address, typeid(engine::AssetList)));
            // An address that yields no asset list still gives an empty list, not null.
            if (source)
                for (const auto& entry : source->entries())
                    if (auto text = std::dynamic_pointer_cast<engine::TextAsset>(entry))
                        list->list.push_back(text);
            return std::static_pointer_cast<engine::Object>(list);
        },
        {".json"});
}
