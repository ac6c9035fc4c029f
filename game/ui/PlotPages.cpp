/*
 * Runs the plot task from the game record: plotTaskState says whether one is active and
 * plotTaskRewardNum selects its row. Entering the main menu leads to TryStartPlotTask, which
 * creates the named timer, stores the state and emits PlotStateChange; the menu buttons answer by
 * reading the state again. The task ends either through OnTimerFinish or through the page's
 * OnClickGetReward, and both set the state back to 0 and drop the timer. Rows are looked up on
 * each call, so moving the counter changes at once what every later lookup returns.
 */
#include "game/ui/PlotPages.h"

#include <algorithm>

#include "engine/LogConsole.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/SaveDataModule.h"
#include "game/ui/EasyTimerManager.h"
#include "game/ui/UI_GetResPage.h"

namespace {

constexpr int32_t kRunning = 1;

GameSaveData* Save() { return SaveDataModule::GameSave(); }
int32_t PlotState() { return Save() ? Save()->plotTaskState : 0; }

void SaveGameRecord() {
    if (SaveDataModule* saves = SaveDataModule::Instance()) saves->gameStrategy.SaveData();
}

// Finds the timer by name, so it also works for a widget that holds no reference to it. Null when
// there is no timer service or no such timer.
std::shared_ptr<EasyTimer::ETimer> FindPlotTimer() {
    EasyTimer::EasyTimerManager* timers = EasyTimer::EasyTimerManager::InstanceNoAlloc();
    return timers ? timers->Get(GameSystem_GameOver::kTimerName) : nullptr;
}

void OpenPlotPage() {
    if (UIModule* ui = UIModule::Instance()) ui->OpenPage(E_UIPageType::UI_PlotPage, true).Forget();
}

// The page uses the row's PNG and the buttons its Icon. With no row at all the path is empty.
void ShowPicture(ImageModel& model, const engine::Ref<engine::Image>& image, bool png) {
    if (!image) return;
    const auto row = GameSystem_GameOver::PictureConfig();
    model.Init(image.Get());
    model.SetResPath(row ? (png ? row->PNG : row->Icon) : std::string());
}

}  // namespace

// ---- GameSystem_GameOver ----

std::shared_ptr<const cfg::PlotConfig> GameSystem_GameOver::plotConfig() {
    // The counter itself is the row id: after two steps from 0 it reads row 2. An id past the last
    // row gives null, which callers take as no task left.
    const auto& plots = cfg::Tables::Instance().TblPlotConfig();
    const GameSaveData* save = Save();
    if (!save || !plots.Inited()) return nullptr;
    return plots.GetOrDefault(save->plotTaskRewardNum);
}

std::shared_ptr<const cfg::PlotConfig> GameSystem_GameOver::PictureConfig() {
    if (auto row = plotConfig()) return row;
    const auto& plots = cfg::Tables::Instance().TblPlotConfig();
    return plots.Inited() ? plots.GetOrDefault(0) : nullptr;
}

int32_t GameSystem_GameOver::ShowPageLevel() {
    const auto row = plotConfig();
    return row ? row->PlotShowLevelAfterWin : 0;
}

// Returns 0 both for a missing row and for a row that holds 0, so code that must tell them apart
// has to ask plotConfig.
int32_t GameSystem_GameOver::TargetLevel() {
    const auto row = plotConfig();
    return row ? row->PlotRewardLevelAfterWin : 0;
}

int32_t GameSystem_GameOver::Duration() {
    const auto row = plotConfig();
    return row ? row->PlotDuration : 0;
}

void GameSystem_GameOver::InitSystem() {
    BaseSubSystem<GameSystem_GameOver>::InitSystem();
    // The flag keeps a repeated InitSystem from registering the mode listener twice.
    if (!_listening) {
        KorvoEventSystem::On(E_CustomEvent::ChangeGameMode,
                             lang::Action<EGameModeType, EGameModeType>(this, &GameSystem_GameOver::OnBackToMenu));
        _listening = true;
    }
    canShowUnlockGear = false;
    RefreshTimer();
}

