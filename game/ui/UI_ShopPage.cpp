/*
 * Draws the shop's offers and gear boxes and carries out purchases. UIShopPage fills the daily and
 * golden lists from GameSystem_Shop, a SubShop turns the data into pooled ShopItem cards, and a
 * card handles its own clicks. Free, currency and advert purchases all end in GiveRewards, which
 * adds the reward, marks the slot sold or puts its follow-up offer there, then saves and announces
 * the purchase. A card holds a copy of its offer, so changes are also written to the entry in the
 * shop save. The page itself follows events for the box level, the level-up page and the glide.
 */
#include "game/ui/UI_ShopPage.h"

#include <algorithm>
#include <cmath>

#include "config/gen/Tables.h"
#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/FrameEvent.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/ui/UIModule.h"
#include "framework/runtime/ui/UITipsModule.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/SaveDataModule.h"
#include "game/core/SaveRecordNow.h"
#include "game/core/ShopSaveData.h"
#include "game/shop/GameSystem_Shop.h"
#include "game/shop/TimeUtil.h"
#include "game/ui/AnalyticsManager.h"
#include "game/ui/LevelPageUtil.h"
#include "game/ui/UI_GetResPage.h"
#include "game/core/UIUtil.h"
#include "game/ui/PageLayout.h"

