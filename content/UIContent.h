#pragma once
// The UI's content: the asset kinds of the UI configuration, and the object
// templates the UI framework ships, built in code and registered under their
// addresses:
//   "MenuCanvas"            the interface root: a screen-overlay canvas with its
//                           raycaster; "Content", the UI module's page root (the
//                           module builds the layer roots under it); "Tips", where
//                           floating tips show (it blocks no touches); the tips
//                           module (it joins the running game instance by itself);
//                           the event system with the game's pointer input module;
//   "UITips"                one floating tip;
//   "UI_CommonConfirmPage"  the confirm dialog.
// The UI configuration is the file assets/Config/UIConfig.json, the frame
// animations assets/Config/UIAnimationConfig.json.

#include <string>

class UIModule;
namespace engine {
class GameObject;
}

namespace KorvoContent {

inline const std::string kMenuCanvasAddress = "MenuCanvas";
inline const std::string kUITipsAddress = "UITips";
inline const std::string kCommonConfirmPageAddress = "UI_CommonConfirmPage";
inline const std::string kUIConfigAddress = "Config/UIConfig";
inline const std::string kUIAnimationConfigAddress = "Config/UIAnimationConfig";

// The language keys for the confirm dialog's usual title and buttons.
inline const std::string kKeyCommonTips = "Common_Tips";
inline const std::string kKeyCommonConfirm = "Common_Confirm";
inline const std::string kKeyCommonCancel = "Common_Cancel";

// Registers the UI's asset kinds and templates. Called by RegisterRuntimeContent.
void RegisterUIContent();

// Gives the UI module its configuration assets (loaded at once). The game
// instance's template calls it for the module it carries.
void ConfigureUIModule(UIModule& module);

// Hands a menu canvas instance's "Content" to the running UI module as its page
// root (UIModule::AttachMenuCanvas, which the loading sequence calls when the
// canvas has arrived). False when there is no module or the object is not a menu canvas.
bool AttachMenuCanvas(engine::GameObject* menuCanvas);

}  // namespace KorvoContent