void GameSystem_GameOver::ReleaseSystem() {
    if (_listening) {
        KorvoEventSystem::Off(E_CustomEvent::ChangeGameMode,
                              lang::Action<EGameModeType, EGameModeType>(this, &GameSystem_GameOver::OnBackToMenu));
        _listening = false;
    }
    canShowUnlockGear = false;
}

void GameSystem_GameOver::RefreshTimer() {
    plotTimer = FindPlotTimer();
}

void GameSystem_GameOver::WatchTimer() {
    if (!plotTimer) return;
    const EasyTimer::ETimer::Callback finish(this, &GameSystem_GameOver::OnTimerFinish);
    // Removing the callback first keeps it bound once, however often the same timer is watched; a
    // double call would run the finish steps twice.
    plotTimer->RemoveAllLoopFinish(finish);
    plotTimer->OnAllLoopFinish(finish);
}

// The finish is handled or bound here rather than in InitSystem because it depends on the plot
// rows: without them TargetLevel is 0 and the level check would compare with the wrong number. A
// timer that ran out earlier is finished at once, the others are watched.
void GameSystem_GameOver::OnDataTableLoaded() {
    RefreshTimer();
    if (!plotTimer) return;
    if (plotTimer->IsReady())
        OnTimerFinish(*plotTimer);
    else
        WatchTimer();
}

void GameSystem_GameOver::OnTimerFinish(EasyTimer::ETimer& timer) {
    (void)timer;
    // Sent first, so that an open plot page closes before the task's state changes under it.
    KorvoEventSystem::Emit(E_CustomEvent::FinishClosePage);
    GameSaveData* save = Save();
    if (!save) return;
    // Must be asked before the state is cleared, because CanGetReward is false in state 0.
    if (PlotUtil::CanGetReward()) save->plotTaskRewardNum += 1;
    save->plotTaskState = 0;
    plotTimer = nullptr;
    SaveGameRecord();
    // Sent last: listeners read the record and have to find the finished state there.
    KorvoEventSystem::Emit(E_CustomEvent::PlotStateChange);
}

bool GameSystem_GameOver::TryStartPlotTask() {
    GameSaveData* save = Save();
    const auto row = plotConfig();
    // The level must be strictly above the row's value: with PlotShowLevelAfterWin at 5, unlocked
    // level 6 starts the task and 5 does not. Any state other than 0 also refuses, so a running
    // task is never restarted.
    if (!save || !row || save->plotTaskState != 0 || save->playerUnlockedLv <= row->PlotShowLevelAfterWin)
        return false;
    EasyTimer::EasyTimerManager* timers = EasyTimer::EasyTimerManager::Instance();
    if (!timers) return false;
    // Clears a timer left under the same name before the new one is created.
    timers->Delete(kTimerName);
    plotTimer = timers->Create(kTimerName);
    // A duration of 0 or less in the row becomes one second.
    plotTimer->SetDuration(static_cast<float>(std::max(1, row->PlotDuration))).SetPersistent(true);
    WatchTimer();
    save->plotTaskState = kRunning;
    SaveGameRecord();
    // By now the timer exists and the state is stored, so a button that reacts to the event finds
    // both.
    KorvoEventSystem::Emit(E_CustomEvent::PlotStateChange);
    return true;
}

void GameSystem_GameOver::OnBackToMenu(EGameModeType previous, EGameModeType next) {
    (void)previous;
    // A refusal is the usual outcome of a return to the menu, so the result is not used.
    if (next == EGameModeType::MainMenu) TryStartPlotTask();
}

// ---- PlotUtil ----

bool PlotUtil::CanGetReward() {
    const GameSaveData* save = Save();
    if (!save || (save->plotTaskState != 1 && save->plotTaskState != 2)) return false;
    // Strictly above again: a target of 10 needs unlocked level 11.
    return save->playerUnlockedLv > GameSystem_GameOver::TargetLevel();
}

// ---- UIPlotPage ----

