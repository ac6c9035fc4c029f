#pragma once
// The task pages' templates, built in code and registered under their addresses:
//   UI_DailyTaskPage   the daily and weekly tabs ("TabDaily", "TabWeekly"), the rows' list
//                      ("DailyRoot/List"), the activity bar with its chests ("ActivityBar/Chests",
//                      500 wide), the points and the countdown; each row has "BtnReward",
//                      "BtnAds" and "BtnGoto", each chest "BtnGetReward".
//   UI_CarnivalTaskPage  seven day tabs ("Tabs", each with its "Lock" cover and red point),
//                      the day's rows ("List"), the carnival bar with one chest per row

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace KorvoContent {

// The language keys these templates show.
const std::vector<std::string>& TaskPageLanguageKeys();
// The width of the daily page's activity bar.
inline constexpr float kActivityBarWidth = 500.F;
// The chests of the carnival page (at least the carnival activity table's rows).
inline constexpr int kCarnivalChests = 4;

void RegisterTaskPagesContent();

}  // namespace KorvoContent
