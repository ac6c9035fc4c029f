/*
 * Runs the battle screen's display: gold, wave progress, the reward panel, and the hand-over to
 * the revive and settlement pages. Game events drive it, and OnOpen and OnClose attach and detach
 * the handlers. A won wave starts two coroutines side by side, one for the success effect and one
 * that turns the cargo left on the belt into flying effects. Both take effects from pools and
 * return them when done. The shared flag Gear_VictoryPhase::PlayingAnim stays raised until the
 * belt has been cleared.
 */
#include "game/ui/UI_GamePlay_Page.h"

#include <algorithm>
#include <string>

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/buttons/FloatTween.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/belts/BattleSys_ConveyBelt.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/SaveDataModule.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "game/gears/Gear_Phase.h"
#include "game/gears/LevelSettlement.h"
#include "game/modes/ISettlementAwards.h"

namespace {

// Anchored x positions of the reward panel; its y is left alone.
constexpr float kResPanelShownX = 0.0F;
constexpr float kResPanelHiddenX = 200.0F;
constexpr float kResPanelSlideTime = 0.7F;
// After the last batch: the wait before the belt is cleared, and before the panel slides out.
constexpr float kReleaseCargoDelay = 0.3F;
// Counted from the clearing of the belt, so the panel starts to leave 2.3 s after the batch loop
// ends (0.3 + 2.0).
constexpr float kPanelOutDelay = 2.0F;

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.Get()) t->SetText(std::move(text));
}

// Moves the named child of `fx` to the world position of `target`.
void MoveChildTo(engine::GameObject* fx, const char* child, const engine::Ref<engine::Transform>& target) {
    if (!fx || !target) return;
    if (engine::Transform* c = fx->transform()->Find(child)) c->SetPosition(target->position());
}

// Starts from the panel's current x, so a slide that replaces a running one goes on without a
// jump. The panel is fetched again each frame because it may be destroyed while the coroutine
// waits. The value is written before the Running check, so the final position is applied too.
engine::Routine Slide(engine::Ref<engine::RectTransform> rect, float toX) {
    if (!rect) co_return;
    FloatTween tween(rect->anchoredPosition().x, toX, kResPanelSlideTime);
    while (true) {
        engine::RectTransform* r = rect.Get();
        if (!r) co_return;
        r->SetAnchoredPosition(engine::Vector2(tween.Value(), r->anchoredPosition().y));
        if (!tween.Running()) co_return;
        co_await engine::NextFrame{};
        tween.Update(engine::Time::deltaTime());
    }
}

}  // namespace

// Copies the wired references and the settings. The effect pools and the running slide are left
// out, so a copy never shares effects with its source.
UI_GamePlay_Page::UI_GamePlay_Page(const UI_GamePlay_Page& other)
    : UIPageBase<>(other),
      CoinTransform(other.CoinTransform),
      playerHpScaleOffset(other.playerHpScaleOffset),
      progress(other.progress),
      settings(other.settings),
      waveText(other.waveText),
      goldText(other.goldText),
      goldGearText(other.goldGearText),
      sliverGearText(other.sliverGearText),
      settingBtn(other.settingBtn),
      fxContainer(other.fxContainer),
      waveSuccessStartPos(other.waveSuccessStartPos),
      goldGearPos1(other.goldGearPos1),
      sliverGearPos2(other.sliverGearPos2),
      waveSuccessFx(other.waveSuccessFx),
      cargoConvertFx(other.cargoConvertFx),
      waveSuccFxTime(other.waveSuccFxTime),
      convertDelay(other.convertDelay),
      convertNumPerTime(other.convertNumPerTime),
      convertInterval(other.convertInterval),
      convertAnimTime(other.convertAnimTime),
      hitRes(other.hitRes) {}

// ---- opening and closing ----

void UI_GamePlay_Page::OnOpen() {
    const GameSaveData* save = SaveDataModule::GameSave();
    // Both conditions must hold: a player with more levels unlocked who replays level 1 keeps the
    // button. Without a save the button is shown.
    const bool firstLevel = save && save->playerSelectedLv < 2 && save->playerUnlockedLv <= 1;
    if (settingBtn) settingBtn->SetActive(!firstLevel);

    // The label's starting amount; later coin events add to it.
    SetGold(cfg::Tables::Instance().TblGlobal().InitCoin());

    CurrentWaveInfo info;
    if (const GameSys_GearMainLoop* loop = GameSys_GearMainLoop::Instance()) {
        info.currentWaveCount = loop->WaveCount();
        info.currentWaveIndex = loop->CurWaveIdx();
    }
    if (settings) {
        const lang::Action<> click(this, &UI_GamePlay_Page::OnClickSettings);
        // Removed before it is added, so opening the page again leaves one handler and one click
        // opens one settings page.
        settings->onClick().Remove(click);
        settings->onClick().Add(click);
    }
    // Called directly to draw the current wave at once, without waiting for the next change event.
    OnWaveInfoChange(info);
    Listen(true);

    SetText(sliverGearText, "0");
    SetText(goldGearText, "0");
    SetResState(false);
}

