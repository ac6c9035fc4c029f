#pragma once
// UI_GamePlay_Page (20000): the heads-up page of the gear mode, opened by the mode at its late
// start. It shows the wave progress ("current/total"), the battle gold and the gear rewards won
// so far, and opens the in-game settings (not during the first level). It keeps the battle
// gold the gear shop spends: the shop finds the open page (UIModule::GetPage<UI_GamePlay_Page>)
// and asks CanBuy, then Buy; an opening starts the gold at the global InitCoin.
//
// When a wave is cleared (OnWaveSuccess) the page slides the resource panel in, plays the
// wave-success effect and turns the cargo left on the belt into rewards, a batch at a time,
// holding the victory phase open (Gear_VictoryPhase::PlayingAnim) until the belt is cleared.
// A revive offered by the loop opens the revive page; the level's settlement opens the
// settlement page and writes the level's result (stars, level rewards, next level) into the
// game record.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/buttons/UITweenButton.h"
#include "framework/runtime/ui/UIPageBase.h"
#include "game/gears/CurrentWaveInfo.h"
#include "game/gears/SettlementInfo.h"
#include "game/modes/AddCoinInfo.h"

class UI_GamePlay_Page : public UIPageBase<> {
public:
    UI_GamePlay_Page() = default;
    // A copy keeps the template settings (references, timings), not the run's state.
    UI_GamePlay_Page(const UI_GamePlay_Page& other);

    // ---- the last settlement, kept by the page ----
    bool winOrLose = false;
    int32_t currentLevel = 0;
    std::vector<cfg::WaveInfo> waveInfos;
    int32_t currentWaveIndex = 0;
    int32_t playerRestHp = 0;
    int32_t playerMaxHp = 0;
    int32_t targetWave = 0;
    int32_t MaxWave = 0;

    // ---- template settings ----
    engine::Ref<engine::Transform> CoinTransform;
    float playerHpScaleOffset = 10.0F;
    // The wave progress bar: a filled image (value / maximum).
    engine::Ref<engine::Image> progress;
    engine::Ref<UITweenButton> settings;
    engine::Ref<engine::Text> waveText;
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Text> goldGearText;
    engine::Ref<engine::Text> sliverGearText;
    engine::Ref<engine::GameObject> settingBtn;
    engine::Ref<engine::Transform> fxContainer;
    engine::Ref<engine::Transform> waveSuccessStartPos;
    engine::Ref<engine::Transform> goldGearPos1;
    engine::Ref<engine::Transform> sliverGearPos2;
    // Pooled effects: the wave-success effect (children "GoldGearEndPos", "SiverGearEndPos")
    // and the cargo-conversion effect (child "EndPos").
    engine::Ref<engine::GameObject> waveSuccessFx;
    engine::Ref<engine::GameObject> cargoConvertFx;
    float waveSuccFxTime = 2.0F;
    float convertDelay = 0.75F;
    int32_t convertNumPerTime = 5;
    float convertInterval = 0.35F;
    float convertAnimTime = 1.0F;
    // The resource panel that slides in (x 0) and out (x 200).
    engine::Ref<engine::RectTransform> hitRes;

    E_UIPageType PageType() const override { return E_UIPageType::UI_GamePlay; }
    void OnOpen() override;
    void OnShow() override {}
    void OnHide() override {}
    void OnClose() override;

    // ---- the battle gold ----
    int32_t Gold() const { return currentGold; }
    // Keeps the value and shows it.
    void SetGold(int32_t value);
    bool CanBuy(int32_t value) const { return currentGold >= value; }
    // Takes `value` from the battle gold (the caller asked CanBuy first).
    void Buy(int32_t value) { SetGold(currentGold - value); }

    // The count of every currency award with id `currencyId` in the award lists of the level's
    // waves 0 .. the loop's current wave; 0 without a loop or a level row.
    static int32_t GetRewardNum(int32_t currencyId);
    // The gold-gear label shows GetRewardNum(1).
    void RefreshRes();
    // Slides the resource panel in (x 0) or out (x 200) over 0.7 seconds.
    void SetResState(bool show);

    // The wave progress shown: the bar's maximum and value, the "current/total" label.
    const CurrentWaveInfo& WaveInfo() const { return waveInfo; }
    float ProgressMax() const { return progressMax_; }
    float ProgressValue() const { return progressValue_; }
    // True while the wave-success conversion runs; its batches started and cargo given back
    // to the belt so far (over the page's life).
    bool Converting() const { return converting_; }
    int32_t ConvertBatches() const { return convertBatches_; }
    int32_t CargoConverted() const { return cargoConverted_; }

    // ---- event handlers ----
    void OnWaveInfoChange(CurrentWaveInfo info);
    void OnAddCoin(AddCoinInfo info);
    void OnGameRevive(int32_t restTimes, int32_t totalTimes);
    void OnWaveSuccess(int32_t level, int32_t wave);
    void OnLevelSettlement(SettlementInfo info);
    void OnClickSettings();

private:
    void Listen(bool on);
    engine::Task<void> ReviveAsync(int32_t restTimes);
    engine::Task<void> SettlementAsync(SettlementInfo info);
    engine::Routine WaveSuccessFx(engine::Ref<engine::GameObject> fx);
    engine::Routine ConvertCargo();
    engine::Routine ConvertOne(engine::Ref<engine::GameObject> fx, engine::Ref<engine::Transform> cargo);
    void ReleaseCargo(const engine::Ref<engine::Transform>& cargo);
    void FinishConvertFx(const engine::Ref<engine::GameObject>& fx);
    engine::GameObject* TakeFx(const engine::Ref<engine::GameObject>& prefab,
                               std::vector<engine::Ref<engine::GameObject>>& pool);

    int32_t currentGold = 0;
    CurrentWaveInfo waveInfo;
    float progressMax_ = 0.0F;
    float progressValue_ = 0.0F;
    bool converting_ = false;
    int32_t convertBatches_ = 0;
    int32_t cargoConverted_ = 0;
    std::optional<engine::Coroutine> _slide;
    std::vector<engine::Ref<engine::GameObject>> _waveFxPool;
    std::vector<engine::Ref<engine::GameObject>> _convertFxPool;
};
