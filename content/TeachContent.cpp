/*
 * Builds the tutorial's mask, tip and drag pages as object trees and registers one builder per
 * address. Each builder starts from the same stretched root, adds children back to front, then
 * fills the page component's public fields with the parts it made. The page code therefore works
 * through those pointers, and a part that is created but not assigned stays out of its reach.
 * Colours and raycast flags set here decide which layers are seen and which catch touches when the
 * page is first shown.
 */
#include "content/TeachContent.h"

#include <memory>

#include "content/ContentLayout.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/ui/UIMask.h"
#include "game/teach/UITeachDragPage.h"
#include "game/teach/UITeachMaskPage.h"
#include "game/teach/UITeachTipsPage.h"
#include "game/teach/UITouchListener.h"

namespace KorvoContent {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

using layout::Child;
using layout::Rect;
using layout::Stretched;

// A page root that fills its layer.
GameObject* PageRoot(const std::string& address) {
    GameObject* root = GameObject::CreateTemplate(address, true);
    RectTransform* rt = Rect(root);
    // With the anchors at the parent's opposite corners, the size delta is added to the parent's
    // size, so zero means an exact fit at any resolution.
    rt->SetAnchorMin(Vector2::zero);
    rt->SetAnchorMax(Vector2::one);
    rt->SetSizeDelta(Vector2::zero);
    return root;
}

engine::Image* ImageOn(GameObject* go, engine::Color color, bool raycast) {
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

GameObject* BuildMaskPage() {
    GameObject* root = PageRoot(kTeachMaskPageAddress);

    // The hole's rectangle is placed in canvas units from the page's lower left corner.
    GameObject* maskParent = Child(root, "MaskParent", Vector2::zero, Vector2::zero);
    // The hole image takes no touches itself; it carries the filter and is the parent of the dark
    // block, which is how the filter gets to act on the block.
    engine::Image* mask = ImageOn(Stretched(maskParent, "Mask"), engine::Color(1.f, 1.f, 1.f, 1.f), false);
    mask->gameObject()->AddComponent<UIMask>();
    // Larger than any screen whatever the hole's place; below the hole filter, so it
    // catches touches only outside the hole.
    engine::Image* block =
        ImageOn(Child(mask->gameObject(), "Block", Vector2(0.5f, 0.5f), Vector2(20000.f, 20000.f)),
                engine::Color(0.f, 0.f, 0.f, 0.7f), true);
    // Created after the mask, so it lies above it. Alpha 0 and no raycast mean that, as built, it
    // is neither seen nor touched.
    GameObject* fake = Stretched(maskParent, "FakeButton");
    ImageOn(fake, engine::Color(1.f, 1.f, 1.f, 0.f), false);
    auto* listener = fake->AddComponent<UITouchListener>();
    // Anchored to the middle of the hole's bottom edge, 40 to the right and 90 down, so the finger
    // follows the hole when the rectangle moves or changes size.
    GameObject* fingerGo =
        Child(maskParent, "Finger", Vector2(0.5f, 0.f), Vector2(120.f, 160.f), {40.f, -90.f});
    engine::Image* finger = ImageOn(fingerGo, engine::Color(1.f, 1.f, 1.f, 1.f), false);
    fingerGo->SetActive(false);

    auto* page = root->AddComponent<UITeachMaskPage>();
    page->maskParent = Rect(maskParent);
    page->mask = mask;
    page->block = block;
    page->fakeButton = listener;
    page->finger = finger;
    page->circleSprite =
        std::make_shared<engine::Sprite>("TeachMask_Circle", engine::Rect(0.f, 0.f, 256.f, 256.f));
    return root;
}

GameObject* BuildTipPage() {
    GameObject* root = PageRoot(kTeachTipPageAddress);
    engine::Image* bg = ImageOn(Stretched(root, "Bg"), engine::Color(0.f, 0.f, 0.f, 0.6f), true);

    auto* page = root->AddComponent<UITeachTipsPage>();
    const Vector2 panelSize(900.f, 320.f);
    const float placesY[] = {560.f, 0.f, -560.f};
    // The centres are 560 apart and a panel is 320 high, which leaves a gap of 240 between
    // neighbouring places.
    for (int i = 0; i < 3; ++i) {
        GameObject* place =
            Child(root, "Place" + std::to_string(i), Vector2(0.5f, 0.5f), panelSize, {0.f, placesY[i]});
        // Pushed in loop order, so the index in panels equals the number in the object's name.
        page->panels.emplace_back(ImageOn(place, engine::Color(1.f, 1.f, 1.f, 0.f), false));
    }
    // Same size as the places, so it fits any of them without resizing; added last, so it is drawn
    // over them and the background.
    GameObject* panel = Child(root, "Panel", Vector2(0.5f, 0.5f), panelSize);
    page->panel = ImageOn(panel, engine::Color(1.f, 1.f, 1.f, 0.95f), true);
    auto* text = Stretched(panel, "Content")->AddComponent<engine::Text>();
    text->SetFontSize(40.f);
    text->SetRaycastTarget(false);
    page->content = text;
    page->bg = bg;
    return root;
}

GameObject* BuildDragPage() {
    GameObject* root = PageRoot(kTeachDragPageAddress);
    auto* page = root->AddComponent<UITeachDragPage>();
    // Both marks are placed in canvas units from the page's lower left corner; they show
    // where the drag goes and let every touch through.
    const engine::Color markColor(1.f, 1.f, 1.f, 0.35f);
    // Both marks start with zero size, so nothing shows until the page gives them a rectangle.
    GameObject* start = Child(root, "Start", Vector2::zero, Vector2::zero);
    ImageOn(start, markColor, false);
    GameObject* end = Child(root, "End", Vector2::zero, Vector2::zero);
    ImageOn(end, markColor, false);
    page->start = Rect(start);
    page->end = Rect(end);
    return root;
}

}  // namespace

void RegisterTeachContent() {
    engine::AssetDatabase::RegisterTemplate(kTeachMaskPageAddress, &BuildMaskPage);
    engine::AssetDatabase::RegisterTemplate(kTeachTipPageAddress, &BuildTipPage);
    engine::AssetDatabase::RegisterTemplate(kTeachDragPageAddress, &BuildDragPage);
}

}  // namespace KorvoContent
