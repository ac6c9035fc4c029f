/*
 * Builds the floating tip, the confirm dialog and the menu canvas in code, and registers their
 * builders together with the asset kinds of the UI configuration. Registration has to come first:
 * the canvas builder loads the tip template by its address, and ConfigureUIModule loads
 * configuration assets by type. Each builder creates its objects, then wires them into the
 * component that drives them, so at run time the components use direct pointers and not child
 * names. ConfigureUIModule and AttachMenuCanvas connect the results to a UI module.
 */
#include "content/UIContent.h"

#include <memory>

#include "content/ContentLayout.h"
#include "engine/animation/Animation.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "extensions/tween/TweenPlayer.h"
#include "extensions/tween/UITweens.h"
#include "framework/runtime/language/SoCfgList.h"
#include "framework/runtime/ui/KorvoPointerInputModule.h"
#include "framework/runtime/ui/UICommonConfirmPage.h"
#include "framework/runtime/ui/UIConfig.h"
#include "framework/runtime/ui/UIModule.h"
#include "framework/runtime/ui/UITips.h"
#include "framework/runtime/ui/UITipsModule.h"

namespace KorvoContent {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

using layout::Child;
using layout::Rect;
using layout::Stretched;

using layout::Label;

// A fade of a canvas group over `seconds`, disabled until restarted.
EngineExtensions::Tween::TweenPlayer* Fade(GameObject* go, engine::CanvasGroup* group, float from, float to,
                                           float seconds) {
    // Each call adds a separate player to the object, so one object can carry several fades. They
    // would write the same alpha if they ran together, which is why each starts disabled.
    auto* player = go->AddComponent<EngineExtensions::Tween::TweenPlayer>();
    player->SetDuration(seconds);
    auto* fade = player->AddAnimation<EngineExtensions::Tween::TweenCanvasGroupAlpha>();
    fade->from = from;
    fade->to = to;
    fade->targets.emplace_back(group);
    player->SetEnabled(false);
    return player;
}

GameObject* BuildTips() {
    GameObject* root = GameObject::CreateTemplate(kUITipsAddress, true);
    Rect(root)->SetSizeDelta(Vector2(720.f, 120.f));
    auto* group = root->AddComponent<engine::CanvasGroup>();
    // A tip floats over the pages, so neither its group nor its panel may take touches meant for
    // what lies below.
    group->SetBlocksRaycasts(false);
    auto* panel = root->AddComponent<engine::Image>();
    panel->SetColor(engine::Color(0.f, 0.f, 0.f, 0.7f));
    panel->SetRaycastTarget(false);
    engine::Text* content = Label(Stretched(root, "Content"), 40.f);
    auto* tips = root->AddComponent<UITips>();
    tips->panel = panel;
    tips->content = content;
    tips->canvasGroup = group;
    // Both fades drive the one group: anim1 brings alpha from 0 to 1 in 0.2 seconds, anim2 takes
    // it back to 0 in 0.3.
    tips->anim1 = Fade(root, group, 0.f, 1.f, 0.2f);
    tips->anim2 = Fade(root, group, 1.f, 0.f, 0.3f);
    return root;
}

GameObject* BuildConfirmPage() {
    GameObject* root = GameObject::CreateTemplate(kCommonConfirmPageAddress, true);
    RectTransform* rt = Rect(root);
    rt->SetAnchorMin(Vector2::zero);
    rt->SetAnchorMax(Vector2::one);
    rt->SetSizeDelta(Vector2::zero);
    auto* animation = root->AddComponent<engine::Animation>();
    // Left on, enabling the object would call Play, and since no default clip is named that would
    // start the first added one, the show clip, before the page asks for it.
    animation->playAutomatically = false;
    // These clips carry only a name and a length, with no loop and no events: they time the
    // transition and stop by themselves after 0.2 and 0.15 seconds.
    animation->AddClip({"UICommonConfirmPage_Show", 0.2f});
    animation->AddClip({"UICommonConfirmPage_Hide", 0.15f});

    // Dims the page below and swallows its touches.
    auto* dim = Stretched(root, "Mask")->AddComponent<engine::Image>();
    dim->SetColor(engine::Color(0.f, 0.f, 0.f, 0.6f));

    GameObject* panel = Child(root, "Panel", Vector2(0.5f, 0.5f), Vector2(860.f, 620.f));
    panel->AddComponent<engine::Image>();
    engine::Text* title =
        Label(Child(panel, "Title", Vector2(0.5f, 1.f), Vector2(760.f, 90.f), {0.f, -70.f}), 48.f);
    engine::Text* text =
        Label(Child(panel, "Content", Vector2(0.5f, 0.5f), Vector2(760.f, 260.f), {0.f, 30.f}), 36.f);
    // Two buttons of 300 and the spacing of 60 take 660 of the row's 760, so centring leaves 50
    // free on each side. A third button of that size would not fit.
    GameObject* buttons = Child(panel, "Buttons", Vector2(0.5f, 0.f), Vector2(760.f, 130.f), {0.f, 100.f});
    auto* row = buttons->AddComponent<engine::HorizontalLayoutGroup>();
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    row->spacing = 60.f;

    // Hands back two results: the button as the return value and its text through the label
    // reference, which the caller's null pointers receive.
    auto makeButton = [](GameObject* parent, const std::string& name, engine::Text*& label,
                         layout::ButtonLook look) {
        // No offset is passed because the row's layout group places its children.
        GameObject* go = Child(parent, name, Vector2(0.f, 1.f), Vector2(300.f, 120.f));
        layout::ButtonPicture(go->AddComponent<engine::Image>(), look);
        auto* button = go->AddComponent<engine::Button>();
        label = Label(Stretched(go, "Label"), 40.f);
        return button;
    };
    engine::Text* confirmLabel = nullptr;
    engine::Text* cancelLabel = nullptr;
    engine::Button* confirm = makeButton(buttons, "ButtonConfirm", confirmLabel, layout::ButtonLook::Primary);
    engine::Button* cancel = makeButton(buttons, "ButtonCancel", cancelLabel, layout::ButtonLook::Secondary);

    auto* page = root->AddComponent<UICommonConfirmPage>();
    // Must equal the names given to AddClip above; Animation looks clips up by exact name, and
    // Play returns false for an unknown one.
    page->m_animOnShow = "UICommonConfirmPage_Show";
    page->m_animOnHide = "UICommonConfirmPage_Hide";
    page->titleTxt = title;
    page->contentTxt = text;
    page->confirmText = confirmLabel;
    page->cancelText = cancelLabel;
    page->btnConfirm = confirm;
    page->btnCancel = cancel;
    return root;
}

GameObject* BuildMenuCanvas() {
    GameObject* root = GameObject::CreateTemplate(kMenuCanvasAddress, true);
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::GraphicRaycaster>();
    // Comes before Tips among the children, so floating tips are drawn over whatever pages are put
    // in here.
    Stretched(root, "Content");
    GameObject* tipsParent = Stretched(root, "Tips");
    tipsParent->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);

