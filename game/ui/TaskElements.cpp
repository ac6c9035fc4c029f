/*
 * Binds task data to two widgets, a row and a chest, and turns their clicks into claims. In both,
 * Init drops the old task, registers a progress listener on the new one, rebinds the buttons and
 * paints the view; later progress callbacks only repaint. A claim checks the task again first and
 * repaints afterwards. Release has to run while the old task pointer is still held, because the
 * listener is removed through that task.
 */
#include "game/ui/TaskElements.h"

#include <algorithm>

#include "config/gen/Tables.h"
#include "framework/foundation/pools/GameObjectPoolUtility.h"
#include "framework/runtime/AssetModule.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/ui/LevelPageUtil.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

template <class B>
void ShowButton(const engine::Ref<B>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

template <class B>
void BindClick(const engine::Ref<B>& button, const lang::Action<>& action) {
    if (!button) return;
    // Init runs again when a widget is reused; without this clearing, one click would run the
    // handler once per Init.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(action);
}

}  // namespace

// ---- the task row ----

void UIDailyTaskElement::Release() {
    // The delegate is rebuilt from the same object and method, so removal relies on it comparing
    // equal to the one Init added.
    if (m_dailyRuntimeInfo)
        m_dailyRuntimeInfo->RemoveListener(lang::Action<>(this, &UIDailyTaskElement::OnTaskUpdateProgress));
    m_dailyRuntimeInfo.reset();
}

void UIDailyTaskElement::Init(std::shared_ptr<BaseRuntimeTaskInfo> task) {
    Release();
    m_dailyRuntimeInfo = std::move(task);
    // A null task leaves the old texts and icons in place; the click handlers check for this case
    // themselves.
    if (!m_dailyRuntimeInfo) return;
    m_dailyRuntimeInfo->AddListener(lang::Action<>(this, &UIDailyTaskElement::OnTaskUpdateProgress));
    if (descTxt)
        descTxt->SetText(LanguageUtil::GetFormatText(m_dailyRuntimeInfo->Description(),
                                                     m_dailyRuntimeInfo->TargetProgress()));
    BindClick(btnReward, lang::Action<>(this, &UIDailyTaskElement::OnClaim));
    BindClick(btnAds, lang::Action<>(this, &UIDailyTaskElement::OnAds));
    BindClick(btnGoto, lang::Action<>(this, &UIDailyTaskElement::OnGoto));
    BuildRewards();
    RefreshTaskView();
}

void UIDailyTaskElement::BuildRewards() {
    // Icons of the previous task go first, so a reused row does not pile them up. The task itself
    // is not checked here: Init calls this only once it holds one.
    for (engine::Ref<CmptRes>& icon : ins)
        if (icon) engine::Object::Destroy(icon->gameObject());
    ins.clear();
    if (!inventoryPref || !rewardRoot) return;
    for (const ResSave& reward : m_dailyRuntimeInfo->Rewards()) {
        CmptRes* icon = engine::Object::Instantiate(inventoryPref.Get(), rewardRoot->transform());
        icon->gameObject()->SetActive(true);
        icon->transform()->SetLocalScale(engine::Vector3(0.75F, 0.75F, 0.75F));
        icon->Init(ResInfo(reward, -1));
        ins.emplace_back(icon);
    }
}

void UIDailyTaskElement::RefreshTaskView() {
    const BaseRuntimeTaskInfo* task = m_dailyRuntimeInfo.get();
    if (!task) return;
    const int32_t current = task->CurrentProgress();
    const int32_t target = task->TargetProgress();
    if (progressTxt) progressTxt->SetText(std::to_string(current) + "/" + std::to_string(target));
    // The cast comes before the division, so 3 of 4 fills 0.75 and not 0. A target of zero or less
    // shows a full bar instead of dividing by it.
    if (progressBar) progressBar->SetFillAmount(target > 0 ? static_cast<float>(current) / target : 1.F);
    const E_TaskState state = task->TaskState();
    Show(objRewarded, state == E_TaskState::Rewarded);
    Show(objRewardedMask, state == E_TaskState::Rewarded);
    // AdsFinish picks which of the two buttons an uncompleted task offers; the other is hidden, so
    // they never show together.
    if (task->AdsFinish()) {
        ShowButton(btnGoto, false);
        ShowButton(btnAds, state == E_TaskState::Uncomplete);
    } else {
        ShowButton(btnGoto, state == E_TaskState::Uncomplete);
        ShowButton(btnAds, false);
    }
    // Decided from the counts and the flag, not from the state: 5 of 5 unclaimed shows the button,
    // 4 of 5 does not.
    ShowButton(btnReward, !task->rewarded && current >= target);
}

