#include "framework/runtime/ui/UIConfig.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/platform/FileSystem.h"
#include "lang/Exceptions.h"

namespace {

using Json = nlohmann::ordered_json;

Json Parse(const std::string& what, const std::string& text) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        throw lang::FormatException(what + " is not JSON: " + e.what());
    }
}

const Json& ArrayField(const Json& root, const char* key, const std::string& what) {
    if (!root.is_object() || !root.contains(key) || !root[key].is_array())
        throw lang::FormatException(what + ": \"" + key + "\" must be an array");
    return root[key];
}

bool Flag(const Json& e, const char* key, bool fallback, const std::string& where) {
    if (!e.contains(key)) return fallback;
    if (!e[key].is_boolean()) throw lang::FormatException(where + "." + key + " must be true or false");
    return e[key].get<bool>();
}

int32_t Integer(const Json& e, const char* key, int32_t fallback, const std::string& where) {
    if (!e.contains(key)) return fallback;
    if (!e[key].is_number_integer()) throw lang::FormatException(where + "." + key + " must be an integer");
    return e[key].get<int32_t>();
}

std::string Text(const Json& e, const char* key, const std::string& where) {
    if (!e.contains(key) || !e[key].is_string())
        throw lang::FormatException(where + "." + key + " must be a text");
    return e[key].get<std::string>();
}

}  // namespace

void UIConfig::Init() {
    if (!configDic_) configDic_.emplace();
    configDic_->Clear();
    for (const auto& entry : m_configs) {
        if (!entry) continue;
        if (configDic_->ContainsKey(entry->m_uiPageType))
            throw lang::ArgumentException("An item with the same key has already been added. Key: " +
                                          ToString(entry->m_uiPageType));
        configDic_->Add(entry->m_uiPageType, entry);
    }
}

UIConfigInfo* UIConfig::Find(E_UIPageType type) const {
    if (!configDic_) return nullptr;
    std::shared_ptr<UIConfigInfo> info;
    return configDic_->TryGetValue(type, info) ? info.get() : nullptr;
}

int32_t UIConfig::GetLayerByName(const std::string& name) const {
    for (std::size_t i = 0; i < m_layerDef.size(); ++i)
        if (m_layerDef[i].m_layerName == name) return static_cast<int32_t>(i);
    return -1;
}

std::shared_ptr<UIConfig> UIConfig::FromJson(const std::string& name, const std::string& text) {
    const std::string what = "UI configuration " + name;
    const Json root = Parse(what, text);
    auto config = std::make_shared<UIConfig>(name);

    const Json& layers = ArrayField(root, "m_layerDef", what);
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const std::string where = what + ", m_layerDef[" + std::to_string(i) + "]";
        const Json& e = layers[i];
        if (!e.is_object()) throw lang::FormatException(where + " must be an object");
        UILayerSetting layer;
        layer.m_layerName = Text(e, "m_layerName", where);
        layer.m_multiPages = Flag(e, "m_multiPages", true, where);
        layer.m_ignoreLowLayerManage = Flag(e, "m_ignoreLowLayerManage", false, where);
        config->m_layerDef.push_back(std::move(layer));
    }

    const Json& pages = ArrayField(root, "m_configs", what);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string where = what + ", m_configs[" + std::to_string(i) + "]";
        const Json& e = pages[i];
        if (!e.is_object()) throw lang::FormatException(where + " must be an object");
        auto info = std::make_shared<UIConfigInfo>();
        if (!e.contains("m_uiPageType")) throw lang::FormatException(where + ".m_uiPageType is missing");
        const Json& type = e["m_uiPageType"];
        if (type.is_string()) {
            if (!TryParseUIPageType(type.get<std::string>(), info->m_uiPageType))
                throw lang::FormatException(where + ".m_uiPageType: no page type named \"" +
                                            type.get<std::string>() + "\"");
        } else if (type.is_number_integer()) {
            info->m_uiPageType = static_cast<E_UIPageType>(type.get<int32_t>());
            if (EnumName(info->m_uiPageType) == nullptr)
                throw lang::FormatException(where + ".m_uiPageType: no page type numbered " + type.dump());
        } else {
            throw lang::FormatException(where + ".m_uiPageType must be a page type's name or number");
        }
        info->m_pageReference = engine::AssetReference(Text(e, "m_pageReference", where));
        if (!e.contains("m_layer")) throw lang::FormatException(where + ".m_layer is missing");
        if (e["m_layer"].is_string()) {
            info->m_layer = config->GetLayerByName(e["m_layer"].get<std::string>());
            if (info->m_layer < 0)
                throw lang::FormatException(where + ".m_layer: no layer named \"" +
                                            e["m_layer"].get<std::string>() + "\"");
        } else {
            info->m_layer = Integer(e, "m_layer", 0, where);
        }
        if (info->m_layer < 0 || info->m_layer >= static_cast<int32_t>(config->m_layerDef.size()))
            throw lang::FormatException(where + ".m_layer " + std::to_string(info->m_layer) +
                                        " is not a layer index");
        info->m_multiPages = Flag(e, "m_multiPages", true, where);
        info->m_cache = Flag(e, "m_cache", false, where);
        info->m_isPage = Flag(e, "m_isPage", true, where);
        info->m_zIndex = Integer(e, "m_zIndex", UIConfigInfo::IndexMax, where);
        if (info->m_zIndex < 0 || info->m_zIndex > UIConfigInfo::IndexMax)
            throw lang::FormatException(where + ".m_zIndex must lie from 0 to 1000");
        config->m_configs.push_back(std::move(info));
    }
    return config;
}

