/*
 * Builds the object trees of the two shop pages in code. A page builder creates the root, adds the
 * page component, hangs named children under it and stores pointers to them in the component's
 * public members, which are the link between this layout and the game code. Cards and panel
 * entries are built once under an inactive "Templates" child and handed over as templates; the
 * grids meant for them are left empty. RegisterShopContent ties each builder to its page type, and
 * the language keys are listed separately, so a label added to a builder needs its key added there
 * too.
 */
#include "content/ShopContent.h"

#include "content/ContentLayout.h"
#include "content/LevelPagesContent.h"
#include "content/PlaceholderPage.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/language/UILanguageLabel.h"
#include "game/ui/ShopBoxItems.h"
#include "game/ui/UI_ShopPage.h"

namespace KorvoContent {

namespace {

using engine::GameObject;
using engine::Vector2;
using layout::Child;
using layout::Stretched;

// Anchors are fractions of the parent, with y growing upwards: a child on kTop moves down into its
// parent with a negative y, one on kBottom moves up with a positive y.
const Vector2 kTop(0.5F, 1.0F);
const Vector2 kBottom(0.5F, 0.0F);
const Vector2 kCentre(0.5F, 0.5F);

// These sizes serve twice, as the size of the card template and as the cell size of the grids
// meant for it. Changing one also changes how many columns fit, so check the grid widths below.
const Vector2 kOfferSize(300.F, 220.F);
const Vector2 kBoxSize(480.F, 320.F);

using layout::KeyLabel;
using layout::Label;

// The picture is no raycast target, so one laid over a button leaves the touch to that button.
engine::Image* Picture(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 size,
                       Vector2 position = Vector2::zero) {
    auto* image = Child(parent, name, anchor, size, position)->AddComponent<engine::Image>();
    image->SetRaycastTarget(false);
    return image;
}

using layout::ButtonLook;
using layout::TweenButton;

// Makes an empty grid hung from the parent's top edge. The column count is fixed, so further cells
// go into new rows and the width is never checked against it: the caller has to pass a size that
// holds columns * cell width plus 20 between columns. The row gap is SubShop's own constant, which
// keeps this layout in step with code that reckons with the same value.
GameObject* Grid(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, Vector2 cell,
                 int32_t columns) {
    GameObject* go = Child(parent, name, kTop, size, position);
    auto* grid = go->AddComponent<engine::GridLayoutGroup>();
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(columns);
    grid->SetCellSize(cell);
    grid->SetSpacing(Vector2(20.F, SubShop::kRowSpacing));
    return go;
}

// An offer card: its picture, reward, name, discount tag, the three ways to take it and the
// sold mark.
ShopItem* BuildOfferCard(GameObject* templates) {
    GameObject* go = Child(templates, "ShopItem", kCentre, kOfferSize);
    // The card is off by its own flag too, so it does not rely on the inactive holder to stay
    // hidden.
    go->SetActive(false);
    auto* card = go->AddComponent<ShopItem>();
    auto* bg = Stretched(go, "Bg")->AddComponent<engine::Image>();
    bg->SetRaycastTarget(false);
    card->BgIcon = bg;
    card->ShopIconBtn = TweenButton(go, "ShopIconBtn", kTop, Vector2(160.F, 110.F), Vector2(0.F, -70.F), {},
                                    ButtonLook::Icon);
    // The reward hangs under the icon button, not under the card, so it moves and scales with that
    // button. It carries both a plain picture with a count and a resource widget; nothing here
    // chooses between them.
    GameObject* reward = Stretched(card->ShopIconBtn->gameObject(), "Reward");
    auto* icon = reward->AddComponent<ShopItemIcon>();
    icon->CurrencyIcon = Picture(reward, "CurrencyIcon", kCentre, Vector2(96.F, 96.F));
    icon->Count = Label(reward, "Count", kBottom, Vector2(160.F, 40.F), Vector2(0.F, 10.F), 28.F);
    GameObject* res = MakeResWidget(reward);
    icon->CmptResItem = res->GetComponent<CmptRes>();
    card->RewardItem = icon;
    card->NameText = Label(go, "Name", kTop, Vector2(280.F, 40.F), Vector2(0.F, -20.F), 28.F);
    // The offset is half the mark's own size, (-45, -25) for 90 by 50, from the card's top right
    // corner. LightDiscount takes the very same place, so the two marks are alternatives.
    card->DiscountObj = Child(go, "Discount", Vector2(1.F, 1.F), Vector2(90.F, 50.F), Vector2(-45.F, -25.F));
    card->DiscountObj->AddComponent<engine::Image>()->SetRaycastTarget(false);
    card->DiscountText = Label(card->DiscountObj.Get(), "Text", kCentre, Vector2(90.F, 50.F), Vector2::zero, 24.F);
    card->LightDiscountObj = Child(go, "LightDiscount", Vector2(1.F, 1.F), Vector2(90.F, 50.F), Vector2(-45.F, -25.F));
    // AdsBtn, Free, Currency and Got share one place and size at the card's foot, (0, 35) and 240
    // by 60. They would cover each other if shown together, so whoever changes the card's state
    // has to switch the others off. Moving one means moving all four.
    card->AdsBtn = TweenButton(go, "AdsBtn", kBottom, Vector2(240.F, 60.F), Vector2(0.F, 35.F), "Shop_Ads",
                               ButtonLook::Advert);
    card->FreeObj = Child(go, "Free", kBottom, Vector2(240.F, 60.F), Vector2(0.F, 35.F));
    card->FreeBtn = TweenButton(card->FreeObj.Get(), "FreeBtn", kCentre, Vector2(240.F, 60.F), Vector2::zero, "Shop_Free");
    card->CurrencyRoot = Child(go, "Currency", kBottom, Vector2(240.F, 60.F), Vector2(0.F, 35.F));
    // No language key is passed: the button's face is the icon and the count added below, which
    // depend on the offer.
    card->CurrencyBtn = TweenButton(card->CurrencyRoot.Get(), "CurrencyBtn", kCentre, Vector2(240.F, 60.F), Vector2::zero);
    card->CurrencyIcon = Picture(card->CurrencyBtn->gameObject(), "Icon", Vector2(0.F, 0.5F), Vector2(48.F, 48.F),
                                 Vector2(34.F, 0.F));
    card->CurrencyCount = Label(card->CurrencyBtn->gameObject(), "Count", kCentre, Vector2(150.F, 50.F),
                                Vector2(20.F, 0.F), 28.F);
    card->GotObj = Child(go, "Got", kBottom, Vector2(240.F, 60.F), Vector2(0.F, 35.F));
    KeyLabel(card->GotObj.Get(), "Text", "Shop_Got", kCentre, Vector2(240.F, 60.F), Vector2::zero);
    card->RedPointObj = Child(go, "RedPoint", Vector2(0.F, 1.F), Vector2(30.F, 30.F), Vector2(15.F, -15.F));
    card->RedPointObj->AddComponent<engine::Image>()->SetRaycastTarget(false);
    return card;
}

// Builds the box card template, switched off like the offer card. Its foot has two sides: the free
// and advert buttons lie on the same spot at the left, with the countdown text above them, and the
// paid button is at the right. The two sides stand 480 - 115 - 115 = 250 apart, more than the 200
// of a button's width, so they don't touch.
ShopExpBoxItem* BuildBoxCard(GameObject* templates) {
    GameObject* go = Child(templates, "ShopBoxItem", kCentre, kBoxSize);
    go->SetActive(false);
    auto* card = go->AddComponent<ShopExpBoxItem>();
    auto* bg = Stretched(go, "Bg")->AddComponent<engine::Image>();
    bg->SetRaycastTarget(false);
    card->BgIcon = bg;
    card->BoxIcon = Picture(go, "BoxIcon", kCentre, Vector2(160.F, 160.F), Vector2(0.F, 30.F));
    // The strip is created before the description so that it lies behind it; both sit at y -70.
    card->DescBg = Picture(go, "DescBg", kTop, Vector2(440.F, 50.F), Vector2(0.F, -70.F));
    card->BoxName = Label(go, "Name", kTop, Vector2(440.F, 40.F), Vector2(0.F, -25.F));
    card->BoxDes = Label(go, "Des", kTop, Vector2(440.F, 40.F), Vector2(0.F, -70.F), 24.F);
    card->FreeBtn = TweenButton(go, "FreeBtn", Vector2(0.F, 0.F), Vector2(200.F, 70.F), Vector2(115.F, 45.F), "Shop_Free");
    card->AdsBtn = TweenButton(go, "AdsBtn", Vector2(0.F, 0.F), Vector2(200.F, 70.F), Vector2(115.F, 45.F),
                               "Shop_Ads", ButtonLook::Advert);
    card->FreeTimeText = Label(go, "FreeTime", Vector2(0.F, 0.F), Vector2(200.F, 36.F), Vector2(115.F, 100.F),
                               24.F, engine::TextAnchor::MiddleLeft);
    card->SingleBtn = TweenButton(go, "SingleBtn", Vector2(1.F, 0.F), Vector2(200.F, 70.F), Vector2(-115.F, 45.F));
    // The cost is a child of the button and not a raycast target of its own concern: the button
    // gets no language key because this text is its label.
    card->singleCost = Label(card->SingleBtn->gameObject(), "Cost", kCentre, Vector2(180.F, 60.F), Vector2::zero);
    return card;
}

// Builds one entry of a box's contents. Both pages call this, each with its own holder, so each
// page owns a separate template. The 120 by 140 size is repeated as the cell size in the callers'
// grids and has to change together with them. The Normal and Super marks share the top left
// corner, so only one of them should show on an entry.
ShopBoxInfo* BuildBoxInfoEntry(GameObject* templates) {
    GameObject* go = Child(templates, "ShopBoxInfo", kCentre, Vector2(120.F, 140.F));
    go->SetActive(false);
    auto* entry = go->AddComponent<ShopBoxInfo>();
    entry->ItemBG = Picture(go, "Icon", kTop, Vector2(100.F, 100.F), Vector2(0.F, -50.F));
    entry->txtAmount = Label(go, "Amount", kBottom, Vector2(120.F, 36.F), Vector2(0.F, 18.F), 24.F);
    entry->NormalObj = Child(go, "Normal", Vector2(0.F, 1.F), Vector2(24.F, 24.F), Vector2(12.F, -12.F));
    entry->SuperObj = Child(go, "Super", Vector2(0.F, 1.F), Vector2(24.F, 24.F), Vector2(12.F, -12.F));
    return entry;
}

// Builds the main shop page. The templates come first because the daily shop, the gold shop and
// the page itself store pointers to them. The shop sections go under PageGlide, while the contents
// panel and the opening overlay go under the root, after it, so they don't move with the sections
// and lie above them.
GameObject* BuildShopPage() {
    GameObject* root = CreatePageTemplateRoot(ToString(E_UIPageType::UI_ShopPage));
    auto* page = root->AddComponent<UIShopPage>();
    GameObject* templates = Child(root, "Templates", kCentre, Vector2::zero);
    templates->SetActive(false);
    ShopItem* offer = BuildOfferCard(templates);
    GameObject* glide = Stretched(root, "PageGlide");
    // No layout group stacks the sections: they are placed by hand at -340, -600, -815 and -1180
    // from the top of this rect. A section made taller needs the ones after it moved down.
    page->PageGlide = layout::Rect(glide);

    // The daily shop.
    GameObject* dailyGo = Child(glide, "DailyShop", kTop, Vector2(1000.F, 440.F), Vector2(0.F, -340.F));
    auto* daily = dailyGo->AddComponent<DailyShop>();
    KeyLabel(dailyGo, "Title", "Shop_Title_Daily", kTop, Vector2(600.F, 60.F), Vector2(0.F, -30.F), 40.F);
    daily->RefreshTimeText = Label(dailyGo, "RefreshTime", Vector2(0.F, 1.F), Vector2(400.F, 40.F),
                                   Vector2(220.F, -80.F), 32.F, engine::TextAnchor::MiddleLeft);
    daily->SeeAdsUpdateShopBtn =
        TweenButton(dailyGo, "SeeAdsUpdateShopBtn", Vector2(1.F, 1.F), Vector2(260.F, 70.F),
                    Vector2(-140.F, -80.F), {}, ButtonLook::Advert);
    daily->AdsShopRefreshTimeText = Label(daily->SeeAdsUpdateShopBtn->gameObject(), "Text", kCentre,
                                          Vector2(250.F, 60.F), Vector2::zero, 26.F);
    // Three cards take 3 * 300 + 2 * 20 = 940 of the 960 width; a fourth column would need 1260.
    daily->ShopContent = layout::Rect(Grid(dailyGo, "Content", Vector2(960.F, 240.F), Vector2(0.F, -250.F), kOfferSize, 3));
    // The gold shop below is given this same card, so a change to the template shows in both
    // shops.
    daily->ShopItemTemplate = offer;
    page->DailyShop = daily;

    // The boxes and the box level.
    GameObject* level = Child(glide, "BoxLevel", kTop, Vector2(1000.F, 80.F), Vector2(0.F, -600.F));
    page->BoxLevel = Label(level, "Level", Vector2(0.F, 0.5F), Vector2(200.F, 60.F), Vector2(110.F, 0.F),
                           32.F, engine::TextAnchor::MiddleLeft);
    page->ImgLevelProgress = Picture(level, "Progress", kCentre, Vector2(400.F, 30.F));
    // A filled image is cut to its fill amount, so progress can be shown without resizing the bar.
    // The amount itself is not set here.
    page->ImgLevelProgress->SetType(engine::Image::Type::Filled);
    page->BoxLevelProgress = Label(level, "ProgressText", kCentre, Vector2(400.F, 40.F), Vector2::zero, 26.F);
    page->BoxInfoBtn = TweenButton(level, "BoxInfoBtn", Vector2(1.F, 0.5F), Vector2(120.F, 60.F),
                                   Vector2(-70.F, 0.F), "Shop_BoxInfo", ButtonLook::Secondary);
    // Two box cards take 2 * 480 + 20 = 980 of the 1000 width.
    page->ShopBoxContent =
        layout::Rect(Grid(glide, "ShopBoxContent", Vector2(1000.F, 330.F), Vector2(0.F, -815.F), kBoxSize, 2));
    page->ShopBoxTemplate = BuildBoxCard(templates);

    // The gold shop.
    GameObject* goldGo = Child(glide, "GoldenShop", kTop, Vector2(1000.F, 320.F), Vector2(0.F, -1180.F));
    auto* gold = goldGo->AddComponent<SubShop>();
    KeyLabel(goldGo, "Title", "Shop_Title_Gold", kTop, Vector2(600.F, 60.F), Vector2(0.F, -30.F), 40.F);
    gold->ShopContent = layout::Rect(Grid(goldGo, "Content", Vector2(960.F, 240.F), Vector2(0.F, -190.F), kOfferSize, 3));
    gold->ShopItemTemplate = offer;
    page->GoldenShop = gold;

    // The box contents panel.
    ShopBoxInfo* entry = BuildBoxInfoEntry(templates);
    page->ShopBoxInfo = entry;
    GameObject* info = Child(root, "BoxInfo", kCentre, Vector2(900.F, 800.F));
    info->AddComponent<engine::Image>();
    page->BoxInfo = info;
    page->txtLevel = Label(info, "Level", kTop, Vector2(300.F, 60.F), Vector2(0.F, -40.F), 40.F);
    page->preBtn = TweenButton(info, "PreBtn", Vector2(0.F, 1.F), Vector2(100.F, 80.F), Vector2(70.F, -40.F),
                               {}, ButtonLook::Icon);
    page->nextBtn = TweenButton(info, "NextBtn", Vector2(1.F, 1.F), Vector2(100.F, 80.F),
                                Vector2(-70.F, -40.F), {}, ButtonLook::Icon);
    page->closeInfoBtn = TweenButton(info, "CloseBtn", kBottom, Vector2(240.F, 70.F), Vector2(0.F, 50.F),
                                     "Shop_Close", ButtonLook::Secondary);
    // Six entries a row take 6 * 120 + 5 * 20 = 820 of the 860 width. The normal and super
    // contents get a grid each but are filled from the one entry template.
    page->NormalBoxInfoContent =
        layout::Rect(Grid(info, "NormalContent", Vector2(860.F, 280.F), Vector2(0.F, -240.F), Vector2(120.F, 140.F), 6));
    page->SuperBoxInfoContent =
        layout::Rect(Grid(info, "SuperContent", Vector2(860.F, 280.F), Vector2(0.F, -530.F), Vector2(120.F, 140.F), 6));

    // The opening overlay swallows touches while a box opens.
    GameObject* treasure = Stretched(root, "TreatureBoxObj");
    treasure->AddComponent<engine::Image>()->SetColor(engine::Color(0.F, 0.F, 0.F, 0.6F));
    page->TreatureBoxObj = treasure;
    // The two pictures have the same place and size, so swapping which one shows turns the closed
    // box into the open one without a jump. Neither takes touches; the full-size image behind them
    // does.
    page->TreatureClose = Picture(treasure, "Close", kCentre, Vector2(300.F, 300.F));
    page->TreatureOpen = Picture(treasure, "Open", kCentre, Vector2(300.F, 300.F));
    return root;
}

// Builds the level-up page on a dimmed root. It has the same pair of content grids as the shop
// page's panel, but shorter, 260 instead of 280, and lower by 30 and 10, which makes room for a
// title above the level text.
GameObject* BuildBoxLevelPage() {
    GameObject* root = layout::DimmedPage(E_UIPageType::UI_ShopBoxLevelPage);
    auto* page = root->AddComponent<UIShopBoxLevelPage>();
    GameObject* templates = Child(root, "Templates", kCentre, Vector2::zero);
    templates->SetActive(false);
    page->ShopBoxInfo = BuildBoxInfoEntry(templates);
    GameObject* panel = Child(root, "Panel", kCentre, Vector2(900.F, 800.F));
    panel->AddComponent<engine::Image>();
    KeyLabel(panel, "Title", "Shop_BoxLevelUp", kTop, Vector2(600.F, 60.F), Vector2(0.F, -40.F), 40.F);
    page->txtLevel = Label(panel, "Level", kTop, Vector2(300.F, 60.F), Vector2(0.F, -100.F), 40.F);
    page->NormalBoxInfoContent =
        layout::Rect(Grid(panel, "NormalContent", Vector2(860.F, 260.F), Vector2(0.F, -270.F), Vector2(120.F, 140.F), 6));
    page->SuperBoxInfoContent =
        layout::Rect(Grid(panel, "SuperContent", Vector2(860.F, 260.F), Vector2(0.F, -540.F), Vector2(120.F, 140.F), 6));
    page->CloseBtn = TweenButton(panel, "CloseBtn", kBottom, Vector2(240.F, 70.F), Vector2(0.F, 50.F),
                                 "Shop_Close", ButtonLook::Secondary);
    return root;
}

}  // namespace

// The first eight keys are the ones given to labels and buttons in the builders above; the rest
// don't occur there. The list is built on the first call and lives until the program ends, so the
// returned reference can be kept.
const std::vector<std::string>& ShopPageLanguageKeys() {
    static const std::vector<std::string> keys = {
        "Shop_Title_Daily", "Shop_Title_Gold", "Shop_Free", "Shop_Ads",  "Shop_Got",  "Shop_BoxInfo",
        "Shop_Close",       "Shop_BoxLevelUp", "QY10002",   "MRSD10002", "1125",      "R2004",
        "Other_3",          "SHOPW1001",       "Other_5",   "196",       "R2006"};
    return keys;
}

// These are the same two types that RegisterShopContent registers. The two places are kept in step
// by hand.
const std::vector<E_UIPageType>& ShopPageTypes() {
    static const std::vector<E_UIPageType> types = {E_UIPageType::UI_ShopPage, E_UIPageType::UI_ShopBoxLevelPage};
    return types;
}

// Hands over the builder functions, not finished pages, so each builder has to work without
// arguments or earlier calls.
void RegisterShopContent() {
    layout::RegisterPage(E_UIPageType::UI_ShopPage, &BuildShopPage);
    layout::RegisterPage(E_UIPageType::UI_ShopBoxLevelPage, &BuildBoxLevelPage);
}

}  // namespace KorvoContent
