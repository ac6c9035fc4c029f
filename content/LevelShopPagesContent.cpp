/*
 * Builds the shop, card choice, settlement, score and no-attack tip pages in code and registers
 * them by page type. Children are placed by anchor alone, as fractions of the parent, and the
 * references are stored in public members of the page and its items. Repeated content such as
 * cards and award cells is built once as a hidden template. FillBoardShopPage and MakeBoardView
 * are public so that other code can reuse the shop layout and the board picture, while the score
 * page takes its reward widget from MakeResWidget.
 */
#include "content/LevelShopPagesContent.h"

#include "config/gen/Gear.h"
#include "content/ContentLayout.h"
#include "content/LevelPagesContent.h"
#include "content/PlaceholderPage.h"
#include "engine/animation/Animation.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "framework/runtime/language/UILanguageLabel.h"
#include "game/ui/CmptRes.h"
#include "game/ui/UI_BonusChoosePage.h"
#include "game/ui/UI_BonusGameShopPage.h"
#include "game/ui/UI_ScorePage.h"
#include "game/ui/UI_SettlementPage.h"

namespace KorvoContent {

namespace {

using engine::GameObject;
using engine::Vector2;

// The clips of the choose and settlement pages (seconds).
const std::string kCardFlipClip = "UI_Card_Flip";
// Serves both as the length of the flip clip and as the time of its event, so changing it moves
// the two together.
constexpr float kCardFlipLength = 0.5F;
constexpr float kCardSelectLength = 0.5F;
// Shorter than the select clip: if both start together, the hidden cards are done 0.2 s before the
// chosen one.
constexpr float kCardHideLength = 0.3F;
constexpr float kSettlementWinLength = 0.8F;
constexpr float kSettlementLoseLength = 0.6F;

// Touches are off unless asked for, so decoration never blocks what lies under it. Shop slots, the
// choice card and buttons pass true.
GameObject* Box(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 size,
                bool raycast = false) {
    GameObject* go = layout::Child(parent, name, anchor, size);
    go->AddComponent<engine::Image>()->SetRaycastTarget(raycast);
    return go;
}

// Unlike layout::Label, this creates the child itself and sets no font size or alignment. The text
// ignores touches so that they reach the button or slot behind it.
engine::Text* Label(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 size) {
    auto* text = layout::Child(parent, name, anchor, size)->AddComponent<engine::Text>();
    text->SetRaycastTarget(false);
    return text;
}

// A text child showing a language key.
void KeyLabel(GameObject* parent, const std::string& key, Vector2 anchor = Vector2(0.5F, 0.5F),
              Vector2 size = Vector2(240.0F, 60.0F)) {
    // The child is called "Label" under every parent, so two key labels under one parent could not
    // be told apart by name.
    engine::Text* text = Label(parent, "Label", anchor, size);
    text->gameObject()->AddComponent<UILanguageLabel>()->key = key;
}

// A button with its picture of `look`, which takes the touches, and a key label.
engine::Button* MakeButton(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 size,
                           const std::string& key, layout::ButtonLook look = layout::ButtonLook::Primary) {
    GameObject* go = Box(parent, name, anchor, size, true);
    layout::ButtonPicture(go->GetComponent<engine::Image>(), look);
    // The label keeps KeyLabel's default box of 240 by 60 whatever the button's size. An empty key
    // leaves the button with its picture only.
    if (!key.empty()) KeyLabel(go, key);
    return go->AddComponent<engine::Button>();
}

// With `dim` the dark picture sits on the root itself and not on a separate mask child. The shop
// is the one page here that passes false and so leaves what is behind it undarkened.
GameObject* PageRoot(E_UIPageType type, bool dim) {
    GameObject* root = CreatePageTemplateRoot(ToString(type));
    if (dim) root->AddComponent<engine::Image>()->SetColor(engine::Color(0.0F, 0.0F, 0.0F, 0.6F));
    return root;
}

GameObject* BuildShopPage() {
    GameObject* root = PageRoot(E_UIPageType::UI_BonusGameShop, false);
    // The page component has to exist before the layout is filled, since FillBoardShopPage writes
    // into its members.
    FillBoardShopPage(root, root->AddComponent<UI_BonusGameShopPage>());
    return root;
}

}  // namespace

// Adds the whole shop layout under `root` and links it to `page`. Both must be non-null. Call it
// once per page: the items are appended, so a second call would leave six entries in gameShopItems
// and a second set of children.
void FillBoardShopPage(GameObject* root, UI_BonusGameShopPage* page) {
    for (int i = 0; i < 3; ++i) {
        // Gives 0.2, 0.5 and 0.8 for the three slots, symmetric about the middle.
        const float x = 0.2F + 0.3F * static_cast<float>(i);
        GameObject* slot =
            Box(root, "ShopItem" + std::to_string(i), Vector2(x, 0.1F), Vector2(200.0F, 200.0F), true);
        // Fully transparent, yet still a raycast target. The slot takes the touches for everything
        // in it, because the board view and the tags ignore them.
        slot->GetComponent<engine::Image>()->SetColor(engine::Color(1.0F, 1.0F, 1.0F, 0.0F));
        auto* item = slot->AddComponent<BonusGameShopItem>();
        // All that is visible hangs under this child, so objItem can be hidden, for instance for
        // an empty slot, while the slot and its item component stay active.
        GameObject* body = layout::Stretched(slot, "Item");
        item->objItem = engine::Ref(body);
        item->board = engine::Ref(MakeBoardView(body));
        // An anchor of -0.1 lies outside the parent: on the 200 high slot it is 20 below the lower
        // edge, which puts the price under the board.
        item->goldCost = engine::Ref(Label(body, "Cost", Vector2(0.5F, -0.1F), Vector2(160.0F, 40.0F)));
        GameObject* discount = Box(body, "Discount", Vector2(0.85F, 0.85F), Vector2(80.0F, 40.0F));
        item->objDiscount = engine::Ref(discount);
        item->textDiscount = engine::Ref(Label(discount, "Text", Vector2(0.5F, 0.5F), Vector2(80.0F, 40.0F)));
        GameObject* ad = Box(body, "AdTag", Vector2(0.15F, 0.85F), Vector2(48.0F, 48.0F));
        // Only the advert tag starts hidden. The discount tag stays active until the item's code
        // decides on it.
        ad->SetActive(false);
        item->adTag = engine::Ref(ad);
        // Entries follow the slots from left to right, so index i belongs to "ShopItem" plus i.
        page->gameShopItems.emplace_back(item);
    }
    // Shares its anchor and size with BtnAllFree, which starts hidden. The page shows one in place
    // of the other, so the two have to be moved and resized together.
    engine::Button* refresh = MakeButton(root, "BtnRefresh", Vector2(0.15F, 0.24F), Vector2(180.0F, 90.0F),
                                         "UI_Shop_Refresh", layout::ButtonLook::Secondary);
    page->btnRefresh = engine::Ref(refresh);
    // A holder around the price text, so that the price can be hidden as a unit and the advert tag
    // shown instead.
    GameObject* costObj =
        layout::Child(refresh->gameObject(), "Cost", Vector2(0.5F, 0.0F), Vector2(120.0F, 40.0F));
    page->refreshCostObj = engine::Ref(costObj);
    page->refreshCost = engine::Ref(Label(costObj, "Text", Vector2(0.5F, 0.5F), Vector2(120.0F, 40.0F)));
    GameObject* refreshAd = Box(refresh->gameObject(), "AdTag", Vector2(0.9F, 0.9F), Vector2(40.0F, 40.0F));
    refreshAd->SetActive(false);
    page->refreshAdTag = engine::Ref(refreshAd);
    engine::Button* allFree =
        MakeButton(root, "BtnAllFree", Vector2(0.15F, 0.24F), Vector2(180.0F, 90.0F), "UI_Shop_AllFree");
    allFree->gameObject()->SetActive(false);
    page->btnAllFree = engine::Ref(allFree);
    page->btnBuyBall = engine::Ref(
        MakeButton(root, "BtnBuyBall", Vector2(0.42F, 0.24F), Vector2(180.0F, 90.0F), "UI_Shop_BuyBall"));
    page->btnStartBattle = engine::Ref(MakeButton(root, "BtnStartBattle", Vector2(0.78F, 0.24F),
                                                  Vector2(260.0F, 110.0F), "UI_Shop_StartBattle"));
    // Neither the picture nor the label is a raycast target, so as built here the bin cannot be
    // found by a touch hit on it; the check rests with BonusCheckRecycleUI.
    GameObject* bin = Box(root, "SellBin", Vector2(0.92F, 0.4F), Vector2(140.0F, 140.0F));
    bin->AddComponent<BonusCheckRecycleUI>();
    KeyLabel(bin, "UI_Shop_Sell");
}

namespace {

GameObject* BuildChoosePage() {
    GameObject* root = PageRoot(E_UIPageType::UI_BonusChoosePage, true);
    auto* page = root->AddComponent<UI_BonusChoosePage>();
    KeyLabel(root, "UI_Choose_Title", Vector2(0.5F, 0.8F), Vector2(600.0F, 80.0F));
    // The dealing clip shows the buttons at its end; each card place has its chosen and its
    // hidden clip.
    auto* flip = root->AddComponent<engine::Animation>();
    // Without this the clip could start as soon as the page appears, before the page has dealt its
    // cards.
    flip->playAutomatically = false;
    // The event sits at 0.5 s, the very end of the 0.5 s clip. It names the page's handler by
    // string, so the constant from UI_BonusChoosePage has to be used and not a copy of its text.
    flip->AddClip(engine::AnimationClipData(
        kCardFlipClip, kCardFlipLength, false,
        {engine::AnimationEvent{kCardFlipLength, UI_BonusChoosePage::kShowButtonsEvent, "", 0.0F, 0}}));
    page->animFlipCard = engine::Ref(flip);
    // Each pass appends to itemParents and cardAnimList together, so the same index in both means
    // the same place. Code that pairs a card with its animation depends on this.
    for (int i = 0; i < 3; ++i) {
        const float x = 0.2F + 0.3F * static_cast<float>(i);
        GameObject* place =
            layout::Child(root, "Place" + std::to_string(i), Vector2(x, 0.55F), Vector2(280.0F, 420.0F));
        page->itemParents.emplace_back(place->transform());
        // Each place has an Animation of its own, so one can play the select clip while the others
        // play the hide clip.
        auto* anim = place->AddComponent<engine::Animation>();
        anim->playAutomatically = false;
        anim->AddClip(engine::AnimationClipData(UI_BonusChoosePage::kCardSelect, kCardSelectLength));
        anim->AddClip(engine::AnimationClipData(UI_BonusChoosePage::kCardHide, kCardHideLength));
        page->cardAnimList.emplace_back(anim);
    }
    // The template for all cards, of the same 280 by 420 size as the places that receive them. It
    // stays under the root and is hidden once it is complete.
    GameObject* card = Box(root, "Card", Vector2(0.5F, 0.5F), Vector2(280.0F, 420.0F), true);
    layout::ButtonPicture(card->GetComponent<engine::Image>(), layout::ButtonLook::Secondary);
    auto* item = card->AddComponent<Cmpt_BonusChooseItem>();
    item->button = engine::Ref(card->AddComponent<engine::Button>());
    item->icon = engine::Ref(
        Box(card, "Icon", Vector2(0.5F, 0.65F), Vector2(96.0F, 96.0F))->GetComponent<engine::Image>());
    item->desc = engine::Ref(Label(card, "Desc", Vector2(0.5F, 0.3F), Vector2(260.0F, 120.0F)));
    GameObject* stars = layout::Child(card, "Stars", Vector2(0.5F, 0.1F), Vector2(200.0F, 40.0F));
    // The stars stand at 0.2, 0.5 and 0.8 of the 200 wide row, that is at 40, 100 and 160, so
    // frames 36 wide leave gaps of 24.
    for (int s = 0; s < 3; ++s) {
        GameObject* frame = Box(stars, "Star" + std::to_string(s),
                                Vector2(0.2F + 0.3F * static_cast<float>(s), 0.5F), Vector2(36.0F, 36.0F));
        layout::Stretched(frame, "Fill")->AddComponent<engine::Image>()->SetRaycastTarget(false);
    }
    // Only the parent is handed over. The frames and their "Fill" pictures are reached through the
    // child tree, so their order and nesting matter to the item's code.
    item->stars = engine::Ref(stars->transform());
    GameObject* off = Box(card, "OffTag", Vector2(0.85F, 0.9F), Vector2(60.0F, 40.0F));
    off->SetActive(false);
    item->offTag = engine::Ref(off);
    card->SetActive(false);
    page->cardTemplate = engine::Ref(item);
    GameObject* group = layout::Child(root, "ButtonGroup", Vector2(0.5F, 0.22F), Vector2(900.0F, 160.0F));
    // Holds both buttons and their remaining-count texts, so a single switch shows or hides all
    // four.
    page->buttonGroup = engine::Ref(group);
    engine::Button* refresh = MakeButton(group, "BtnRefresh", Vector2(0.25F, 0.6F), Vector2(240.0F, 90.0F),
                                         "UI_Choose_Refresh", layout::ButtonLook::Secondary);
    page->btnRefresh = engine::Ref(refresh);
    page->textRemainTimeRefresh =
        engine::Ref(Label(group, "RefreshLeft", Vector2(0.25F, 0.1F), Vector2(240.0F, 40.0F)));
    engine::Button* getAll =
        MakeButton(group, "BtnGetAll", Vector2(0.75F, 0.6F), Vector2(240.0F, 90.0F), "UI_Choose_GetAll");
    page->btnGetAll = engine::Ref(getAll);
    page->textRemainTimeGetAll =
        engine::Ref(Label(group, "GetAllLeft", Vector2(0.75F, 0.1F), Vector2(240.0F, 40.0F)));
    GameObject* level = layout::Child(root, "ChooseLevel", Vector2(0.5F, 0.92F), Vector2(500.0F, 40.0F));
    auto* widget = level->AddComponent<Cmpt_BonusChooseLevel>();
    auto* bar = layout::Stretched(level, "Bar")->AddComponent<engine::Image>();
    bar->SetRaycastTarget(false);
    widget->shaderProgressBar = engine::Ref(bar);
    // The node starts at the left end of the bar, the position for no progress.
    widget->progressNode =
        engine::Ref(layout::Rect(layout::Child(level, "Node", Vector2(0.0F, 0.5F), Vector2(24.0F, 24.0F))));
    widget->textExp = engine::Ref(Label(level, "Exp", Vector2(0.5F, 0.5F), Vector2(200.0F, 40.0F)));
    // On the 500 wide bar an anchor of -0.05 is 25 to the left of its edge, so the level number
    // stands beside the bar and not on it.
    widget->textLv = engine::Ref(Label(level, "Lv", Vector2(-0.05F, 0.5F), Vector2(60.0F, 40.0F)));
    widget->textLv->SetAlignment(engine::TextAnchor::MiddleRight);  // ends at the bar
    return root;
}

GameObject* BuildSettlementPage() {
    GameObject* root = PageRoot(E_UIPageType::UI_SettlementPage, true);
    auto* page = root->AddComponent<UI_SettlementPage>();
    GameObject* win = layout::Child(root, "Success", Vector2(0.5F, 0.78F), Vector2(600.0F, 120.0F));
    KeyLabel(win, "UI_Settlement_Win", Vector2(0.5F, 0.5F), Vector2(600.0F, 120.0F));
    page->successPanel = engine::Ref(win);
    GameObject* lose = layout::Child(root, "Failure", Vector2(0.5F, 0.78F), Vector2(600.0F, 120.0F));
    KeyLabel(lose, "UI_Settlement_Lose", Vector2(0.5F, 0.5F), Vector2(600.0F, 120.0F));
    // Both result panels share one position and the template starts with the winning one, so the
    // page has to set both for either outcome.
    lose->SetActive(false);
    page->failurePanel = engine::Ref(lose);
    GameObject* grid = layout::Child(root, "Awards", Vector2(0.5F, 0.5F), Vector2(800.0F, 400.0F));
    auto* gridLayout = grid->AddComponent<engine::GridLayoutGroup>();
    // Five cells of 140 with four gaps of 20 take 780 of the 800 width, and two rows of 160 with
    // one gap take 340 of the 400 height. More than ten awards run past the box.
    gridLayout->SetCellSize(Vector2(140.0F, 160.0F));
    gridLayout->SetSpacing(Vector2(20.0F, 20.0F));
    auto* generator = grid->AddComponent<AwardItemGenerator>();
    // The generator fills the same object it sits on, so its cells become children of the grid and
    // are laid out by it.
    generator->content = engine::Ref(grid->transform());
    // Placed under the root and not under the grid, so the template itself takes no place among
    // the awards.
    GameObject* cell = layout::Child(root, "AwardCell", Vector2(0.5F, 0.5F), Vector2(140.0F, 160.0F));
    auto* award = cell->AddComponent<AwardItem>();
    auto* bg = layout::Stretched(cell, "Bg")->AddComponent<engine::Image>();
    bg->SetRaycastTarget(false);
    award->bg = engine::Ref(bg);
    award->icon = engine::Ref(
        Box(cell, "Icon", Vector2(0.5F, 0.6F), Vector2(96.0F, 96.0F))->GetComponent<engine::Image>());
    // Both icons have the same place and size, with Icon1 later in child order, so it covers Icon
    // wherever both are drawn.
    award->icon1 = engine::Ref(
        Box(cell, "Icon1", Vector2(0.5F, 0.6F), Vector2(96.0F, 96.0F))->GetComponent<engine::Image>());
    award->count = engine::Ref(Label(cell, "Count", Vector2(0.5F, 0.1F), Vector2(140.0F, 40.0F)));
    GameObject* chip = Box(cell, "Chip", Vector2(0.85F, 0.85F), Vector2(36.0F, 36.0F));
    chip->SetActive(false);
    award->chip = engine::Ref(chip);
    // The award references stay valid on the hidden cell, but a copy made from it starts hidden
    // too and has to be activated.
    cell->SetActive(false);
    generator->cell = engine::Ref(award);
    page->awardGenerator = engine::Ref(generator);
    page->adButton = engine::Ref(MakeButton(root, "BtnDouble", Vector2(0.3F, 0.2F), Vector2(260.0F, 100.0F),
                                            "UI_Settlement_Double", layout::ButtonLook::Advert));
    page->confirmButton = engine::Ref(
        MakeButton(root, "BtnConfirm", Vector2(0.7F, 0.2F), Vector2(260.0F, 100.0F), "Common_Confirm"));
    auto* anims = root->AddComponent<engine::Animation>();
    // Both result clips are on one component, so the page has to pick one by name; nothing plays
    // by itself.
    anims->playAutomatically = false;
    anims->AddClip(engine::AnimationClipData(UI_SettlementPage::kWinClip, kSettlementWinLength));
    anims->AddClip(engine::AnimationClipData(UI_SettlementPage::kLoseClip, kSettlementLoseLength));
    page->anims = engine::Ref(anims);
    return root;
}

GameObject* BuildScorePage() {
    GameObject* root = PageRoot(E_UIPageType::UI_ScorePage, true);
    auto* page = root->AddComponent<UI_ScorePage>();
    KeyLabel(root, "UI_Score_Title", Vector2(0.5F, 0.72F), Vector2(700.0F, 100.0F));
    GameObject* rewards = layout::Child(root, "Rewards", Vector2(0.5F, 0.5F), Vector2(600.0F, 160.0F));
    // Attaching the component is all that is needed to line up the rewards. No setting is changed,
    // which is why the variable is only cast to void.
    auto* rewardLayout = rewards->AddComponent<engine::HorizontalLayoutGroup>();
    (void)rewardLayout;
    // Unlike the award cell, this template sits inside the layout it serves, so it has to stay
    // hidden and copies must be the ones shown.
    GameObject* res = MakeResWidget(rewards);
    res->SetActive(false);
    page->ResPre = engine::Ref(res->GetComponent<CmptRes>());
    page->CancleBtn = engine::Ref(MakeButton(root, "BtnLater", Vector2(0.3F, 0.25F), Vector2(240.0F, 100.0F),
                                             "UI_Score_Later", layout::ButtonLook::Secondary));
    page->ConfirmBtn = engine::Ref(
        MakeButton(root, "BtnRate", Vector2(0.7F, 0.25F), Vector2(240.0F, 100.0F), "UI_Score_Rate"));
    page->GoogleStoreUrl = kScoreStoreUrl;
    return root;
}

GameObject* BuildNoneAttackGearTip() {
    GameObject* root = PageRoot(E_UIPageType::UI_NoneAttackGearTip, true);
    auto* page = root->AddComponent<UI_NoneAttackGearTip>();
    KeyLabel(root, "UI_NoAttack_Tip", Vector2(0.5F, 0.6F), Vector2(700.0F, 120.0F));
    page->CancelBtn = engine::Ref(MakeButton(root, "BtnCancel", Vector2(0.3F, 0.35F), Vector2(240.0F, 100.0F),
                                             "Common_Cancel", layout::ButtonLook::Secondary));
    page->ConfirmBtn = engine::Ref(
        MakeButton(root, "BtnConfirm", Vector2(0.7F, 0.35F), Vector2(240.0F, 100.0F), "Common_Confirm"));
    return root;
}

}  // namespace

// Builds the board picture used by the shop slots and by the dragged overlay. It stretches to fill
// `parent`, which thus decides its size, and none of its pictures takes touches, so a parent that
// should react needs a raycast target of its own.
BonusUIBoard* MakeBoardView(GameObject* parent) {
    GameObject* go = layout::Stretched(parent, "Board");
    auto* view = go->AddComponent<BonusUIBoard>();
    GameObject* bg = layout::Stretched(go, "Bg");
    auto* bgImage = bg->AddComponent<engine::Image>();
    bgImage->SetRaycastTarget(false);
    view->bg = engine::Ref(bgImage);
    view->icon = engine::Ref(
        Box(go, "Icon", Vector2(0.5F, 0.5F), Vector2(96.0F, 96.0F))->GetComponent<engine::Image>());
    GameObject* picks = layout::Stretched(go, "Picks");
    // Midpoints of the four sides, clockwise from the top: Pick0 is up, Pick1 right, Pick2 down,
    // Pick3 left. Only the parent of the picks is handed over, so this order is what ties a child
    // index to a side.
    const Vector2 sides[] = {{0.5F, 1.0F}, {1.0F, 0.5F}, {0.5F, 0.0F}, {0.0F, 0.5F}};
    for (int i = 0; i < 4; ++i)
        Box(picks, "Pick" + std::to_string(i), sides[i], Vector2(32.0F, 32.0F));
    view->pickParent = engine::Ref(picks->transform());
    return view;
}

// Lists the same five types as the table in RegisterLevelShopPagesContent. The two are not linked,
// so a new page has to be entered in both.
const std::vector<E_UIPageType>& LevelShopPageTypes() {
    static const std::vector<E_UIPageType> types = {
        E_UIPageType::UI_BonusGameShop, E_UIPageType::UI_BonusChoosePage, E_UIPageType::UI_SettlementPage,
        E_UIPageType::UI_ScorePage, E_UIPageType::UI_NoneAttackGearTip};
    return types;
}

const std::vector<std::string>& LevelShopPageTextKeys() {
    // UI_Choose_RemainTimes, Tips_GameNotEnoughGold and Other_4 belong to no label built here, so
    // do not drop them merely because no builder uses them. Common_Confirm serves two pages and is
    // listed once.
    static const std::vector<std::string> keys = {
        "UI_Shop_Refresh",   "UI_Shop_AllFree",       "UI_Shop_BuyBall",        "UI_Shop_StartBattle",
        "UI_Shop_Sell",      "UI_Choose_Title",       "UI_Choose_Refresh",      "UI_Choose_GetAll",
        "UI_Settlement_Win", "UI_Settlement_Lose",    "UI_Settlement_Double",   "Common_Confirm",
        "Common_Cancel",     "UI_Score_Title",        "UI_Score_Later",         "UI_Score_Rate",
        "UI_NoAttack_Tip",   "UI_Choose_RemainTimes", "Tips_GameNotEnoughGold", "Other_4"};
    return keys;
}

void RegisterLevelShopPagesContent() {
    // The rarity backgrounds of the award cells (PathHelper::GetRareBg of every rarity).
    for (int rare = 0; rare <= static_cast<int>(cfg::E_Rare::Legend); ++rare) {
        // The number in the address is the enum's value, from ResBg_0 up to and including Legend.
        // This counts on values without gaps and on Legend being the highest; a rarity above it
        // would get no background until the loop's bound is raised.
        const std::string address = "ResBg_" + std::to_string(rare);
        if (!engine::AssetDatabase::IsRegistered(address))
            engine::AssetDatabase::AddCatalogEntry(address, "Sprite", {{"width", 140}, {"height", 160}});
    }
    const std::pair<E_UIPageType, GameObject* (*)()> builders[] = {
        {E_UIPageType::UI_BonusGameShop, &BuildShopPage},
        {E_UIPageType::UI_BonusChoosePage, &BuildChoosePage},
        {E_UIPageType::UI_SettlementPage, &BuildSettlementPage},
        {E_UIPageType::UI_ScorePage, &BuildScorePage},
        {E_UIPageType::UI_NoneAttackGearTip, &BuildNoneAttackGearTip},
    };
    // A page type already registered keeps its template, so repeated calls are harmless and a
    // template registered earlier takes precedence.
    for (const auto& [type, build] : builders)
        if (!engine::AssetDatabase::IsRegistered(ToString(type)))
            engine::AssetDatabase::RegisterTemplate(ToString(type), build);
}

}  // namespace KorvoContent
