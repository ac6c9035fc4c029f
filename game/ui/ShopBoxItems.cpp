/*
 * Runs the shop's box cards and the contents preview of the box level page. A card gets its table
 * row in ShowShopBox; a click then checks the row and the save, takes the cost, has
 * GameSystem_Shop grant the box and asks the shop page to show the treasure. From there Update
 * follows the animation through AdvanceOpening, which both cards share, and hides the treasure at
 * the end. ShopExpBoxItem can run several openings at once, ShopBoxItem a single one. Buttons,
 * prices and countdowns are recomputed from the save records, after a card's own actions and on
 * the ItemUpdate and UpdateRewardNextTime events.
 */
#include "game/ui/ShopBoxItems.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/AudioUtil.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/ui/UITipsModule.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/SaveDataModule.h"
#include "game/core/ShopSaveData.h"
#include "game/shop/GameSystem_Shop.h"
#include "game/shop/TimeUtil.h"
#include "game/ui/AnalyticsManager.h"
#include "game/ui/LevelPageUtil.h"
#include "game/ui/PageLayout.h"
#include "game/ui/UI_ShopPage.h"

namespace {

constexpr float kSoundInterval = 0.15F;

// Accepts null, so callers can pass the Get() of a reference that was not set.
void SetShown(engine::Component* component, bool on) {
    if (component) component->gameObject()->SetActive(on);
}

std::string Text(const std::string& key) {
    return LanguageUtil::GetText(key);
}

// The time left until the shop's daily refresh ("" before the tables or the record exist).
std::string TimeToRefresh() {
    const auto& global = cfg::Tables::Instance().TblGlobal();
    const GameSaveData* game = SaveDataModule::GameSave();
    // Callers ignore an empty result, so a countdown keeps its last text instead of going blank.
    if (!global.Inited() || !game) return {};
    return TimeUtil::SecondToStringV2(
        TimeUtil::GetSecondsToNextReset(global.GameSystemRefreshDate(), game->LastRefreshDay_TimeStap));
}

// One frame of an opening's animation begun at `startedAt`: its two sounds on time; the step
// reached (3 once the animation is over).
int AdvanceOpening(double startedAt, int step) {
    // Unscaled time keeps the opening running when the game's time scale is changed. The small
    // addition absorbs rounding: 10.2 - 10.0 comes out slightly below 0.2 in doubles and would
    // otherwise miss the first sound by a frame.
    const double t = engine::Time::unscaledTimeAsDouble() - startedAt + 1e-6;
    // The steps are separate ifs, not else branches, so one long frame can pass several: a first
    // call 1.7 s after the start plays both sounds and returns 3.
    if (step == 0 && t >= ShopExpBoxItem::kFirstSound) {
        AudioUtil::PlayOneShot("sfx_box_open", kSoundInterval);
        step = 1;
    }
    if (step == 1 && t >= ShopExpBoxItem::kSecondSound) {
        AudioUtil::PlayOneShot("SFX_box_open_2", kSoundInterval);
        step = 2;
    }
    if (step == 2 && t >= ShopExpBoxItem::kOpened) step = 3;
    return step;
}

}  // namespace

// ---- contents preview ----

void ShopBoxInfo::InitBoxInfo(const cfg::ConvertConfig& row, int32_t amount, bool normal) {
    iconPath_ = row.Icon;
    KorvoUI::ShowPicture(itemBg_, ItemBG.Get(), row.Icon);
    if (txtAmount) txtAmount->SetText("+" + std::to_string(amount));
    // The two marks exclude each other: one is switched on and the other off, which also resets an
    // entry that is being reused.
    if (NormalObj) NormalObj->SetActive(normal);
    if (SuperObj) SuperObj->SetActive(!normal);
}

