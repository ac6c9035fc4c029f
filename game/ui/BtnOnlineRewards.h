#pragma once
// BtnOnlineRewards: the main menu's online reward. It fills over 30 minutes of clock time
// while the game runs; when full a press grants the global table's OnlineRewards and starts
// the next period, and once per period (after a free claim) a rewarded advert claims early.
// The time gathered lives in the game record: Init (when the record is loaded) anchors it at
// now and restores onlineRewardLastLoginTime, BeforeSave (before every store) writes the
// total back, so it carries over from run to run and time while the game is closed does not
// count. A new record starts full (its stored time is capped at the period).
// A clock put back never adds time: the elapsed time is clamped at 0 and the anchor moves to
// now, so the time gathered before is kept and nothing lies in the future.
// Display: the red dot when full; the icon normal when full or the early claim is available
// (with the advert mark then), grey otherwise; the timer shows the rest as "m:ss", nothing
// when full. Refreshed when enabled and every 0.5 seconds while enabled.

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/buttons/UITweenButton.h"

class GameSaveData;

class BtnOnlineRewards : public UITweenButton {
public:
    // One period in milliseconds, and in minutes.
    static constexpr int64_t maxTime = 1800000;
    static constexpr float CLAIM_INTERVAL = 30.0F;
    static constexpr const char* kAdvert = "OnlineRewAd";

    BtnOnlineRewards() = default;
    BtnOnlineRewards(const BtnOnlineRewards& other)
        : UITweenButton(other),
          redDot(other.redDot),
          iconImage(other.iconImage),
          adImage(other.adImage),
          timer(other.timer) {}

    engine::Ref<engine::GameObject> redDot;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::GameObject> adImage;
    engine::Ref<engine::Text> timer;

    // The record's hooks (a record never loaded keeps what it holds).
    static void Init(GameSaveData& save);
    static void BeforeSave(GameSaveData& save);
    // Milliseconds gathered in this period, at most maxTime (re-anchors after a clock put back).
    static int64_t TotalPassTime(GameSaveData& save);

    bool canClai() const;
    bool canADClai() const;
    void RefreshActive();
    void RefreshTimer();
    void GiveOnlineRewards();
    void OnSeeAdsCompleted(bool completed);

protected:
    void OnEnable() override;
    void Update() override;
    void Click() override;

private:
    float sinceRefresh_ = 0.F;
};
