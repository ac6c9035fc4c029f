/*
 * Keeps the stored reward wall and plays it on screen. The record's functions hold the rules:
 * which rows are queued, what was claimed and when the wall starts again. The page is a small
 * state machine on top, going through Play, WaitReward, Stop and Slide; Update advances it by
 * time, except that WaitReward ends with an event. Cards check clicks and tell the page to start
 * the cycle, and the page calls back into the first card to grant. The queue changes at the grant
 * but the cards' order at the end of the slide, so in between they differ by one place.
 */
#include "game/ui/UI_RewardWallPage.h"

#include <algorithm>

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/AudioUtil.h"
#include "framework/runtime/FrameEvent.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/ui/UIModule.h"
#include "framework/runtime/ui/UITipsModule.h"
#include "game/core/RewardWallSaveData.h"
#include "game/core/SaveDataModule.h"
#include "game/core/SaveRecordNow.h"
#include "game/ui/AnalyticsManager.h"
#include "game/ui/LevelPageUtil.h"
#include "game/ui/PageLayout.h"
#include "game/ui/UI_GetResPage.h"
#include "library/DataTimeUtil.h"

namespace {

constexpr int64_t kMsPerDay = 86400000;
constexpr int64_t kMsPerHour = 3600000;
constexpr int64_t kMsPerMinute = 60000;

const auto& Rows() {
    return cfg::Tables::Instance().TblRewardWallConfig().DataList();
}

int64_t Utc8NowMs() {
    return Korvo::DataTimeUtil::GetTimeStamp(Korvo::DataTimeUtil::Utc8Now());
}

}  // namespace

// ---- the record's rules ----

void RewardWallSaveData::SaveData() {
    if (const RewardWallSaveData* record = SaveDataModule::RewardWallSave()) SaveRecordNow(record);
}

bool RewardWallSaveData::HaveReceived(int32_t id) {
    const RewardWallSaveData* record = SaveDataModule::RewardWallSave();
    int32_t count = 0;
    return record && record->claimRecord.TryGetValue(id, count) && count > 0;
}

// Looks at the whole table, not just the queued rows, so the red dot stays on until every row has
// been claimed in this period.
bool RewardWallSaveData::HaveReward() {
    for (const auto& row : Rows())
        if (!HaveReceived(row->ID)) return true;
    return false;
}

// Runs at each opening of the page. An empty queue is filled from the table's first rows with the
// claims cleared, a bad or overdue one goes through Reset, and a good one keeps its rows and
// claims. Reset calls Init again, but with an empty queue, so the second call takes the first
// branch and the recursion ends there.
void RewardWallSaveData::Init() {
    RewardWallSaveData* record = SaveDataModule::RewardWallSave();
    if (!record) return;
    if (record->displayQueue.empty()) {
        record->claimRecord.Clear();
        const auto& rows = Rows();
        for (std::size_t i = 0; i < rows.size() && i < static_cast<std::size_t>(DISPLAY_NUMBER); ++i)
            record->displayQueue.push_back(rows[i]->ID);
        UpdateNextRefreshTime();
        return;
    }
    // A queue that is not six rows of the table (a table changed under a stored wall) would
    // leave cards without a row or let one card be claimed again and again: start again.
    const bool known = std::all_of(record->displayQueue.begin(), record->displayQueue.end(), [](int32_t id) {
        return cfg::Tables::Instance().TblRewardWallConfig().GetOrDefault(id) != nullptr;
    });
    if (record->displayQueue.size() != static_cast<std::size_t>(DISPLAY_NUMBER) || !known) {
        engine::Debug::LogWarning("RewardWallSaveData: the stored wall is not six rows of the table; it starts again");
        Reset();
        return;
    }
    if (CheckRefresh()) Reset();
}

void RewardWallSaveData::UpdateNextRefreshTime() {
    RewardWallSaveData* record = SaveDataModule::RewardWallSave();
    const auto& global = cfg::Tables::Instance().TblGlobal();
    if (!record || !global.Inited()) return;
    const int64_t now = Utc8NowMs();
    const auto& at = global.RewardWallRefreshTime();
    const int64_t hour = at.empty() ? 0 : at[0];
    const int64_t minute = at.size() < 2 ? 0 : at[1];
    // now % kMsPerDay cuts off the time of day. With an interval of 1 and a refresh time of 5 and
    // 30, a call at 14:00 on day D gives day D + 1 at 05:30; a missing hour or minute counts as 0.
    record->NextRefreshTime =
        now - now % kMsPerDay + global.RewardWallRefreshInterval() * kMsPerDay + hour * kMsPerHour + minute * kMsPerMinute;
    SaveData();
}