void ShopBoxPreview::Show(const ResSave& reward) {
    const auto& converts = cfg::Tables::Instance().TblConvert();
    const auto row = converts.GetOrDefault(reward.id);
    // Checked before anything is hidden, which is why a reward that can't be shown leaves the
    // earlier entries in place.
    if (!row || row->Pool.items.empty() || !entryTemplate || !content) return;
    // Entries of the last showing are hidden and kept in idle rather than destroyed. References
    // whose object is gone are dropped here.
    for (auto& entry : shown)
        if (entry) {
            entry->gameObject()->SetActive(false);
            idle.push_back(entry);
        }
    shown.clear();
    // Only the first candidate list is read. Entries of another type, or without a convert row,
    // are skipped, so fewer entries than the list holds may appear.
    for (const ResSave& e : row->Pool.items.front()) {
        if (e.type != cfg::E_ResType::Convert) continue;
        const auto item = converts.GetOrDefault(e.id);
        if (!item) continue;
        engine::Ref<ShopBoxInfo> entry;
        // An idle entry may have been destroyed since it was put aside, so empty references are
        // popped until a live one turns up. If none does, a new copy is made below.
        while (!idle.empty() && !entry) {
            entry = idle.back();
            idle.pop_back();
        }
        if (!entry) entry = engine::Object::Instantiate(entryTemplate.Get(), content.Get(), false);
        entry->transform()->SetLocalScale(engine::Vector3(0.8F, 0.8F, 0.8F));
        // Needed for reused entries, which were deactivated when they went to idle.
        entry->gameObject()->SetActive(true);
        entry->InitBoxInfo(*item, e.count, normal);
        shown.push_back(entry);
    }
}

// ---- the box card ----

void ShopExpBoxItem::Awake() {
    // The clicks are bound before a row is known. The free and buy handlers therefore test
    // m_ShopBoxConfig themselves and do nothing until ShowShopBox has set it.
    KorvoUI::BindClick(AdsBtn.Get(), lang::Action<>(this, &ShopExpBoxItem::OnAdsBtnClick));
    KorvoUI::BindClick(FreeBtn.Get(), lang::Action<>(this, &ShopExpBoxItem::OnFreeBtnClick));
    KorvoUI::BindClick(SingleBtn.Get(), lang::Action<>(this, &ShopExpBoxItem::OnSingleBtnClick));
    Listen(true);
}

void ShopExpBoxItem::OnDestroy() {
    Listen(false);
    // Only the view of running openings goes: their cost and grant happened at the click.
    m_openings.clear();
}

void ShopExpBoxItem::Listen(bool on) {
    // Calls that change nothing are ignored, so each handler is registered at most once and
    // removed only if it was registered.
    if (listening_ == on) return;
    listening_ = on;
    KorvoEventSystem::Set(E_CustomEvent::ItemUpdate, lang::Action<ResSave>(this, &ShopExpBoxItem::OnItemUpdate), on);
    KorvoEventSystem::Set(E_CustomEvent::UpdateRewardNextTime,
                          lang::Action<>(this, &ShopExpBoxItem::OnUpdateRewardNextTime), on);
}

void ShopExpBoxItem::ShowShopBox(std::shared_ptr<const cfg::tbl::ShopBoxConfig> row, UIShopPage* page) {
    m_ShopBoxConfig = std::move(row);
    // Held as a reference and tested at each use, since the page may be gone by the time an
    // opening ends.
    m_shopPage = engine::Ref<UIShopPage>(page);
    // A null row still replaces the old one: the card keeps its last look, but its free and buy
    // buttons stop acting.
    if (!m_ShopBoxConfig) return;
    const auto& box = *m_ShopBoxConfig;
    if (BoxName) BoxName->SetText(Text(box.Name));
    if (BoxDes) BoxDes->SetText(Text(box.Des));
    KorvoUI::ShowPicture(bg_, BgIcon.Get(), box.ShopBg);
    KorvoUI::ShowPicture(icon_, BoxIcon.Get(), box.BoxIcon);
    KorvoUI::ShowPicture(desc_, DescBg.Get(), box.DescBg);
    RefreshBtnState();
}

