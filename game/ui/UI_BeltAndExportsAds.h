#pragma once
// UI_BeltAndExportsAds: the belt speed-up button of the gear mode's gameplay page. During the
// battle phase it offers a conveyor-belt boost for a rewarded advert; three boosts per life of
// the widget, each stronger than the one before (the belt at 2, 2.5 and 3 times its base
// speed for the belt's boost time). The label shows the boost the next advert buys ("100%",
// then "150%", "200%"); after the third the button is gone for good. An advert not watched to
// the end changes nothing.

#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/runtime/buttons/UITweenButton.h"
#include "game/core/E_Phase.h"

#include "game/belts/BattleSys_ConveyBelt.h"

class UI_BeltAndExportsAds : public engine::MonoBehaviour {
public:
    // The advert placement's analytics value.
    static constexpr const char* kVideoValue = "speedup";

    UI_BeltAndExportsAds() = default;
    // A copy keeps the template settings.
    UI_BeltAndExportsAds(const UI_BeltAndExportsAds& other)
        : engine::MonoBehaviour(other), SpeedUpBtn(other.SpeedUpBtn), text(other.text), clickMaxCount(other.clickMaxCount) {}

    engine::Ref<UITweenButton> SpeedUpBtn;
    engine::Ref<engine::Text> text;
    int32_t clickMaxCount = 3;
    int32_t currentCount = 0;
    engine::Ref<BattleSys_ConveyBelt> conveyBelt;

    // The boost the `n`-th watched advert (from 0) gives, as SetDoubleSpeed's percent, and the
    // label shown after it (empty: the button goes).
    static float BoostPercent(int32_t n);
    static const char* LabelAfter(int32_t n);

    void OnPhaseStart(E_Phase phase);
    void OnClick();
    void OnAdsClosed(bool success);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetButtonShown(bool shown);
    bool listening_ = false;
};