namespace {

GameSystem_Shop* Shop() {
    return GameSystem_Shop::Instance();
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Overload for component references: it switches the object that owns the component. An unset
// reference is skipped, as in the overload above.
template <class T>
void SetActive(const engine::Ref<T>& component, bool on) {
    if (component) component->gameObject()->SetActive(on);
}

}  // namespace

// ---- the offer's reward ----

void ShopItemIcon::Awake() {}

// Cards are drawn by CmptResItem and currencies by the plain icon; for any other type both are
// hidden and the count text is left alone. A golden currency icon takes its picture's native size
// and is then scaled to 0.8.
void ShopItemIcon::Init(const ResInfo& info, const std::string& iconPath, bool golden) {
    const bool card = info.type == cfg::E_ResType::BoardCard;
    const bool currency = info.type == cfg::E_ResType::Currency;
    if (CmptResItem) {
        CmptResItem->gameObject()->SetActive(card);
        if (card) CmptResItem->Init(info);
    }
    if (CurrencyIcon) {
        CurrencyIcon->gameObject()->SetActive(currency);
        if (currency && !iconPath.empty()) {
            icon_.SetNativeSize(golden);
            KorvoUI::ShowPicture(icon_, CurrencyIcon.Get(), iconPath);
            if (golden) CurrencyIcon->transform()->SetLocalScale(engine::Vector3(0.8F, 0.8F, 0.8F));
        }
    }
    if (Count && (card || currency)) Count->SetText("x" + std::to_string(info.count));
}

// ---- the offer card ----

void ShopItem::Awake() {
    KorvoUI::BindClick(AdsBtn.Get(), lang::Action<>(this, &ShopItem::OnAdvertsBtnClick), true);
    KorvoUI::BindClick(CurrencyBtn.Get(), lang::Action<>(this, &ShopItem::OnCurrencyBtnClick));
    KorvoUI::BindClick(FreeBtn.Get(), lang::Action<>(this, &ShopItem::OnFreeBtnClick));
    KorvoUI::BindClick(ShopIconBtn.Get(), lang::Action<>(this, &ShopItem::OnShopIconBtnClick));
    // The flag keeps the event handlers registered once and tells OnDestroy whether there is
    // anything to remove.
    if (!listening_) {
        listening_ = true;
        KorvoEventSystem::On(E_CustomEvent::ItemUpdate, lang::Action<ResSave>(this, &ShopItem::OnItemUpdate));
        KorvoEventSystem::On(FrameEvent::LanguageChange, lang::Action<>(this, &ShopItem::OnLanguageChange));
    }
}

// Off gets actions built from the same object and methods as in Awake. The handlers must go before
// the card does, or an event would call into a destroyed object.
void ShopItem::OnDestroy() {
    if (!listening_) return;
    listening_ = false;
    KorvoEventSystem::Off(E_CustomEvent::ItemUpdate, lang::Action<ResSave>(this, &ShopItem::OnItemUpdate));
    KorvoEventSystem::Off(FrameEvent::LanguageChange, lang::Action<>(this, &ShopItem::OnLanguageChange));
}

// Which item changed does not matter: the price colour is simply worked out again from the amount
// now held.
void ShopItem::OnItemUpdate(ResSave) {
    SetCurrencyState();
}
void ShopItem::OnLanguageChange() {
    SetName();
}

// Redraws the whole card, so it serves both a new offer and a changed one. An offer is paid by
// advert, free (dependCount 0) or paid in currency, and a sold one hides all three ways and shows
// GotObj.
void ShopItem::ShowShopItem(const ShopItemData& data) {
    m_ShopItemData = data;
    m_CurResInfo = ResInfo(data.resType, data.rewardId, 0, data.resCount, -1, -1);
    if (RewardItem) RewardItem->Init(m_CurResInfo, data.ShopIcon.value_or(""), data.isGolden);
    SetName();
    const bool sold = data.isSelled;
    if (data.isAds) {
        SetActive(AdsBtn, !sold);
        SetActive(FreeObj, false);
        SetActive(CurrencyRoot, false);
    } else {
        // Cards are reused, so an old price must not survive: for a free offer the 0 keeps
        // CurrencyRoot hidden.
        m_TrulyPrice = 0;
        if (data.dependCount != 0) {
            if (const auto row = cfg::Tables::Instance().TblCurrency().GetByType(data.dependCurrencyType))
                KorvoUI::ShowPicture(currencyIcon_, CurrencyIcon.Get(), row->Icon);
            // Has to come before SetCurrencyState, which compares the held amount with this price.
            m_TrulyPrice = GameSystem_Shop::TrulyPrice(data);
            if (CurrencyCount) CurrencyCount->SetText(std::to_string(m_TrulyPrice));
            SetCurrencyState();
        }
        SetActive(AdsBtn, false);
        SetActive(FreeObj, data.dependCount == 0 && !sold);
        SetActive(CurrencyRoot, m_TrulyPrice > 0 && !sold);
    }
    SetActive(GotObj, sold);
    SetActive(DiscountObj, data.hasDiscount);
    // discountFactor counts in tenths: 7.5 becomes lround(75.0) and shows "75%". The light object
    // therefore appears from 50% up.
    SetActive(LightDiscountObj, data.hasDiscount && data.discountFactor >= 5);
    if (DiscountText)
        DiscountText->SetText(std::to_string(static_cast<int32_t>(std::lround(data.discountFactor * 10))) + "%");
    if (data.ShopBgPath) KorvoUI::ShowPicture(bg_, BgIcon.Get(), *data.ShopBgPath);
    // The red point marks the first slot while its offer is unsold and needs no advert.
    SetActive(RedPointObj, data.index == 0 && !sold && !data.isAds);
}

void ShopItem::SetName() {
    if (NameText) NameText->SetText(LanguageUtil::GetText(m_ShopItemData.ShopName.value_or("")));
}

// Returns 0 when the save or the currency row is missing, so a positive price then shows as not
// affordable.
int32_t ShopItem::HeldOfPayingCurrency() const {
    const GameSaveData* game = SaveDataModule::GameSave();
    const auto row = cfg::Tables::Instance().TblCurrency().GetByType(m_ShopItemData.dependCurrencyType);
    return game && row ? game->GetCurrency(row->Id).count : 0;
}

// Adverts and free offers have no price to colour. Holding exactly the price is enough: with a
// price of 80, 80 held gives white and 79 gives red.
void ShopItem::SetCurrencyState() {
    if (m_ShopItemData.isAds || m_ShopItemData.dependCount == 0 || !CurrencyCount) return;
    // What a purchase spends is the discounted price.
    CurrencyCount->SetColor(HeldOfPayingCurrency() >= m_TrulyPrice ? engine::Color::white
                                                                    : engine::Color(1.F, 0.F, 0.F, 1.F));
}

// The icon leads to the same handlers as the three buttons, chosen in the same order as
// ShowShopItem draws them. A sold offer answers with a tip here, whereas the handlers just return.
void ShopItem::OnShopIconBtnClick() {
    if (m_ShopItemData.isSelled) {
        UITipsModule::ShowDictTips("Other_3", 1.5F);
        return;
    }
    if (m_ShopItemData.isAds)
        OnAdvertsBtnClick();
    else if (m_ShopItemData.dependCount != 0)
        OnCurrencyBtnClick();
    else
        OnFreeBtnClick();
}

void ShopItem::OnFreeBtnClick() {
    // The button calls this directly as well as through the icon, so the offer's kind and state
    // are checked again here.
    if (m_ShopItemData.isSelled || m_ShopItemData.isAds || m_ShopItemData.dependCount != 0) return;
    GiveRewards("free");
}

void ShopItem::OnCurrencyBtnClick() {
    if (m_ShopItemData.isSelled || m_ShopItemData.isAds || m_ShopItemData.dependCount == 0) return;
    GameSaveData* game = SaveDataModule::GameSave();
    const auto row = cfg::Tables::Instance().TblCurrency().GetByType(m_ShopItemData.dependCurrencyType);
    // TryReduceCurrency stands last, so nothing is spent when the save or the currency row is
    // missing. All three failures show the same tip. The reward follows only after the payment,
    // which also has to use m_TrulyPrice before GiveRewards can replace the offer and its price.
    if (!game || !row || !game->TryReduceCurrency(row->Id, m_TrulyPrice)) {
        UITipsModule::ShowTips(LanguageUtil::GetText("SHOPW1001"), 3.F);
        return;
    }
    GiveRewards("buy");
    SaveRecordNow(game);
}

void ShopItem::OnAdvertsBtnClick() {
    if (m_ShopItemData.isSelled || !m_ShopItemData.isAds) return;
    // Reward ids 3 and 1 have fixed advert names; others get the id appended, so id 7 gives
    // "ads_daily_reward_7".
    std::string name;
    if (m_ShopItemData.rewardId == 3)
        name = "StoreDiamond";
    else if (m_ShopItemData.rewardId == 1)
        name = "StoreCoin";
    else
        name = "ads_daily_reward_" + std::to_string(m_ShopItemData.rewardId);
    LevelPageUtil::OpenRewardAd(name, name, lang::Action<bool>(this, &ShopItem::OnSeeAdsCompleted));
}

void ShopItem::OnSeeAdsCompleted(bool success) {
    // Time passes between the click and this callback, so the sold state is tested again; a second
    // callback for a sold offer gives nothing.
    if (!success || m_ShopItemData.isSelled) return;
    Korvo::Analytics::Manager::SendLunvikVideoEvent(m_ShopItemData.isGolden ? "Shopgold_reward" : "daily_reward");
    GiveRewards("ads");
}

// Finds the saved entry by slot index in the golden or daily list. The pointer leads into the
// save's own list, so use it at once and do not keep it across changes to that list. Null means no
// shop save or no entry for the slot.
ShopItemData* ShopItem::Saved() const {
    ShopSaveData* save = SaveDataModule::ShopSave();
    if (!save) return nullptr;
    auto& list = m_ShopItemData.isGolden ? save->ShopGoldenItemList : save->ShopDailyItemList;
    for (ShopItemData& item : list)
        if (item.index == m_ShopItemData.index) return &item;
    return nullptr;
}

// Does not check payment: the callers must have settled that. Without a game save nothing is given
// and the offer stays unsold.
void ShopItem::GiveRewards(const char* how) {
    GameSaveData* game = SaveDataModule::GameSave();
    if (!game) return;
    // Kept now because UpdateNextShop may replace m_ShopItemData, while the analytics below must
    // name the item that was taken.
    const int32_t takenId = m_ShopItemData.rewardId;
    GetResInitParam param;
    // Must run before the card is redrawn, since ShowShopItem overwrites m_CurResInfo with the
    // follow-up's reward. The list AddRes returns is what the get-resources page is opened with.
    param.resList = game->AddRes(m_CurResInfo.ToResSave(), false, true);
    if (UIModule* ui = UIModule::Instance()) ui->OpenPage(E_UIPageType::UI_GetRes, param).Forget();

    if (!m_ShopItemData.nextShopId || m_ShopItemData.nextShopId->empty()) {
        // The end of a chain, or an offer without one: both the card's copy and the saved entry
        // are marked, then the card is redrawn to hide its buttons.
        m_ShopItemData.isSelled = true;
        if (ShopItemData* saved = Saved()) saved->isSelled = true;
        ShowShopItem(m_ShopItemData);
    } else {
        UpdateNextShop(*m_ShopItemData.nextShopId, m_ShopItemData.index);
    }
    // Both saves are written after the slot has been updated, so the reward and the sold or
    // replaced offer are stored together.
    SaveRecordNow(game);
    if (ShopSaveData* save = SaveDataModule::ShopSave()) save->SaveData();
    // Listeners get a pointer to the card's own member, which after a follow-up already holds the
    // new offer. It is valid no longer than the card.
    KorvoEventSystem::Emit(E_CustomEvent::BuyShopItem, &m_ShopItemData);
    Korvo::Analytics::Manager::AddCommonParams();
    Korvo::Analytics::Manager::AddParam("item_id", static_cast<int64_t>(takenId));
    Korvo::Analytics::Manager::AddParam("get_type", how);
    Korvo::Analytics::Manager::SendCustomEvent("shop_buy_item");
}

// nextId refers into m_ShopItemData, which ShowShopItem overwrites at the end, so it must not be
// read after that call.
void ShopItem::UpdateNextShop(const std::string& nextId, int32_t slot) {
    GameSystem_Shop* shop = Shop();
    if (!shop) return;
    const bool golden = m_ShopItemData.isGolden;
    ShopItemData next = golden ? shop->GetShopGoldenItemById(nextId, slot) : shop->GetShopDailyItemById(nextId, slot);
    // A follow-up that could not be built (logged by the shop) keeps the slot, sold.
    if (!next.isAvailable) {
        next = m_ShopItemData;
        next.isSelled = true;
    }
    // Saved() finds an entry by list and index, so the new offer must carry the slot and golden
    // flag of the one it replaces, or the next purchase would miss its saved entry.
    next.index = slot;
    next.isGolden = golden;
    if (ShopItemData* saved = Saved()) *saved = next;
    ShowShopItem(next);
}

// ---- the lists ----

void SubShop::Start() {
    sizeOfShopItem = SizeOfShopItem();
}

// Measures the template on demand, because the list can be sized before Start has stored the
// height. A stored height of 0 counts as not measured yet.
float SubShop::SizeOfShopItem() const {
    if (sizeOfShopItem > 0) return sizeOfShopItem;
    if (!ShopItemTemplate) return 0;
    const auto* rect = ShopItemTemplate->gameObject()->GetComponent<engine::RectTransform>();
    return rect ? rect->rect().height() : 0;
}

// Rebuilds the list from m_shopItemDatas without destroying cards: the shown ones are hidden and
// moved to m_idle, then taken from there again. Without a template the list stays empty.
void SubShop::ShowShopItems() {
    for (const auto& card : m_shopItems)
        if (card) {
            card->gameObject()->SetActive(false);
            m_idle.push_back(card);
        }
    m_shopItems.clear();
    if (!ShopItemTemplate) return;
    engine::Transform* parent = ShopContent ? static_cast<engine::Transform*>(ShopContent.Get()) : transform();
    for (const ShopItemData& data : m_shopItemDatas) {
        if (!data.isAvailable) continue;
        engine::Ref<ShopItem> card;
        // Keeps popping past references whose card no longer exists, until a live one is found or
        // the pool is empty.
        while (!m_idle.empty() && !card) {
            card = m_idle.back();
            m_idle.pop_back();
        }
        if (!card) card = engine::Object::Instantiate(ShopItemTemplate.Get(), parent, false);
        card->gameObject()->SetActive(true);
        card->transform()->SetLocalScale(engine::Vector3::one);
        card->ShowShopItem(data);
        m_shopItems.push_back(card);
    }
    // The call is virtual, so a DailyShop gets its extra height here too.
    if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) rect->SetSizeDelta(GetShopSize());
}

