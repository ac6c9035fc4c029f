#pragma once
// The main menu's top bar (UI_MainTopMenu, 11010) and its two widgets:
//   PlayerInfoPage  the page: the gold or the silver counter shown;
//   UIPlayerInfo    the player's level and experience bar;
//   UIPower         power regeneration: one batch every recovery interval while power is
//                   below its maximum, the countdown to the next batch, the advert offer,
//                   and at creation the power earned while no widget existed.
//
// The power clock lives in the game record as a pair that is always written together: the
// local-clock stamp of the last write (LastUpdatePowerTime, ms) and the seconds then left to
// the next batch (RecoverPowerTime). The time since the running interval began is
// now - stamp + interval - left, whatever wrote the pair last (a change of power or a tick),
// so no second is counted twice. A clock moved back counts as no time. Batches only fill
// what is missing to the maximum.

#include <cstdint>

#include "config/ResSave.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/buttons/UITweenButton.h"
#include "framework/runtime/ui/UIPageBase.h"

class PlayerInfoPage : public UIPageBase<> {
public:
    PlayerInfoPage() = default;
    PlayerInfoPage(const PlayerInfoPage& other)
        : UIPageBase<>(other), goldUIResBar(other.goldUIResBar), silverUIResBar(other.silverUIResBar) {}

    // The one live top bar, or null.
    static PlayerInfoPage* Instance() { return _instance; }

    // Authored: the two currency counters.
    engine::Ref<engine::GameObject> goldUIResBar;
    engine::Ref<engine::GameObject> silverUIResBar;

    E_UIPageType PageType() const override { return E_UIPageType::UI_MainTopMenu; }
    void OnOpen() override {}
    void OnShow() override { ShowGold(); }
    void OnHide() override {}
    void OnClose() override {}

    void ShowGold();
    void ShowSilver();

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    static inline PlayerInfoPage* _instance = nullptr;
};

class UIPlayerInfo : public engine::MonoBehaviour {
public:
    UIPlayerInfo() = default;
    UIPlayerInfo(const UIPlayerInfo& other)
        : engine::MonoBehaviour(other),
          LevelTxt(other.LevelTxt),
          ProgressTxt(other.ProgressTxt),
          ProgressFillAmount(other.ProgressFillAmount) {}

    engine::Ref<engine::Text> LevelTxt;
    engine::Ref<engine::Text> ProgressTxt;
    engine::Ref<engine::Image> ProgressFillAmount;

    // "Lv.<level>", experience against the next level's row (the last row at the top).
    void RefreshPlayerInfo();
    void OnPlayerLevelUp() { RefreshPlayerInfo(); }
    // Redraws when experience changes.
    void OnItemUpdate(ResSave res);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _listening = false;
};

class UIPower : public engine::MonoBehaviour {
public:
    // Saved every this many ticks.
    static constexpr int32_t kSaveEveryTicks = 5;
    static constexpr const char* kAdTitleKey = "Power_1001";
    static constexpr const char* kAdDescKey = "Power_1002";

    UIPower() = default;
    UIPower(const UIPower& other) : engine::MonoBehaviour(other), AdBtn(other.AdBtn), TimerTxt(other.TimerTxt) {}

    engine::Ref<UITweenButton> AdBtn;
    engine::Ref<engine::Text> TimerTxt;

    // The catch-up of the power earned while no widget existed; the countdown's state.
    void ShowPowerInfo();
    bool ShowTimer() const { return m_ShowTimer; }
    void SetShowTimer(bool value);
    // The one-second tick.
    void OnUpdateNextTime();
    // Opens the power-for-an-advert page (22400).
    void OnClickADBtn();
    void OnItemUpdate(ResSave res);

    int32_t NeedTime() const { return m_NeedTime; }
    int32_t CurrencyId() const { return m_CurrencyId; }
    int32_t PowerMaxCount() const { return m_PowerMaxCount; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int32_t Power() const;
    // Adds up to `count` power, never beyond the maximum (announced with ItemUpdate).
    void AddPower(int32_t count);
    // The pair of the power clock: now, and the seconds left to the next batch.
    void StorePowerClock(int32_t secondsLeft);
    void ShowTimerText(bool shown);

    int32_t m_CurrencyId = 7;
    int32_t m_NeedTime = 0;
    bool m_ShowTimer = false;
    int32_t m_PowerMaxCount = 0;
    int32_t m_PowerRecorverTime = 1;
    int32_t m_PowerRecorverCount = 0;
    int32_t m_AdsPowerRecorverCount = 0;
    int32_t _times = 0;
    bool _listening = false;
};
