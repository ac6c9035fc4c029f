/*
 * Drives a hole game from map loading to its result. Set-up pauses the world, requests the map and
 * starts the phase ring; the load's outcome, good or bad, lifts the pause. Each update runs the
 * checks, which may interrupt the battle for a choice, and then the current phase. gameResult is
 * the gate for everything that moves the game on: phase changes, the boss spawn and the ending
 * work only while it is Gaming.
 */
#include "game/modes/hole/HoleDigGameLoop.h"

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/AssetModule.h"
#include "framework/runtime/World.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/battle/PropertyTypes.h"
#include "game/battle/UnitActor.h"
#include "game/core/E_CustomEvent.h"
#include "game/modes/hole/GameMode_HoleDiggingGame.h"
#include "game/modes/hole/HoleDigPhases.h"
#include "game/modes/hole/HoleEnemies.h"
#include "game/modes/hole/HoleDiggingGameData.h"

namespace {

World* CurrentWorld() {
    return World::Current();
}

// Property entries of the boss row set at its spawn.
constexpr int32_t kEntryHpMax = 0;
constexpr int32_t kEntryArmour = 2;
constexpr int32_t kEntryAttack = 10;

}  // namespace

HoleDigGameLoop::HoleDigGameLoop() : phaseSystem(std::make_unique<PhaseSystem>()) {}

HoleDigGameLoop::~HoleDigGameLoop() {
    StopListening();
}

// Can be called at any time: before set-up, after release or without a running loop it yields
// None, so callers comparing with Battle need no check of their own.
E_Phase HoleDigGameLoop::CurPhase() {
    const HoleDigGameLoop* loop = Instance();
    if (!loop || !loop->phaseSystem) return E_Phase::None;
    const Phase* phase = loop->phaseSystem->CurPhase();
    return phase ? phase->PhaseType() : E_Phase::None;
}

void HoleDigGameLoop::OnInit() {
    if (!phaseSystem) phaseSystem = std::make_unique<PhaseSystem>();
    // The pause has to come before the load request, because the load callbacks are what lift it;
    // a callback arriving first would leave the world paused.
    if (World* world = CurrentWorld()) world->Pause(PauseReason_GameInit);
    gameResult = E_GameResult::Gaming;
    AssetModule::LoadAsset<engine::GameObject>(
        kMapAddress, lang::Action<const std::string&, engine::GameObject*>(this, &HoleDigGameLoop::OnMapLoaded), false,
        lang::Action<const std::string&>(this, &HoleDigGameLoop::OnMapFailed));

    // These four form the ring that NextPhase walks. Choose is added separately below and is
    // entered by ChangePhase from CanLvUp.
    phaseSystem->AddNextPhase(std::make_unique<HoleDigTurnStartPhase>(), std::make_unique<HoleDigShopPhase>(),
                              std::make_unique<HoleDigBattlePhase>(), std::make_unique<HoleDigBattleOverPhase>());
    phaseSystem->AddPhase(std::make_unique<HoleDigChoosePhase>());
    phaseSystem->NextPhase();
    KorvoEventSystem::Emit(E_CustomEvent::OnLevelStart, 1);
    if (!listening_) {
        KorvoEventSystem::On(E_CustomEvent::UnitDead, lang::Action<UnitActor*>(this, &HoleDigGameLoop::BossDie));
        listening_ = true;
    }
    // Cleared first so that a repeated set-up does not leave the level check in the list twice.
    checkList.clear();
    checkList.emplace_back(this, &HoleDigGameLoop::CanLvUp);
}

void HoleDigGameLoop::OnMapLoaded(const std::string&, engine::GameObject* map) {
    if (!Inited()) return;  // the mode ended while the map loaded
    if (GameModeBase<>* mode = Owner()) engine::Object::Instantiate(map, mode->transform());
    // Resumed even when there is no owner to hang the map on, otherwise the game would stay
    // paused.
    if (World* world = CurrentWorld()) world->Resume(PauseReason_GameInit);
}

void HoleDigGameLoop::OnMapFailed(const std::string& address) {
    if (!Inited()) return;
    engine::Debug::LogError("HoleDigGameLoop: the pipe map \"" + address +
                            "\" does not load; the game runs without it");
    if (World* world = CurrentWorld()) world->Resume(PauseReason_GameInit);
}

void HoleDigGameLoop::OnRelease() {
    // Leaving the current phase lets it give back what it holds (the choose pause, its page).
    if (phaseSystem) {
        if (Phase* phase = phaseSystem->CurPhase()) phase->OnDestroy();
        phaseSystem->OnRelease();
    }
    // Both reasons are given back here whatever the state. If the mode ends while the map still
    // loads, the load callbacks return early on Inited and would not lift the init pause
    // themselves.
    if (World* world = CurrentWorld()) {
        world->Resume(PauseReason_GameInit);
        world->Resume(PauseReason_GameOver);
    }
    // Dropped only after the current phase has been left, since that phase is owned by the system.
    // From here CurPhase answers None, and the next OnInit creates a new system.
    phaseSystem.reset();
    gameResult = E_GameResult::None;
    StopListening();
    checkList.clear();
    GameModeCmpt<HoleDigGameLoop>::OnRelease();
}