// Counts only available offers, the same test ShowShopItems uses, so the height fits the cards
// made. The row count rounds up: if kPerRow were 3, 7 offers would give (7 + 2) / 3 = 3 rows, with
// two gaps between them.
engine::Vector2 SubShop::GetShopSize() const {
    const auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    const float width = rect ? rect->sizeDelta().x : 0;
    const auto shown = static_cast<int32_t>(
        std::count_if(m_shopItemDatas.begin(), m_shopItemDatas.end(), [](const ShopItemData& d) { return d.isAvailable; }));
    const int32_t rows = (shown + kPerRow - 1) / kPerRow;
    // Without this, zero rows would count minus one gap and give a negative height.
    if (rows == 0) return {width, 0};
    return {width, static_cast<float>(rows - 1) * kRowSpacing + static_cast<float>(rows) * SizeOfShopItem()};
}

// The extra height is added even with no offers, when it is the whole height.
engine::Vector2 DailyShop::GetShopSize() const {
    engine::Vector2 size = SubShop::GetShopSize();
    size.y += kExtraHeight;
    return size;
}

// The event is not heard while the object is disabled, so both texts are brought up to date here.
void DailyShop::OnEnable() {
    KorvoEventSystem::On(E_CustomEvent::UpdateRewardNextTime,
                         lang::Action<>(this, &DailyShop::OnUpdateRewardNextTimeCallback));
    KorvoUI::BindClick(SeeAdsUpdateShopBtn.Get(), lang::Action<>(this, &DailyShop::OnClickSeeAdsUpdateShopBtn));
    ShowAdsShopRefreshTimeText();
    OnUpdateRewardNextTimeCallback();
}

