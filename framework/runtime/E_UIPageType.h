#pragma once
// E_UIPageType: the numbered page types. Pages, configuration entries, page
// events, click-block reasons and scripts name pages by these numbers, so the
// numbers are data and must stay as they are.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

enum class E_UIPageType : int32_t {
    Void = -1,  // not computed yet
    None = 0,   // no page
    UI_CommonSystemConfirmPage = 101,
    UI_CommonConfirmPage = 102,
    UI_SettingPage = 103,
    UI_ByteSideBar = 3900,
    UI_DebugRewardAdPage = 4000,
    UI_DebugInsertAdPage = 4010,
    UI_DebugSharePage = 4900,
    UI_TeachMask = 5000,
    UI_TeachTip = 5001,
    UI_TeachDrag = 5500,
    UI_GameMode_Loading = 6000,
    UI_GameMode_MainMenu = 6010,
    UI_GameMode_GamePlay = 6020,
    UI_GameMode_HoleDig = 6021,
    UI_GameMode_FightDragon = 6030,
    UI_GetRes = 8000,
    UI_StartPage = 10000,
    UI_RollTalent = 10100,
    UI_Talent = 10110,
    UI_Collection = 10200,
    UI_GameMode_GearBagMenu = 10202,
    UI_BackGround = 10203,
    UI_CardInfoPage = 10204,
    UI_MainBottomMenu = 11000,
    UI_MainTopMenu = 11010,
    UI_GamePlay = 20000,
    UI_RewardGotPage = 20400,
    UI_GameShop = 20700,
    UI_NoneAttackGearTip = 20750,
    UI_Template = 20800,
    UI_GearCodex = 20850,
    UI_SettlementPage = 20900,
    UI_InnerSettingsPage = 20910,
    UI_HoleSettlement = 20920,
    UI_HoleBossBloodBar = 20930,
    UI_RevivePage = 21100,
    UI_NewGearTip = 21300,
    UI_NewGearTip_Reward = 21301,
    UI_PlotPage = 21600,
    UI_SignInPage = 21700,
    UI_RewardWallPage = 21800,
    UI_SkinPage = 21900,
    MoreGamePage = 22000,
    UI_DailyTaskPage = 22100,
    UI_CarnivalTaskPage = 22200,
    UI_ShopPage = 22300,
    UI_ShopBoxLevelPage = 22301,
    UI_CommonResPage = 22400,
    UI_RewardTip = 22401,
    MoreGameOver = 22500,
    UI_BonusGamePlay = 30000,
    UI_BonusGameShop = 30100,
    UI_HoleDigBonusShop = 30150,
    UI_HoleChoosePage = 30151,
    UI_FightDragonBonusShop = 30160,
    UI_BonusChoosePage = 30200,
    UI_FightDragonChoosePage = 30210,
    UI_ScorePage = 30220,
    UI_CdkeyPag = 30300,
};

// The enumerator's name ("UI_SettingPage"), or null for a value outside the list.
const char* EnumName(E_UIPageType type);
// The enumerator's name; the number as text for a value outside the list. Page
// close tags, click-block reasons and log lines use it.
std::string ToString(E_UIPageType type);
// The member named `name` (exact spelling); false when there is none.
bool TryParseUIPageType(std::string_view name, E_UIPageType& type);
// Every member, in numeric order.
std::span<const E_UIPageType> AllUIPageTypes();
