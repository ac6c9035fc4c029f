/*
 * Builds the object trees of five level pages in code and registers each builder under its page
 * type's name. A builder makes the page root, adds the page component, creates children through
 * the small helpers and stores them in the page's public members, which is how page code later
 * reaches its widgets. RegisterLevelPagesContent is the entry point: it puts the icons, the drag
 * sound and the wall material in place first, then the templates. MakeResWidget is lent to the
 * shop pages' builders, and MakeBoardView is borrowed from them.
 */
#include "content/LevelPagesContent.h"

#include <memory>

#include "content/ContentLayout.h"
#include "content/LevelShopPagesContent.h"
#include "content/PlaceholderPage.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/runtime/E_UIPageType.h"
#include "framework/runtime/buttons/UITweenButton.h"
#include "framework/runtime/language/UILanguageLabel.h"
#include "game/ui/BonusGameWidgets.h"
#include "game/ui/CmptRes.h"
#include "game/ui/TestBall.h"
#include "game/ui/TrackLine.h"
#include "game/ui/UIParticleEffect.h"
#include "game/ui/UIToggle.h"
#include "game/ui/UI_BonusGamePlayPage.h"
#include "game/ui/UI_BonusGameShopPage.h"
#include "game/ui/UI_GearGameInnerSettingsPage.h"
#include "game/ui/UI_GetResPage.h"
#include "game/ui/UI_RevivePage.h"
#include "game/ui/UI_TemplatePage.h"