void HoleDigGameLoop::StopListening() {
    if (!listening_) return;
    listening_ = false;
    KorvoEventSystem::Off(E_CustomEvent::UnitDead, lang::Action<UnitActor*>(this, &HoleDigGameLoop::BossDie));
}

void HoleDigGameLoop::OnUpdate(float delta) {
    // The first check that answers true ends the round, so at most one of them acts per update;
    // the order in checkList is their priority.
    for (const auto& check : checkList)
        if (check()) break;
    if (phaseSystem) phaseSystem->Update(delta);
}

bool HoleDigGameLoop::CanLvUp() {
    // The battle test also keeps a level that is still due from asking for Choose again while the
    // choice is open.
    if (CurPhase() != E_Phase::Battle) return false;
    const HoleDiggingGameData* data = HoleDiggingGameData::Current();
    if (!data || !data->ChooseCanLevelUp()) return false;
    ChangePhase(E_Phase::Choose);
    return true;
}

void HoleDigGameLoop::ChangePhase(E_Phase phase) {
    if (gameResult != E_GameResult::Gaming || !phaseSystem) return;
    phaseSystem->ChangePhase(phase);
}

void HoleDigGameLoop::NextPhase() {
    if (gameResult != E_GameResult::Gaming || !phaseSystem) return;
    phaseSystem->NextPhase();
}

void HoleDigGameLoop::GameEnd(E_GameResult result) {
    if (gameResult != E_GameResult::Gaming) return;
    // Set before the pause and the page, so a second ending, such as the boss dying after a loss,
    // stops at the guard above and cannot replace the result.
    gameResult = result;
    if (World* world = CurrentWorld()) world->Pause(PauseReason_GameOver);
    if (UIModule* ui = UIModule::Instance()) ui->OpenPage(E_UIPageType::UI_HoleSettlement).Forget();
}

void HoleDigGameLoop::CreateBoss() {
    if (gameResult != E_GameResult::Gaming) return;
    KorvoEventSystem::Emit(E_CustomEvent::BossComing);
    BattleSys_Unit* units = BattleSys_Unit::Instance();
    auto row = cfg::Tables::Instance().TblUnit().GetByKey("UN_HoleBoss");
    // The message says the row is missing only when it is; without that addition, the unit system
    // is what was absent.
    if (!units || !row) {
        engine::Debug::LogError("HoleDigGameLoop: the boss cannot be spawned (unit row \"UN_HoleBoss\" of tblunit" +
                                std::string(row ? "" : " is missing") + ")");
        return;
    }
    UnitSpawnArgs args;
    args.config = std::move(row);
    args.spawnPos = engine::Vector3(0.0F, -20.0F, 0.0F);
    args.player = Korvo::E_Player::P2;
    args.startFSM = MakeHoleSpawnState();
    args.callback = lang::Action<const ActorGuid<UnitActor>&>(this, &HoleDigGameLoop::CreateBossCallBack);
    units->SpawnUnit(std::move(args));
}

// Runs once the spawn reports back, and finishes the boss from the hole table rather than from its
// unit row alone. The guid may no longer lead to an actor, in which case nothing is set and no bar
// opens.
void HoleDigGameLoop::CreateBossCallBack(const ActorGuid<UnitActor>& guid) {
    UnitActor* boss = guid.Actor();
    if (!boss) return;
    FreezeUnitBody(boss);
    const auto& hole = cfg::Tables::Instance().TblHoleDigGameConfig();
    boss->propertyCmpt.SetBaseProperty(kEntryHpMax, hole.BossHp(), false);
    boss->propertyCmpt.SetBaseProperty(kEntryArmour, 0.0F, false);
    // Index 4 needs at least five default properties; with fewer, the attack entry is left as the
    // spawn set it.
    if (const auto& config = boss->Config(); config && config->DefaultProperty.size() > 4)
        boss->propertyCmpt.SetBaseProperty(kEntryAttack, config->DefaultProperty[4].FloatVal, false);
    boss->propertyCmpt.ChangeBattleFlag(E_BattleFlagType::SuperArmor, true);
    // Opened last, so the page receives a boss whose hit points are already those of the hole
    // table.
    if (UIModule* ui = UIModule::Instance()) ui->OpenPage(E_UIPageType::UI_HoleBossBloodBar, boss).Forget();
}

void HoleDigGameLoop::BossDie(UnitActor* unit) {
    // UnitDead is heard for other units too, so the tag decides; without it the death of an
    // ordinary block would win the game.
    if (!unit || unit->Tags() != cfg::E_TagType::Boss) return;
    if (UIModule* ui = UIModule::Instance()) ui->ClosePage(E_UIPageType::UI_HoleBossBloodBar);
    GameEnd(E_GameResult::Win);
}