const UIAnimationConfigData* UIAnimationConfig::Find(int32_t id) const {
    for (const auto& d : Datas)
        if (d.Id == id) return &d;
    return nullptr;
}

std::shared_ptr<UIAnimationConfig> UIAnimationConfig::FromJson(const std::string& name,
                                                               const std::string& text) {
    const std::string what = "UI animation configuration " + name;
    const Json root = Parse(what, text);
    auto config = std::make_shared<UIAnimationConfig>(name);
    const Json& datas = ArrayField(root, "Datas", what);
    for (std::size_t i = 0; i < datas.size(); ++i) {
        const std::string where = what + ", Datas[" + std::to_string(i) + "]";
        const Json& e = datas[i];
        if (!e.is_object()) throw lang::FormatException(where + " must be an object");
        UIAnimationConfigData d;
        if (!e.contains("Id")) throw lang::FormatException(where + ".Id is missing");
        d.Id = Integer(e, "Id", 0, where);
        if (e.contains("spriteReferences")) {
            if (!e["spriteReferences"].is_array())
                throw lang::FormatException(where + ".spriteReferences must be an array");
            for (const Json& s : e["spriteReferences"]) {
                if (!s.is_string()) throw lang::FormatException(where + ".spriteReferences must hold texts");
                d.spriteReferences.emplace_back(s.get<std::string>());
            }
        }
        d.spritePerFrame = Integer(e, "spritePerFrame", 6, where);
        d.loop = Flag(e, "loop", true, where);
        d.destroyOnEnd = Flag(e, "destroyOnEnd", false, where);
        d.autoPlay = Flag(e, "autoPlay", false, where);
        d.backPlay = Flag(e, "backPlay", false, where);
        config->Datas.push_back(std::move(d));
    }
    return config;
}

void RegisterUIConfigAssetKinds() {
    engine::AssetDatabase::RegisterFileKind<UIConfig>(
        [](const std::string&, const std::string& name, const std::filesystem::path& file) {
            return std::static_pointer_cast<engine::Object>(
                UIConfig::FromJson(name, engine::FileSystem::ReadAllText(file)));
        },
        {".json"});
    engine::AssetDatabase::RegisterFileKind<UIAnimationConfig>(
        [](const std::string&, const std::string& name, const std::filesystem::path& file) {
            return std::static_pointer_cast<engine::Object>(
                UIAnimationConfig::FromJson(name, engine::FileSystem::ReadAllText(file)));
        },
        {".json"});
}