void UI_GamePlay_Page::OnClose() {
    Listen(false);
    if (settings) settings->onClick().Clear();
}

void UI_GamePlay_Page::Listen(bool on) {
    using Self = UI_GamePlay_Page;
    // Switching on removes the handler first, so listening twice doesn't call it twice. Handlers
    // are built anew on each call, so removal relies on the event system matching equal object and
    // method pairs.
    auto hook = [on](const auto& key, const auto& handler) {
        if (on) {
            KorvoEventSystem::Off(key, handler);
            KorvoEventSystem::On(key, handler);
        } else {
            KorvoEventSystem::Off(key, handler);
        }
    };
    hook(E_CustomEvent::OnGameRevive, lang::Action<int32_t, int32_t>(this, &Self::OnGameRevive));
    hook(E_CustomEvent::OnGameWaveInfoChange, lang::Action<CurrentWaveInfo>(this, &Self::OnWaveInfoChange));
    hook(E_CustomEvent::OnLevelSettlement, lang::Action<SettlementInfo>(this, &Self::OnLevelSettlement));
    hook(E_CustomEvent::OnAddCoin, lang::Action<AddCoinInfo>(this, &Self::OnAddCoin));
    hook(E_CustomEvent::OnWaveSuccess, lang::Action<int32_t, int32_t>(this, &Self::OnWaveSuccess));
}

// The settings page pauses the world under its own reason while it is open.
void UI_GamePlay_Page::OnClickSettings() {
    if (UIModule* ui = UIModule::Instance()) ui->OpenPage(E_UIPageType::UI_InnerSettingsPage).Forget();
}

// ---- gold, rewards and waves ----

void UI_GamePlay_Page::SetGold(int32_t value) {
    currentGold = value;
    SetText(goldText, std::to_string(value));
}

void UI_GamePlay_Page::OnAddCoin(AddCoinInfo info) {
    // The event carries a change, not a total, so the page keeps its own running sum.
    SetGold(currentGold + info.Count);
}

int32_t UI_GamePlay_Page::GetRewardNum(int32_t currencyId) {
    const GameSys_GearMainLoop* loop = GameSys_GearMainLoop::Instance();
    if (!loop || !loop->LevelConfig()) return 0;
    const auto& waves = loop->LevelConfig()->EnemyList;
    // Capped at the last wave, as the index may run past the list: index 5 with 4 waves gives 3.
    // An empty list gives -1, so the loop doesn't run and the sum is 0.
    const int32_t last = std::min(loop->CurWaveIdx(), static_cast<int32_t>(waves.size()) - 1);
    int32_t sum = 0;
    // Adds up type 0 awards with this id from the first wave through the current one. With awards
    // of 2, 3 and 5 and current index 1, the result is 5.
    for (int32_t w = 0; w <= last; ++w)
        for (const ResSave& award : waves[static_cast<std::size_t>(w)].AwardList)
            if (static_cast<int32_t>(award.type) == 0 && award.id == currencyId) sum += award.count;
    return sum;
}

void UI_GamePlay_Page::RefreshRes() {
    SetText(goldGearText, std::to_string(GetRewardNum(1)));
}

void UI_GamePlay_Page::SetResState(bool show) {
    if (!hitRes) return;
    // Two slides running together would both write the panel's x, so the old one is stopped first.
    if (_slide) StopCoroutine(*_slide);
    _slide = StartCoroutine(Slide(hitRes, show ? kResPanelShownX : kResPanelHiddenX));
}

void UI_GamePlay_Page::OnWaveInfoChange(CurrentWaveInfo info) {
    waveInfo = info;
    progressMax_ = static_cast<float>(info.currentWaveCount);
    // The index counts from 0 and the display from 1: index 2 of 10 waves shows "3/10" and fills
    // 0.3 of the bar. A count of 0 leaves the bar empty instead of dividing by zero.
    progressValue_ = static_cast<float>(info.currentWaveIndex + 1);
    if (engine::Image* bar = progress.Get())
        bar->SetFillAmount(progressMax_ > 0.0F ? progressValue_ / progressMax_ : 0.0F);
    SetText(waveText, std::to_string(info.currentWaveIndex + 1) + "/" + std::to_string(info.currentWaveCount));
}

