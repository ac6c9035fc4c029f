#pragma once
// ShopType: the argument of the gear shop page (UI_GameShop): a boss wave opens it as the
// senior shop.

#include <cstdint>

enum class ShopType : int32_t {
    General = 0,
    Senior = 1,
};