void DailyShop::OnDisable() {
    KorvoEventSystem::Off(E_CustomEvent::UpdateRewardNextTime,
                          lang::Action<>(this, &DailyShop::OnUpdateRewardNextTimeCallback));
}

// A missing save counts as no refreshes left. The grey button is only a sign; the click handler
// checks the saved count itself.
void DailyShop::ShowAdsShopRefreshTimeText() {
    const ShopSaveData* save = SaveDataModule::ShopSave();
    const int32_t left = save ? save->SeeAdsUpdateShopRemainCount : 0;
    m_CanUpdateNextShop = left > 0;
    if (SeeAdsUpdateShopBtn)
        if (auto* image = SeeAdsUpdateShopBtn->gameObject()->GetComponent<engine::Image>())
            UIUtil::SetGrayColor(!m_CanUpdateNextShop, image);
    if (AdsShopRefreshTimeText) AdsShopRefreshTimeText->SetText(LanguageUtil::GetFormatText("MRSD10002", left));
}

void DailyShop::OnClickSeeAdsUpdateShopBtn() {
    const ShopSaveData* save = SaveDataModule::ShopSave();
    if (!save || save->SeeAdsUpdateShopRemainCount <= 0) {
        UITipsModule::ShowTips(LanguageUtil::GetText("R2004"), 3.F);
        return;
    }
    LevelPageUtil::OpenRewardAd(kRefreshAd, kRefreshAd, lang::Action<bool>(this, &DailyShop::SeeAdsUpdateShopCallback));
}