void UIPlotPage::OnAwake() {
    if (closeBtn) {
        closeBtn->onClick().RemoveAllListeners();
        closeBtn->onClick().AddListener(lang::Action<>(this, &UIPlotPage::CloseSelf));
    }
    if (getRewardBtn) {
        getRewardBtn->onClick().RemoveAllListeners();
        getRewardBtn->onClick().AddListener(lang::Action<>(this, &UIPlotPage::OnClickGetReward));
    }
    // OnTimerFinish emits this event, which is how the system closes the page without knowing it.
    KorvoEventSystem::On(E_CustomEvent::FinishClosePage, lang::Action<>(this, &UIPlotPage::CloseSelfOnFinish));
    _listening = true;
}

void UIPlotPage::OnDestroy() {
    if (!_listening) return;
    KorvoEventSystem::Off(E_CustomEvent::FinishClosePage, lang::Action<>(this, &UIPlotPage::CloseSelfOnFinish));
    _listening = false;
}

void UIPlotPage::Start() {
    ShowPicture(plotImage, plotImageComp, true);
}

void UIPlotPage::OnOpen() {
    // Takes the current timer before RefreshDescription reads it below.
    if (GameSystem_GameOver* system = GameSystem_GameOver::Instance()) system->RefreshTimer();
    // One answer drives all three objects, so the confirm and the collect button are never
    // switched on together.
    const bool reward = PlotUtil::CanGetReward();
    if (confirmBtn) confirmBtn->SetActive(!reward);
    if (getRewardBtn) getRewardBtn->gameObject()->SetActive(reward);
    if (redDot) redDot->SetActive(reward);
    RefreshDescription();
}

// Redrawn every frame because the remaining time is part of the description text.
void UIPlotPage::Update() {
    RefreshDescription();
}

void UIPlotPage::RefreshDescription() {
    if (!desTxt) return;
    // Past the last row there is nothing to describe.
    const auto row = GameSystem_GameOver::plotConfig();
    if (!row) {
        desTxt->SetText(std::string());
        return;
    }
    const GameSystem_GameOver* system = GameSystem_GameOver::Instance();
    const std::string time =
        system && system->plotTimer ? system->plotTimer->RestTimeInFormat_HMS() : std::string(kNoTime);
    desTxt->SetText(LanguageUtil::GetFormatText(row->Description, time, GameSystem_GameOver::TargetLevel()));
}

void UIPlotPage::OnClickGetReward() {
    GameSaveData* save = Save();
    if (!save) return;
    // The row has to be taken before the counter moves on, since plotConfig would then return the
    // next one. With the counter at 2, row 2 is granted and the counter becomes 3.
    const auto row = GameSystem_GameOver::plotConfig();
    save->plotTaskState = 0;
    KorvoEventSystem::Emit(E_CustomEvent::PlotStateChange);
    // Left in the service, the timer would be found again by name at the next RefreshTimer.
    if (EasyTimer::EasyTimerManager* timers = EasyTimer::EasyTimerManager::InstanceNoAlloc())
        timers->Delete(GameSystem_GameOver::kTimerName);
    if (GameSystem_GameOver* system = GameSystem_GameOver::Instance()) system->plotTimer = nullptr;
    if (row) {
        // The counter moves on in the same store as the rewards: a quit after it cannot
        // grant the row again.
        save->plotTaskRewardNum += 1;
        GetResInitParam param;
        param.resList = save->AddRes(row->PlotRewards, false, true);
        if (UIModule* ui = UIModule::Instance()) ui->OpenPage(E_UIPageType::UI_GetRes, param).Forget();
    } else {
        SaveGameRecord();
    }
    CloseSelf();
}

// ---- PlotBtn ----

void PlotBtn::Start() {
    ShowPicture(plotImage, plotImageComp, false);
}

// ---- PlotTest ----

void PlotTest::Testsadsad() {
    GameSaveData* save = Save();
    if (!save) return;
    save->AddRes(ResSave(cfg::E_ResType::Currency, GameSaveData::kExpCurrencyId, 0, kExp, 0));
    engine::Debug::Log("当前经验 " + std::to_string(save->GetCurrency(GameSaveData::kExpCurrencyId, 0).count));
    engine::Debug::Log("当前等级 " + std::to_string(save->playerLevel));
}

