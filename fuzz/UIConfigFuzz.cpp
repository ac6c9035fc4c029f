// Fuzzes the UI configuration's readers: the plain form's own reader and the full JSON
// reader must give the same configuration for any text, or both refuse it. A text that
// opens with a byte-order mark is read by the full reader alone, which gives the second
// reading; an input on which the two disagree stops the run.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "framework/runtime/ui/UIConfig.h"

namespace {

std::string Read(const std::string& text) {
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    const std::string read = Read(text);
    const std::string full = Read("\xEF\xBB\xBF" + text);
    // Errors always come from the full reader, of this text or of the marked one, whose
    // positions on the first line are three further on: two errors agree.
    const bool bothFail = read.rfind("error: ", 0) == 0 && full.rfind("error: ", 0) == 0;
    if (read != full && !bothFail) {
        std::fprintf(stderr, "the readers disagree:\n  plain: %s\n  full:  %s\n", read.c_str(), full.c_str());
        std::abort();
    }
    return 0;
}