// ---- revive and settlement ----

void UI_GamePlay_Page::OnGameRevive(int32_t restTimes, int32_t) {
    // An event handler can't wait for the page, so the task is started and let go.
    ReviveAsync(restTimes).Forget();
}

engine::Task<void> UI_GamePlay_Page::ReviveAsync(int32_t restTimes) {
    if (UIModule* ui = UIModule::Instance()) co_await ui->OpenPage(E_UIPageType::UI_RevivePage, restTimes);
}

void UI_GamePlay_Page::OnLevelSettlement(SettlementInfo info) {
    SettlementAsync(std::move(info)).Forget();
}

engine::Task<void> UI_GamePlay_Page::SettlementAsync(SettlementInfo info) {
    if (UIModule* ui = UIModule::Instance()) {
        UIPageBase<>* page = co_await ui->OpenPage(E_UIPageType::UI_SettlementPage);
        // The cast gives null when no page came back or the page doesn't show awards, and the rest
        // still runs.
        if (auto* awards = dynamic_cast<ISettlementAwards*>(page))
            awards->ShowAwardItem(info.winOrLose, info.waveInfos, info.currentWaveIndex);
    }
    winOrLose = info.winOrLose;
    waveInfos = info.waveInfos;
    currentWaveIndex = info.currentWaveIndex;
    playerRestHp = info.playerRestHp;
    playerMaxHp = info.playerMaxHp;
    const GameSaveData* save = SaveDataModule::GameSave();
    // The level selected in the save comes before the one in the event. A level without a config
    // row sets both wave numbers below to 0.
    currentLevel = save ? save->playerSelectedLv : info.currentLevel;
    const auto row = cfg::Tables::Instance().TblGameLevel1().GetOrDefault(currentLevel);
    targetWave = row ? row->TargetWave : 0;
    MaxWave = row ? static_cast<int32_t>(row->EnemyList.size()) : 0;
    LevelSettlement::Write(info, "UI_GamePlay_Page");
}

// ---- the wave's success ----

engine::GameObject* UI_GamePlay_Page::TakeFx(const engine::Ref<engine::GameObject>& prefab,
                                             std::vector<engine::Ref<engine::GameObject>>& pool) {
    engine::GameObject* fx = nullptr;
    // Pooled effects may have been destroyed meanwhile; those entries are dropped until a live one
    // turns up or the pool is empty.
    while (!pool.empty() && !fx) {
        fx = pool.back().Get();
        pool.pop_back();
    }
    if (!fx) {
        if (!prefab) return nullptr;
        fx = engine::Object::Instantiate(prefab.Get(), fxContainer.Get());
        if (!fx) return nullptr;
    } else if (fxContainer) {
        fx->transform()->SetParent(fxContainer.Get(), false);
    }
    // Applied to new and reused effects alike, so a scale left from earlier use doesn't carry
    // over.
    fx->transform()->SetLocalScale(engine::Vector3::one);
    return fx;
}

void UI_GamePlay_Page::OnWaveSuccess(int32_t, int32_t) {
    SetResState(true);
    // Raised before the coroutines start; ConvertCargo lowers it once the belt is cleared.
    Gear_VictoryPhase::PlayingAnim = true;
    if (engine::GameObject* fx = TakeFx(waveSuccessFx, _waveFxPool)) {
        fx->SetActive(true);
        MoveChildTo(fx, "GoldGearEndPos", goldGearPos1);
        MoveChildTo(fx, "SiverGearEndPos", sliverGearPos2);
        if (waveSuccessStartPos) fx->transform()->SetPosition(waveSuccessStartPos->position());
        StartCoroutine(WaveSuccessFx(engine::Ref<engine::GameObject>(fx)));
    } else {
        // Started even without an effect, because the coroutine also refreshes the reward count
        // after the same wait.
        StartCoroutine(WaveSuccessFx(engine::Ref<engine::GameObject>()));
    }
    StartCoroutine(ConvertCargo());
}

engine::Routine UI_GamePlay_Page::WaveSuccessFx(engine::Ref<engine::GameObject> fx) {
    co_await engine::WaitForSeconds(waveSuccFxTime);
    RefreshRes();
    if (engine::GameObject* live = fx.Get()) {
        // Hidden before it goes back to the pool. While it plays it is in no pool, so a second
        // wave can't take it.
        live->SetActive(false);
        _waveFxPool.push_back(fx);
    }
}

