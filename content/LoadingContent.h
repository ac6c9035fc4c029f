#pragma once
// The loading sequence's content, registered by RegisterGameCoreContent:
//   "GameMode_Loading"   the loading mode with its page: a screen-overlay canvas
//                        "LoadingCanvas" (it takes no touches) holding the background, the
//                        logos (one per language, Logo_Switch), the progress bar (a
//                        horizontally filled image) and the progress text;
//   the channel configuration's publisher record kind ("LunvikData").

namespace KorvoContent {

void RegisterLoadingContent();

}  // namespace KorvoContent