bool RewardWallSaveData::CheckRefresh() {
    RewardWallSaveData* record = SaveDataModule::RewardWallSave();
    const auto& global = cfg::Tables::Instance().TblGlobal();
    if (!record || !global.Inited()) return false;
    const int64_t now = Utc8NowMs();
    // No refresh lies further ahead than one period and a day: a stored time beyond that was
    // set by a clock that has since moved back, and would never come.
    const int64_t longest = (std::max(global.RewardWallRefreshInterval(), 0) + 1) * kMsPerDay;
    // With an interval of 1 the limit is two days: a stored time three days ahead is first
    // computed anew, and the next line then compares with the new value.
    if (record->NextRefreshTime - now > longest) UpdateNextRefreshTime();
    return now >= record->NextRefreshTime;
}

void RewardWallSaveData::Reset() {
    if (RewardWallSaveData* record = SaveDataModule::RewardWallSave()) record->displayQueue.clear();
    Init();
}

void RewardWallSaveData::Fill() {
    if (RewardWallSaveData* record = SaveDataModule::RewardWallSave()) {
        FillData(*record);
        SaveData();
    }
}

void RewardWallSaveData::FillData(RewardWallSaveData& record) {
    // The shift takes one row out at the front and adds one at the back, so a full queue stays
    // full; a queue of another length is left for Init to rebuild.
    if (record.displayQueue.size() != static_cast<std::size_t>(DISPLAY_NUMBER)) return;
    const int32_t first = record.displayQueue.front();
    record.displayQueue.erase(record.displayQueue.begin());
    int32_t count = 0;
    record.claimRecord.TryGetValue(first, count);
    record.claimRecord.Set(first, count + 1);
    const int32_t last = record.displayQueue.back();
    const auto& rows = Rows();
    if (rows.empty()) return;
    std::size_t next = 0;  // an unknown last id is followed by the first row, so six stay
    // With rows 1 to 8 and a queue of 1 to 6, row 1 has left, the last id 6 is found at index 5,
    // and index 6, row 7, joins. After row 8, (7 + 1) % 8 gives 0, so the table starts over.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i]->ID == last) next = (i + 1) % rows.size();
    record.displayQueue.push_back(rows[next]->ID);
}

// ---- a card ----

void UI_RewardWallItem::Awake() {
    KorvoUI::BindClick(FreeOKButton.Get(), lang::Action<>(this, &UI_RewardWallItem::OnClickFreeBtn));
    KorvoUI::BindClick(ADOKButton.Get(), lang::Action<>(this, &UI_RewardWallItem::OnClickADBtn));
}

void UI_RewardWallItem::SetRewardWallID(int32_t id) {
    if (id == rewardWallID) return;
    const auto row = cfg::Tables::Instance().TblRewardWallConfig().GetOrDefault(id);
    if (!row) return;
    rewardWallID = id;
    for (std::size_t i = 0; i < cmptRes.size(); ++i) {
        if (!cmptRes[i]) continue;
        // A row with two rewards fills the first two slots and hides the others; rewards beyond
        // the number of slots are not shown.
        const bool shown = i < row->RewardList.size();
        if (shown) {
            cmptRes[i]->Init(ResInfo(row->RewardList[i]));
            cmptRes[i]->Show();
        } else {
            cmptRes[i]->Hide();
        }
    }
    SetMode(row->IsAD ? E_AcquireMode::AD : E_AcquireMode::Free);
}

void UI_RewardWallItem::SetMode(E_AcquireMode mode) {
    mode_ = mode;
    if (Free) Free->SetActive(mode == E_AcquireMode::Free);
    if (AD) AD->SetActive(mode == E_AcquireMode::AD);
}

void UI_RewardWallItem::SetStatus(E_Status status) {
    if (status == status_) return;
    status_ = status;
    if (lockMark) lockMark->SetActive(status == E_Status::Lock || status == E_Status::None);
    if (status == E_Status::Play) AudioUtil::PlayOneShot("SFX_Trigger", 0.15F);
    if (status == E_Status::UpperLimit) {
        const auto row = cfg::Tables::Instance().TblRewardWallConfig().GetOrDefault(rewardWallID);
        SetMode(row && row->IsAD ? E_AcquireMode::AD : E_AcquireMode::Free);
    }
}

bool UI_RewardWallItem::Check() {
    if (status_ == E_Status::Unlock && !(page_ && page_->InClaimCycle())) return true;
    UITipsModule::ShowTips(LanguageUtil::GetText("JLQ_Unclaimable"), 3.F);
    return false;
}

void UI_RewardWallItem::OnClickFreeBtn() {
    if (!Check()) return;
    // Leaving Unlock before the cycle starts makes a second click fail in Check.
    SetStatus(E_Status::Play);
    if (page_) page_->OnCardPlay();
}

void UI_RewardWallItem::OnClickADBtn() {
    if (!Check()) return;
    LevelPageUtil::OpenRewardAd(kAdvert, kAdvert, lang::Action<bool>(this, &UI_RewardWallItem::OnSeeAdsCompleted));
}

