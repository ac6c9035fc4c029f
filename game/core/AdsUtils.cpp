#include "game/core/AdsUtils.h"

#include "channel/RewardAdAdapter.h"
#include "engine/LogConsole.h"
#include "framework/runtime/World.h"

void AdsUtils::InitAdsUtil() {
    const Korvo::Channel::ChannelConfig& config = Korvo::Channel::ChannelConfig::Instance();
    adConfig = config.adConfig;
    if (adConfig->reward.empty() || adConfig->reward.front().empty()) {
        engine::Debug::LogError("激励视频广告ID为空");
    } else if (auto* reward = Korvo::Channel::RewardAdAdapter::Instance()) {
        reward->InitRewardAd(adConfig->reward);
    } else {
        engine::Debug::LogError("激励视频广告模块不存在");
    }
    if (adConfig->insert.empty()) {
        engine::Debug::LogError("插屏广告ID为空");
    } else if (auto* insert = Korvo::Channel::InsertAdAdapter::Instance()) {
        insert->InitInsertAd(adConfig->insert);
        if (World* world = World::Current()) s_lastShowADTime = world->GameTime();
    } else {
        engine::Debug::LogError("插频广告模块不存在");
    }
    _freeAd = config.FreeAd;
}

void AdsUtils::ResetForTests() {
    adConfig.reset();
    _freeAd = false;
    s_lastShowADTime = 25.0F;
}
