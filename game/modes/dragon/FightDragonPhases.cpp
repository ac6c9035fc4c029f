/*
 * Runs the steps of a dragon fight round, each phase announcing itself through the base Start
 * before doing its own work. Turn start refreshes the shop and hands on at once, the shop phase
 * keeps its page open, the battle phase advances the dragon chain every frame, and the choose
 * phase pauses the world until its page closes. The phases share the caller's list of bodies by
 * reference, so that list has to outlive them.
 */
#include "game/modes/dragon/FightDragonPhases.h"

#include <string>

#include "engine/LogConsole.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/World.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/battle/UnitActor.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/PhaseSystem.h"
#include "game/modes/Bonus_ChooseSystem.h"
#include "game/modes/Bonus_GameData.h"
#include "game/modes/dragon/GameSys_FightDragon.h"

// ---- FightDragonPhase ----

void FightDragonPhase::Start() {
    const PhaseSystem* system = PhaseSystem::Instance();
    const E_Phase previous = system ? system->PrevPhaseType() : E_Phase::None;
    KorvoEventSystem::Emit(E_CustomEvent::FightDragonPhaseChange, previous, PhaseType());
    KorvoEventSystem::Emit(E_CustomEvent::PhaseChange, previous, PhaseType());
    engine::Debug::Log(std::string("进入") + ToString(PhaseType()) + "阶段!!!!!!!!!!!!");
}

void FightDragonPhase::SetDamageable(bool value) {
    for (const ActorGuid<UnitActor>& guid : dragonArray)
        if (UnitActor* unit = guid.Actor()) unit->isDamge = value;
}

// ---- FightDragonTurnStartPhase ----

void FightDragonTurnStartPhase::Start() {
    FightDragonPhase::Start();
    // The shop is refreshed before NextPhase so the new offers are there when the shop phase opens
    // its page.
    if (Bonus_GameData* data = Bonus_GameData::Instance()) data->RefreshShop();
    SetDamageable(false);
    NextPhase();
}

// ---- FightDragonShopPhase ----

void FightDragonShopPhase::Start() {
    FightDragonPhase::Start();
    if (UIModule* ui = UIModule::Instance()) ui->OpenPage(E_UIPageType::UI_FightDragonBonusShop).Forget();
}

void FightDragonShopPhase::OnDestroy() {
    FightDragonPhase::OnDestroy();
    if (UIModule* ui = UIModule::Instance()) ui->ClosePage(E_UIPageType::UI_FightDragonBonusShop);
}

// ---- FightDragonBattlePhase ----

void FightDragonBattlePhase::Start() {
    FightDragonPhase::Start();
    // Only a starting value: DragonChain::Step rewrites the switch each frame from the last
    // segment's length.
    SetDamageable(true);
}

void FightDragonBattlePhase::Update(float dt) {
    GameSys_FightDragon* loop = GameSys_FightDragon::Current();
    if (!loop || loop->Ended()) return;
    DragonHeadMove* head = loop->DragonHead();
    if (!head) return;
    bool forward = loop->IsForward();
    const bool lost = DragonChain::Step(*head, loop->Bodies(), forward, dt);
    // Step works on a local copy, so without this the head's change of direction would be lost
    // after one frame.
    loop->SetForward(forward);
    if (lost) loop->GameOverAsync();
}

// ---- FightDragonChoosePhase ----

FightDragonChoosePhase::~FightDragonChoosePhase() {
    StopListening();
}

void FightDragonChoosePhase::Start() {
    FightDragonPhase::Start();
    // The pause is keyed by this phase as a Phase pointer; OnDestroy resumes with the same key, so
    // the early return below has no resume of its own.
    if (World* world = World::Current()) world->Pause(static_cast<const Phase*>(this));
    const Bonus_ChooseSystem* choose = Bonus_ChooseSystem::Instance();
    if (!choose || !choose->CanDeal()) {
        // A page without a card could never be closed by a choice.
        engine::Debug::LogWarning("FightDragonChoosePhase: no choice can be dealt; back to the fight");
        if (PhaseSystem* system = PhaseSystem::Instance()) system->BackPrevPhase();
        return;
    }
    if (!listening_) {
        KorvoEventSystem::On(E_CustomEvent::AfterRealClosePage,
                             lang::Action<E_UIPageType>(this, &FightDragonChoosePhase::OnPageClose));
        listening_ = true;
    }
    Next();
}

void FightDragonChoosePhase::Next() {
    if (UIModule* ui = UIModule::Instance()) ui->OpenPage(E_UIPageType::UI_FightDragonChoosePage).Forget();
}

void FightDragonChoosePhase::OnPageClose(E_UIPageType pageType) {
    if (pageType != E_UIPageType::UI_FightDragonChoosePage) return;
    // Listening ends before the step back, so a further close event cannot go back a second phase.
    StopListening();
    if (PhaseSystem* system = PhaseSystem::Instance()) system->BackPrevPhase();
}

void FightDragonChoosePhase::OnDestroy() {
    FightDragonPhase::OnDestroy();
    StopListening();
    if (World* world = World::Current()) world->Resume(static_cast<const Phase*>(this));
}

void FightDragonChoosePhase::StopListening() {
    if (!listening_) return;
    // The flag falls first and guards the call: OnDestroy and the destructor both come here, and
    // the second one finds nothing to do.
    listening_ = false;
    KorvoEventSystem::Off(E_CustomEvent::AfterRealClosePage,
                          lang::Action<E_UIPageType>(this, &FightDragonChoosePhase::OnPageClose));
}
