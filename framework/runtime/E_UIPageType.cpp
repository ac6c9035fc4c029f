/*
 * Converts page types to names and back through one constant table, kNames. EnumName and
 * TryParseUIPageType scan it linearly in opposite directions, and ToString builds on EnumName with
 * a numeric fallback. A second constant array, derived from the table at compile time, backs the
 * list that AllUIPageTypes hands out. Nothing here changes at run time, so no call depends on an
 * earlier one.
 */
#include "framework/runtime/E_UIPageType.h"

#include <array>
#include <utility>

namespace {

// One table row. The name points at a string literal, so it stays valid for the whole run.
struct Named {
    E_UIPageType type;
    const char* name;
};

// The array's size is deduced from its rows. A new enumerator needs a row here too: without one
// EnumName returns null, its name does not parse, and AllUIPageTypes leaves it out. Keep the rows
// in ascending numeric order, since nothing sorts them later and AllUIPageTypes promises that
// order.
constexpr std::array kNames{
    Named{E_UIPageType::Void, "Void"},
    Named{E_UIPageType::None, "None"},
    Named{E_UIPageType::UI_CommonSystemConfirmPage, "UI_CommonSystemConfirmPage"},
    Named{E_UIPageType::UI_CommonConfirmPage, "UI_CommonConfirmPage"},
    Named{E_UIPageType::UI_SettingPage, "UI_SettingPage"},
    Named{E_UIPageType::UI_ByteSideBar, "UI_ByteSideBar"},
    Named{E_UIPageType::UI_DebugRewardAdPage, "UI_DebugRewardAdPage"},
    Named{E_UIPageType::UI_DebugInsertAdPage, "UI_DebugInsertAdPage"},
    Named{E_UIPageType::UI_DebugSharePage, "UI_DebugSharePage"},
    Named{E_UIPageType::UI_TeachMask, "UI_TeachMask"},
    Named{E_UIPageType::UI_TeachTip, "UI_TeachTip"},
    Named{E_UIPageType::UI_TeachDrag, "UI_TeachDrag"},
    Named{E_UIPageType::UI_GameMode_Loading, "UI_GameMode_Loading"},
    Named{E_UIPageType::UI_GameMode_MainMenu, "UI_GameMode_MainMenu"},
    Named{E_UIPageType::UI_GameMode_GamePlay, "UI_GameMode_GamePlay"},
    Named{E_UIPageType::UI_GameMode_HoleDig, "UI_GameMode_HoleDig"},
    Named{E_UIPageType::UI_GameMode_FightDragon, "UI_GameMode_FightDragon"},
    Named{E_UIPageType::UI_GetRes, "UI_GetRes"},
    Named{E_UIPageType::UI_StartPage, "UI_StartPage"},
    Named{E_UIPageType::UI_RollTalent, "UI_RollTalent"},
    Named{E_UIPageType::UI_Talent, "UI_Talent"},
    Named{E_UIPageType::UI_Collection, "UI_Collection"},
    Named{E_UIPageType::UI_GameMode_GearBagMenu, "UI_GameMode_GearBagMenu"},
    Named{E_UIPageType::UI_BackGround, "UI_BackGround"},
    Named{E_UIPageType::UI_CardInfoPage, "UI_CardInfoPage"},
    Named{E_UIPageType::UI_MainBottomMenu, "UI_MainBottomMenu"},
    Named{E_UIPageType::UI_MainTopMenu, "UI_MainTopMenu"},
    Named{E_UIPageType::UI_GamePlay, "UI_GamePlay"},
    Named{E_UIPageType::UI_RewardGotPage, "UI_RewardGotPage"},
    Named{E_UIPageType::UI_GameShop, "UI_GameShop"},
    Named{E_UIPageType::UI_NoneAttackGearTip, "UI_NoneAttackGearTip"},
    Named{E_UIPageType::UI_Template, "UI_Template"},
    Named{E_UIPageType::UI_GearCodex, "UI_GearCodex"},
    Named{E_UIPageType::UI_SettlementPage, "UI_SettlementPage"},
    Named{E_UIPageType::UI_InnerSettingsPage, "UI_InnerSettingsPage"},
    Named{E_UIPageType::UI_HoleSettlement, "UI_HoleSettlement"},
    Named{E_UIPageType::UI_HoleBossBloodBar, "UI_HoleBossBloodBar"},
    Named{E_UIPageType::UI_RevivePage, "UI_RevivePage"},
    Named{E_UIPageType::UI_NewGearTip, "UI_NewGearTip"},
    Named{E_UIPageType::UI_NewGearTip_Reward, "UI_NewGearTip_Reward"},
    Named{E_UIPageType::UI_PlotPage, "UI_PlotPage"},
    Named{E_UIPageType::UI_SignInPage, "UI_SignInPage"},
    Named{E_UIPageType::UI_RewardWallPage, "UI_RewardWallPage"},
    Named{E_UIPageType::UI_SkinPage, "UI_SkinPage"},
    Named{E_UIPageType::MoreGamePage, "MoreGamePage"},
    Named{E_UIPageType::UI_DailyTaskPage, "UI_DailyTaskPage"},
    Named{E_UIPageType::UI_CarnivalTaskPage, "UI_CarnivalTaskPage"},
    Named{E_UIPageType::UI_ShopPage, "UI_ShopPage"},
    Named{E_UIPageType::UI_ShopBoxLevelPage, "UI_ShopBoxLevelPage"},
    Named{E_UIPageType::UI_CommonResPage, "UI_CommonResPage"},
    Named{E_UIPageType::UI_RewardTip, "UI_RewardTip"},
    Named{E_UIPageType::MoreGameOver, "MoreGameOver"},
    Named{E_UIPageType::UI_BonusGamePlay, "UI_BonusGamePlay"},
    Named{E_UIPageType::UI_BonusGameShop, "UI_BonusGameShop"},
    Named{E_UIPageType::UI_HoleDigBonusShop, "UI_HoleDigBonusShop"},
    Named{E_UIPageType::UI_HoleChoosePage, "UI_HoleChoosePage"},
    Named{E_UIPageType::UI_FightDragonBonusShop, "UI_FightDragonBonusShop"},
    Named{E_UIPageType::UI_BonusChoosePage, "UI_BonusChoosePage"},
    Named{E_UIPageType::UI_FightDragonChoosePage, "UI_FightDragonChoosePage"},
    Named{E_UIPageType::UI_ScorePage, "UI_ScorePage"},
    Named{E_UIPageType::UI_CdkeyPag, "UI_CdkeyPag"},
};

// Copies the type column into an array of its own, because a span of page types needs them
// contiguous, without the names between them.
constexpr auto kTypes = [] {
    std::array<E_UIPageType, kNames.size()> types{};
    for (std::size_t i = 0; i < kNames.size(); ++i)
        types[i] = kNames[i].type;
    return types;
}();

}  // namespace

// The result points into static storage: callers must not free it and may keep it.
const char* EnumName(E_UIPageType type) {
    for (const Named& n : kNames)
        if (n.type == type) return n.name;
    return nullptr;
}

// Page type 103 gives "UI_SettingPage", while an unlisted 104 gives "104". Void is a listed row,
// so it gives "Void" and not "-1".
std::string ToString(E_UIPageType type) {
    const char* name = EnumName(type);
    return name != nullptr ? std::string(name) : std::to_string(static_cast<int32_t>(type));
}

// Does not undo ToString's numeric fallback: "103" matches no row and returns false.
bool TryParseUIPageType(std::string_view name, E_UIPageType& type) {
    for (const Named& n : kNames) {
        // Compares the whole text by content, case included, so "ui_settingpage" does not match.
        if (name == n.name) {
            type = n.type;
            return true;
        }
    }
    // On failure `type` keeps the value the caller gave it.
    return false;
}

std::span<const E_UIPageType> AllUIPageTypes() {
    // The span refers to the static array, so it stays valid after the call.
    return kTypes;
}