int32_t ShopExpBoxItem::GetFreeCount() const {
    // Without a shop record the result is 0 as well, so RefreshBtnState offers the advert button
    // instead of the free one.
    if (!m_ShopBoxConfig || m_ShopBoxConfig->BoxType == cfg::E_ShopType::SuperGearBox) return 0;
    const ShopSaveData* save = SaveDataModule::ShopSave();
    return save ? save->GetFreeOpenCount(m_ShopBoxConfig->Id) : 0;
}

void ShopExpBoxItem::RefreshBtnState() {
    if (!m_ShopBoxConfig) return;
    const int32_t free = GetFreeCount();
    SetShown(FreeBtn.Get(), free > 0);
    SetShown(AdsBtn.Get(), free == 0);
    if (FreeTimeText) {
        // The countdown belongs to the normal box alone, as the super box has no free opens to
        // wait for. The flag is kept because OnUpdateRewardNextTime uses it to decide whether to
        // rewrite the text.
        m_ShowTipTime = free == 0 && m_ShopBoxConfig->BoxType == cfg::E_ShopType::NormalGearBox;
        SetShown(FreeTimeText.Get(), m_ShowTipTime);
        if (m_ShowTipTime) ShowFreeTime();
    }
    SetShown(SingleBtn.Get(), true);
    SetCurrencyState();
}

void ShopExpBoxItem::ShowFreeTime() {
    if (const std::string left = TimeToRefresh(); FreeTimeText && !left.empty()) FreeTimeText->SetText(left);
}

void ShopExpBoxItem::SetCurrencyState() {
    if (!m_ShopBoxConfig || !singleCost) return;
    const GameSaveData* game = SaveDataModule::GameSave();
    // The currency a purchase spends: the row's own.
    const int32_t held = game ? game->GetCurrency(m_ShopBoxConfig->CurrencyId).count : 0;
    const std::string price = std::to_string(m_ShopBoxConfig->Price);
    // The colour is set by markup inside the text. At a price of 300, holding 299 gives
    // "<color=red>300</color>" and holding 300 gives plain "300".
    singleCost->SetText(held < m_ShopBoxConfig->Price ? "<color=red>" + price + "</color>" : price);
}

// The changed item is not looked at; the price is simply recomputed from the record, whichever
// item it was.
void ShopExpBoxItem::OnItemUpdate(ResSave) {
    SetCurrencyState();
}

void ShopExpBoxItem::OnUpdateRewardNextTime() {
    if (m_ShowTipTime) ShowFreeTime();
}

namespace {
void ReportOpen(const char* buyType, int32_t boxLevel) {
    Korvo::Analytics::Manager::AddCommonParams();
    Korvo::Analytics::Manager::AddParam("buy_type", buyType);
    Korvo::Analytics::Manager::AddParam("box_level", static_cast<int64_t>(boxLevel));
    Korvo::Analytics::Manager::SendCustomEvent("shop_towen_open");
}
}  // namespace

bool ShopExpBoxItem::Open(const char* buyType) {
    GameSystem_Shop* shop = GameSystem_Shop::Instance();
    // The grant comes first and decides the rest: if it fails there is no event, no report and no
    // animation.
    if (!shop || !m_ShopBoxConfig || !shop->GetGearFrgment(*m_ShopBoxConfig)) return false;
    KorvoEventSystem::Emit(E_CustomEvent::OpenShopBox, m_ShopBoxConfig->BoxType, 1);
    ReportOpen(buyType, m_BoxLevel);
    // Runs after the grant, so the buttons and the price colour reflect the records as they are
    // now.
    RefreshBtnState();
    if (UIShopPage* page = m_shopPage.Get()) page->ShowTreasure(*m_ShopBoxConfig);
    // Each opening keeps its own start time and step, so a second click during an animation adds
    // another instead of restarting the first.
    m_openings.push_back(Opening{engine::Time::unscaledTimeAsDouble(), 0});
    return true;
}

