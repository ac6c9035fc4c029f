/*
 * Decides whether the side-bar reward is due, shows it and grants it, and drives the red point on
 * the menu button. RewardDue is the one test shared by the page, the claim and the button, and it
 * works on the channel save record. Refresh has to run while the reward is due before GetReward,
 * because it fills the list that GetReward grants. The page reaches the menu button only through
 * the static RefreshRedPoint action, which the button sets in its Start.
 */
#include "game/ui/UIByteSideBar.h"

#include <charconv>

#include "config/gen/Tables.h"
#include "engine/core/Transform.h"
#include "framework/runtime/ui/UIModule.h"
#include "framework/runtime/ui/UITipsModule.h"
#include "game/core/ChannelSaveData.h"
#include "game/core/SaveDataModule.h"
#include "game/core/SaveRecordNow.h"
#include "game/ui/PageLayout.h"
#include "game/ui/UI_GetResPage.h"
#include "lang/DateTime.h"

namespace {

constexpr const char* kTaken = "已经领取了奖励~";

void CallRefreshRedPoint() {
    if (const auto& refresh = UIByteSideBar::RefreshRedPoint(); refresh) refresh();
}

}  // namespace

// One action shared by the page and the button, created on first use. It stays empty until a
// BtnByteSideBar has started, so callers test it before calling.
lang::Action<>& UIByteSideBar::RefreshRedPoint() {
    static lang::Action<> action;
    return action;
}

bool UIByteSideBar::FromSideBar(const std::string& launchScene) {
    return launchScene == "021001" || launchScene == "021036" || launchScene == "101001" || launchScene == "101036";
}

// More than a query: a stored time ahead of the clock is replaced and saved here, so even painting
// the red point can write the channel record.
bool UIByteSideBar::RewardDue() {
    ChannelSaveData* channel = SaveDataModule::ChannelSave();
    if (!channel) return false;
    if (channel->SideTime && !channel->SideTime->empty()) {
        int64_t binary = 0;
        const auto* end = channel->SideTime->data() + channel->SideTime->size();
        const auto parsed = std::from_chars(channel->SideTime->data(), end, binary);
        // The whole text has to be a number: "123x" parses 123 but stops before the end, so it is
        // not treated as a date.
        if (parsed.ec == std::errc() && parsed.ptr == end) {
            try {
                if (lang::DateTime::FromBinary(binary) > lang::DateTime::Now()) {
                    channel->SaveCurrentTime();
                    SaveRecordNow(channel);
                }
            } catch (const lang::ArgumentException&) {
            }
        }
    }
    return channel->IsOverOneDay();
}

void UIByteSideBar::Awake() {
    KorvoUI::BindClick(btnGetReward.Get(), lang::Action<>(this, &UIByteSideBar::GetReward));
    KorvoUI::BindClick(btnNavigateToSideBar.Get(), lang::Action<>(this, &UIByteSideBar::NavigateToSideBar));
}

void UIByteSideBar::OnDisable() {
    if (finger) finger->SetActive(false);
}

// The two buttons exclude each other: fromSideBar true shows the take button, false the one to the
// side bar. When nothing is due, both are hidden and the tip appears.
void UIByteSideBar::Refresh(bool fromSideBar) {
    if (finger) finger->SetActive(false);
    CallRefreshRedPoint();
    if (RewardDue()) {
        // Refresh can run more than once, so the old icons go first or the rewards would be listed
        // twice.
        RemoveAwardItem();
        AddAwardItem();
        if (finger) finger->SetActive(true);
        if (btnGetReward) btnGetReward->gameObject()->SetActive(fromSideBar);
        if (btnNavigateToSideBar) btnNavigateToSideBar->gameObject()->SetActive(!fromSideBar);
        return;
    }
    UITipsModule::ShowTips(kTaken, 0.3F);
    if (btnGetReward) btnGetReward->gameObject()->SetActive(false);
    if (btnNavigateToSideBar) btnNavigateToSideBar->gameObject()->SetActive(false);
}

void UIByteSideBar::AddAwardItem() {
    // Filled before the early return because GetReward grants this list, even when the icons
    // cannot be drawn.
    resInfos = cfg::Tables::Instance().TblGlobal().OnByteRewards();
    if (!awardItem || !itemParent) return;
    for (const ResSave& res : resInfos) {
        CmptRes* item = engine::Object::Instantiate(awardItem.Get(), itemParent.Get(), false);
        item->gameObject()->SetActive(true);
        item->Init(ResInfo(res));
        item->transform()->SetLocalScale(engine::Vector3::one);
    }
}

void UIByteSideBar::RemoveAwardItem() {
    if (!itemParent) return;
    // Counting down keeps the remaining indexes valid even if a child leaves the parent at once.
    for (int32_t i = itemParent->childCount() - 1; i >= 0; --i)
        engine::Object::Destroy(itemParent->GetChild(i)->gameObject());
}

void UIByteSideBar::GetReward() {
    CallRefreshRedPoint();
    ChannelSaveData* channel = SaveDataModule::ChannelSave();
    GameSaveData* game = SaveDataModule::GameSave();
    // Due is asked again at the click, and both records must exist before anything is changed.
    if (!channel || !game || !RewardDue()) {
        UITipsModule::ShowTips(kTaken, 0.3F);
        return;
    }
    if (finger) finger->SetActive(false);
    // The claim time and the grant are one step: a page that never opens loses neither.
    channel->SaveCurrentTime();
    GetResInitParam param;
    game->AddRes(resInfos, param.resList, false, true);
    SaveRecordNow(channel);
    SaveRecordNow(game);
    if (btnGetReward) btnGetReward->gameObject()->SetActive(false);
    // The second refresh comes after the claim time is stored, so the red point is worked out from
    // the new state.
    CallRefreshRedPoint();
    if (UIModule* ui = UIModule::Instance()) ui->OpenPage(E_UIPageType::UI_GetRes, param).Forget();
}

void BtnByteSideBar::Start() {
    RefreshRedPoint();
    // This assigns rather than adds, so the button started last is the one the page refreshes.
    UIByteSideBar::RefreshRedPoint() = lang::Action<>(this, &BtnByteSideBar::RefreshRedPoint);
}

void BtnByteSideBar::RefreshRedPoint() {
    if (RedPoint) RedPoint->SetActive(UIByteSideBar::RewardDue());
}

void BtnByteSideBar::Click() {
    if (UIModule* ui = UIModule::Instance()) ui->OpenPage(E_UIPageType::UI_ByteSideBar).Forget();
}

void BtnByteRank::Start() {
    KorvoUI::BindClick(button.Get(), lang::Action<>(this, &BtnByteRank::OpenRankList));
}

void BtnByteRank::OnDestroy() {
    if (button) button->onClick().Clear();
}