void UI_RewardWallItem::OnSeeAdsCompleted(bool completed) {
    // The card stays in Unlock while the advert runs, so the status is tested again when the
    // answer comes: a repeated answer, or one that finds the card locked, starts no cycle.
    if (!completed || status_ != E_Status::Unlock) return;
    Korvo::Analytics::Manager::SendLunvikVideoEvent("wall_reward");
    SetStatus(E_Status::Play);
    if (page_) page_->OnCardPlay();
}

void UI_RewardWallItem::GiveReward() {
    GameSaveData* game = SaveDataModule::GameSave();
    const auto row = cfg::Tables::Instance().TblRewardWallConfig().GetOrDefault(rewardWallID);
    if (!game || !row) return;
    GetResInitParam param;
    // The get-resources page shows the list AddRes returns. Its closing is also what moves the
    // wall page on from WaitReward.
    param.resList = game->AddRes(row->RewardList, false, true);
    // Counted and shifted in the same step as the grant: a page closed before the slide ends
    // neither loses the claim nor lets the card be claimed again.
    RewardWallSaveData::Fill();
    if (UIModule* ui = UIModule::Instance()) ui->OpenPage(E_UIPageType::UI_GetRes, param).Forget();
}

// ---- the page ----

void UI_RewardWallPage::OnOpen() {
    KorvoUI::BindClick(ClostBtn.Get(), lang::Action<>(this, &UI_RewardWallPage::ClosePage));
    Listen(true);
    setPos = true;
    // A cycle cut short by closing is not resumed at the next opening; the stored queue decides
    // what the cards show.
    phase_ = Phase::Idle;
    for (const auto& card : rewardWallItems)
        if (card) card->SetPage(this);
    RewardWallSaveData::Init();
    Refresh();
}

void UI_RewardWallPage::OnClose() {
    KorvoUI::BindClick(ClostBtn.Get(), lang::Action<>(this, &UI_RewardWallPage::ClosePage), false);
    Listen(false);
    phase_ = Phase::Idle;
}

void UI_RewardWallPage::Listen(bool on) {
    if (listening_ == on) return;
    listening_ = on;
    KorvoEventSystem::Set(FrameEvent::ClosePage, lang::Action<E_UIPageType>(this, &UI_RewardWallPage::OnClosePageHandle),
                          on);
}

void UI_RewardWallPage::Refresh() {
    const RewardWallSaveData* record = SaveDataModule::RewardWallSave();
    if (!record) return;
    const std::size_t n = std::min(record->displayQueue.size(), rewardWallItems.size());
    for (std::size_t i = 0; i < n; ++i) {
        UI_RewardWallItem* card = rewardWallItems[i].Get();
        if (!card) continue;
        const int32_t id = record->displayQueue[i];
        card->SetRewardWallID(id);
        using S = UI_RewardWallItem::E_Status;
        // A claimed row shows UpperLimit even in the first place, so a wall whose rows have all
        // been claimed offers nothing until the refresh.
        card->SetStatus(RewardWallSaveData::HaveReceived(id) ? S::UpperLimit : i == 0 ? S::Unlock : S::Lock);
    }
}

void UI_RewardWallPage::ClosePage() {
    if (phase_ == Phase::Slide) return;
    CloseSelf();
}

void UI_RewardWallPage::OnCardPlay() {
    phase_ = Phase::Play;
    phaseStart_ = engine::Time::unscaledTimeAsDouble();
}

void UI_RewardWallPage::OnClosePageHandle(E_UIPageType type) {
    // Other pages may close during the wait, and a get-resources page may close outside it;
    // neither may start the slide.
    if (type != E_UIPageType::UI_GetRes || phase_ != Phase::WaitReward) return;
    if (!rewardWallItems.empty() && rewardWallItems[0]) rewardWallItems[0]->SetStatus(UI_RewardWallItem::E_Status::Stop);
    phase_ = Phase::Stop;
    phaseStart_ = engine::Time::unscaledTimeAsDouble();
}

void UI_RewardWallPage::SetPos() {
    rewardWallPosition.clear();
    for (const auto& card : rewardWallItems) {
        const auto* rect = card ? static_cast<const engine::RectTransform*>(card->transform()) : nullptr;
        rewardWallPosition.push_back(rect ? rect->anchoredPosition() : engine::Vector2::zero);
    }
    setPos = false;
}

float UI_RewardWallPage::SlideSeconds() const {
    // For six cards this is 5 * 0.3 * 1.5 + 0.1 = 2.35 s. The last card starts at 1.8 s and
    // arrives at 2.1 s, so the slide is complete before the order changes.
    const auto moving = rewardWallItems.empty() ? 0 : static_cast<float>(rewardWallItems.size() - 1);
    return moving * duration * 1.5F + 0.1F;
}

