#pragma once
// BtnOnlineRewards: the main menu's online reward. It fills over 30 minutes of clock time
// while the game runs; full, a press grants the global table's OnlineRewards and starts the
// next period, in which one early claim for a rewarded advert is allowed. The time gathered is
// kept in the game record (onlineRewardLastLoginTime, written before each store; Init after
// each load), so it carries over between runs; time while the game is closed does not count.
//
// The device clock is not trusted to move forward: a clock put back gathers nothing for the
// time it went back (elapsed time is clamped at 0 and counting starts again from the new now),
// so no claim comes from it and no stored moment stays in the future.

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/buttons/UITweenButton.h"
#include "game/core/GameSaveData.h"

class BtnOnlineRewards : public UITweenButton {
public:
    static constexpr int64_t maxTime = 1800000;
    static constexpr float CLAIM_INTERVAL = 30.0F;
    static constexpr float kTimerInterval = 0.5F;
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

    // After the game record loads / before it is stored.
    static void Init(const GameSaveData& record);
    static void BeforeSave(GameSaveData& record);
    // Milliseconds gathered, at most maxTime.
    static int64_t TotalPassTime();
    // Now on the local clock, in milliseconds.
    static int64_t Now();

    static bool canClai() { return TotalPassTime() > maxTime - 1; }
    static bool canADClai();
    // The press: a full button grants and starts the next period; else, while the early claim
    // is left, a rewarded advert watched to the end grants and uses it. `changed` runs after
    // a grant.
    static void Press(const lang::Action<>& changed = {});
    void RefreshActive();
    void RefreshTimer();
    static void GiveOnlineRewards();
    // Greyed (gathering, no early claim left) as shown.
    bool Greyed() const { return greyed_; }

    // The press (the tween button's click).
    void Click() override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    static int64_t& getRewardTime();
    static int64_t& lastLoginTime();

    double nextTimer_ = 0;
    bool greyed_ = false;
};
