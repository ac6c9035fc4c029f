#pragma once
// The reward wall (page 21800): six cards from the reward-wall table in turn; only the first
// can be claimed (free, or after a rewarded advert), once per row per refresh period. A claim
// cycle: the card plays (kPlaySeconds), grants its rewards, and in the same step the claim is
// counted and the queue shifted and stored; after the get-resources page closes the card stops
// (kStopSeconds) and the cards slide one place left (a view of the stored queue). The refresh
// of the wall (its UTC+8 refresh time) waits while a claim cycle runs; the close button does
// nothing during the slide.

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"
#include "framework/runtime/buttons/UITweenButton.h"
#include "framework/runtime/ui/UIPageBase.h"
#include "game/ui/CmptRes.h"

class UI_RewardWallPage;

class UI_RewardWallItem : public engine::MonoBehaviour {
public:
    enum class E_AcquireMode { None = 0, Free = 1, AD = 2 };
    enum class E_Status { None = 0, Lock = 1, Unlock = 2, Play = 3, Stop = 4, UpperLimit = 5 };
    static constexpr const char* kAdvert = "SpecialgiftAd";

    UI_RewardWallItem() = default;
    UI_RewardWallItem(const UI_RewardWallItem& other)
        : engine::MonoBehaviour(other),
          Free(other.Free),
          FreeOKButton(other.FreeOKButton),
          AD(other.AD),
          ADOKButton(other.ADOKButton),
          lockMark(other.lockMark),
          cmptRes(other.cmptRes) {}

    engine::Ref<engine::GameObject> Free;
    engine::Ref<UITweenButton> FreeOKButton;
    engine::Ref<engine::GameObject> AD;
    engine::Ref<UITweenButton> ADOKButton;
    engine::Ref<engine::GameObject> lockMark;
    std::vector<engine::Ref<CmptRes>> cmptRes;

    int32_t RewardWallID() const { return rewardWallID; }
    void SetRewardWallID(int32_t id);
    E_AcquireMode mode() const { return mode_; }
    void SetMode(E_AcquireMode mode);
    E_Status status() const { return status_; }
    void SetStatus(E_Status status);
    void SetPage(UI_RewardWallPage* page) { page_ = engine::Ref<UI_RewardWallPage>(page); }

    void OnClickFreeBtn();
    void OnClickADBtn();
    void OnSeeAdsCompleted(bool completed);
    bool Check();
    // The rewards of the row granted, the claim counted and the queue shifted (stored).
    void GiveReward();

protected:
    void Awake() override;

private:
    int32_t rewardWallID = 0;
    E_AcquireMode mode_ = E_AcquireMode::None;
    E_Status status_ = E_Status::None;
    engine::Ref<UI_RewardWallPage> page_;
};

class UI_RewardWallPage : public UIPageBase<> {
public:
    static constexpr float kPlaySeconds = 0.5F;
    static constexpr float kStopSeconds = 0.3F;
    static constexpr float duration = 0.3F;
    static constexpr float refreshInterval = 0.5F;

    UI_RewardWallPage() = default;
    UI_RewardWallPage(const UI_RewardWallPage& other)
        : UIPageBase<>(other),
          ClostBtn(other.ClostBtn),
          rewardWallItems(other.rewardWallItems),
          timeUIGUI(other.timeUIGUI) {}

    engine::Ref<UITweenButton> ClostBtn;
    std::vector<engine::Ref<UI_RewardWallItem>> rewardWallItems;
    engine::Ref<engine::Text> timeUIGUI;

    E_UIPageType PageType() const override { return E_UIPageType::UI_RewardWallPage; }
    void OnOpen() override;
    void OnShow() override {}
    void OnHide() override {}
    void OnClose() override;

    void Refresh();
    void ClosePage();
    // A claim cycle runs: from the play of the first card to the end of the slide.
    bool InClaimCycle() const { return phase_ != Phase::Idle; }
    bool Sliding() const { return phase_ == Phase::Slide; }
    // The cards from left to right.
    const std::vector<engine::Ref<UI_RewardWallItem>>& Cards() const { return rewardWallItems; }

    // Called by the first card.
    void OnCardPlay();

protected:
    void Update() override;

private:
    enum class Phase { Idle, Play, WaitReward, Stop, Slide };
    void OnClosePageHandle(E_UIPageType type);
    void SetPos();
    void MoveFirstToLast();
    void Listen(bool on);
    float SlideSeconds() const;

    std::vector<engine::Vector2> rewardWallPosition;
    bool setPos = true;
    bool listening_ = false;
    float nextRefreshTime = 0;
    Phase phase_ = Phase::Idle;
    double phaseStart_ = 0;
};

class UI_RewardWallBtn : public UITweenButton {
public:
    static constexpr float REFRESH_INTERVAL = 1.0F;

    UI_RewardWallBtn() = default;
    UI_RewardWallBtn(const UI_RewardWallBtn& other) : UITweenButton(other), redDot(other.redDot) {}

    engine::Ref<engine::GameObject> redDot;
    void ShowRedDot(bool show);

protected:
    void Click() override;
    void Update() override;

private:
    float lastRefreshTime = 0.9F;
    bool showRedDot = true;
};