// ---- UIWidgetLeftButtons ----

void UIWidgetLeftButtons::Awake() {
    if (plotBtn) {
        plotBtn->onClick().Clear();
        plotBtn->onClick().Add(lang::Action<>::Lambda([] { OpenPlotPage(); }));
    }
}

void UIWidgetLeftButtons::ShowPlotButton(bool shown) {
    if (plotBtn) plotBtn->gameObject()->SetActive(shown);
}

// Events sent while the widget is disabled do not reach it, so after subscribing it reads the
// state from the record.
void UIWidgetLeftButtons::OnEnable() {
    KorvoEventSystem::On(E_CustomEvent::PlotStateChange, lang::Action<>(this, &UIWidgetLeftButtons::OnPlotStateChange));
    // A running task keeps its button over a return to the menu.
    if (PlotState() == kRunning)
        StartTimer();
    else
        ShowPlotButton(false);
}

void UIWidgetLeftButtons::OnDisable() {
    KorvoEventSystem::Off(E_CustomEvent::PlotStateChange,
                          lang::Action<>(this, &UIWidgetLeftButtons::OnPlotStateChange));
}

void UIWidgetLeftButtons::OnPlotStateChange() {
    if (PlotState() == kRunning)
        StartTimer();
    else
        ShowPlotButton(false);
}

// Starts no timer, only shows the button. The picture is set again because the counter may have
// moved to another row since the last task.
void UIWidgetLeftButtons::StartTimer() {
    ShowPlotButton(true);
    ShowPicture(plotImage, plotImageComp, false);
}

void UIWidgetLeftButtons::Update() {
    if (PlotState() != kRunning) return;
    // Without a timer the last text stays.
    if (const auto timer = FindPlotTimer(); timer && plotTimerTxt) plotTimerTxt->SetText(timer->RestTimeInFormat_HMS());
    // Asked every frame, because the unlocked level can pass the target while the task runs.
    if (redDot) redDot->SetActive(PlotUtil::CanGetReward());
}

void UIWidgetLeftButtons::OnTimerFinish(EasyTimer::ETimer& timer) {
    (void)timer;
    ShowPlotButton(false);
}

// ---- UIWidgetPlotButton ----

void UIWidgetPlotButton::Awake() {
    if (btn) {
        btn->onClick().Clear();
        btn->onClick().Add(lang::Action<>::Lambda([] { OpenPlotPage(); }));
    }
}

void UIWidgetPlotButton::OnEnable() {
    KorvoEventSystem::On(E_CustomEvent::PlotStateChange, lang::Action<>(this, &UIWidgetPlotButton::OnPlotStateChange));
    if (PlotState() == kRunning)
        StartTimer();
    else if (btn)
        btn->gameObject()->SetActive(false);
}

void UIWidgetPlotButton::OnDisable() {
    KorvoEventSystem::Off(E_CustomEvent::PlotStateChange, lang::Action<>(this, &UIWidgetPlotButton::OnPlotStateChange));
}

void UIWidgetPlotButton::OnPlotStateChange() {
    const int32_t state = PlotState();
    if (state == kRunning)
        StartTimer();
    else if (state == 2 && btn)
        btn->gameObject()->SetActive(false);
}

void UIWidgetPlotButton::StartTimer() {
    if (btn) btn->gameObject()->SetActive(true);
}

// Reads the timer held by the system, not one looked up by name, so the text disappears as soon as
// the system drops its reference.
void UIWidgetPlotButton::Update() {
    if (!timerTxt) return;
    const GameSystem_GameOver* system = GameSystem_GameOver::Instance();
    if (system && system->plotTimer) {
        timerTxt->gameObject()->SetActive(true);
        timerTxt->SetText(system->plotTimer->RestTimeInFormat_HMS());
    } else {
        timerTxt->gameObject()->SetActive(false);
    }
}

void UIWidgetPlotButton::OnTimerFinish(EasyTimer::ETimer& timer) {
    (void)timer;
    if (btn) btn->gameObject()->SetActive(false);
}
