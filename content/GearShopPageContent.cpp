/*
 * Builds the gear mode's shop page: a badge, three item slots, a refresh button with three faces,
 * the start button, a recycle area and an advert button for coins. Small helpers make the pictures
 * and labels, and MakeSlot wires one slot, which the page keeps in its list. States that exclude
 * each other are built as separate objects, with the less usual ones switched off, so the game
 * code only has to switch objects. The text keys and badge pictures are also offered as lists, and
 * registration uses the picture list to fill the catalog.
 */
#include "content/GearShopPageContent.h"

#include "content/ContentLayout.h"
#include "content/PlaceholderPage.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/language/UILanguageLabel.h"
#include "game/ui/AdsCoinAddBtn.h"
#include "game/ui/CheckRecycleUI.h"
#include "game/ui/GameShopItem.h"
#include "game/ui/UI_GameShopPage.h"

namespace KorvoContent {

namespace {

using engine::GameObject;
using engine::Vector2;

// These constants feed both the page's fields and the list of sprites to register, so a changed
// address stays the same in both places.
const std::string kGeneralBadge = "UI/GameShop/General";
const std::string kSeniorBadge = "UI/GameShop/Senior";

// Touches are off unless asked for. The slots and buttons pass true; tags, icons and backgrounds
// keep the default, so that they do not take the finger from the button they lie on.
engine::Image* Picture(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 size,
                       bool raycast = false) {
    auto* image = layout::Child(parent, name, anchor, size)->AddComponent<engine::Image>();
    image->SetRaycastTarget(raycast);
    return image;
}

engine::Text* Key(GameObject* parent, const std::string& name, const std::string& key, Vector2 anchor,
                  Vector2 size) {
    return layout::KeyLabel(parent, name, key, anchor, size, Vector2::zero, 30.0F);
}

GameShopItem* MakeSlot(GameObject* root, int index) {
    // Indices 0, 1 and 2 give 0.2, 0.5 and 0.8 of the page's width. Index 3 would give 1.1, beyond
    // the right edge, so a fourth slot needs a new spacing.
    const float x = 0.2F + 0.3F * static_cast<float>(index);
    // The slot's own image takes the finger (clear: the picture shows through).
    engine::Image* hit = Picture(root, "ShopItem" + std::to_string(index), Vector2(x, 0.08F), Vector2(220.0F, 220.0F), true);
    hit->SetColor(engine::Color(1.0F, 1.0F, 1.0F, 0.0F));
    GameObject* slot = hit->gameObject();
    auto* item = slot->AddComponent<GameShopItem>();
    // Only the wheel picture is stored in the item; the smaller Icon on top of it can be reached
    // only as the wheel's child.
    engine::Image* wheel = Picture(slot, "ItemIcon", Vector2(0.5F, 0.55F), Vector2(170.0F, 170.0F));
    Picture(wheel->gameObject(), "Icon", Vector2(0.5F, 0.5F), Vector2(110.0F, 110.0F));
    item->ItemIcon = engine::Ref(wheel);

    GameObject* price = layout::Child(slot, "ItemPrice", Vector2(0.5F, 0.05F), Vector2(180.0F, 44.0F));
    item->ItemPrice = engine::Ref(layout::Rect(price));
    item->ItemCoinIcon = engine::Ref(Picture(price, "CoinIcon", Vector2(0.15F, 0.5F), Vector2(40.0F, 40.0F)));
    item->itemPriceIcon = engine::Ref(Picture(price, "PriceBg", Vector2(0.5F, 0.5F), Vector2(180.0F, 44.0F)));
    item->ItemPriceText = engine::Ref(layout::Label(price, "Text", Vector2(0.6F, 0.5F), Vector2(120.0F, 44.0F), Vector2::zero, 30.0F));

    // The discount mark sits in the upper right corner and the advert mark in the upper left. In a
    // slot 220 wide they cover about 147 to 227 and 9 to 57, so both can show at once. Both start
    // hidden.
    GameObject* discount = layout::Child(slot, "Discount", Vector2(0.85F, 0.9F), Vector2(80.0F, 40.0F));
    discount->SetActive(false);
    item->Discount = engine::Ref(layout::Rect(discount));
    item->itemDicountIcon = engine::Ref(Picture(discount, "Bg", Vector2(0.5F, 0.5F), Vector2(80.0F, 40.0F)));
    item->DicountText = engine::Ref(layout::Label(discount, "Text", Vector2(0.5F, 0.5F), Vector2(80.0F, 40.0F), Vector2::zero, 26.0F));

    engine::Image* ad = Picture(slot, "ItemAdsIcon", Vector2(0.15F, 0.9F), Vector2(48.0F, 48.0F));
    ad->gameObject()->SetActive(false);
    // Stored as an object rather than as an image, since it is shown and hidden as a whole.
    item->ItemAdsIcon = engine::Ref(ad->gameObject());
    return item;
}

GameObject* BuildGearShopPage() {
    GameObject* root = CreatePageTemplateRoot(ToString(E_UIPageType::UI_GameShop));
    auto* page = root->AddComponent<UI_GameShopPage>();
    page->GeneralShopTypeSprite = kGeneralBadge;
    page->SeniorShopTypeSprite = kSeniorBadge;
    page->currentLucky = 0.2F;

    GameObject* badge = layout::Child(root, "ShopType", Vector2(0.5F, 0.27F), Vector2(360.0F, 70.0F));
    page->ShopTypeImage = engine::Ref(Picture(badge, "Badge", Vector2(0.1F, 0.5F), Vector2(64.0F, 64.0F)));
    // General and Senior have the same place and size, so that one title can stand in for the
    // other.
    page->general = engine::Ref(Key(badge, "General", "UI_GameShop_General", Vector2(0.55F, 0.5F), Vector2(260.0F, 60.0F)));
    page->senior = engine::Ref(Key(badge, "Senior", "UI_GameShop_Senior", Vector2(0.55F, 0.5F), Vector2(260.0F, 60.0F)));

    // Slots are appended from left to right, so the position in the list equals the index in the
    // object's name.
    for (int i = 0; i < 3; ++i)
        page->gameShopItems.emplace_back(MakeSlot(root, i));

    engine::Image* refresh = Picture(root, "BtnRefresh", Vector2(0.15F, 0.2F), Vector2(200.0F, 90.0F), true);
    layout::ButtonPicture(refresh, layout::ButtonLook::Secondary);
    page->btnRefresh = engine::Ref(refresh->gameObject()->AddComponent<engine::Button>());
    // The refresh button has three stretched faces that cover the same area: the price in gold,
    // the advert for free goods and the advert refresh of the senior shop. The gold face alone
    // starts active; a change of face has to switch the old one off, or the texts overlap.
    GameObject* gold = layout::Stretched(refresh->gameObject(), "Refresh");
    Key(gold, "Label", "UI_Shop_Refresh", Vector2(0.5F, 0.6F), Vector2(180.0F, 50.0F));
    // The cost is read once, while the template is built. A RefreshCost changed afterwards does
    // not reach this label through this code.
    layout::Label(gold, "Cost", Vector2(0.5F, 0.15F), Vector2(120.0F, 36.0F), Vector2::zero, 26.0F)
        ->SetText(std::to_string(page->RefreshCost));
    page->Refresh = engine::Ref(gold);
    GameObject* allFree = layout::Stretched(refresh->gameObject(), "RefreshAds");
    Key(allFree, "Label", "UI_Shop_AllFree", Vector2(0.5F, 0.5F), Vector2(180.0F, 50.0F));
    Picture(allFree, "AdTag", Vector2(0.9F, 0.9F), Vector2(40.0F, 40.0F));
    allFree->SetActive(false);
    page->RefreshAds = engine::Ref(allFree);
    // Uses the same text key as the gold face, with an advert tag in place of the cost.
    GameObject* seniorRefresh = layout::Stretched(refresh->gameObject(), "RefreshSeniorAds");
    Key(seniorRefresh, "Label", "UI_Shop_Refresh", Vector2(0.5F, 0.5F), Vector2(180.0F, 50.0F));
    Picture(seniorRefresh, "AdTag", Vector2(0.9F, 0.9F), Vector2(40.0F, 40.0F));
    seniorRefresh->SetActive(false);
    page->RefreshSeniorAds = engine::Ref(seniorRefresh);

    engine::Image* start = Picture(root, "BtnStartBattle", Vector2(0.8F, 0.2F), Vector2(260.0F, 100.0F), true);
    layout::ButtonPicture(start, layout::ButtonLook::Primary);
    Key(start->gameObject(), "Label", "UI_Shop_StartBattle", Vector2(0.5F, 0.5F), Vector2(240.0F, 60.0F));
    page->btnStartBattle = engine::Ref(start->gameObject()->AddComponent<engine::Button>());

    // The recycle area takes no touches: it is found by the drag hub, not by the finger.
    engine::Image* recycle = Picture(root, "CheckRecycle", Vector2(0.9F, 0.33F), Vector2(150.0F, 150.0F));
    recycle->gameObject()->AddComponent<CheckRecycleUI>();
    Key(recycle->gameObject(), "Label", "UI_GameShop_Recycle", Vector2(0.5F, 0.5F), Vector2(150.0F, 50.0F));

    engine::Image* coins = Picture(root, "AdsCoinAddBtn", Vector2(0.47F, 0.2F), Vector2(180.0F, 90.0F), true);
    layout::ButtonPicture(coins, layout::ButtonLook::Advert);
    // The component and its Button share one object, so hiding that object hides the whole offer.
    auto* coinButton = coins->gameObject()->AddComponent<AdsCoinAddBtn>();
    coinButton->btnAddCoins = engine::Ref(coins->gameObject()->AddComponent<engine::Button>());
    Picture(coins->gameObject(), "AdTag", Vector2(0.9F, 0.9F), Vector2(40.0F, 40.0F));
    coinButton->coinCountText =
        engine::Ref(layout::Label(coins->gameObject(), "Count", Vector2(0.5F, 0.5F), Vector2(160.0F, 50.0F), Vector2::zero, 30.0F));
    return root;
}

}  // namespace

// Keep this list in step with the keys passed to Key above. The last entry is on no label built
// here.
const std::vector<std::string>& GearShopPageTextKeys() {
    static const std::vector<std::string> keys = {"UI_GameShop_General", "UI_GameShop_Senior",  "UI_Shop_Refresh",
                                                  "UI_Shop_AllFree",     "UI_Shop_StartBattle", "UI_GameShop_Recycle",
                                                  "Tips_GameNotEnoughGold"};
    return keys;
}

// The list copies the two constants on the first call, so do not call this from another file's
// static initialisers, when the constants may not be constructed yet.
const std::vector<std::string>& GearShopPageSprites() {
    static const std::vector<std::string> sprites = {kGeneralBadge, kSeniorBadge};
    return sprites;
}

void RegisterGearShopPageContent() {
    // An address that is already registered is skipped, so an earlier entry keeps its size and a
    // repeated call adds no second one.
    for (const std::string& sprite : GearShopPageSprites())
        if (!engine::AssetDatabase::IsRegistered(sprite))
            engine::AssetDatabase::AddCatalogEntry(sprite, "Sprite", {{"width", 64}, {"height", 64}});
    layout::RegisterPage(E_UIPageType::UI_GameShop, &BuildGearShopPage);
}

}  // namespace KorvoContent