void ShopExpBoxItem::OnFreeBtnClick() {
    const int32_t free = GetFreeCount();
    ShopSaveData* save = SaveDataModule::ShopSave();
    GameSystem_Shop* shop = GameSystem_Shop::Instance();
    // BoxReward is asked before the count is lowered, so a box with nothing to give doesn't use up
    // a free open.
    if (free <= 0 || !save || !shop || !m_ShopBoxConfig || !shop->BoxReward(*m_ShopBoxConfig)) return;
    // Lowered before Open because Open refreshes the buttons from this count: going from 1 to 0,
    // the advert button replaces the free one at once.
    save->SetFreeOpenCount(m_ShopBoxConfig->Id, free - 1);
    Open("free");
    save->SaveData();
}

void ShopExpBoxItem::OnAdsBtnClick() {
    LevelPageUtil::OpenRewardAd("FragmentPack", "FragmentPack", lang::Action<bool>(this, &ShopExpBoxItem::OnAdsWatched));
}

void ShopExpBoxItem::OnAdsWatched(bool success) {
    // Nothing is granted unless the advert reports success. This path changes neither the free
    // count nor the currency.
    if (success) Open("ads");
}

void ShopExpBoxItem::OnSingleBtnClick() {
    GameSaveData* game = SaveDataModule::GameSave();
    GameSystem_Shop* shop = GameSystem_Shop::Instance();
    if (!game || !shop || !m_ShopBoxConfig) return;
    const auto& box = *m_ShopBoxConfig;
    // Tested apart from the deduction so that the player gets a tip. Holding exactly the price is
    // enough.
    if (game->GetCurrency(box.CurrencyId).count < box.Price) {
        UITipsModule::ShowDictTips("Other_5", 3.F);
        return;
    }
    // The cost is taken only for a box that has something to give, and with its grant.
    if (!shop->BoxReward(box) || !game->TryReduceCurrency(box.CurrencyId, box.Price)) return;
    // The word is only a label for the report; the currency spent is the one named by the row.
    Open("diamond");
}

void ShopExpBoxItem::Update() {
    // Without this return HideTreasure would be called on every frame in which the card has no
    // opening.
    if (m_openings.empty()) return;
    for (Opening& opening : m_openings)
        opening.step = AdvanceOpening(opening.startedAt, opening.step);
    std::erase_if(m_openings, [](const Opening& o) { return o.step >= 3; });
    // The treasure is hidden when the last opening ends. Two openings begun at 0 s and 1 s end at
    // 1.65 s and 2.65 s, and it stays up until the second.
    if (m_openings.empty())
        if (UIShopPage* page = m_shopPage.Get()) page->HideTreasure();
}

// ---- the second box card ----

void ShopBoxItem::Awake() {
    // Item changes are followed for the card's whole life, while the countdown is followed only
    // between OnEnable and OnDisable.
    KorvoEventSystem::On(E_CustomEvent::ItemUpdate, lang::Action<ResSave>(this, &ShopBoxItem::OnItemUpdate));
}

void ShopBoxItem::OnEnable() {
    ListenTime(true);
}

void ShopBoxItem::OnDisable() {
    ListenTime(false);
}

void ShopBoxItem::ListenTime(bool on) {
    // Keeps the registration paired: switching to the state already held does nothing.
    if (listeningTime_ == on) return;
    listeningTime_ = on;
    KorvoEventSystem::Set(E_CustomEvent::UpdateRewardNextTime,
                          lang::Action<>(this, &ShopBoxItem::OnUpdateRewardNextTime), on);
}

void ShopBoxItem::OnDestroy() {
    KorvoEventSystem::Off(E_CustomEvent::ItemUpdate, lang::Action<ResSave>(this, &ShopBoxItem::OnItemUpdate));
}

