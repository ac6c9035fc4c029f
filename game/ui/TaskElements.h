#pragma once
// The pieces of the task pages: a task row (UIDailyTaskElement: description, progress,
// reward icons, the claim, advert and go-to buttons) and an activity chest
// (UIDailyActivityElement: closed, ready or opened; a tap claims a ready chest and shows the
// content of a closed one in the reward tip). Both follow their task's progress callback and
// move it when re-initialised with another task; a pooled one that goes back stops listening.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/E_UIPageType.h"
#include "game/tasks/RuntimeTaskInfo.h"
#include "game/ui/CmptRes.h"

class UIDailyTaskElement : public engine::MonoBehaviour {
public:
    static inline const std::string kAdId = "TaskAd";

    UIDailyTaskElement() = default;
    UIDailyTaskElement(const UIDailyTaskElement& other)
        : engine::MonoBehaviour(other),
          progressBar(other.progressBar),
          descTxt(other.descTxt),
          progressTxt(other.progressTxt),
          btnReward(other.btnReward),
          btnAds(other.btnAds),
          btnGoto(other.btnGoto),
          objRewarded(other.objRewarded),
          objRewardedMask(other.objRewardedMask),
          inventoryPref(other.inventoryPref),
          rewardRoot(other.rewardRoot),
          closePage(other.closePage) {}

    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::Text> descTxt;
    engine::Ref<engine::Text> progressTxt;
    engine::Ref<engine::Button> btnReward;
    engine::Ref<engine::Button> btnAds;
    engine::Ref<engine::Button> btnGoto;
    engine::Ref<engine::GameObject> objRewarded;
    engine::Ref<engine::GameObject> objRewardedMask;
    engine::Ref<CmptRes> inventoryPref;
    engine::Ref<engine::GameObject> rewardRoot;
    // The page the go-to button closes.
    E_UIPageType closePage = E_UIPageType::UI_DailyTaskPage;

    void Init(std::shared_ptr<BaseRuntimeTaskInfo> task);
    void RefreshTaskView();
    void OnTaskUpdateProgress() { RefreshTaskView(); }
    const std::shared_ptr<BaseRuntimeTaskInfo>& Task() const { return m_dailyRuntimeInfo; }
    // Stops following the task (the row goes back to its pool).
    void Release();

    void OnClaim();
    virtual void OnAds();
    void OnGoto();

protected:
    void OnDestroy() override { Release(); }
    // Makes the reward icons of the task's row.
    virtual void BuildRewards();
    // A watched advert completes the task and claims it.
    void OnAdClosed(bool success);

    std::shared_ptr<BaseRuntimeTaskInfo> m_dailyRuntimeInfo;
    std::vector<engine::Ref<CmptRes>> ins;
};

class UIDailyActivityElement : public engine::MonoBehaviour {
public:
    UIDailyActivityElement() = default;
    UIDailyActivityElement(const UIDailyActivityElement& other)
        : engine::MonoBehaviour(other),
          m_imgNormal(other.m_imgNormal),
          m_imgOpen(other.m_imgOpen),
          m_imgFinished(other.m_imgFinished),
          NormalIcon(other.NormalIcon),
          OpenIcon(other.OpenIcon),
          FinishIcon(other.FinishIcon),
          ActivityAmount(other.ActivityAmount),
          btnGetReward(other.btnGetReward) {}

    engine::Ref<engine::GameObject> m_imgNormal;
    engine::Ref<engine::GameObject> m_imgOpen;
    engine::Ref<engine::GameObject> m_imgFinished;
    engine::Ref<engine::Image> NormalIcon;
    engine::Ref<engine::Image> OpenIcon;
    engine::Ref<engine::Image> FinishIcon;
    engine::Ref<engine::Text> ActivityAmount;
    engine::Ref<engine::Button> btnGetReward;

    // An activity task of the daily page or a carnival chest (its points from the row).
    void Init(std::shared_ptr<BaseRuntimeTaskInfo> task, int32_t amount, bool isSuperReward);
    void RefreshView();
    void OnActivityClick();
    void OnTaskUpdateProgress() { RefreshView(); }
    void Release();
    const std::shared_ptr<BaseRuntimeTaskInfo>& Task() const { return m_ActivityTaskInfo; }
    const std::vector<ResSave>& RewardList() const { return m_RewardList; }

protected:
    void OnDestroy() override { Release(); }

private:
    void OnIconLoaded(const std::string& path, std::shared_ptr<engine::Sprite> sprite);

    std::shared_ptr<BaseRuntimeTaskInfo> m_ActivityTaskInfo;
    int32_t m_ActivityAmount = 0;
    bool m_IsSuperReward = false;
    std::vector<ResSave> m_RewardList;
};
