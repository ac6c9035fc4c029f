/*
 * Builds resource names by joining a fixed prefix and a number or icon name, without checking that
 * the resource exists.
 */
#pragma once
// PathHelper and SpriteHelper: the resource paths of backgrounds and icons.

#include <cstdint>
#include <string>

struct PathHelper {
    // "ResBg_" + the rarity number.
    static std::string GetRareBg(int32_t rare) { return "ResBg_" + std::to_string(rare); }
};

// Icon names are passed without folder or extension: "a" becomes "HeadIcon/a.png", and an empty
// name still yields a path, "HeadIcon/.png".
struct SpriteHelper {
    static std::string GetPropertyIcon(const std::string& icon) { return "PropertyIcon/" + icon + ".png"; }
    static std::string GetCurrencyIcon(const std::string& icon) { return "CurrencyIcon/" + icon + ".png"; }
    static std::string GetRankIcon(const std::string& icon) { return "RankIcon/" + icon + ".png"; }
    static std::string GetRankImage(const std::string& icon) { return "RankImage/" + icon + ".png"; }
    static std::string GetHeadIcon(const std::string& icon) { return "HeadIcon/" + icon + ".png"; }
};