void ShopBoxItem::ShowShopBox(std::shared_ptr<const cfg::tbl::ShopBoxConfig> row, UIShopPage* page) {
    m_ShopBoxConfig = std::move(row);
    KorvoUI::BindClick(AdsBtn.Get(), lang::Action<>(this, &ShopBoxItem::OnAbsBtnClick));
    KorvoUI::BindClick(FreeBuyBtn.Get(), lang::Action<>(this, &ShopBoxItem::OnFreeBtnClick));
    KorvoUI::BindClick(SingleBuyBtn.Get(), lang::Action<>(this, &ShopBoxItem::OnSingleBuyBtnClick));
    m_shopPage = engine::Ref<UIShopPage>(page);
    if (!m_ShopBoxConfig) return;
    if (BoxName) BoxName->SetText(Text(m_ShopBoxConfig->Name));
    if (BoxDes) BoxDes->SetText(Text(m_ShopBoxConfig->Des));
    KorvoUI::ShowPicture(bg_, BgIcon.Get(), m_ShopBoxConfig->ShopBg);
    icon_.SetNativeSize(true);
    KorvoUI::ShowPicture(icon_, BoxIcon.Get(), m_ShopBoxConfig->BoxIcon);
    RefreshBtnState();
}

void ShopBoxItem::RefreshBtnState() {
    if (!m_ShopBoxConfig) return;
    const ShopSaveData* save = SaveDataModule::ShopSave();
    const int32_t free = save ? save->GetFreeOpenCount(m_ShopBoxConfig->Id) : 0;
    SetShown(AdsBtn.Get(), free <= 0);
    // Only the visibility is set here; the text itself comes from OnUpdateRewardNextTime.
    SetShown(AdsRefreshTimeText.Get(), free <= 0);
    SetShown(FreeBuyBtn.Get(), free > 0);
    if (FreeBtnRedPoint) FreeBtnRedPoint->SetActive(free > 0);
    if (SingBtnDiamondCountText) {
        const GameSaveData* game = SaveDataModule::GameSave();
        // The currency a purchase of the row spends.
        const int32_t held = game ? game->GetCurrency(m_ShopBoxConfig->CurrencyId).count : 0;
        SingBtnDiamondCountText->SetText(std::to_string(m_ShopBoxConfig->Price));
        // White when the holding covers the price, red when it falls short. Here the text's colour
        // is set directly, without markup.
        SingBtnDiamondCountText->SetColor(held >= m_ShopBoxConfig->Price ? engine::Color(1.F, 1.F, 1.F, 1.F)
                                                                         : engine::Color(1.F, 0.F, 0.F, 1.F));
    }
}

void ShopBoxItem::OnItemUpdate(ResSave) {
    RefreshBtnState();
}

void ShopBoxItem::OnUpdateRewardNextTime() {
    // The remaining time is put into the language text "R2006"; while it is unknown the old text
    // stays.
    if (const std::string left = TimeToRefresh(); AdsRefreshTimeText && !left.empty())
        AdsRefreshTimeText->SetText(LanguageUtil::GetFormatText("R2006", left));
}

void ShopBoxItem::OnFreeBtnClick() {
    ShopSaveData* save = SaveDataModule::ShopSave();
    GameSystem_Shop* shop = GameSystem_Shop::Instance();
    if (!save || !shop || !m_ShopBoxConfig || Opening()) return;
    const auto& box = *m_ShopBoxConfig;
    // Both conditions are tested before OnFreeAcquireBox spends the free open, as that method
    // subtracts without looking at what is left.
    if (save->GetFreeOpenCount(box.Id) <= 0 || !shop->BoxReward(box)) return;
    // The free open is used and the box granted in one step, at the click; the animation
    // only shows it.
    OnFreeAcquireBox(1);
    if (!shop->GetGearFrgment(box)) return;
    KorvoEventSystem::Emit(E_CustomEvent::OpenShopBox, box.BoxType, 1);
    // Despite its name this grants nothing: it starts the animation, here with an empty callback
    // because nothing has to follow it.
    GetReward(1, {});
    RefreshBtnState();
}