void DailyShop::SeeAdsUpdateShopCallback(bool success) {
    ShopSaveData* save = SaveDataModule::ShopSave();
    // The count is tested again when the advert ends, so it cannot drop below 0 if it was used up
    // in the meantime.
    if (!success || !save || save->SeeAdsUpdateShopRemainCount <= 0) return;
    Korvo::Analytics::Manager::SendLunvikVideoEvent("refresh");
    save->SeeAdsUpdateShopRemainCount -= 1;
    // The next line copies the saved daily list straight after this, so whoever handles the
    // request must have refilled that list before Emit returns.
    KorvoEventSystem::Emit(E_CustomEvent::AdsRequestUpdateNextShopRequest);
    m_shopItemDatas = save->ShopDailyItemList;
    ShowShopItems();
    ShowAdsShopRefreshTimeText();
    // Saved last, so the lowered count and the new offers are stored together.
    save->SaveData();
}

void DailyShop::OnUpdateRewardNextTimeCallback() {
    if (!RefreshTimeText) return;
    const auto& global = cfg::Tables::Instance().TblGlobal();
    const GameSaveData* game = SaveDataModule::GameSave();
    // The reset time comes from the global table and the last refresh day from the game save;
    // until both are there the old text stays.
    if (!global.Inited() || !game) return;
    const int64_t seconds = TimeUtil::GetSecondsToNextReset(global.GameSystemRefreshDate(), game->LastRefreshDay_TimeStap);
    RefreshTimeText->SetText(LanguageUtil::GetFormatText("1125", TimeUtil::SecondToStringV2(seconds)));
}

// ---- the page ----

