/*
 * Builds reward widgets in two ways. The reward tip, the common resource page and the map pictures
 * are registered as templates and built on demand, while MakeItemWidget and MakeLevelCard create
 * their objects at once under a given parent. Item pictures are entered as catalogue sprites only.
 * Registration passes over addresses already taken, so it can be repeated and does not replace
 * earlier content.
 */
#include "content/RewardWidgetsContent.h"

#include "content/ContentLayout.h"
#include "content/LevelPagesContent.h"
#include "content/PlaceholderPage.h"
#include "engine/animation/Animation.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "extensions/tween/TweenPlayer.h"
#include "framework/runtime/E_UIPageType.h"
#include "framework/runtime/buttons/UITweenButton.h"
#include "framework/runtime/language/UILanguageLabel.h"
#include "game/ui/RewardBox.h"
#include "game/ui/UICommonResPage.h"
#include "game/ui/UIItem.h"
#include "game/ui/UIPageClose.h"
#include "game/ui/UIRewardTip.h"
#include "game/ui/UI_LvImageWeight.h"

namespace KorvoContent {

namespace {

using engine::GameObject;
using engine::Vector2;
using layout::Child;
using layout::Rect;
using layout::Stretched;

const Vector2 kCentre(0.5F, 0.5F);
const Vector2 kTop(0.5F, 1.0F);
const Vector2 kBottom(0.5F, 0.0F);

using layout::Label;

// Makes a child that fills its parent and takes no raycasts, so it can lie over a button's picture
// without becoming the pointer's target. Later calls on the same parent lie in front of earlier
// ones.
engine::Image* Picture(GameObject* parent, const std::string& name) {
    auto* image = Stretched(parent, name)->AddComponent<engine::Image>();
    image->SetRaycastTarget(false);
    return image;
}

// The tip is a small bubble and not a full-screen page. Its component gets the icon row, the
// pointer and a pattern icon to fill the row with.
GameObject* BuildRewardTip() {
    GameObject* root = CreatePageTemplateRoot(ToString(E_UIPageType::UI_RewardTip));
    // CreatePageTemplateRoot returns a stretched root. Both anchors have to move to the centre
    // before the size makes sense, as with stretched anchors 520 by 220 would be added to the
    // parent's size.
    Rect(root)->SetAnchorMin(kCentre);
    Rect(root)->SetAnchorMax(kCentre);
    Rect(root)->SetSizeDelta(Vector2(520.F, 220.F));
    root->AddComponent<engine::Image>()->SetRaycastTarget(false);
    auto* tip = root->AddComponent<UIRewardTip>();
    GameObject* icons = Child(root, "Parent", kCentre, Vector2(500.F, 160.F), Vector2(0.F, 10.F));
    tip->Parent = Rect(icons);
    // The pointer under the bubble, at its bottom edge.
    GameObject* pin = Child(root, "PinPoint", kBottom, Vector2(40.F, 30.F), Vector2(0.F, -125.F));
    pin->AddComponent<engine::Image>()->SetRaycastTarget(false);
    tip->PinPoint = Rect(pin);
    GameObject* icon = MakeResWidget(root);
    // The pattern icon is inactive so that it does not show beside the real ones. A copy of it
    // starts inactive too and has to be switched on.
    icon->SetActive(false);
    tip->Template = icon->GetComponent<CmptRes>();
    return root;
}

// A page for one resource with a title, a description, an advert button and a close button. The
// title and description carry no language key, so their texts must be set by code; the advert
// button's label has a fixed key.
GameObject* BuildCommonResPage() {
    GameObject* root = CreatePageTemplateRoot(ToString(E_UIPageType::UI_CommonResPage));
    // Created first so that it lies behind everything else. Its raycasts stay on, unlike those of
    // the decorative pictures.
    Stretched(root, "Mask")->AddComponent<engine::Image>()->SetColor(engine::Color(0.F, 0.F, 0.F, 0.6F));
    auto* page = root->AddComponent<UICommonResPage>();
    page->TitleTxt = Label(Child(root, "Title", kCentre, Vector2(800.F, 100.F), Vector2(0.F, 380.F)), 56.F);
    page->DescTxt = Label(Child(root, "Desc", kCentre, Vector2(800.F, 160.F), Vector2(0.F, -150.F)), 36.F);
    GameObject* res = MakeResWidget(root);
    // Replaces the widget's own anchors, so that the offset of 100 is measured from the page's
    // centre.
    Rect(res)->SetAnchorMin(kCentre);
    Rect(res)->SetAnchorMax(kCentre);
    Rect(res)->SetAnchoredPosition(Vector2(0.F, 100.F));
    page->Res = res->GetComponent<CmptRes>();
    GameObject* ad = Child(root, "BtnAdsGetRes", kCentre, Vector2(380.F, 120.F), Vector2(0.F, -340.F));
    layout::ButtonPicture(ad->AddComponent<engine::Image>(), layout::ButtonLook::Advert);
    page->AdsGetResBtn = ad->AddComponent<UITweenButton>();
    GameObject* adLabel = Stretched(ad, "Label");
    Label(adLabel, 36.F);
    adLabel->AddComponent<UILanguageLabel>()->key = "CommonRes_Ads";
    GameObject* close = Child(root, "BtnClose", kCentre, Vector2(100.F, 100.F), Vector2(400.F, 380.F));
    layout::ButtonPicture(close->AddComponent<engine::Image>(), layout::ButtonLook::Icon);
    close->AddComponent<engine::Button>();
    // Closing works through this component together with the Button on the same object; the page
    // holds no reference to either.
    close->AddComponent<UIPageClose>();
    return root;
}

// A level's map picture: a skeleton picture the level card makes under itself.
GameObject* BuildMapPicture(const std::string& address) {
    GameObject* root = GameObject::CreateTemplate(address);
    root->AddComponent<engine::SkeletonGraphic>();
    return root;
}

}  // namespace

// Both sizes share one object layout and the UIItemBase fields. The large one uses UIItem and adds
// a TweenPlayer for its animation; the small one has no animation. The flag does not change the
// measurements: both are 160 by 160, anchored at the parent's upper left corner.
GameObject* MakeItemWidget(GameObject* parent, bool large) {
    GameObject* go = Child(parent, large ? "UIItem" : "UIItem_Small", Vector2(0.F, 1.F), Vector2(160.F, 160.F));
    go->AddComponent<engine::Image>();
    // Set in both branches below, so the shared fields can be filled once for either type.
    UIItemBase* item = nullptr;
    if (large) {
        auto* big = go->AddComponent<UIItem>();
        big->Anim = go->AddComponent<EngineExtensions::Tween::TweenPlayer>();
        item = big;
    } else {
        item = go->AddComponent<UIItem_Small>();
    }
    item->ItemBtn = go->AddComponent<engine::Button>();
    // The order of creation is the order of drawing: the background, then the icon, then the count
    // on top.
    item->ItemBg = Picture(go, "ItemBg");
    item->ItemIcon = Picture(go, "ItemIcon");
    item->Count = Label(Child(go, "Count", kBottom, Vector2(160.F, 40.F), Vector2(0.F, 20.F)), 30.F);
    return go;
}

// A card with three reward boxes along its lower edge. It adds no map picture; those are separate
// templates registered below.
GameObject* MakeLevelCard(GameObject* parent) {
    GameObject* card = Child(parent, "LevelCard", kCentre, Vector2(700.F, 900.F));
    auto* weight = card->AddComponent<UI_LvImageWeight>();
    for (int i = 0; i < 3; ++i) {
        GameObject* go = Child(card, "RewardBox" + std::to_string(i), kBottom, Vector2(160.F, 160.F),
                               Vector2(-220.F + 220.F * static_cast<float>(i), 100.F));
        layout::ButtonPicture(go->AddComponent<engine::Image>(), layout::ButtonLook::Icon);
        auto* box = go->AddComponent<RewardBox>();
        box->RewardBoxBtn = go->AddComponent<engine::Button>();
        box->RewardAnim = go->AddComponent<engine::Animation>();
        // Four full-size layers on one box, drawn in this order, so "Rewarded" covers the rest.
        // All start active, and the box is given the objects rather than the images so that it can
        // switch each on or off.
        box->RewardObj = Picture(go, "Reward")->gameObject();
        box->MaskObj = Picture(go, "Mask")->gameObject();
        box->LightObj = Picture(go, "Light")->gameObject();
        box->RewardedObj = Picture(go, "Rewarded")->gameObject();
        box->TipText = Label(Child(go, "Tip", kTop, Vector2(300.F, 50.F), Vector2(0.F, 30.F)), 28.F);
        // The position in RewardBoxes matches the number in the box's name, from 0 to 2.
        weight->RewardBoxes.emplace_back(box);
    }
    return card;
}

// RegisterRewardWidgetsContent makes a template for each address listed here, so a new map picture
// needs just a new entry.
const std::vector<std::string>& MapPictureAddresses() {
    static const std::vector<std::string> addresses = {"Maps/Forest_Image", "Maps/Desert_Image", "Maps/Snow_Image"};
    return addresses;
}

// Each address listed here gets a catalogue entry of type Sprite, 96 by 96, whether it is an item
// or a quality frame.
const std::vector<std::string>& ItemPictureAddresses() {
    static const std::vector<std::string> addresses = {
        "Items/coin",      "Items/diamond",    "Items/boom",       "Items/ice_boom",
        "Items/power",     "Items/Quality/q1", "Items/Quality/q2", "Items/Quality/q3"};
    return addresses;
}

// The wave label's key comes from RewardBox itself, so it cannot drift from the one that class
// uses. The advert key is repeated from BuildCommonResPage and has to be changed in both places.
const std::vector<std::string>& RewardWidgetLanguageKeys() {
    static const std::vector<std::string> keys = {"CommonRes_Ads", RewardBox::kWaveLabelKey};
    return keys;
}

// Page templates use plain function pointers, since each has its own builder. The map pictures
// share one builder, so each registers a lambda with its own copy of the address, which becomes
// the name of the template.
void RegisterRewardWidgetsContent() {
    auto put = [](E_UIPageType type, GameObject* (*builder)()) {
        const std::string address = ToString(type);
        if (!engine::AssetDatabase::IsRegistered(address)) engine::AssetDatabase::RegisterTemplate(address, builder);
    };
    put(E_UIPageType::UI_RewardTip, &BuildRewardTip);
    put(E_UIPageType::UI_CommonResPage, &BuildCommonResPage);
    for (const std::string& address : ItemPictureAddresses())
        if (!engine::AssetDatabase::IsRegistered(address))
            engine::AssetDatabase::AddCatalogEntry(address, "Sprite", {{"width", 96}, {"height", 96}});
    for (const std::string& address : MapPictureAddresses())
        if (!engine::AssetDatabase::IsRegistered(address))
            engine::AssetDatabase::RegisterTemplate(address, [address] { return BuildMapPicture(address); });
}

}  // namespace KorvoContent