    GameObject* tipsModule = GameObject::Create("UITipsModule");
    // False keeps the child's local placement and does not preserve its world position.
    tipsModule->transform()->SetParent(root->transform(), false);
    auto* tips = tipsModule->AddComponent<UITipsModule>();
    tips->autoInit = true;
    // Loaded while the canvas is being built, so the tip's template must be registered by the time
    // this builder runs.
    tips->prefab = engine::AssetDatabase::LoadAssetImmediate<UITips>(kUITipsAddress);
    tips->parent = Rect(tipsParent);

    // The event system and the input module share one object that lives under the canvas, so input
    // handling comes and goes with the menu canvas instance.
    GameObject* events = GameObject::Create("EventSystem");
    events->transform()->SetParent(root->transform(), false);
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<KorvoPointerInputModule>();
    return root;
}

}  // namespace

void RegisterUIContent() {
    // The asset kinds are needed before ConfigureUIModule loads the two configurations, so this
    // function has to run before it.
    RegisterUIConfigAssetKinds();
    TextAssetList::RegisterAssetKind();
    engine::AssetDatabase::RegisterTemplate(kUITipsAddress, &BuildTips);
    engine::AssetDatabase::RegisterTemplate(kCommonConfirmPageAddress, &BuildConfirmPage);
    engine::AssetDatabase::RegisterTemplate(kMenuCanvasAddress, &BuildMenuCanvas);
}

void ConfigureUIModule(UIModule& module) {
    // The cast gives null when the load yields nothing or an asset of another type. No error is
    // raised here, so the module may be left without a configuration.
    module.m_uiConfig = std::dynamic_pointer_cast<UIConfig>(
        engine::AssetDatabase::LoadOwnedImmediate(kUIConfigAddress, typeid(UIConfig)));
    module.m_animationConfig = std::dynamic_pointer_cast<UIAnimationConfig>(
        engine::AssetDatabase::LoadOwnedImmediate(kUIAnimationConfigAddress, typeid(UIAnimationConfig)));
}

bool AttachMenuCanvas(GameObject* menuCanvas) {
    return UIModule::AttachMenuCanvas(menuCanvas);
}

}  // namespace KorvoContent