void UIShopPage::OnOpen() {
    KorvoUI::BindClick(preBtn.Get(), lang::Action<>(this, &UIShopPage::ShowPreviewLevel));
    KorvoUI::BindClick(nextBtn.Get(), lang::Action<>(this, &UIShopPage::ShowNextLevel));
    KorvoUI::BindClick(BoxInfoBtn.Get(), lang::Action<>(this, &UIShopPage::OnBoxInfoClick));
    KorvoUI::BindClick(closeInfoBtn.Get(), lang::Action<>(this, &UIShopPage::CloseBoxInfo));
    // Both reward panels build their entries from the same template and differ only in the parent,
    // which must be set before OpenBoxInfo calls Show.
    normal_.content = NormalBoxInfoContent;
    normal_.entryTemplate = ShopBoxInfo;
    super_.content = SuperBoxInfoContent;
    super_.entryTemplate = ShopBoxInfo;
    HideTreasure();
    CloseBoxInfo();
    Listen(true);
}

void UIShopPage::OnClose() {
    Listen(false);
}

// Returns when the state already matches, so a repeated open does not register the handlers twice
// and a close without an open removes nothing.
void UIShopPage::Listen(bool on) {
    if (listening_ == on) return;
    listening_ = on;
    KorvoEventSystem::Set(E_CustomEvent::OpenShopBox,
                          lang::Action<cfg::E_ShopType, int32_t>(this, &UIShopPage::OnOpenShopBox), on);
    KorvoEventSystem::Set(E_CustomEvent::ShopBoxLevelUp, lang::Action<int32_t>(this, &UIShopPage::OnShopBoxLevelUp),
                          on);
    KorvoEventSystem::Set(FrameEvent::ClosePage, lang::Action<E_UIPageType>(this, &UIShopPage::OnClosePage), on);
    KorvoEventSystem::Set(E_CustomEvent::ShopPageGlide, lang::Action<>(this, &UIShopPage::OnShopPageGlide), on);
}

void UIShopPage::ShowShopPage() {
    ShowDailyShop();
    ShowShopBox();
    ShowGoldenShop();
    RefreshLotteryLevel();
}

namespace {
// The null case covers a missing shop system. Old data is cleared before the offers are added one
// by one, otherwise a second showing would mix old and new. An empty list is switched off as a
// whole.
void ShowList(SubShop* list, std::vector<ShopItemData>* offers) {
    if (!list) return;
    list->ClearShopItemData();
    if (!offers || offers->empty()) {
        list->gameObject()->SetActive(false);
        return;
    }
    list->gameObject()->SetActive(true);
    for (const ShopItemData& offer : *offers)
        list->AddShopItemData(offer);
    list->ShowShopItems();
}
}  // namespace

void UIShopPage::ShowDailyShop() {
    ShowList(DailyShop.Get(), Shop() ? &Shop()->GetDailyShopItems() : nullptr);
}

void UIShopPage::ShowGoldenShop() {
    ShowList(GoldenShop.Get(), Shop() ? &Shop()->GetGoldenShopItems() : nullptr);
}

void UIShopPage::ShowShopBox() {
    // Unlike the offer cards these are not pooled: the old ones are destroyed at once, so they no
    // longer stand in the content when the new ones are added.
    for (const auto& card : boxCards_)
        if (card) engine::Object::DestroyImmediate(card->gameObject());
    boxCards_.clear();
    if (!ShopBoxTemplate || !ShopBoxContent) return;
    for (const auto& row : cfg::Tables::Instance().TblShopBox().DataList()) {
        // The table also allows other box types; just these two get a card.
        if (row->BoxType != cfg::E_ShopType::NormalGearBox && row->BoxType != cfg::E_ShopType::SuperGearBox) continue;
        ShopExpBoxItem* card = engine::Object::Instantiate(ShopBoxTemplate.Get(), ShopBoxContent.Get(), false);
        card->gameObject()->SetActive(true);
        card->ShowShopBox(row, this);
        boxCards_.emplace_back(card);
    }
}

void UIShopPage::RefreshLotteryLevel() {
    ShopSaveData* save = SaveDataModule::ShopSave();
    if (!save) return;
    const int32_t level = save->GetShopBoxLevel();
    const int32_t exp = save->curShopBoxExp;
    const auto row = cfg::Tables::Instance().TblRoleBoxLevelConfig().GetOrDefault(level);
    const int32_t need = row ? row->Exp : 0;
    if (BoxLevel) BoxLevel->SetText(LanguageUtil::GetFormatText("QY10002", level));
    if (BoxLevelProgress) BoxLevelProgress->SetText(std::to_string(exp) + "/" + std::to_string(need));
    // With 30 of 120 points the bar is filled to 0.25; the cast avoids integer division, which
    // would give 0. A needed amount of 0, also used when the level has no row, fills the bar
    // instead of dividing by zero.
    if (ImgLevelProgress) ImgLevelProgress->SetFillAmount(need > 0 ? static_cast<float>(exp) / need : 1.F);
    // Kept for the info popup and the level-up page, which open with this value and do not read
    // the save.
    m_BoxLevel = level;
}

