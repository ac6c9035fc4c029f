#pragma once
// The UI module's two configuration data assets:
//   UIConfig            for each page type, its template, layer, stacking and
//                       reuse; and the layers;
//   UIAnimationConfig   frame-animation entries by id (stored and found only).
// Both are JSON files of the asset folder read by registered file kinds
// (RegisterAssetKinds); the formats are given at FromJson.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/assets/ScriptableObject.h"
#include "framework/runtime/E_UIPageType.h"
#include "framework/runtime/EnumComparers.h"
#include "lang/Dictionary.h"

// One page type's entry.
class UIConfigInfo {
public:
    // z-index that puts a page on top of its layer whatever the others hold.
    static constexpr int32_t IndexMax = 1000;

    E_UIPageType m_uiPageType = E_UIPageType::None;
    // The page's object template; its root carries the page component. The
    // reference keeps its load, so a template is loaded once per entry.
    engine::AssetReference m_pageReference;
    // Index into the layers.
    int32_t m_layer = 0;
    // Several instances may be open together (when the layer allows it too).
    bool m_multiPages = true;
    // A closed instance stays, inactive, for reuse instead of being destroyed.
    bool m_cache = false;
    // The page can be the current page (false for overlays such as bars and tips).
    bool m_isPage = true;
    // Stacking within the layer, 0 to 1000.
    int32_t m_zIndex = IndexMax;

    E_UIPageType UIPageType() const { return m_uiPageType; }
    void SetUIPageType(E_UIPageType value) { m_uiPageType = value; }
    int32_t Layer() const { return m_layer; }
    void SetLayer(int32_t value) { m_layer = value; }
    engine::AssetReference& PageReference() { return m_pageReference; }
    void SetPageReference(engine::AssetReference value) { m_pageReference = std::move(value); }
    bool MultiPages() const { return m_multiPages; }
    bool Cache() const { return m_cache; }
    bool IsPage() const { return m_isPage; }
    int32_t ZIndex() const { return m_zIndex; }
};

// One layer.
class UILayerSetting {
public:
    // Name of the layer's root object under the page root.
    std::string m_layerName;
    // False: opening a page on this layer closes the other pages of this layer and of the layers above.
    bool m_multiPages = true;
    // True: pages of this layer stay open when a page opens on a lower layer.
    bool m_ignoreLowLayerManage = false;

    const std::string& LayerName() const { return m_layerName; }
    bool MultiPages() const { return m_multiPages; }
    bool IgnoreLowLayerManage() const { return m_ignoreLowLayerManage; }
};

class UIConfig : public engine::ScriptableObject {
public:
    using ConfigMap =
        lang::Dictionary<E_UIPageType, std::shared_ptr<UIConfigInfo>, UIPageTypeComparer, UIPageTypeComparer>;

    explicit UIConfig(std::string name = "UIConfig") : engine::ScriptableObject(std::move(name)) {}

    // One entry per page type, in order.
    std::vector<std::shared_ptr<UIConfigInfo>> m_configs;
    // The layers; a layer's index is its place here, later layers above earlier ones.
    std::vector<UILayerSetting> m_layerDef;

    const std::vector<std::shared_ptr<UIConfigInfo>>& Configs() const { return m_configs; }
    const std::vector<UILayerSetting>& LayerDef() const { return m_layerDef; }
    // Built by Init; null before.
    const ConfigMap* ConfigDic() const { return configDic_ ? &*configDic_ : nullptr; }
    void SetConfigDic(ConfigMap value) { configDic_ = std::move(value); }

    // Rebuilds ConfigDic from m_configs in order. A page type listed twice
    // throws lang::ArgumentException ("An item with the same key has already
    // been added. Key: <type>").
    void Init();
    // The entry of a page type, or null (also before Init).
    UIConfigInfo* Find(E_UIPageType type) const;
    // The index of the first layer named `name`, or -1.
    int32_t GetLayerByName(const std::string& name) const;

    // Reads the JSON form:
    //   {"m_layerDef": [{"m_layerName": "BaseLayer", "m_multiPages": true,
    //                    "m_ignoreLowLayerManage": false}, ...],
    //    "m_configs": [{"m_uiPageType": "UI_CommonConfirmPage" (or its number),
    //                   "m_pageReference": "<template address>",
    //                   "m_layer": <index> or "<layer name>",
    //                   "m_multiPages": true, "m_cache": false, "m_isPage": true,
    //                   "m_zIndex": 1000}, ...]}
    // (the flags and the z-index may be left out: these are their defaults).
    // Throws lang::FormatException naming the asset, entry and field.
    static std::shared_ptr<UIConfig> FromJson(const std::string& name, const std::string& text);

private:
    std::optional<ConfigMap> configDic_;
};

// One frame-animation entry.
struct UIAnimationConfigData {
    int32_t Id = 0;
    std::vector<engine::AssetReference> spriteReferences;
    int32_t spritePerFrame = 6;
    bool loop = true;
    bool destroyOnEnd = false;
    bool autoPlay = false;
    bool backPlay = false;
};

class UIAnimationConfig : public engine::ScriptableObject {
public:
    explicit UIAnimationConfig(std::string name = "UIAnimationConfig")
        : engine::ScriptableObject(std::move(name)) {}

    std::vector<UIAnimationConfigData> Datas;

    // The first entry with that id, or null.
    const UIAnimationConfigData* Find(int32_t id) const;

    // Reads {"Datas": [{"Id": 1, "spriteReferences": ["<sprite address>", ...],
    // "spritePerFrame": 6, "loop": true, "destroyOnEnd": false, "autoPlay": false,
    // "backPlay": false}, ...]} (all but Id may be left out). Throws
    // lang::FormatException naming the entry and field.
    static std::shared_ptr<UIAnimationConfig> FromJson(const std::string& name, const std::string& text);
};

// Registers how the two assets are read from JSON files. Content registration
// calls it after every engine reset.
void RegisterUIConfigAssetKinds();
