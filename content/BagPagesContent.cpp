/*
 * Builds the card bag page and the card details page as object trees and gives the page components
 * references to the parts they drive. RegisterBagPagesContent puts the sprite and skeleton entries
 * into the catalogue and registers a builder for both page types; the builders assemble their
 * trees with the small helpers for texts, pictures, buttons and bars. Positions are offsets from
 * an anchor in the parent, with y growing upwards. What happens on a touch is left to the page
 * components; this code fixes the starting layout and which parts begin hidden.
 */
#include "content/BagPagesContent.h"

#include "content/ContentLayout.h"
#include "content/PlaceholderPage.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/E_UIPageType.h"
#include "framework/runtime/language/UILanguageLabel.h"
#include "game/ui/BagSelectPage.h"
#include "game/ui/CardInfoPanel.h"

namespace KorvoContent {
namespace {

using engine::GameObject;
using engine::Vector2;
using layout::Child;
using layout::Stretched;

constexpr const char* kEffectSkeleton = "Spine/CardLevelUp";
const Vector2 kCentre(0.5F, 0.5F);
const Vector2 kCardSize(200.F, 260.F);

// Raycasts are switched off so that a text lying over a button does not take the touch meant for
// it.
engine::Text* TextAt(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 position,
                     float fontSize) {
    auto* text = Child(parent, name, anchor, size, position)->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetRaycastTarget(false);
    return text;
}

engine::Image* Picture(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 size,
                       Vector2 position = Vector2::zero) {
    auto* image = Child(parent, name, anchor, size, position)->AddComponent<engine::Image>();
    image->SetRaycastTarget(false);
    return image;
}

// Image and button share one object, so the image is the area that takes the touch. An empty
// labelKey, the default, adds no label; the caller then supplies its own text or goes without one,
// as the close button does.
engine::Button* ButtonAt(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 size,
                         Vector2 position, const std::string& labelKey = {},
                         layout::ButtonLook look = layout::ButtonLook::Primary) {
    GameObject* go = Child(parent, name, anchor, size, position);
    layout::ButtonPicture(go->AddComponent<engine::Image>(), look);
    auto* button = go->AddComponent<engine::Button>();
    if (!labelKey.empty()) {
        auto* text = Stretched(go, "Label")->AddComponent<engine::Text>();
        text->SetFontSize(36.F);
        text->SetRaycastTarget(false);
        text->gameObject()->AddComponent<UILanguageLabel>()->key = labelKey;
    }
    return button;
}

// A filled bar: its back and the fill the value shows.
CardSlider Bar(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 position) {
    // The returned CardSlider carries the fill image alone. Being Filled horizontally, that image
    // shows a share of its width instead of being resized.
    GameObject* back = Child(parent, name, anchor, size, position);
    back->AddComponent<engine::Image>()->SetRaycastTarget(false);
    auto* fill = Stretched(back, "Fill")->AddComponent<engine::Image>();
    fill->SetRaycastTarget(false);
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    CardSlider slider;
    slider.fill = fill;
    return slider;
}

// One card view: the clickable frame, the selected back, picture, bar, texts, lock, badge and
// the place of the action panel below it.
GameObject* BuildCardTemplate(GameObject* parent) {
    GameObject* go = Child(parent, "CardTemplate", kCentre, kCardSize);
    layout::ButtonPicture(go->AddComponent<engine::Image>(), layout::ButtonLook::Secondary);
    auto* card = go->AddComponent<CardMono>();
    card->cardButton = go->AddComponent<engine::Button>();
    auto* back = Stretched(go, "Back")->AddComponent<engine::Image>();
    back->SetRaycastTarget(false);
    // With anchors stretched over the card, a zero size delta makes the back exactly as large as
    // the card. The cast is unchecked and relies on the object having a RectTransform.
    static_cast<engine::RectTransform*>(back->transform())->SetSizeDelta(Vector2::zero);
    card->backImage = back;
    card->iconImage = Picture(go, "Icon", Vector2(0.5F, 0.6F), Vector2(120.F, 120.F));
    card->sliderNum = Bar(go, "Slider", Vector2(0.5F, 0.F), Vector2(180.F, 30.F), Vector2(0.F, 40.F));
    card->shardImage = Picture(go, "Shard", Vector2(0.F, 0.F), Vector2(30.F, 30.F), Vector2(15.F, 40.F));
    card->lvUpImage = Picture(go, "LvUp", Vector2(1.F, 0.F), Vector2(30.F, 30.F), Vector2(-15.F, 40.F));
    card->cardNumText = TextAt(go, "CardNum", Vector2(0.5F, 0.F), Vector2(180.F, 30.F), Vector2(0.F, 40.F), 24.F);
    card->lvText = TextAt(go, "Lv", Vector2(0.F, 1.F), Vector2(80.F, 36.F), Vector2(40.F, -18.F), 26.F);
    card->nameText = TextAt(go, "Name", Vector2(0.5F, 0.F), Vector2(200.F, 36.F), Vector2(0.F, 10.F), 26.F);
    // The lock covers the whole card, but its image and text let touches through to the card's
    // button. lockText is its child, so it shows and hides with it.
    GameObject* lock = Stretched(go, "Lock");
    lock->AddComponent<engine::Image>()->SetRaycastTarget(false);
    card->lockText = TextAt(lock, "LockText", kCentre, Vector2(200.F, 60.F), Vector2::zero, 24.F);
    lock->SetActive(false);
    card->lockGameObject = lock;
    GameObject* badge = Child(go, "RedPoint", Vector2(1.F, 1.F), Vector2(30.F, 30.F), Vector2(-15.F, -15.F));
    badge->AddComponent<engine::Image>()->SetRaycastTarget(false);
    auto* redPoint = badge->AddComponent<RedPointUIItem>();
    redPoint->autoBind = false;
    card->redPoint = redPoint;
    // The same 200 by 80 as the page's action panel, placed under the card's bottom edge, so a
    // panel moved here fits without resizing.
    card->buttonPanel = Child(go, "ButtonPanel", Vector2(0.5F, 0.F), Vector2(200.F, 80.F), Vector2(0.F, -40.F))
                            ->transform();
    // The template stays inactive, so it does not show as a card of its own on the page.
    go->SetActive(false);
    return go;
}

GameObject* BuildBagPage() {
    const std::string address = ToString(E_UIPageType::UI_GameMode_GearBagMenu);
    GameObject* root = CreatePageTemplateRoot(address);
    root->AddComponent<engine::Image>();  // the page's own area takes the touches below it
    auto* page = root->AddComponent<BagSelectPage>();
    // Index i takes the i-th background address, so the order of BagPageAssetAddresses decides
    // which index stands for which rarity; that list must hold at least four entries.
    for (int i = 0; i < 4; ++i)
        page->backSpArray[static_cast<std::size_t>(i)] = BagPageAssetAddresses()[static_cast<std::size_t>(i)];

    GameObject* content = Stretched(root, "Content");
    page->contentTrans = content->transform();
    // Two rows of four slots at the top, the grid of the other cards below.
    GameObject* slots = Child(content, "Slots", Vector2(0.5F, 1.F), Vector2(1000.F, 600.F), Vector2(0.F, -400.F));
    // Columns are 250 apart: x runs -375, -125, 125, 375 for i = 0 to 3, and i = 4 starts again at
    // -375 in the lower row. The rows are 360 apart, which leaves 100 between cards 260 tall,
    // enough for the action panel's 80.
    for (int i = 0; i < BagSelectPage::kSlotCount; ++i) {
        const float x = -375.F + 250.F * static_cast<float>(i % 4);
        const float y = i < 4 ? 180.F : -180.F;
        auto* slotBack = Picture(slots, "Slot" + std::to_string(i + 1), kCentre, kCardSize, Vector2(x, y));
        // Transform and back image are stored in the same order, so slotTransforms[i] and
        // slotImageBack[i] belong to one slot as long as slotImageBack starts out empty.
        page->slotTransforms[static_cast<std::size_t>(i)] = slotBack->transform();
        page->slotImageBack.emplace_back(slotBack);
    }
    GameObject* others = Child(content, "Others", Vector2(0.5F, 1.F), Vector2(1000.F, 900.F), Vector2(0.F, -1300.F));
    auto* grid = others->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize(kCardSize);
    grid->SetSpacing(Vector2(50.F, 60.F));
    // Four columns of 200 with three gaps of 50 take 950 of the 1000 wide area.
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(4);
    page->otherCardFaTrans = others->transform();

    // The home lies 500 under the page's bottom edge, so the panel resting there is out of view
    // until it is moved to a card.
    GameObject* home = Child(root, "ButtonHome", Vector2(0.5F, 0.F), Vector2(10.F, 10.F), Vector2(0.F, -500.F));
    page->buttonHomeTrans = home->transform();
    GameObject* panel = Child(home, "ButtonPanel", kCentre, Vector2(200.F, 80.F));
    page->buttonPanelTrans = panel->transform();
    page->desButton = ButtonAt(panel, "DesBtn", Vector2(0.F, 0.5F), Vector2(96.F, 70.F), Vector2(48.F, 0.F),
                               "Card_Info", layout::ButtonLook::Secondary);
    // No key is passed, so no language label fixes the wording; the page gets the text itself as
    // useButtonText and can change it.
    page->useButton = ButtonAt(panel, "UseBtn", Vector2(1.F, 0.5F), Vector2(96.F, 70.F), Vector2(-48.F, 0.F));
    page->useButtonText = TextAt(page->useButton->gameObject(), "Label", kCentre, Vector2(96.F, 70.F),
                                 Vector2::zero, 30.F);
    page->cardTemplate = BuildCardTemplate(root);
    return root;
}

GameObject* BuildCardInfoPage() {
    const std::string address = ToString(E_UIPageType::UI_CardInfoPage);
    GameObject* root = CreatePageTemplateRoot(address);
    // A 60 percent black layer over the whole root dims what lies behind the page.
    auto* mask = Stretched(root, "Mask")->AddComponent<engine::Image>();
    mask->SetColor(engine::Color(0.F, 0.F, 0.F, 0.6F));
    auto* page = root->AddComponent<CardInfoPanel>();
    GameObject* frame = Child(root, "Frame", kCentre, Vector2(900.F, 1200.F));
    frame->AddComponent<engine::Image>();
    page->cardBackImage = Picture(frame, "CardBack", Vector2(0.5F, 1.F), kCardSize, Vector2(0.F, -200.F));
    page->iconImage = Picture(frame, "Icon", Vector2(0.5F, 1.F), Vector2(120.F, 120.F), Vector2(0.F, -200.F));
    page->nameText = TextAt(frame, "Name", Vector2(0.5F, 1.F), Vector2(600.F, 60.F), Vector2(0.F, -50.F), 44.F);
    page->lvText = TextAt(frame, "Lv", Vector2(0.5F, 1.F), Vector2(200.F, 50.F), Vector2(0.F, -360.F), 34.F);
    page->cardNumSlider = Bar(frame, "CardNumSlider", Vector2(0.5F, 1.F), Vector2(500.F, 40.F), Vector2(0.F, -420.F));
    page->cardNumText = TextAt(frame, "CardNum", Vector2(0.5F, 1.F), Vector2(500.F, 40.F), Vector2(0.F, -420.F), 28.F);
    // Adds a line with label, value and gain. value refers to the page's own field, so assigning
    // it wires the page directly; rise is a pointer because it may be null, and then no "Add" text
    // is created.
    const auto row = [&](const std::string& name, float y, engine::Ref<engine::Text>& value,
                         engine::Ref<engine::Text>* rise, const std::string& key) {
        GameObject* line = Child(frame, name, Vector2(0.5F, 1.F), Vector2(800.F, 60.F), Vector2(0.F, y));
        auto* label = TextAt(line, "Label", Vector2(0.F, 0.5F), Vector2(300.F, 60.F), Vector2(150.F, 0.F), 30.F);
        label->gameObject()->AddComponent<UILanguageLabel>()->key = key;
        value = TextAt(line, "Value", kCentre, Vector2(200.F, 60.F), Vector2::zero, 30.F);
        if (rise) *rise = TextAt(line, "Add", Vector2(1.F, 0.5F), Vector2(200.F, 60.F), Vector2(-100.F, 0.F), 30.F);
    };
    row("Atk", -500.F, page->atkText, &page->atkAddText, "Card_Atk");
    row("Cost", -570.F, page->costValueText, &page->costAddText, "Card_Cost");
    row("Charge", -640.F, page->chargeText, &page->chargeAddText, "Card_Charge");
    page->desText = TextAt(frame, "Des", Vector2(0.5F, 1.F), Vector2(800.F, 200.F), Vector2(0.F, -800.F), 28.F);
    page->upGradeButton = ButtonAt(frame, "BtnUpgrade", Vector2(0.5F, 0.F), Vector2(360.F, 120.F),
                                   Vector2(0.F, 120.F), "Card_Upgrade");
    page->spendNumText = TextAt(page->upGradeButton->gameObject(), "Spend", Vector2(0.5F, 0.F),
                                Vector2(300.F, 40.F), Vector2(0.F, 20.F), 28.F);
    // The two marks share corner and size, so showing both at once would put one over the other.
    page->canLvUpImage = Picture(page->upGradeButton->gameObject(), "CanLvUp", Vector2(1.F, 1.F),
                                 Vector2(30.F, 30.F), Vector2(-15.F, -15.F));
    page->cantLvUpImage = Picture(page->upGradeButton->gameObject(), "CantLvUp", Vector2(1.F, 1.F),
                                  Vector2(30.F, 30.F), Vector2(-15.F, -15.F));
    page->clooseButton = ButtonAt(frame, "BtnClose", Vector2(1.F, 1.F), Vector2(90.F, 90.F),
                                  Vector2(-45.F, -45.F), {}, layout::ButtonLook::Icon);
    GameObject* badge = Child(page->upGradeButton->gameObject(), "RedPoint", Vector2(0.F, 1.F), Vector2(30.F, 30.F),
                              Vector2(15.F, -15.F));
    badge->AddComponent<engine::Image>()->SetRaycastTarget(false);
    auto* redPoint = badge->AddComponent<RedPointUIItem>();
    redPoint->autoBind = false;
    page->redPoint = redPoint;
    GameObject* effect = Child(frame, "Effect", Vector2(0.5F, 1.F), Vector2(400.F, 400.F), Vector2(0.F, -200.F));
    auto* skeleton = effect->AddComponent<engine::SkeletonGraphic>();
    skeleton->SetRaycastTarget(false);
    // The cast gives null when the address does not yield skeleton data, and the graphic is then
    // handed null; the catalogue entry has to exist before this page is built.
    skeleton->SetSkeletonData(std::dynamic_pointer_cast<engine::SkeletonData>(
        engine::AssetDatabase::LoadOwnedImmediate(kEffectSkeleton, typeid(engine::SkeletonData))));
    effect->SetActive(false);
    page->uiSkeleton = skeleton;
    return root;
}

// The page type's name is the address, the same string the builder gives its root. An address that
// is already registered is left alone, so a repeated call keeps the earlier template.
void Register(E_UIPageType type, engine::GameObject* (*builder)()) {
    const std::string address = ToString(type);
    if (!engine::AssetDatabase::IsRegistered(address)) engine::AssetDatabase::RegisterTemplate(address, builder);
}

}  // namespace

// The builders attach five of these to labels: Card_Info, Card_Atk, Card_Cost, Card_Charge and
// Card_Upgrade; the other five are not attached here. A key newly given to a label above belongs
// in this list too.
const std::vector<std::string>& BagPageLanguageKeys() {
    static const std::vector<std::string> keys = {"Card_Use",     "Card_Down",         "Card_Info",
                                                  "Card_Atk",     "Card_Cost",         "Card_Charge",
                                                  "Card_Upgrade", "Tower_Lock_Tip",    "Tips_NotEnoughCard",
                                                  "Tips_NotEnoughGold"};
    return keys;
}

// The order matters: normal, rare, epic and legend become indices 0 to 3 of the page's
// backSpArray.
const std::vector<std::string>& BagPageAssetAddresses() {
    static const std::vector<std::string> addresses = {"Icons/CardBack/normal", "Icons/CardBack/rare",
                                                       "Icons/CardBack/epic", "Icons/CardBack/legend"};
    return addresses;
}

void RegisterBagPagesContent() {
    // The entries go in before the page builders, one of which loads the skeleton while building.
    // The backgrounds have the same 200 by 260 as kCardSize.
    for (const std::string& address : BagPageAssetAddresses())
        if (!engine::AssetDatabase::IsRegistered(address))
            engine::AssetDatabase::AddCatalogEntry(address, "Sprite", {{"width", 200}, {"height", 260}});
    if (!engine::AssetDatabase::IsRegistered(kEffectSkeleton))
        engine::AssetDatabase::AddCatalogEntry(kEffectSkeleton, "SkeletonData", {{"animations", {{"animation", 0.8}}}});
    Register(E_UIPageType::UI_GameMode_GearBagMenu, &BuildBagPage);
    Register(E_UIPageType::UI_CardInfoPage, &BuildCardInfoPage);
}

}  // namespace KorvoContent
