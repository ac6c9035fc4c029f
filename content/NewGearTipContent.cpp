/*
 * Builds the new-gear tip, its reward page and the button that opens the tip. The two pages are
 * registered as templates under their type names, while the button is made directly under a parent
 * that the caller supplies. Builders store the widgets a page drives in its public fields; the
 * reward page's close button works through its own components instead.
 */
#include "content/NewGearTipContent.h"

#include "content/ContentLayout.h"
#include "content/LevelPagesContent.h"
#include "content/PlaceholderPage.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/runtime/E_UIPageType.h"
#include "framework/runtime/buttons/UITweenButton.h"
#include "game/ui/OpenPageBtn.h"
#include "game/ui/UINewGearTip.h"
#include "game/ui/UIPageClose.h"

namespace KorvoContent {

namespace {

using engine::GameObject;
using engine::Vector2;
using layout::Child;
using layout::Label;
using layout::Rect;
using layout::Stretched;

const Vector2 kCentre(0.5F, 0.5F);

// Raycasts are off unless asked for, so decorative pictures do not catch the pointer. Whatever is
// to be tapped must pass true.
engine::Image* Picture(GameObject* go, bool raycast = false) {
    auto* image = go->AddComponent<engine::Image>();
    image->SetRaycastTarget(raycast);
    return image;
}

UITweenButton* Button(GameObject* parent, const std::string& name, Vector2 position,
                      layout::ButtonLook look) {
    GameObject* go = Child(parent, name, kCentre, Vector2(320.F, 110.F), position);
    layout::ButtonPicture(Picture(go, true), look);
    return go->AddComponent<UITweenButton>();
}

// The dark backdrop covers the whole page and takes raycasts, so taps beside the widgets land on
// it and not on what lies beneath.
GameObject* Dimmed(const std::string& address) {
    GameObject* root = CreatePageTemplateRoot(address);
    Picture(Stretched(root, "Bg"), true)->SetColor(engine::Color(0.F, 0.F, 0.F, 0.6F));
    return root;
}

// Sets up the widgets for the locked, unlockable and close states together, all active. Choosing
// what to show is left to the page component.
GameObject* BuildNewGearTip() {
    GameObject* root = Dimmed(ToString(E_UIPageType::UI_NewGearTip));
    auto* page = root->AddComponent<UINewGearTip>();
    GameObject* gear = Child(root, "Gear", kCentre, Vector2(300.F, 300.F), Vector2(0.F, 120.F));
    page->iconImage = Picture(Child(gear, "Icon", kCentre, Vector2(200.F, 200.F)));
    // Created after the icon so that it darkens it. As a Filled image it can cover just a fraction
    // of the gear, which lets the covered part shrink as progress grows.
    engine::Image* mask = Picture(Stretched(gear, "Mask"));
    mask->SetColor(engine::Color(0.F, 0.F, 0.F, 0.7F));
    mask->SetType(engine::Image::Type::Filled);
    page->maskImage = mask;
    GameObject* lock = Child(root, "Lock", kCentre, Vector2(600.F, 80.F), Vector2(0.F, -80.F));
    // Despite its name, maskObject is the "Lock" group with the counter text. The dark picture
    // over the gear is maskImage.
    page->maskObject = lock;
    page->lockText = Label(Stretched(lock, "LockText"), 36.F);
    GameObject* unlock = Child(root, "Unlock", kCentre, Vector2(320.F, 110.F), Vector2(0.F, -220.F));
    page->unlockObject = unlock;
    page->unlockBtn = Button(unlock, "BtnUnlock", Vector2::zero, layout::ButtonLook::Primary);
    // Same place and size as the Unlock group, so the two are meant to be shown in turn.
    GameObject* close = Child(root, "Close", kCentre, Vector2(320.F, 110.F), Vector2(0.F, -220.F));
    page->closeObject = close;
    page->closeBtn = Button(close, "BtnClose", Vector2::zero, layout::ButtonLook::Secondary);
    return root;
}

// Shows a single resource widget above a close button.
GameObject* BuildNewGearReward() {
    GameObject* root = Dimmed(ToString(E_UIPageType::UI_NewGearTip_Reward));
    auto* page = root->AddComponent<UINewGearTip_Reward>();
    GameObject* res = MakeResWidget(root);
    // The widget is anchored to the page's centre first, so that the offset of 60 below is counted
    // upwards from there.
    Rect(res)->SetAnchorMin(kCentre);
    Rect(res)->SetAnchorMax(kCentre);
    Rect(res)->SetAnchoredPosition(Vector2(0.F, 60.F));
    page->cmptRes = res->GetComponent<CmptRes>();
    GameObject* close = Child(root, "BtnClose", kCentre, Vector2(320.F, 110.F), Vector2(0.F, -220.F));
    layout::ButtonPicture(Picture(close, true), layout::ButtonLook::Primary);
    close->AddComponent<engine::Button>();
    // Closing goes through UIPageClose next to the Button on the same object, so the page
    // component has no field for it.
    close->AddComponent<UIPageClose>();
    return root;
}

}  // namespace

const std::vector<std::string>& NewGearTipLanguageKeys() {
    static const std::vector<std::string> keys = {UINewGearTip::kLockTextKey};
    return keys;
}

// Puts two components on one object: OpenPageBtn carries the page to open, and NewBounceGetButton
// holds the red point. The object is returned so that the caller can position it.
GameObject* MakeNewGearButton(GameObject* parent) {
    GameObject* go = Child(parent, "BtnNewGear", kCentre, Vector2(140.F, 140.F));
    layout::ButtonPicture(Picture(go, true), layout::ButtonLook::Icon);
    go->AddComponent<OpenPageBtn>()->page = E_UIPageType::UI_NewGearTip;
    auto* button = go->AddComponent<NewBounceGetButton>();
    // Anchored to the button's upper right corner and moved 10 inwards on both axes. It starts
    // inactive, so no mark shows until it is switched on.
    GameObject* red = Child(go, "RedPoint", Vector2(1.F, 1.F), Vector2(40.F, 40.F), Vector2(-10.F, -10.F));
    Picture(red);
    red->SetActive(false);
    button->RedPoint = red;
    return go;
}

void RegisterNewGearTipContent() {
    // Skips an address that already has a template, so repeated calls do no harm and an earlier
    // registration wins.
    auto put = [](E_UIPageType type, GameObject* (*builder)()) {
        const std::string address = ToString(type);
        if (!engine::AssetDatabase::IsRegistered(address)) engine::AssetDatabase::RegisterTemplate(address, builder);
    };
    put(E_UIPageType::UI_NewGearTip, &BuildNewGearTip);
    put(E_UIPageType::UI_NewGearTip_Reward, &BuildNewGearReward);
}

}  // namespace KorvoContent
