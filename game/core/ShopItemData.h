#pragma once
// ShopItemData: one offer of the daily or gold shop, kept in the shop record's lists and
// stored with them. A new offer has every field at its zero value (texts absent), so a blank
// offer is not available.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "config/gen/Shared.h"
#include "framework/runtime/DataStrategyText.h"

struct ShopItemData {
    std::optional<std::string> configId;
    int32_t index = 0;
    bool isSelled = false;
    bool isAds = false;
    int32_t resCount = 0;
    cfg::E_ResType resType{};
    int32_t rewardId = 0;
    cfg::E_Currency dependCurrencyType{};
    int32_t dependCount = 0;
    bool hasDiscount = false;
    float discountFactor = 0;
    std::optional<std::string> nextShopId;
    bool isGolden = false;
    bool isAvailable = false;
    std::optional<std::string> ShopBgPath;
    std::optional<std::string> ShopIcon;
    std::optional<std::string> ShopName;

    static constexpr auto SaveMembers() {
        using S = ShopItemData;
        return std::tuple{KORVO_SAVE_FIELD(S, configId),       KORVO_SAVE_FIELD(S, index),
                          KORVO_SAVE_FIELD(S, isSelled),       KORVO_SAVE_FIELD(S, isAds),
                          KORVO_SAVE_FIELD(S, resCount),       KORVO_SAVE_FIELD(S, resType),
                          KORVO_SAVE_FIELD(S, rewardId),       KORVO_SAVE_FIELD(S, dependCurrencyType),
                          KORVO_SAVE_FIELD(S, dependCount),    KORVO_SAVE_FIELD(S, hasDiscount),
                          KORVO_SAVE_FIELD(S, discountFactor), KORVO_SAVE_FIELD(S, nextShopId),
                          KORVO_SAVE_FIELD(S, isGolden),       KORVO_SAVE_FIELD(S, isAvailable),
                          KORVO_SAVE_FIELD(S, ShopBgPath),     KORVO_SAVE_FIELD(S, ShopIcon),
                          KORVO_SAVE_FIELD(S, ShopName)};
    }
};