namespace KorvoContent {

namespace {

using engine::GameObject;
using engine::Vector2;
using layout::Child;
using layout::Rect;
using layout::Stretched;

// Anchors are fractions of the parent with y growing upward: (0.5, 1) is the middle of the top
// edge. A child hung from kTop therefore moves into its parent with a negative y offset, and one
// on kBottom with a positive one.
const Vector2 kTop(0.5F, 1.0F);
const Vector2 kBottom(0.5F, 0.0F);
const Vector2 kCentre(0.5F, 0.5F);

using layout::ButtonLook;
using layout::Label;

// A text child showing a language key's text.
engine::Text* KeyLabel(GameObject* parent, const std::string& name, const std::string& key, Vector2 anchor,
                       Vector2 size, Vector2 position, float fontSize,
                       engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    // No string is set here; the UILanguageLabel beside the Text carries the key. The Text is
    // returned so that a caller can go on to its game object, as the gold hint, the sell tag and
    // the give-up text do.
    GameObject* go = Child(parent, name, anchor, size, position);
    engine::Text* text = Label(go, fontSize, alignment);
    go->AddComponent<UILanguageLabel>()->key = key;
    return text;
}

// A full-screen image that swallows touches below a dialog.
void Dim(GameObject* root) {
    // Callers run this before they create the dialog's own children, so the mask comes ahead of
    // them in child order and lies beneath them. The Image keeps its raycast setting, which is
    // what stops a touch from reaching the page below; black at alpha 0.6 leaves that page visible
    // but darkened.
    auto* dim = Stretched(root, "Mask")->AddComponent<engine::Image>();
    dim->SetColor(engine::Color(0.F, 0.F, 0.F, 0.6F));
}

// B is the component to add, so advert buttons and toggles are built the same way as a plain
// UITweenButton. The result is that component, not its game object.
template <class B = UITweenButton>
B* MakeButton(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 position,
              const std::string& labelKey = {}, ButtonLook look = ButtonLook::Primary) {
    GameObject* go = Child(parent, name, anchor, size, position);
    // The picture sits on the button's own object, so the touch area is the whole `size` passed
    // in. BuildRevivePage relies on finding this Image there with GetComponent.
    layout::ButtonPicture(go->AddComponent<engine::Image>(), look);
    auto* button = go->AddComponent<B>();
    // An empty key gives a button without text, used for icon buttons and where the caller adds
    // its own text child.
    if (!labelKey.empty()) {
        GameObject* label = Stretched(go, "Label");
        Label(label, 36.F);
        label->AddComponent<UILanguageLabel>()->key = labelKey;
    }
    return button;
}

// The effect is left active. A caller that wants it idle at first has to hide it, as the coin
// effect does.
UIParticleEffect* Effect(GameObject* parent, const std::string& name, float seconds) {
    GameObject* go = Child(parent, name, kCentre, Vector2(100.F, 100.F));
    auto* effect = go->AddComponent<UIParticleEffect>();
    effect->duration = seconds;
    return effect;
}

// ---- the gameplay page ----

GameObject* BuildGamePlayPage() {
    const std::string address = ToString(E_UIPageType::UI_BonusGamePlay);
    GameObject* root = CreatePageTemplateRoot(address);
    auto* page = root->AddComponent<UI_BonusGamePlayPage>();

    GameObject* top = Child(root, "Top", kTop, Vector2(1080.F, 200.F), Vector2(0.F, -100.F));
    page->top = top;
    GameObject* goldGo = Child(top, "Gold", Vector2(0.F, 0.5F), Vector2(300.F, 90.F), Vector2(180.F, 0.F));
    auto* gold = goldGo->AddComponent<Cmpt_Gold>();
    gold->imgCoin = Child(goldGo, "Coin", Vector2(0.F, 0.5F), Vector2(80.F, 80.F), Vector2(40.F, 0.F))
                        ->AddComponent<engine::Image>();
    // The count carries no language key: Cmpt_Gold holds the Text itself and can write the number
    // into it.
    gold->text = Label(Child(goldGo, "Count", Vector2(0.5F, 0.5F), Vector2(200.F, 80.F), Vector2(40.F, 0.F)),
                       44.F, engine::TextAnchor::MiddleLeft);

    // The gold advert is offered in the shop phase only.
    GameObject* adArea =
        Child(top, "AdsGoldArea", Vector2(0.F, 0.5F), Vector2(200.F, 90.F), Vector2(460.F, 0.F));
    // The phase component sits on the area around the button, so the area can be switched as a
    // whole without touching the button's own state.
    adArea->AddComponent<Cmpt_PhaseShow>()->phase = E_Phase::Main;
    auto* adGold = MakeButton<Btn_AdsGoldReward>(adArea, "BtnAdsGold", kCentre, Vector2(200.F, 90.F),
                                                 Vector2::zero, {}, ButtonLook::Advert);
    // A plain Label rather than a labelKey: textReward is text for the button's code to fill, and
    // a language label on the same object would compete for it.
    adGold->textReward = Label(Stretched(adGold->gameObject(), "Reward"), 36.F);

    // The hint under the gold counter once gold stayed short of a board's price for a while.
    GameObject* hintGo =
        Child(top, "GoldTips", Vector2(0.F, 0.F), Vector2(300.F, 60.F), Vector2(180.F, -40.F));
    // GoldNotEnoughTips is on the holder while `tips` refers to the child text. The text can thus
    // be hidden and shown while the component that watches the gold stays on an active object.
    auto* hint = hintGo->AddComponent<GoldNotEnoughTips>();
    hint->gold = 30;
    hint->limit = 5.F;
    GameObject* hintText =
        KeyLabel(hintGo, "Tips", "GamePlay_GoldShort", kCentre, Vector2(300.F, 60.F), Vector2::zero, 30.F)
            ->gameObject();
    hint->tips = hintText;

    page->btn_setting = MakeButton(top, "BtnSetting", Vector2(1.F, 0.5F), Vector2(100.F, 100.F),
                                   Vector2(-80.F, 0.F), {}, ButtonLook::Icon);

    GameObject* boosts =
        Child(root, "Boosts", Vector2(1.F, 0.5F), Vector2(160.F, 520.F), Vector2(-100.F, 0.F));
    // Builds one advert boost. The three differ only in name, event, label key and height, and
    // ADEventName is what tells their rewards apart. Offsets of 170, 0 and -170 with buttons 140
    // high leave gaps of 30 and fill 480 of the 520 high column.
    auto boost = [&](const std::string& name, const std::string& event, const std::string& key, float y) {
        auto* button = MakeButton<Btn_GameAds>(boosts, name, kCentre, Vector2(140.F, 140.F), Vector2(0.F, y),
                                               key, ButtonLook::Advert);
        button->ADEventName = event;
        return engine::Ref<Btn_GameAds>(button);
    };
    page->btn_freeze = boost("BtnFreeze", "Freeze", "GamePlay_Freeze", 170.F);
    page->btn_doubleSpeed = boost("BtnDoubleSpeed", "DoubleSpeed", "GamePlay_DoubleSpeed", 0.F);
    page->btn_ballOverLimit = boost("BtnBallOverLimit", "BallOverLimit", "GamePlay_BallOver", -170.F);

    // The wall bar: background, shadow and bar sprites with their own "_Progress".
    GameObject* wallGo = Child(root, "WallView", kBottom, Vector2(900.F, 60.F), Vector2(0.F, 380.F));
    auto* wall = wallGo->AddComponent<BonusWallView>();
    // One load serves all three sprites. The path must already be registered when this builder
    // runs, which is why RegisterLevelPagesContent deals with the material before it registers any
    // template.
    auto material = engine::Resources::Load<engine::Material>(kWallHpMaterialPath);
    // Each sprite fills the bar's 900 by 60 box and is given the same shared material.
    auto sprite = [&](const std::string& name) {
        auto* renderer = Stretched(wallGo, name)->AddComponent<engine::SpriteRenderer>();
        renderer->SetSharedMaterial(material.get());
        return engine::Ref<engine::SpriteRenderer>(renderer);
    };
    wall->spWallHpBg = sprite("Bg");
    wall->spWallHpShadow = sprite("Shadow");
    wall->spWallHpBar = sprite("Bar");
    wall->textWallHp = Label(Stretched(wallGo, "Hp"), 32.F);

    // The test ball: invisible, its damage text and its track (a child it shows and hides).
    GameObject* ballGo = Child(root, "TestBall", kTop, Vector2(400.F, 60.F), Vector2(0.F, -240.F));
    auto* ball = ballGo->AddComponent<TestBall>();
    ball->textDPS = Label(ballGo, 36.F);
    // Made directly instead of through Child, so the track gets no anchor, size or offset here.
    GameObject* trackGo = GameObject::Create("Track", true);
    trackGo->transform()->SetParent(ballGo->transform(), false);
    ball->track = trackGo->AddComponent<TrackLine>();
    // Hidden to start with; the ball's text above it stays active, so the two are switched
    // separately.
    trackGo->SetActive(false);
    return root;
}

// ---- the overlay ----

GameObject* BuildTemplatePage() {
    const std::string address = ToString(E_UIPageType::UI_Template);
    GameObject* root = CreatePageTemplateRoot(address);
    auto* page = root->AddComponent<UI_TemplatePage>();

    // Anchored at the parent's bottom-left corner, so the offset of dragRect is measured from that
    // corner and not from the centre.
    GameObject* drag = Child(root, "Drag", Vector2::zero, Vector2(160.F, 160.F));
    page->dragRect = Rect(drag);
    GameObject* bg = Stretched(drag, "Bg");
    page->bgObject = bg;
    page->bgImage = bg->AddComponent<engine::Image>();
    // The picture follows the pointer. As a raycast target it would lie under the finger and take
    // the touch meant for whatever is below; the icon and the board view are set up the same way.
    page->bgImage->SetRaycastTarget(false);
    page->iconImage = Stretched(drag, "Icon")->AddComponent<engine::Image>();
    page->iconImage->SetRaycastTarget(false);
    page->bonusUIBoard = MakeBoardView(drag)->gameObject();
    GameObject* sell =
        KeyLabel(drag, "SellTag", "Template_Sell", kTop, Vector2(200.F, 60.F), Vector2(0.F, 40.F), 32.F)
            ->gameObject();
    page->sellTag = sell;
    // The tag has its own switch besides that of `drag`: showing the dragged picture does not show
    // the tag, which needs a SetActive(true) of its own.
    sell->SetActive(false);
    drag->SetActive(false);

    UIParticleEffect* coin = Effect(root, "CoinEffect", 0.8F);
    // The coin effect and the upgrade marker are hidden because the page uses them as templates.
    // VfxVictory, further down, is left active.
    coin->gameObject()->SetActive(false);
    page->coinTemplate = coin;
    GameObject* marker = Child(root, "CanUpgrade", Vector2::zero, Vector2(60.F, 60.F));
    marker->AddComponent<engine::Image>()->SetRaycastTarget(false);
    marker->SetActive(false);
    page->pfCanUpgrade = marker;
    page->vfxVictory = Effect(root, "VfxVictory", 1.5F);
    return root;
}

// ---- the settings dialog ----

GameObject* BuildSettingsPage() {
    const std::string address = ToString(E_UIPageType::UI_InnerSettingsPage);
    GameObject* root = CreatePageTemplateRoot(address);
    Dim(root);
    auto* page = root->AddComponent<UI_GearGameInnerSettingsPage>();
    GameObject* panel = Child(root, "Panel", kCentre, Vector2(900.F, 1300.F));
    panel->AddComponent<engine::Image>();
    KeyLabel(panel, "Title", "Settings_Title", kTop, Vector2(800.F, 100.F), Vector2(0.F, -80.F), 52.F);

    // Builds one settings row with its text on the left and a toggle on the right. The row takes
    // the suffix "Row" so that the plain name, such as "MusicToggle", belongs to the object that
    // is touched.
    auto toggle = [&](const std::string& name, const std::string& key, float y) {
        GameObject* row = Child(panel, name + "Row", kTop, Vector2(800.F, 120.F), Vector2(0.F, y));
        KeyLabel(row, "Label", key, Vector2(0.F, 0.5F), Vector2(400.F, 100.F), Vector2(220.F, 0.F), 40.F,
                 engine::TextAnchor::MiddleLeft);
        auto* t =
            MakeButton<UIToggle>(row, name, Vector2(1.F, 0.5F), Vector2(160.F, 90.F), Vector2(-100.F, 0.F));
        GameObject* check = Stretched(t->gameObject(), "On");
        // The mark covers the whole toggle, so it must ignore touches or it would take them from
        // the UIToggle's own picture. UIToggle gets the mark's game object, not its Image.
        check->AddComponent<engine::Image>()->SetRaycastTarget(false);
        t->checkmark = check;
        return engine::Ref<UIToggle>(t);
    };
    // The rows are 120 high and 130 apart (-220, -350, -480), which leaves 10 between them. The
    // language row at -620 follows after a gap of 20, so a fourth toggle would need everything
    // below it moved.
    page->musicToggle = toggle("MusicToggle", "Settings_Music", -220.F);
    page->sfxToggle = toggle("SfxToggle", "Settings_Sound", -350.F);
    page->vibrateToggle = toggle("VibrateToggle", "Settings_Vibrate", -480.F);

    GameObject* language = Child(panel, "Language", kTop, Vector2(800.F, 120.F), Vector2(0.F, -620.F));
    page->leftBtn = MakeButton(language, "BtnLeft", Vector2(0.F, 0.5F), Vector2(100.F, 100.F),
                               Vector2(80.F, 0.F), {}, ButtonLook::Icon);
    page->rightBtn = MakeButton(language, "BtnRight", Vector2(1.F, 0.5F), Vector2(100.F, 100.F),
                                Vector2(-80.F, 0.F), {}, ButtonLook::Icon);
    // Plain text without a language key, because its content changes with the left and right
    // buttons; the page writes it through languageText.
    page->languageText = Label(Child(language, "Text", kCentre, Vector2(500.F, 100.F)), 40.F);

    page->guid = Label(Child(panel, "Guid", kBottom, Vector2(800.F, 60.F), Vector2(0.F, 60.F)), 28.F);
    page->protocolBtn = MakeButton(panel, "BtnProtocol", Vector2(0.F, 0.F), Vector2(300.F, 60.F),
                                   Vector2(200.F, 140.F), "Settings_Protocol", ButtonLook::Secondary);
    page->privacyBtn = MakeButton(panel, "BtnPrivacy", Vector2(1.F, 0.F), Vector2(300.F, 60.F),
                                  Vector2(-200.F, 140.F), "Settings_Privacy", ButtonLook::Secondary);
    // This button and BtnGroup below share the bottom anchor and the offset of 300, so they occupy
    // the same strip of the panel. Both are left active here, and which one shows is up to the
    // page.
    page->cdkeyBtn = MakeButton(panel, "BtnCdkey", kBottom, Vector2(400.F, 110.F), Vector2(0.F, 300.F),
                                "Settings_Cdkey", ButtonLook::Secondary);

    GameObject* group = Child(panel, "BtnGroup", kBottom, Vector2(800.F, 130.F), Vector2(0.F, 300.F));
    // The page holds the group as well as its two buttons, so it can switch both with one call.
    page->BtnGroup = group;
    page->returnMainPageBtn = MakeButton(group, "BtnReturn", Vector2(0.F, 0.5F), Vector2(340.F, 110.F),
                                         Vector2(190.F, 0.F), "Settings_Return", ButtonLook::Secondary);
    page->reContiuneBtn = MakeButton(group, "BtnReContinue", Vector2(1.F, 0.5F), Vector2(340.F, 110.F),
                                     Vector2(-190.F, 0.F), "Settings_Continue");
    // Mind the names: the corner icon is the object "BtnClose" but the member continueBtn, while
    // the button labelled with the continue text is reContiuneBtn in the group.
    page->continueBtn = MakeButton(panel, "BtnClose", Vector2(1.F, 1.F), Vector2(90.F, 90.F),
                                   Vector2(-60.F, -60.F), {}, ButtonLook::Icon);
    return root;
}

// ---- the revive dialog ----

GameObject* BuildRevivePage() {
    const std::string address = ToString(E_UIPageType::UI_RevivePage);
    GameObject* root = CreatePageTemplateRoot(address);
    Dim(root);
    auto* page = root->AddComponent<UI_RevivePage>();
    GameObject* panel = Child(root, "Panel", kCentre, Vector2(860.F, 900.F));
    panel->AddComponent<engine::Image>();
    page->textContent =
        Label(Child(panel, "Content", kTop, Vector2(760.F, 200.F), Vector2(0.F, -180.F)), 48.F);
    page->AdsReviveBtn = MakeButton(panel, "BtnAdsRevive", kCentre, Vector2(460.F, 140.F),
                                    Vector2(0.F, -40.F), "Revive_Ad", ButtonLook::Advert);
    // The give-up touch is the text under the advert button, live from its 2 s on.
    page->CloseBtn = MakeButton(panel, "BtnClose", kBottom, Vector2(460.F, 100.F), Vector2(0.F, 120.F));
    // Alpha 0 makes the picture invisible but keeps the Image as the touch area, so a touch
    // anywhere in the 460 by 100 box counts. Removing or disabling the Image would take that area
    // away.
    page->CloseBtn->gameObject()->GetComponent<engine::Image>()->SetColor(engine::Color(0.F, 0.F, 0.F, 0.F));
    // The text is added apart from MakeButton's labelKey because the page needs its game object,
    // and as a child it can be switched without switching the button.
    page->textBack = KeyLabel(page->CloseBtn->gameObject(), "TextBack", "Revive_GiveUp", kCentre,
                              Vector2(460.F, 100.F), Vector2::zero, 36.F)
                         ->gameObject();
    return root;
}

// ---- the granted-resources page ----

}  // namespace

// Outside the unnamed namespace because the score page's builder calls it too. The widget is
// returned active; both callers hide it at once and keep it as a template.
GameObject* MakeResWidget(GameObject* parent) {
    GameObject* go = Child(parent, "CmptRes", Vector2(0.F, 1.F), Vector2(200.F, 200.F));
    auto* widget = go->AddComponent<CmptRes>();
    // One CanvasGroup on the widget's root covers everything below it, so the widget can be faded
    // as a whole.
    widget->group = go->AddComponent<engine::CanvasGroup>();
    auto image = [&](const std::string& name) {
        auto* img = Stretched(go, name)->AddComponent<engine::Image>();
        img->SetRaycastTarget(false);
        return engine::Ref<engine::Image>(img);
    };
    widget->bgImage = image("Bg");
    widget->iconImage = image("Icon");
    widget->icon1Image = image("Icon1");
    widget->count = Label(Child(go, "Count", kBottom, Vector2(200.F, 50.F), Vector2(0.F, 25.F)), 32.F);
    // The chip mark is left active here, so code that fills the widget has to set it for resources
    // with and without one.
    GameObject* chip = Child(go, "Chip", Vector2(1.F, 1.F), Vector2(50.F, 50.F), Vector2(-25.F, -25.F));
    chip->AddComponent<engine::Image>()->SetRaycastTarget(false);
    widget->chip = chip;
    return go;
}

namespace {

GameObject* BuildGetResPage() {
    const std::string address = ToString(E_UIPageType::UI_GetRes);
    GameObject* root = CreatePageTemplateRoot(address);
    Dim(root);  // the page's own area: a tap there shows every widget at once
    auto* page = root->AddComponent<UI_GetResPage>();
    page->interval = 0.1F;
    KeyLabel(root, "Title", "GetRes_Title", kCentre, Vector2(800.F, 100.F), Vector2(0.F, 500.F), 56.F);
    GameObject* view = Child(root, "Scroll", kCentre, Vector2(900.F, 700.F), Vector2(0.F, 50.F));
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    GameObject* content = Child(view, "Content", kTop, Vector2(900.F, 700.F), Vector2(0.F, -350.F));
    // Content starts at the size of the view, 900 by 700, so there is nothing to scroll until it
    // grows.
    scroll->content = Rect(content);
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    // Only the count of 4 is set; cell size and spacing stay at the grid's defaults.
    grid->SetConstraintCount(4);
    page->scrollRect = scroll;
    page->layout = grid;
    // The template hangs under the root and not under Content, so it takes no cell of the grid.
    GameObject* widget = MakeResWidget(root);
    widget->SetActive(false);
    page->cmptRes = widget->GetComponent<CmptRes>();
    GameObject* buttons = Child(root, "BtnGroup", kBottom, Vector2(900.F, 140.F), Vector2(0.F, 300.F));
    page->btnGroup = buttons;
    page->btnClose = MakeButton(buttons, "BtnClose", Vector2(0.F, 0.5F), Vector2(380.F, 120.F),
                                Vector2(220.F, 0.F), "GetRes_Confirm");
    page->btnDoubleGet = MakeButton(buttons, "BtnDoubleGet", Vector2(1.F, 0.5F), Vector2(380.F, 120.F),
                                    Vector2(-220.F, 0.F), "GetRes_Double", ButtonLook::Advert);
    // Hiding the group hides both buttons. Each of them stays active in itself, so showing the
    // group is enough to bring them back.
    buttons->SetActive(false);
    return root;
}

// The address is the name of the page type, and each builder derives the same string for its root
// from its own enum value. A builder must therefore be registered with the type it names inside.
// The first registration of an address wins, so calling this again changes nothing.
void Register(E_UIPageType type, engine::GameObject* (*builder)()) {
    const std::string address = ToString(type);
    if (!engine::AssetDatabase::IsRegistered(address))
        engine::AssetDatabase::RegisterTemplate(address, builder);
}

}  // namespace

// Kept by hand: a key newly used in a builder has to be added here as well. GG_Revive_Title_1,
// UI_GamePlay_DPS and the two Lang_ keys belong to no label built above, so searching the builders
// alone does not show that they are in use.
const std::vector<std::string>& LevelPageLanguageKeys() {
    static const std::vector<std::string> keys = {
        "GG_Revive_Title_1",      "Revive_Ad",          "Revive_GiveUp",
        "UI_GamePlay_DPS",        "GamePlay_Freeze",    "GamePlay_DoubleSpeed",
        "GamePlay_BallOver",      "GamePlay_GoldShort", "Template_Sell",
        "Settings_Title",         "Settings_Music",     "Settings_Sound",
        "Settings_Vibrate",       "Settings_Protocol",  "Settings_Privacy",
        "Settings_Cdkey",         "Settings_Return",    "Settings_Continue",
        "Lang_ChineseSimplified", "Lang_English",       "GetRes_Title",
        "GetRes_Confirm",         "GetRes_Double"};
    return keys;
}

const std::vector<std::string>& LevelPageAssetAddresses() {
    // Filled on the first call and alive until the program ends, so callers may keep the
    // reference.
    static const std::vector<std::string> addresses = {"Icons/Currency/coin",
                                                       "Icons/Currency/diamond",
                                                       "Icons/Currency/adcoin",
                                                       "Icons/Currency/ads",
                                                       "Icons/Currency/exp",
                                                       "Icons/Currency/power",
                                                       "Icons/Currency/silver",
                                                       "Icons/Currency/activity",
                                                       "Icons/Currency/weekactivity",
                                                       "Icons/Currency/carnivalactivity",
                                                       std::string(UI_TemplatePage::kDragSound)};
    return addresses;
}

void RegisterLevelPagesContent() {
    for (const std::string& address : LevelPageAssetAddresses()) {
        if (engine::AssetDatabase::IsRegistered(address)) continue;
        // The list mixes two kinds of asset, and this comparison alone tells them apart: the drag
        // sound becomes an AudioClip, everything else a 96 by 96 Sprite. A second sound added to
        // the list would need its own case here.
        if (address == UI_TemplatePage::kDragSound)
            engine::AssetDatabase::AddCatalogEntry(address, "AudioClip", {{"length", 0.2}, {"channels", 1}});
        else
            engine::AssetDatabase::AddCatalogEntry(address, "Sprite", {{"width", 96}, {"height", 96}});
    }
    // Load doubles as the test for presence: a material already found under the path is kept, and
    // a new one is made only when nothing comes back.
    if (!engine::Resources::Load<engine::Material>(kWallHpMaterialPath))
        engine::Resources::Register(kWallHpMaterialPath,
                                    std::make_shared<engine::Material>("Korvo/WallHp", "WallHpBar"));
    Register(E_UIPageType::UI_BonusGamePlay, &BuildGamePlayPage);
    Register(E_UIPageType::UI_Template, &BuildTemplatePage);
    Register(E_UIPageType::UI_InnerSettingsPage, &BuildSettingsPage);
    Register(E_UIPageType::UI_RevivePage, &BuildRevivePage);
    Register(E_UIPageType::UI_GetRes, &BuildGetResPage);
}

}  // namespace KorvoContent
