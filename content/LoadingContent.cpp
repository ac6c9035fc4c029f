/*
 * Builds the loading screen as a tree of objects in code and registers that builder under the
 * loading mode's template address. BuildLoadingMode makes the root with the mode component, hangs
 * a canvas under it and fills the canvas through Rectangle, which places an object, and Picture,
 * which gives it an image. Siblings draw in the order they are made, so the background has to come
 * first. At the end the mode is handed the progress bar and the progress text.
 */
#include "content/LoadingContent.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameMode_Loading.h"
#include "game/core/Logo_Switch.h"
#include "game/core/LunvikData.h"

namespace KorvoContent {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Both anchors get the same point, so size is the real width and height and position is an offset
// from that point. The cast is unchecked and relies on the true passed to Create giving the object
// a RectTransform.
GameObject* Rectangle(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 size,
                      Vector2 position = Vector2::zero) {
    GameObject* go = GameObject::Create(name, true);
    auto* rect = static_cast<RectTransform*>(go->transform());
    rect->SetParent(parent->transform(), false);
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return go;
}

engine::Image* Picture(GameObject* go) {
    auto* image = go->AddComponent<engine::Image>();
    image->SetRaycastTarget(false);
    return image;
}

GameObject* BuildLoadingMode() {
    GameObject* root = GameObject::CreateTemplate(GameMode_Loading::kTemplateAddress);
    auto* mode = root->AddComponent<GameMode_Loading>();

    GameObject* canvasObject = GameObject::Create("LoadingCanvas", true);
    canvasObject->transform()->SetParent(root->transform(), false);
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(-100);  // below the menu canvas, which arrives while it shows

    const Vector2 centre(0.5F, 0.5F);
    Picture(Rectangle(canvasObject, "Background", centre, Vector2(1080.F, 1920.F)))
        ->SetColor(engine::Color(0.08F, 0.09F, 0.16F, 1.F));
    const std::pair<const char*, engine::SystemLanguage> logos[] = {
        {"Logo_CN", engine::SystemLanguage::ChineseSimplified},
        {"Logo_EN", engine::SystemLanguage::English},
    };
    // Both logos take the same rectangle, 400 above the centre; the language set here is what each
    // Logo_Switch has to go by.
    for (const auto& [name, language] : logos) {
        GameObject* logo = Rectangle(canvasObject, name, centre, Vector2(720.F, 360.F), Vector2(0.F, 400.F));
        Picture(logo);
        logo->AddComponent<Logo_Switch>()->language = language;
    }
    GameObject* barFrame = Rectangle(canvasObject, "ProgressFrame", Vector2(0.5F, 0.F), Vector2(800.F, 40.F),
                                     Vector2(0.F, 240.F));
    Picture(barFrame)->SetColor(engine::Color(0.F, 0.F, 0.F, 0.5F));
    // The bar is as large as its frame and grows by fill amount, not by resizing: at 0.25 it
    // covers 200 of the 800 units.
    engine::Image* bar = Picture(Rectangle(barFrame, "ProgressBar", centre, Vector2(800.F, 40.F)));
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    bar->SetFillAmount(0.F);
    auto* text = Rectangle(canvasObject, "ProgressText", Vector2(0.5F, 0.F), Vector2(1000.F, 80.F),
                           Vector2(0.F, 170.F))
                     ->AddComponent<engine::Text>();
    text->SetFontSize(36.F);
    text->SetRaycastTarget(false);

    mode->loadingProgress = bar;
    mode->loadingProgressText = text;
    return root;
}

}  // namespace

void RegisterLoadingContent() {
    LunvikData::RegisterKind();
    engine::AssetDatabase::RegisterTemplate(GameMode_Loading::kTemplateAddress, &BuildLoadingMode);
}

}  // namespace KorvoContent
