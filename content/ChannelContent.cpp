/*
 * Builds three UI page templates in code and registers a builder for each under its address.
 * RegisterChannelContent passes the builder functions on without calling them, so it makes no page
 * object itself. Each builder makes the dimmed root first, hangs the buttons and texts under it,
 * and gives the page component pointers to those children. Builders and registrations share one
 * preprocessor condition; without it the register function can still be called but has an empty
 * body.
 */
#include "content/ChannelContent.h"

#include "channel/DebugAdPages.h"
#include "content/ContentLayout.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace KorvoContent {
#if KORVO_DEBUG_TOOLS
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// A rectangle under `parent`: the whole parent when `size` is zero, else `size` centred at
// `position`.
GameObject* Part(GameObject* parent, const std::string& name, Vector2 size, Vector2 position) {
    // A null parent makes the object a template root instead of an ordinary child.
    GameObject* go = parent ? GameObject::Create(name, true) : GameObject::CreateTemplate(name, true);
    auto* rect = static_cast<RectTransform*>(go->transform());
    if (parent) rect->SetParent(parent->transform(), false);
    const bool fill = size == Vector2::zero;
    rect->SetAnchorMin(fill ? Vector2::zero : Vector2(0.5F, 0.5F));
    rect->SetAnchorMax(fill ? Vector2::one : Vector2(0.5F, 0.5F));
    // With both anchors on one point the size delta is the size itself; with the anchors in
    // opposite corners it is the difference from the parent's size, so zero fills the parent
    // exactly.
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return go;
}

// A dimmed full-screen page that swallows touches, with a title.
GameObject* DebugPage(const std::string& address, const std::string& title) {
    GameObject* root = Part(nullptr, address, Vector2::zero, Vector2::zero);
    root->AddComponent<engine::Image>()->SetColor(engine::Color(0.F, 0.F, 0.F, 0.6F));
    auto* text =
        Part(root, "Title", Vector2(800.F, 100.F), Vector2(0.F, 200.F))->AddComponent<engine::Text>();
    text->SetFontSize(48.F);
    text->SetRaycastTarget(false);
    text->SetText(title);
    return root;
}

// The label is the object's name, its text and the choice of its look: "Close" gives "ButtonClose"
// in the secondary look, other labels get the primary one.
engine::Button* DebugButton(GameObject* page, const std::string& label, float x) {
    GameObject* go = Part(page, "Button" + label, Vector2(300.F, 120.F), Vector2(x, -100.F));
    layout::ButtonPicture(go->AddComponent<engine::Image>(),
                          label == "Close" ? layout::ButtonLook::Secondary : layout::ButtonLook::Primary);
    auto* text = Part(go, "Label", Vector2::zero, Vector2::zero)->AddComponent<engine::Text>();
    text->SetFontSize(40.F);
    // The text covers the whole button, so it must not take the touches meant for it.
    text->SetRaycastTarget(false);
    text->SetText(label);
    return go->AddComponent<engine::Button>();
}

// The countdown's text below the title.
engine::Text* DebugTips(GameObject* page) {
    // The box spans 60 ± 80, so -20 to 140, clear of the title (150 to 250) and the buttons (-160
    // to -40).
    auto* text =
        Part(page, "TextTips", Vector2(900.F, 160.F), Vector2(0.F, 60.F))->AddComponent<engine::Text>();
    text->SetFontSize(36.F);
    text->SetRaycastTarget(false);
    return text;
}

// A countdown page: title, the buttons "Success" and "Fail", the countdown's text.
template <class Page>
GameObject* BuildCountdownPage(const std::string& address, const std::string& title) {
    // Page must have the fields btnSuccess, btnFail and textTips.
    GameObject* root = DebugPage(address, title);
    engine::Button* success = DebugButton(root, "Success", -200.F);
    engine::Button* fail = DebugButton(root, "Fail", 200.F);
    auto* page = root->AddComponent<Page>();
    page->btnSuccess = success;
    page->btnFail = fail;
    page->textTips = DebugTips(root);
    return root;
}

GameObject* BuildDebugRewardAdPage() {
    return BuildCountdownPage<Korvo::Channel::UIDebugRewardAdPage>(kDebugRewardAdPageAddress,
                                                                   "Rewarded advert (debug)");
}

GameObject* BuildDebugInsertAdPage() {
    GameObject* root = DebugPage(kDebugInsertAdPageAddress, "Interstitial advert (debug)");
    engine::Button* close = DebugButton(root, "Close", 0.F);
    root->AddComponent<Korvo::Channel::UIDebugInsertAdPage>()->btnClose = close;
    return root;
}

GameObject* BuildDebugSharePage() {
    return BuildCountdownPage<Korvo::Channel::UIDebugSharePage>(kDebugSharePageAddress, "Share (debug)");
}
}  // namespace
#endif

void RegisterChannelContent() {
#if KORVO_DEBUG_TOOLS
    engine::AssetDatabase::RegisterTemplate(kDebugRewardAdPageAddress, &BuildDebugRewardAdPage);
    engine::AssetDatabase::RegisterTemplate(kDebugInsertAdPageAddress, &BuildDebugInsertAdPage);
    engine::AssetDatabase::RegisterTemplate(kDebugSharePageAddress, &BuildDebugSharePage);
#endif
}

}  // namespace KorvoContent