void ShopBoxItem::OnFreeAcquireBox(int32_t count) {
    ShopSaveData* save = SaveDataModule::ShopSave();
    if (!save || !m_ShopBoxConfig) return;
    // Subtracts the number of boxes from the free opens left, so the caller must make sure there
    // are enough: 1 left and a count of 1 give 0.
    save->SetFreeOpenCount(m_ShopBoxConfig->Id, save->GetFreeOpenCount(m_ShopBoxConfig->Id) - count);
    save->SaveData();
}

void ShopBoxItem::OnSeeAdsAcquireBox(int32_t count) {
    ShopSaveData* save = SaveDataModule::ShopSave();
    if (!save || !m_ShopBoxConfig) return;
    // The advert count works like the free one: it holds the opens left, and CanSeeAds is true
    // while it is above 0.
    save->SetAdsOpenCount(m_ShopBoxConfig->Id, save->GetAdsOpenCount(m_ShopBoxConfig->Id) - count);
    save->SaveData();
}

bool ShopBoxItem::CanSeeAds() const {
    const ShopSaveData* save = SaveDataModule::ShopSave();
    return save && m_ShopBoxConfig && save->GetAdsOpenCount(m_ShopBoxConfig->Id) > 0;
}

void ShopBoxItem::GetReward(int32_t count, lang::Action<int32_t> callback) {
    // One opening at a time: a second press during the animation would replace its callback.
    if (!m_ShopBoxConfig || Opening()) return;
    OnAcquireBoxEvent = std::move(callback);
    openingCount_ = count;
    openingStep_ = 0;
    // Setting a start time of 0 or more is what makes Opening() true; from then on Update drives
    // the animation and further free clicks are refused.
    openingSince_ = engine::Time::unscaledTimeAsDouble();
    // The page gets two picture names, the second being the box icon's with "_1" added.
    if (UIShopPage* page = m_shopPage.Get())
        page->ShowTreasure(m_ShopBoxConfig->BoxIcon, m_ShopBoxConfig->BoxIcon + "_1");
}

void ShopBoxItem::Update() {
    if (!Opening()) return;
    openingStep_ = AdvanceOpening(openingSince_, openingStep_);
    if (openingStep_ < 3) return;
    // The start time and the stored callback are cleared before the callback runs, so during the
    // call Opening() is already false and the card no longer holds the action.
    openingSince_ = -1;
    const lang::Action<int32_t> callback = std::move(OnAcquireBoxEvent);
    OnAcquireBoxEvent = {};
    if (callback) callback(openingCount_);
    if (UIShopPage* page = m_shopPage.Get()) page->HideTreasure();
    RefreshBtnState();
}

// ---- the box level page ----

void UIShopBoxLevelPage::OnOpen(const int32_t& level) {
    // The parents and the template must be handed over before OpenBoxInfo, because a side without
    // them shows nothing.
    normal_.content = NormalBoxInfoContent;
    normal_.entryTemplate = ShopBoxInfo;
    super_.content = SuperBoxInfoContent;
    super_.entryTemplate = ShopBoxInfo;
    KorvoUI::BindClick(CloseBtn.Get(), lang::Action<>::Lambda([this] { CloseSelf(); }));
    OpenBoxInfo(level);
}

void UIShopBoxLevelPage::OnClose() {
    // Pairs with the binding in OnOpen, so the listener is not kept while the page is closed.
    if (CloseBtn) CloseBtn->onClick().Clear();
}

void UIShopBoxLevelPage::OpenBoxInfo(int32_t level) {
    infoLevel = level;
    if (txtLevel) txtLevel->SetText(std::to_string(level));
    const auto row = cfg::Tables::Instance().TblRoleBoxLevelConfig().GetOrDefault(level);
    // For a level without a row the number is still shown, but both sides keep what they showed
    // before.
    if (!row) return;
    // The position decides the side: reward 0 is the normal box and reward 1 the super box. A row
    // with a single reward leaves the super side unchanged.
    if (!row->Rewards.empty()) normal_.Show(row->Rewards[0]);
    if (row->Rewards.size() > 1) super_.Show(row->Rewards[1]);
}