void UI_RewardWallPage::MoveFirstToLast() {
    if (rewardWallItems.empty()) return;
    // The queue moved with the grant; the cards follow it.
    std::rotate(rewardWallItems.begin(), rewardWallItems.begin() + 1, rewardWallItems.end());
    // The cards that slid are already in place; this takes the claimed card, until now in the
    // first slot, to the last one.
    for (std::size_t i = 0; i < rewardWallItems.size() && i < rewardWallPosition.size(); ++i)
        if (auto* rect = rewardWallItems[i] ? static_cast<engine::RectTransform*>(rewardWallItems[i]->transform()) : nullptr)
            rect->SetAnchoredPosition(rewardWallPosition[i]);
    if (UI_RewardWallItem* last = rewardWallItems.back().Get()) last->SetStatus(UI_RewardWallItem::E_Status::None);
    // The cards that slid already carry the row of their new place, as the queue was shifted at
    // the grant. The claimed card gets the new last row, and the card now in front is unlocked or
    // shown as claimed.
    Refresh();
    AudioUtil::PlayOneShot("SFX_SelectCard", 0.15F);
    phase_ = Phase::Idle;
}

void UI_RewardWallPage::Update() {
    const double now = engine::Time::unscaledTimeAsDouble();
    const double inPhase = now - phaseStart_ + 1e-6;
    switch (phase_) {
        case Phase::Play:
            if (inPhase >= kPlaySeconds) {
                // Set before the grant, so the page is already waiting when the get-resources page
                // opens. No timer ends this phase; OnClosePageHandle does.
                phase_ = Phase::WaitReward;
                if (!rewardWallItems.empty() && rewardWallItems[0]) rewardWallItems[0]->GiveReward();
            }
            break;
        case Phase::Stop:
            if (inPhase >= kStopSeconds) {
                if (setPos) SetPos();
                phase_ = Phase::Slide;
                phaseStart_ = now;
            }
            break;
        case Phase::Slide: {
            // Card k moves from slot k to slot k - 1, one after another.
            const float t = static_cast<float>(inPhase);
            for (std::size_t k = 1; k < rewardWallItems.size() && k < rewardWallPosition.size(); ++k) {
                // Starts lie 0.45 s apart and a move takes 0.3 s. At t = 0.6 card 2, started at
                // 0.45, has f = 0.5 and is halfway; the clamp holds later cards in their slot and
                // arrived ones at their goal.
                const float start = static_cast<float>(k - 1) * duration * 1.5F;
                const float f = std::clamp((t - start) / duration, 0.F, 1.F);
                if (auto* rect = rewardWallItems[k] ? static_cast<engine::RectTransform*>(rewardWallItems[k]->transform()) : nullptr)
                    rect->SetAnchoredPosition(rewardWallPosition[k] + (rewardWallPosition[k - 1] - rewardWallPosition[k]) * f);
            }
            if (t >= SlideSeconds()) MoveFirstToLast();
            break;
        }
        default:
            break;
    }
    nextRefreshTime -= engine::Time::deltaTime();
    if (nextRefreshTime > 0) return;
    nextRefreshTime = refreshInterval;
    // A refresh waits for the end of a running claim cycle.
    if (!InClaimCycle() && RewardWallSaveData::CheckRefresh()) {
        RewardWallSaveData::Reset();
        Refresh();
    }
    const RewardWallSaveData* record = SaveDataModule::RewardWallSave();
    if (!timeUIGUI || !record) return;
    // Whole seconds: 3725 gives 01:02:05. Hours are not folded into days, so 90000 gives 25:00:00.
    // At 0 or below the text is left as it was.
    const int64_t left = (record->NextRefreshTime - Utc8NowMs()) / 1000;
    if (left <= 0) return;
    const auto two = [](int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    timeUIGUI->SetText(two(left / 3600) + ":" + two(left / 60 % 60) + ":" + two(left % 60));
}

// ---- the main menu's button ----

void UI_RewardWallBtn::Click() {
    if (UIModule* ui = UIModule::Instance()) ui->OpenPage(E_UIPageType::UI_RewardWallPage).Forget();
}

void UI_RewardWallBtn::ShowRedDot(bool show) {
    showRedDot = show;
    if (redDot && redDot->activeSelf() != show) redDot->SetActive(show);
}

void UI_RewardWallBtn::Update() {
    // Starting at 0.9, the count passes 1 soon after the button's first update, so the dot is set
    // early; later checks come about once a second.
    if (lastRefreshTime > REFRESH_INTERVAL) {
        lastRefreshTime = 0;
        ShowRedDot(RewardWallSaveData::HaveReward());
    } else {
        lastRefreshTime += engine::Time::deltaTime();
    }
}
