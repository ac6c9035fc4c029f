/*
 * Sells belt boosts for watched adverts and walks through a fixed table of steps. Gear_PhaseStart
 * decides when the button is visible, a click opens the advert, and OnAdsClosed applies the step.
 * currentCount links them: it picks the table row, and once it equals clickMaxCount phase changes
 * no longer touch the button.
 */
#include "game/ui/UI_BeltAndExportsAds.h"

#include <iterator>
#include <string>

#include "framework/foundation/KorvoEventSystem.h"
#include "game/belts/BattleSys_ConveyBelt.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/SaveDataModule.h"
#include "game/ui/AnalyticsManager.h"
#include "game/ui/LevelPageUtil.h"

namespace {

// labelAfter belongs to the next step, not to its own row: after the first boost, percent 1.0, the
// button reads "150%", announcing the second one.
struct BoostStep {
    float percent;
    const char* labelAfter;
};
// The three boosts: the belt at (1 + percent) times its base speed.
constexpr BoostStep kSteps[] = {{1.0F, "150%"}, {1.5F, "200%"}, {2.0F, ""}};
constexpr const char* kFirstLabel = "100%";

}  // namespace

// Out-of-range numbers give 0 rather than reading past the table.
float UI_BeltAndExportsAds::BoostPercent(int32_t n) {
    return n >= 0 && n < static_cast<int32_t>(std::size(kSteps)) ? kSteps[n].percent : 0.0F;
}

const char* UI_BeltAndExportsAds::LabelAfter(int32_t n) {
    return n >= 0 && n < static_cast<int32_t>(std::size(kSteps)) ? kSteps[n].labelAfter : "";
}

void UI_BeltAndExportsAds::Start() {
    currentCount = 0;
    if (text) text->SetText(kFirstLabel);
    conveyBelt = engine::Ref<BattleSys_ConveyBelt>(BattleSys_ConveyBelt::Instance());
    SetButtonShown(false);
    // The flag keeps a repeated Start from subscribing twice; the button stays hidden until a
    // phase event reports Battle.
    if (!listening_) {
        KorvoEventSystem::On(E_CustomEvent::Gear_PhaseStart,
                             lang::Action<E_Phase>(this, &UI_BeltAndExportsAds::OnPhaseStart));
        listening_ = true;
    }
    if (SpeedUpBtn) {
        const lang::Action<> click(this, &UI_BeltAndExportsAds::OnClick);
        // Removing an equal action first keeps a single registration, so one click opens one
        // advert.
        SpeedUpBtn->onClick().Remove(click);
        SpeedUpBtn->onClick().Add(click);
    }
}

void UI_BeltAndExportsAds::OnDestroy() {
    if (listening_) {
        KorvoEventSystem::Off(E_CustomEvent::Gear_PhaseStart,
                              lang::Action<E_Phase>(this, &UI_BeltAndExportsAds::OnPhaseStart));
        listening_ = false;
    }
    if (SpeedUpBtn) SpeedUpBtn->onClick().Clear();
}

void UI_BeltAndExportsAds::SetButtonShown(bool shown) {
    if (UITweenButton* button = SpeedUpBtn.Get()) button->gameObject()->SetActive(shown);
}

void UI_BeltAndExportsAds::OnPhaseStart(E_Phase phase) {
    // Without this return the next battle phase would bring back the button that the last boost
    // hid.
    if (currentCount == clickMaxCount) return;
    SetButtonShown(phase == E_Phase::Battle);
}

void UI_BeltAndExportsAds::OnClick() {
    LevelPageUtil::OpenRewardAd({}, {}, lang::Action<bool>(this, &UI_BeltAndExportsAds::OnAdsClosed));
}

void UI_BeltAndExportsAds::OnAdsClosed(bool success) {
    if (!success) return;
    using Korvo::Analytics::LunvikEvent;
    using Korvo::Analytics::Manager;
    Manager::SendLunvikEvent(LunvikEvent::Video, kVideoValue);
    const GameSaveData* save = SaveDataModule::GameSave();
    Manager::SendLunvikEvent(LunvikEvent::Pay,
                             std::string(kVideoValue) + "_" + std::to_string(save ? save->playerSelectedLv : 0));
    // The count rises before the range check, so n is the boost just earned. For n = 0 the label
    // becomes "150%" and the belt gets 1.0; for n = 2 the button is hidden and the belt gets 2.0.
    const int32_t n = currentCount++;
    if (n < 0 || n >= static_cast<int32_t>(std::size(kSteps))) return;
    if (n == static_cast<int32_t>(std::size(kSteps)) - 1)
        SetButtonShown(false);
    else if (text)
        text->SetText(kSteps[n].labelAfter);
    if (BattleSys_ConveyBelt* belt = conveyBelt.Get()) belt->SetDoubleSpeed(kSteps[n].percent);
}
