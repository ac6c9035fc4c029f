#pragma once
// The channel's content: the debug pages that stand in for adverts in editor and debug
// builds, built in code and registered under their addresses (the UI configuration lists
// them on the top layer):
//   "UI_DebugRewardAdPage"   a dimmed screen with the buttons "Success" and "Fail";
//   "UI_DebugInsertAdPage"   a dimmed screen with the button "Close".
// RegisterGameCoreContent calls RegisterChannelContent.

#include <string>

namespace KorvoContent {

inline const std::string kDebugRewardAdPageAddress = "UI_DebugRewardAdPage";
inline const std::string kDebugInsertAdPageAddress = "UI_DebugInsertAdPage";

void RegisterChannelContent();

}  // namespace KorvoContent