engine::Routine UI_GamePlay_Page::ConvertCargo() {
    converting_ = true;
    co_await engine::WaitForSeconds(convertDelay);
    BattleSys_ConveyBelt* belt = BattleSys_ConveyBelt::Instance();
    // A snapshot of the cargo held by references, so a piece destroyed during the later waits
    // reads as null.
    std::vector<engine::Ref<engine::Transform>> cargos;
    if (belt)
        for (engine::Transform* t : belt->GetAllCargoTransform()) cargos.emplace_back(t);
    // With 0 per batch the remaining count would never fall and the loop would not end.
    convertNumPerTime = std::max(convertNumPerTime, 1);
    auto rest = static_cast<int32_t>(cargos.size());
    while (rest > 0) {
        // Batches are taken from the end of the list. Seven cargos at 3 per batch give indices 4
        // to 6, then 1 to 3, then 0.
        const int32_t n = std::min(convertNumPerTime, rest);
        rest -= n;
        ++convertBatches_;
        for (int32_t i = rest; i < rest + n; ++i) {
            const engine::Ref<engine::Transform>& cargo = cargos[static_cast<std::size_t>(i)];
            engine::GameObject* fx = TakeFx(cargoConvertFx, _convertFxPool);
            if (fx) {
                if (engine::Transform* c = cargo.Get(); c && fxContainer)
                    if (UIModule* ui = UIModule::Instance()) {
                        auto* rect = dynamic_cast<engine::RectTransform*>(fxContainer.Get());
                        // The cargo lives in the world and the effect in the UI, so its position
                        // is converted into the effect container's space.
                        const engine::Vector2 at = ui->WorldPositionToUIPosition(rect, c->position());
                        fx->transform()->SetLocalPosition(engine::Vector3(at.x, at.y, 0.0F));
                    }
                MoveChildTo(fx, "EndPos", sliverGearPos2);
                fx->SetActive(true);
            }
            // Started even when no effect was available, so the cargo is still released and
            // counted.
            StartCoroutine(ConvertOne(engine::Ref<engine::GameObject>(fx), cargo));
        }
        // This wait follows the last batch as well, which gives its cargo time to be released
        // before the belt is cleared. An empty belt skips it.
        co_await engine::WaitForSeconds(convertInterval);
    }
    co_await engine::WaitForSeconds(kReleaseCargoDelay);
    // The belt is fetched again, since it may have gone during the waits.
    if (BattleSys_ConveyBelt* live = BattleSys_ConveyBelt::Instance()) live->ClearAll();
    Gear_VictoryPhase::PlayingAnim = false;
    converting_ = false;
    co_await engine::WaitForSeconds(kPanelOutDelay);
    SetResState(false);
}

engine::Routine UI_GamePlay_Page::ConvertOne(engine::Ref<engine::GameObject> fx, engine::Ref<engine::Transform> cargo) {
    // Read once, so a change of the setting during the flight can't mix two durations.
    const float animTime = convertAnimTime;
    // The cargo goes back to the belt's pool first (0.3 s), the effect when its flight ends.
    const float first = std::min(kReleaseCargoDelay, animTime);
    co_await engine::WaitForSeconds(first);
    // Either way the cargo goes at 0.3 s and the effect at animTime; the branch puts the earlier
    // one first. With 1.0 s the cargo goes at 0.3 s and the effect 0.7 s later; with 0.2 s the
    // effect ends first and the cargo follows 0.1 s later.
    if (kReleaseCargoDelay <= animTime) {
        ReleaseCargo(cargo);
        co_await engine::WaitForSeconds(animTime - first);
        FinishConvertFx(fx);
    } else {
        FinishConvertFx(fx);
        co_await engine::WaitForSeconds(kReleaseCargoDelay - first);
        ReleaseCargo(cargo);
    }
}

void UI_GamePlay_Page::ReleaseCargo(const engine::Ref<engine::Transform>& cargo) {
    if (engine::Transform* t = cargo.Get())
        if (BattleSys_ConveyBelt* belt = BattleSys_ConveyBelt::Instance()) belt->ReleaseCargoCommon(t);
    // Counts finished conversions, including those whose cargo or belt was already gone.
    ++cargoConverted_;
}

void UI_GamePlay_Page::FinishConvertFx(const engine::Ref<engine::GameObject>& fx) {
    // The total is worked out afresh from the wave list, so calling this once per cargo doesn't
    // add the reward again.
    RefreshRes();
    if (engine::GameObject* live = fx.Get()) {
        live->SetActive(false);
        _convertFxPool.push_back(fx);
    }
}
