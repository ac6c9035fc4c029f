/*
 * Runs the shop, apple and choose steps of the turn cycle, each taking something in Start and
 * returning it in OnDestroy. The apple phase schedules all its drops and its own end at once, then
 * freezes the world. The choose phase is a loop driven by events: Next opens the page, its closing
 * calls Next again, and the loop ends when no level is due. Timers and listeners hold a pointer to
 * their phase, so both phases drop them in their destructors as well.
 */
#include "game/modes/Bonus_Phases.h"

#include <string>

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/MotionUtil.h"
#include "framework/runtime/World.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/PhaseSystem.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "game/modes/Bonus_ChooseSystem.h"
#include "game/modes/Bonus_GameData.h"
#include "game/modes/IBonusMap.h"

// ---- Bonus_MainPhase ----

void Bonus_MainPhase::Start() {
    Gear_Phase::Start();
    if (UIModule* ui = UIModule::Instance()) ui->OpenPage(E_UIPageType::UI_BonusGameShop);
}

void Bonus_MainPhase::OnDestroy() {
    Gear_Phase::OnDestroy();
    if (UIModule* ui = UIModule::Instance()) ui->ClosePage(E_UIPageType::UI_BonusGameShop);
}

// ---- Bonus_CreateApplePhase ----

Bonus_CreateApplePhase::~Bonus_CreateApplePhase() {
    CancelTimers();
}

void Bonus_CreateApplePhase::Start() {
    Gear_Phase::Start();
    // A repeated Start must not leave an earlier set of timers running beside the new one.
    CancelTimers();
    const float interval = cfg::Tables::Instance().TblGlobal().BonusCreateAppleInterval();
    std::vector<engine::Vector2Int> cells;
    if (IBonusMap* map = IBonusMap::Current()) map->CollectAppleCells(cells);
    float n = 0.0F;
    for (const engine::Vector2Int cell : cells) {
        // The cell is copied, and the map is looked up again when the timer fires, since it may
        // have gone by then.
        timers_.push_back(MotionUtil::SetTimeOut(lang::Action<>::Lambda([cell] {
                                                     if (IBonusMap* map = IBonusMap::Current())
                                                         map->PutApple(cell);
                                                 }),
                                                 interval * n + 1.0F));
        n += 1.0F;
    }
    // With an interval of 0.2 and 3 cells, apples drop at 1.0, 1.2 and 1.4 seconds and the phase
    // ends at 1.6.
    timers_.push_back(MotionUtil::SetTimeOut(lang::Action<>(this, &Phase::NextPhase), interval * n + 1.0F));
    if (World* world = World::Current()) world->SetTimeScale(0.0F);
}

void Bonus_CreateApplePhase::OnDestroy() {
    Gear_Phase::OnDestroy();
    // Leaving early must also cancel the end timer, or it would call NextPhase after this phase is
    // over.
    CancelTimers();
    if (World* world = World::Current()) world->SetTimeScale(1.0F);
}

void Bonus_CreateApplePhase::CancelTimers() {
    for (auto& timer : timers_)
        timer.Cancel();
    timers_.clear();
}

// ---- Bonus_ChoosePhase ----

Bonus_ChoosePhase::~Bonus_ChoosePhase() {
    StopListening();
}

void Bonus_ChoosePhase::Start() {
    Gear_Phase::Start();
    // The pointer identifies this pause; OnDestroy passes the same one to Resume.
    if (World* world = World::Current()) world->Pause(static_cast<const Phase*>(this));
    if (!listening_) {
        KorvoEventSystem::On(E_CustomEvent::AfterRealClosePage,
                             lang::Action<E_UIPageType>(this, &Bonus_ChoosePhase::OnAfterRealClosePage));
        listening_ = true;
    }
    Next();
}

void Bonus_ChoosePhase::Next() {
    Bonus_GameData* data = Bonus_GameData::Instance();
    // Closing the page without taking a choice leaves the level due, so the page opens again.
    if (data && data->ChooseCanLevelUp()) {
        const Bonus_ChooseSystem* choose = Bonus_ChooseSystem::Instance();
        if (choose && choose->CanDeal()) {
            if (UIModule* ui = UIModule::Instance()) ui->OpenPage(E_UIPageType::UI_BonusChoosePage);
            return;
        }
        // A page without a card could never be closed by a choice: the levels due are spent
        // and the battle goes on.
        engine::Debug::LogWarning("Bonus_ChoosePhase: no choice can be dealt at choose level " +
                                  std::to_string(data->ChooseLv()) + "; the levels due are spent");
        // Ends because each pass raises the choose level and spends experience, until the
        // experience falls short or no further row exists.
        while (data->ChooseCanLevelUp())
            data->ChooseLevelUp();
    }
    // Done before the phase change, so that a page closing during it cannot call Next and go back
    // a second time.
    StopListening();
    if (PhaseSystem* system = PhaseSystem::Instance()) system->BackPrevPhase();
}

void Bonus_ChoosePhase::OnDestroy() {
    Gear_Phase::OnDestroy();
    StopListening();
    if (World* world = World::Current()) world->Resume(static_cast<const Phase*>(this));
}

void Bonus_ChoosePhase::OnAfterRealClosePage(E_UIPageType pageType) {
    // The event reports other pages too; reacting to those could open the choose page twice or end
    // the phase early.
    if (pageType == E_UIPageType::UI_BonusChoosePage) Next();
}

void Bonus_ChoosePhase::StopListening() {
    if (!listening_) return;
    // Off is given a newly built action with the same object and method as the one registered in
    // Start, so the two must be kept alike.
    KorvoEventSystem::Off(E_CustomEvent::AfterRealClosePage,
                          lang::Action<E_UIPageType>(this, &Bonus_ChoosePhase::OnAfterRealClosePage));
    listening_ = false;
}