void UIShopPage::OnBoxInfoClick() {
    OpenBoxInfo(m_BoxLevel);
}

// infoLevel is the level being browsed and moves apart from m_BoxLevel, the player's own. The
// first reward entry goes to the normal panel and the second, if there is one, to the super panel.
void UIShopPage::OpenBoxInfo(int32_t level) {
    const auto row = cfg::Tables::Instance().TblRoleBoxLevelConfig().GetOrDefault(level);
    infoLevel = level;
    if (txtLevel) txtLevel->SetText(std::to_string(level));
    SetActive(BoxInfo, true);
    if (!row) return;
    if (!row->Rewards.empty()) normal_.Show(row->Rewards[0]);
    if (row->Rewards.size() > 1) super_.Show(row->Rewards[1]);
}

void UIShopPage::ShowPreviewLevel() {
    if (infoLevel > 1) OpenBoxInfo(infoLevel - 1);
}

void UIShopPage::ShowNextLevel() {
    const auto& rows = cfg::Tables::Instance().TblRoleBoxLevelConfig().DataList();
    // Takes the last row as the highest level, which relies on the table being in ascending order.
    if (!rows.empty() && infoLevel < rows.back()->Level) OpenBoxInfo(infoLevel + 1);
}

void UIShopPage::CloseBoxInfo() {
    SetActive(BoxInfo, false);
}

void UIShopPage::ShowTreasure(const cfg::tbl::ShopBoxConfig& row) {
    ShowTreasure(row.BoxIcon, row.BoxIconOpen);
}

void UIShopPage::ShowTreasure(const std::string& closedIcon, const std::string& openIcon) {
    SetActive(TreatureBoxObj, true);
    KorvoUI::ShowPicture(treasureClose_, TreatureClose.Get(), closedIcon);
    KorvoUI::ShowPicture(treasureOpen_, TreatureOpen.Get(), openIcon);
}

void UIShopPage::HideTreasure() {
    SetActive(TreatureBoxObj, false);
}

// The arguments are not needed: the level and points are read afresh from the save.
void UIShopPage::OnOpenShopBox(cfg::E_ShopType, int32_t) {
    RefreshLotteryLevel();
}

// Only remembers the level-up. OnClosePage opens the level page once the get-resources page has
// closed, so the two do not overlap.
void UIShopPage::OnShopBoxLevelUp(int32_t) {
    m_IsUp = true;
}

void UIShopPage::OnClosePage(E_UIPageType type) {
    if (type != E_UIPageType::UI_GetRes || !m_IsUp) return;
    // Reset before opening, so closing a later get-resources page does not show the same level-up
    // again.
    m_IsUp = false;
    if (UIModule* ui = UIModule::Instance()) ui->OpenPage(E_UIPageType::UI_ShopBoxLevelPage, m_BoxLevel).Forget();
}

// Starts the glide from the top; another event during a glide restarts it. Update then moves the
// page.
void UIShopPage::OnShopPageGlide() {
    if (!PageGlide) return;
    glideStart_ = engine::Time::unscaledTimeAsDouble();
    PageGlide->SetAnchoredPosition(engine::Vector2(0.F, 0.F));
}

void UIShopPage::Update() {
    // A negative start means no glide is running. The time is unscaled, so the glide goes on while
    // the game's time scale is 0.
    if (glideStart_ < 0 || !PageGlide) return;
    // Capped at 1, so a late frame ends at the full distance instead of overshooting. Positions
    // are rounded down to whole units: a distance of 301 at t = 0.5 gives 150.
    const double t = std::min(1.0, (engine::Time::unscaledTimeAsDouble() - glideStart_) / kGlideSeconds);
    PageGlide->SetAnchoredPosition(engine::Vector2(0.F, static_cast<float>(std::floor(kGlideDistance * t))));
    if (t >= 1.0) glideStart_ = -1;
}
