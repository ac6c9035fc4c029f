#pragma once
// Everything a UI configuration read from a text holds, as one line, or the error it could
// not be read with: the UI configuration's tests and its fuzz target compare two readings.

#include <exception>
#include <memory>
#include <string>

#include "framework/runtime/ui/UIConfig.h"

namespace korvo_test {

inline std::string DescribeUIConfig(const std::string& text) {
    std::shared_ptr<UIConfig> config;
    try {
        config = UIConfig::FromJson("UIConfig", text);
    } catch (const std::exception& e) {
        return std::string("error: ") + e.what();
    }
    std::string out = config->name() + "|";
    for (const UILayerSetting& layer : config->LayerDef())
        out += layer.m_layerName + (layer.m_multiPages ? "+m" : "-m") + (layer.m_ignoreLowLayerManage ? "+i;" : "-i;");
    for (const auto& info : config->Configs())
        out += ToString(info->m_uiPageType) + "," + info->m_pageReference.address() + "," +
               std::to_string(info->m_layer) + "," + std::to_string(info->m_multiPages) +
               std::to_string(info->m_cache) + std::to_string(info->m_isPage) + "," +
               std::to_string(info->m_zIndex) + ";";
    return out;
}

}  // namespace korvo_test
