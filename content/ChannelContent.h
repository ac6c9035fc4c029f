#pragma once
// The channel's content: the debug pages that stand in for adverts and sharing, built in code
// and registered under their addresses (the UI configuration lists them on the top layer),
// only in builds with debug tools (KORVO_DEBUG_TOOLS; a release build registers nothing):
//   "UI_DebugRewardAdPage"   a dimmed screen with the countdown text and the buttons
//                            "Success" and "Fail";
//   "UI_DebugInsertAdPage"   a dimmed screen with the button "Close";
//   "UI_DebugSharePage"      like the rewarded-advert page.
// RegisterGameCoreContent calls RegisterChannelContent.

#include <string>

namespace KorvoContent {

inline const std::string kDebugRewardAdPageAddress = "UI_DebugRewardAdPage";
inline const std::string kDebugInsertAdPageAddress = "UI_DebugInsertAdPage";
inline const std::string kDebugSharePageAddress = "UI_DebugSharePage";

void RegisterChannelContent();

}  // namespace KorvoContent