void UIDailyTaskElement::OnClaim() {
    if (!m_dailyRuntimeInfo || m_dailyRuntimeInfo->TaskState() != E_TaskState::Complete) return;
    m_dailyRuntimeInfo->GetReward();
    RefreshTaskView();
}

void UIDailyTaskElement::OnAds() {
    if (!m_dailyRuntimeInfo) return;
    LevelPageUtil::OpenRewardAd("ads_task_" + m_dailyRuntimeInfo->TaskId, kAdId,
                                lang::Action<bool>(this, &UIDailyTaskElement::OnAdClosed));
}

void UIDailyTaskElement::OnAdClosed(bool success) {
    if (!success || !m_dailyRuntimeInfo) return;
    m_dailyRuntimeInfo->SetCurrentProgress(m_dailyRuntimeInfo->TargetProgress());
    // The flag is read after the progress change, so a reward granted while that change was
    // handled is not claimed a second time.
    if (!m_dailyRuntimeInfo->rewarded) m_dailyRuntimeInfo->GetReward();
    RefreshTaskView();
}

void UIDailyTaskElement::OnGoto() {
    if (UIModule* ui = UIModule::Instance()) ui->ClosePage(closePage, false);
}

// ---- the chest ----

void UIDailyActivityElement::Release() {
    if (m_ActivityTaskInfo)
        m_ActivityTaskInfo->RemoveListener(lang::Action<>(this, &UIDailyActivityElement::OnTaskUpdateProgress));
    m_ActivityTaskInfo.reset();
}

void UIDailyActivityElement::Init(std::shared_ptr<BaseRuntimeTaskInfo> task, int32_t amount, bool isSuperReward) {
    Release();
    m_ActivityTaskInfo = std::move(task);
    if (!m_ActivityTaskInfo) return;
    m_ActivityTaskInfo->AddListener(lang::Action<>(this, &UIDailyActivityElement::OnTaskUpdateProgress));
    BindClick(btnGetReward, lang::Action<>(this, &UIDailyActivityElement::OnActivityClick));
    m_ActivityAmount = amount;
    m_IsSuperReward = isSuperReward;
    if (ActivityAmount) ActivityAmount->SetText(std::to_string(m_ActivityAmount));
    const auto& rewards = m_ActivityTaskInfo->Rewards();
    // The emptiness test must precede front(). Only a super reward whose first entry is a board
    // card replaces the chest pictures; otherwise they stay as they are.
    if (m_IsSuperReward && !rewards.empty() && rewards.front().type == cfg::E_ResType::BoardCard && OpenIcon) {
        if (const auto card = cfg::Tables::Instance().TblBonusBoard().GetById(rewards.front().id))
            AssetModule::LoadSharedAsset<engine::Sprite>(
                card->Icon, lang::Action<const std::string&, std::shared_ptr<engine::Sprite>>(
                                this, &UIDailyActivityElement::OnIconLoaded));
    }
    RefreshView();
}

void UIDailyActivityElement::OnIconLoaded(const std::string& path, std::shared_ptr<engine::Sprite> sprite) {
    (void)path;
    // One sprite goes to the pictures of all three states, so the card stays the same when
    // RefreshView switches between them. The size is set after the sprite because it is taken from
    // it.
    for (const engine::Ref<engine::Image>& image : {OpenIcon, NormalIcon, FinishIcon}) {
        if (!image) continue;
        image->SetSprite(sprite);
        image->SetNativeSize();
    }
}

// Exactly one picture shows for each of these states. Despite the names, m_imgFinished means ready
// to claim and m_imgOpen means already claimed.
void UIDailyActivityElement::RefreshView() {
    if (!m_ActivityTaskInfo) return;
    const E_TaskState state = m_ActivityTaskInfo->TaskState();
    Show(m_imgNormal, state == E_TaskState::Uncomplete);
    Show(m_imgOpen, state == E_TaskState::Rewarded);
    Show(m_imgFinished, state == E_TaskState::Complete);
}

void UIDailyActivityElement::OnActivityClick() {
    // Cleared before any check, so RewardList() is filled only after a click that previews an
    // unfinished chest.
    m_RewardList.clear();
    if (!m_ActivityTaskInfo || m_ActivityTaskInfo->rewarded) return;
    if (m_ActivityTaskInfo->TaskState() == E_TaskState::Complete) {
        m_ActivityTaskInfo->GetReward();
        RefreshView();
        return;
    }
    m_RewardList = m_ActivityTaskInfo->Rewards();
    // The chest passes its own transform along with the rewards; the unchecked cast requires this
    // object to sit on a RectTransform.
    if (UIModule* ui = UIModule::Instance())
        ui->OpenPage(E_UIPageType::UI_RewardTip, m_RewardList,
                     engine::Ref<engine::RectTransform>(static_cast<engine::RectTransform*>(transform())));
}
