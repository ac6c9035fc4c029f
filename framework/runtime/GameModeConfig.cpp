#include "framework/runtime/GameModeConfig.h"

void GameModeConfig::Init() {
    if (!configDic_) configDic_.emplace();
    configDic_->Clear();
    for (const auto& entry : m_configs) {
        if (!entry) continue;
        configDic_->Add(entry->gameModeType, entry);
    }
    instance_ = engine::Ref<GameModeConfig>(this);
}
