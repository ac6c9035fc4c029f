/*
 * Shows one reward box of a level and lets the player collect it. SetReawrdBox picks the box, its
 * row and its look; a click then either claims the rewards or opens a tip that lists them. The
 * level record decides whether a box can be claimed, while SetState only changes what is seen, so
 * the two have to be updated together.
 */
#include "game/ui/RewardBox.h"

#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/DataStrategy.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/SaveDataModule.h"
#include "game/core/SaveRecordNow.h"
#include "game/ui/UI_GetResPage.h"

void RewardBox::Awake() {
    if (RewardBoxBtn) {
        RewardBoxBtn->onClick().RemoveAllListeners();
        RewardBoxBtn->onClick().AddListener(lang::Action<>(this, &RewardBox::OnRewaradBoxBtnClick));
    }
    KorvoEventSystem::On(E_CustomEvent::LanguageChange, lang::Action<>(this, &RewardBox::SetLabel));
    _listening = true;
}

void RewardBox::OnDestroy() {
    if (!_listening) return;
    KorvoEventSystem::Off(E_CustomEvent::LanguageChange, lang::Action<>(this, &RewardBox::SetLabel));
    _listening = false;
}

std::shared_ptr<const cfg::tbl::ChapterBoxConfig> RewardBox::RowOf(int32_t rewardId) {
    const auto& table = cfg::Tables::Instance().TblChapterBox();
    // A box without a row of its own uses row 0; the result is null if that is absent too.
    if (auto row = table.GetOrDefault(rewardId)) return row;
    return table.GetOrDefault(0);
}

LvRewardData* RewardBox::Entry() const {
    LevelSaveData* level = SaveDataModule::LevelSave();
    return level ? level->GetRewardData(m_RewardId) : nullptr;
}

void RewardBox::SetReawrdBox(int32_t level, int32_t index) {
    m_RewardId = BoxNumber(level, index);
    m_CurConfig = RowOf(m_RewardId);
    const LvRewardData* entry = Entry();
    // A box with no entry in the level record looks the same as one in state None.
    SetState(entry ? entry->RewardType : E_LvRewardType::None);
    // Numbers 1, 4 and 7 count as first of their three; 2 and 3 do not.
    isfirst = m_RewardId % 3 == 1;
    targetWave = 0;
    if (isfirst) {
        if (const auto row = cfg::Tables::Instance().TblGameLevel1().GetOrDefault(level)) targetWave = row->TargetWave;
        // Called after isfirst and targetWave are set, since it reads both. They are kept as
        // fields so that a language change can rebuild the text.
        SetLabel();
    }
}

void RewardBox::SetLabel() {
    if (!isfirst || !TipText) return;
    TipText->SetText(LanguageUtil::GetFormatText(kWaveLabelKey, targetWave));
}

void RewardBox::SetState(E_LvRewardType type) {
    // None shows the mask over the reward, CanReward the reward with light and animation, Rewarded
    // only the collected look.
    _state = type;
    if (MaskObj) MaskObj->SetActive(type == E_LvRewardType::None);
    if (RewardObj) RewardObj->SetActive(type != E_LvRewardType::Rewarded);
    if (LightObj) LightObj->SetActive(type == E_LvRewardType::CanReward);
    if (RewardedObj) RewardedObj->SetActive(type == E_LvRewardType::Rewarded);
    if (RewardAnim) {
        RewardAnim->SetEnabled(type == E_LvRewardType::CanReward);
        if (type == E_LvRewardType::CanReward) RewardAnim->Play();
    }
}

void RewardBox::OnRewaradBoxBtnClick() {
    // Read from the record and not from _state, which may be older than the last change to the
    // entry.
    const LvRewardData* entry = Entry();
    if (entry && entry->RewardType == E_LvRewardType::CanReward) {
        GetReward();
        return;
    }
    // Cleared first, so a box without a row does not list the rewards of an earlier one.
    m_RewardList.clear();
    if (m_CurConfig) m_RewardList = m_CurConfig->Rewards;
    if (UIModule* ui = UIModule::Instance())
        ui->OpenPage(E_UIPageType::UI_RewardTip, m_RewardList,
                     engine::Ref<engine::RectTransform>(static_cast<engine::RectTransform*>(transform())));
}

void RewardBox::GetReward() {
    GameSaveData* save = SaveDataModule::GameSave();
    LevelSaveData* level = SaveDataModule::LevelSave();
    const LvRewardData* entry = Entry();
    // Checked again here, so a box already marked Rewarded grants nothing on a second call.
    if (!save || !level || !entry || entry->RewardType != E_LvRewardType::CanReward) return;
    GetResInitParam param;
    {
        // The grant and the claim reach the device together.
        DataStrategySaveBatch batch;
        if (m_CurConfig) save->AddRes(m_CurConfig->Rewards, param.resList);
        level->SetRewardData(m_RewardId, E_LvRewardType::Rewarded);
        SaveRecordNow(save);
        SaveRecordNow(level);
    }
    // Reached once the batch has closed, so the look changes and the page opens after the records
    // are handed over.
    SetState(E_LvRewardType::Rewarded);
    if (UIModule* ui = UIModule::Instance()) ui->OpenPage(E_UIPageType::UI_GetRes, param);
}
