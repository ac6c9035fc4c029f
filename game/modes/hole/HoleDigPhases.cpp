/*
 * Runs the side effects of each step of a run. The shared Start tells listeners, the run data
 * among them, which phase has begun, and the derived phases then open a page, pause the world or
 * hold the run data. Leaving a phase closes the shop page, clears the bullets or ends the pause.
 * The choose phase is driven by page-close events and returns to the interrupted phase once no
 * choose level is due.
 */
#include "game/modes/hole/HoleDigPhases.h"

#include <string>

#include "engine/LogConsole.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/World.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/battle/BattleSys_BulletActor.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/PhaseSystem.h"
#include "game/modes/Bonus_ChooseSystem.h"
#include "game/modes/hole/HoleDiggingGameData.h"

// ---- HoleDigPhase ----

void HoleDigPhase::Start() {
    const PhaseSystem* system = PhaseSystem::Instance();
    const E_Phase previous = system ? system->PrevPhaseType() : E_Phase::None;
    KorvoEventSystem::Emit(E_CustomEvent::HoleDigPhaseChange, previous, PhaseType());
    engine::Debug::Log(std::string("进入") + ToString(PhaseType()) + "阶段!!!!!!!!!!!!");
}

// ---- HoleDigTurnStartPhase ----

void HoleDigTurnStartPhase::Start() {
    HoleDigPhase::Start();
    if (Bonus_GameData* data = Bonus_GameData::Instance()) data->RefreshShop();
    // Comes after the refresh, so the offers are already drawn when the next phase begins.
    NextPhase();
}

// ---- HoleDigShopPhase ----

void HoleDigShopPhase::Start() {
    HoleDigPhase::Start();
    if (UIModule* ui = UIModule::Instance()) ui->OpenPage(E_UIPageType::UI_HoleDigBonusShop).Forget();
}

void HoleDigShopPhase::OnDestroy() {
    HoleDigPhase::OnDestroy();
    if (UIModule* ui = UIModule::Instance()) ui->ClosePage(E_UIPageType::UI_HoleDigBonusShop);
}

// ---- HoleDigBattlePhase ----

void HoleDigBattlePhase::Start() {
    HoleDigPhase::Start();
    // Null when another mode's data is in place; Update then does nothing.
    hdd = HoleDiggingGameData::Current();
}

void HoleDigBattlePhase::Update(float dt) {
    // The pointer is compared before it is used, so data replaced during the battle is never
    // called through the old pointer.
    if (hdd && hdd == HoleDiggingGameData::Current()) hdd->OnUpdate(dt);
}

void HoleDigBattlePhase::OnDestroy() {
    HoleDigPhase::OnDestroy();
    if (BattleSys_BulletActor* bullets = BattleSys_BulletActor::Instance()) bullets->DestroyAllBullet();
    hdd = nullptr;
}

// ---- HoleDigChoosePhase ----

HoleDigChoosePhase::~HoleDigChoosePhase() {
    // The subscription refers to this object and must not outlive it, even if OnDestroy never ran.
    StopListening();
}

void HoleDigChoosePhase::Start() {
    HoleDigPhase::Start();
    // The phase pointer identifies this pause, so OnDestroy has to pass the same one to Resume.
    if (World* world = World::Current()) world->Pause(static_cast<const Phase*>(this));
    if (!listening_) {
        KorvoEventSystem::On(E_CustomEvent::AfterRealClosePage,
                             lang::Action<E_UIPageType>(this, &HoleDigChoosePhase::OnPageClose));
        listening_ = true;
    }
    Open();
}

void HoleDigChoosePhase::Open() {
    const Bonus_ChooseSystem* choose = Bonus_ChooseSystem::Instance();
    if (choose && choose->CanDeal()) {
        if (UIModule* ui = UIModule::Instance()) ui->OpenPage(E_UIPageType::UI_HoleChoosePage).Forget();
        return;
    }
    // A page without a card could never be closed by a choice: the levels due are spent and
    // the game goes back.
    HoleDiggingGameData* data = HoleDiggingGameData::Current();
    engine::Debug::LogWarning("HoleDigChoosePhase: no choice can be dealt at choose level " +
                              std::to_string(data ? data->ChooseLv() : 0) + "; the levels due are spent");
    // Each pass takes experience and raises the level by one, so the loop ends when experience
    // runs short or the top level is reached.
    while (data && data->ChooseCanLevelUp())
        data->ChooseLevelUp();
    Back();
}

void HoleDigChoosePhase::Back() {
    // Unsubscribing first keeps a page that closes during the phase change from calling Back a
    // second time.
    StopListening();
    if (PhaseSystem* system = PhaseSystem::Instance()) system->BackPrevPhase();
}

void HoleDigChoosePhase::OnPageClose(E_UIPageType pageType) {
    // The event reports every closing page, so the others are filtered out here.
    if (pageType != E_UIPageType::UI_HoleChoosePage) return;
    const HoleDiggingGameData* data = HoleDiggingGameData::Current();
    if (data && data->ChooseCanLevelUp())
        Open();
    else
        Back();
}

void HoleDigChoosePhase::OnDestroy() {
    HoleDigPhase::OnDestroy();
    StopListening();
    if (World* world = World::Current()) world->Resume(static_cast<const Phase*>(this));
}

void HoleDigChoosePhase::StopListening() {
    if (!listening_) return;
    listening_ = false;
    KorvoEventSystem::Off(E_CustomEvent::AfterRealClosePage,
                          lang::Action<E_UIPageType>(this, &HoleDigChoosePhase::OnPageClose));
}
