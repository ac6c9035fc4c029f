#pragma once
// Helpers the level's pages share.

#include <string>

#include "engine/ui/Button.h"
#include "framework/runtime/buttons/UITweenButton.h"
#include "framework/runtime/models/ImageModel.h"
#include "lang/Delegate.h"

namespace KorvoUI {

// Binds `action` to the button's clicks (after removing it, so it is bound once) or, with
// `on` false, only removes it. Nothing for a missing button.
inline void BindClick(engine::Button* button, const lang::Action<>& action, bool on) {
    if (!button) return;
    button->onClick().RemoveListener(action);
    if (on) button->onClick().AddListener(action);
}

// The same for a tween button; binds unless `on` is false.
inline void BindClick(UITweenButton* button, const lang::Action<>& action, bool on = true) {
    if (!button) return;
    button->onClick().Remove(action);
    if (on) button->onClick().Add(action);
}

// Shows the picture at `path` on `image` through `model` (bound to the image on first use);
// nothing without an image.
inline void ShowPicture(ImageModel& model, engine::Image* image, const std::string& path) {
    if (!image) return;
    if (model.image() != image) model.Init(image);
    model.SetResPath(path);
}

}  // namespace KorvoUI
