/*
 * Runs the dragon fight from spawning to the end page. OnInit prepares the map, the lose check and
 * the phases; OnInitEnd spawns the head, starts the timed spawning of bodies and enters the first
 * phase. Arrivals are taken in by CallBackHead and AddArray, and a body's death goes through
 * Reback, which removes it, pays out or changes phase, and brings in the next one. dragonArray and
 * bodies_ describe the same bodies by index and have to change together. End settles the result
 * once, after which deaths and phase requests are ignored.
 */
#include "game/modes/dragon/GameSys_FightDragon.h"

#include <algorithm>

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/AssetModule.h"
#include "framework/runtime/World.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/battle/BattleSeams.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/battle/PropertyTypes.h"
#include "game/battle/UnitActor.h"
#include "game/core/E_CustomEvent.h"
#include "game/modes/dragon/FightDragonGameData.h"
#include "game/modes/dragon/FightDragonPhases.h"
#include "game/modes/hole/GameMode_HoleDiggingGame.h"
#include "game/modes/hole/HoleEnemies.h"

namespace {

const engine::Vector3 kSpawnAt(-10.0F, 24.0F, 0.0F);

// Head and bodies share this start: the enemy side and an inert state, since DragonChain::Step
// moves them rather than a state machine of their own.
UnitSpawnArgs DragonSpawn(std::shared_ptr<const cfg::UnitConfig> row) {
    UnitSpawnArgs args;
    args.config = std::move(row);
    args.spawnPos = kSpawnAt;
    args.player = Korvo::E_Player::P2;
    args.startFSM = MakeInertState();
    return args;
}

}  // namespace

GameSys_FightDragon::GameSys_FightDragon() = default;

GameSys_FightDragon::~GameSys_FightDragon() {
    // The event system holds a handler bound to this object, so the handler must be gone before
    // the object is.
    StopListening();
}

GameSys_FightDragon* GameSys_FightDragon::Current() {
    return dynamic_cast<GameSys_FightDragon*>(GameSys_GearMainLoop::Instance());
}

void GameSys_FightDragon::OnInit() {
    World* world = World::Current();
    if (world) world->Pause(PauseReason_GameInit);
    _gameResult = E_GameResult::Gaming;
    AssetModule::LoadAsset<engine::GameObject>(
        kMapAddress, lang::Action<const std::string&, engine::GameObject*>(this, &GameSys_FightDragon::OnMapLoaded),
        false, lang::Action<const std::string&>(this, &GameSys_FightDragon::OnMapFailed));
    checkList.clear();
    checkList.emplace_back(this, &GameSys_FightDragon::CheckGameLose);
    // The phases keep a reference to dragonArray, so they see bodies come and go without being
    // told. Choose is added apart from these three and is entered through ChangePhase.
    phaseSystem->AddNextPhase(std::make_unique<FightDragonTurnStartPhase>(dragonArray),
                              std::make_unique<FightDragonShopPhase>(dragonArray),
                              std::make_unique<FightDragonBattlePhase>(dragonArray));
    phaseSystem->AddPhase(std::make_unique<FightDragonChoosePhase>(dragonArray));
    // The world runs from here on even while the map still loads.
    if (world) world->Resume(PauseReason_GameInit);
    KorvoEventSystem::Emit(E_CustomEvent::OnLevelStart, 1);
}

void GameSys_FightDragon::OnMapLoaded(const std::string&, engine::GameObject* map) {
    if (!Inited()) return;  // the mode ended while the map loaded
    if (GameModeBase<>* mode = Owner()) engine::Object::Instantiate(map, mode->transform());
    if (World* world = World::Current()) world->Resume(PauseReason_GameInit);
}

void GameSys_FightDragon::OnMapFailed(const std::string& address) {
    if (!Inited()) return;
    engine::Debug::LogError("GameSys_FightDragon: the pipe map \"" + address + "\" does not load; the fight runs without it");
    if (World* world = World::Current()) world->Resume(PauseReason_GameInit);
}

void GameSys_FightDragon::OnInitEnd() {
    CreatDragon();
    if (!listening_) {
        KorvoEventSystem::On(E_CustomEvent::UnitDead, lang::Action<UnitActor*>(this, &GameSys_FightDragon::Reback));
        listening_ = true;
    }
    phaseSystem->NextPhase();
}

void GameSys_FightDragon::OnRelease() {
    creating_ = false;
    StopListening();
    GameSys_GearMainLoop::OnRelease();
    _gameResult = E_GameResult::None;
    dragonArray.clear();
    bodies_.clear();
    checkList.clear();
}

void GameSys_FightDragon::StopListening() {
    if (!listening_) return;
    listening_ = false;
    KorvoEventSystem::Off(E_CustomEvent::UnitDead, lang::Action<UnitActor*>(this, &GameSys_FightDragon::Reback));
}

// ---- the dragon ----

void GameSys_FightDragon::CreatDragon() {
    BattleSys_Unit* units = BattleSys_Unit::Instance();
    auto& tables = cfg::Tables::Instance();
    // Without a head the bodies still spawn, but the battle phase returns early each frame and
    // nothing moves.
    if (auto row = tables.TblUnit().GetById(kHeadUnit); units && row) {
        UnitSpawnArgs args = DragonSpawn(std::move(row));
        args.callback = lang::Action<const ActorGuid<UnitActor>&>(this, &GameSys_FightDragon::CallBackHead);
        units->SpawnUnit(std::move(args));
    } else if (units) {
        engine::Debug::LogError("GameSys_FightDragon: no unit row " + std::to_string(kHeadUnit) +
                                " (the dragon's head) in tblunit");
    }
    allDragonCount = static_cast<int32_t>(tables.TblFightDragonConfig().DataList().size());
    initCreateCount = std::min(initCreateCount, allDragonCount);
    creating_ = true;
    spawnTimer_ = 0.0F;
}

void GameSys_FightDragon::OnUpdate(float delta) {
    // The start-up spawning: one body every kSpawnInterval until initCreateCount rows have
    // come (deaths meanwhile count on the same DragonCount).
    if (creating_ && !Ended()) {
        spawnTimer_ -= delta;
        // A loop, so a long frame catches up: from a timer of 0, a frame of 2.5 intervals leaves
        // -2.5 intervals and spawns three bodies, ending at half an interval, as long as the
        // start-up count allows it.
        while (creating_ && spawnTimer_ <= 0.0F) {
            if (DragonCount_ >= initCreateCount || !BattleSys_Unit::Instance()) {
                creating_ = false;
                break;
            }
            SpawnBody(DragonCount_);
            spawnTimer_ += kSpawnInterval;
        }
    }
    GameSys_GearMainLoop::OnUpdate(delta);
}

void GameSys_FightDragon::CreatOneDragon() {
    if (Ended() || DragonCount_ >= allDragonCount) return;
    SpawnBody(DragonCount_);
}

void GameSys_FightDragon::SpawnBody(int32_t index) {
    // Counted before the checks, so a missing row or unit uses up its place; the next call takes
    // the following row and the win test can still reach allDragonCount.
    ++DragonCount_;
    BattleSys_Unit* units = BattleSys_Unit::Instance();
    const auto row = cfg::Tables::Instance().TblFightDragonConfig().GetOrDefault(index);
    if (!units || !row) {
        engine::Debug::LogError("GameSys_FightDragon: no row " + std::to_string(index) +
                                " in tblfightdragonconfig; that body is left out");
        return;
    }
    auto unitRow = cfg::Tables::Instance().TblUnit().GetById(kBodyUnitBase + row->Index);
    if (!unitRow) {
        engine::Debug::LogError("GameSys_FightDragon: tblfightdragonconfig row " + std::to_string(index) +
                                " names unit " + std::to_string(kBodyUnitBase + row->Index) + ", not in tblunit");
        return;
    }
    UnitSpawnArgs args = DragonSpawn(std::move(unitRow));
    args.hp = row->HP;
    args.gold = row->Coin;
    args.callback = lang::Action<const ActorGuid<UnitActor>&>(this, &GameSys_FightDragon::AddArray);
    // Raised before the spawn, because the callback that lowers it might run inside SpawnUnit.
    ++pending_;
    units->SpawnUnit(std::move(args));
}

void GameSys_FightDragon::CallBackHead(const ActorGuid<UnitActor>& guid) {
    UnitActor* head = guid.Actor();
    if (!head) return;
    FreezeUnitBody(head);
    head->propertyCmpt.ChangeBattleFlag(E_BattleFlagType::Invincible, true);
    head_ = guid;
    DragonHeadMove* move = head->gameObject()->GetComponentInChildren<DragonHeadMove>(true);
    if (!move) {
        engine::Debug::LogError("GameSys_FightDragon: the head unit has no DragonHeadMove; the dragon does not move");
        return;
    }
    move->Length = kStartLength;
    dragonHead = engine::Ref<DragonHeadMove>(move);
    if (FightDragonGameData* data = FightDragonGameData::Current()) data->head = dragonHead;
}

void GameSys_FightDragon::AddArray(const ActorGuid<UnitActor>& guid) {
    // Lowered even when the unit is gone or the fight is over; a count left standing would block
    // both the win and the lose test.
    pending_ = std::max(pending_ - 1, 0);
    UnitActor* unit = guid.Actor();
    if (!unit) return;
    FreezeUnitBody(unit);
    // A body that arrives after the end takes no part.
    if (Ended()) return;
    unit->isDamge = false;
    dragonArray.push_back(guid);
    bodies_.push_back(DragonChain::Collect(unit));
    ++everAdded_;
    for (DragonMove* segment : bodies_.back().segments) {
        segment->Length = kStartLength;
        // Each segment gets a sorting order one lower than the one before it, across bodies too:
        // with layers at 50, three segments get 50, 49 and 48 and the next body starts at 47.
        if (auto* sprite = segment->GetComponent<engine::SpriteRenderer>()) sprite->SetSortingOrder(layers);
        --layers;
    }
}

void GameSys_FightDragon::Reback(UnitActor* unit) {
    // A death turns the head back at once; Step lets it go forward again when the remaining gaps
    // have closed.
    isForward = false;
    if (!unit || Ended()) return;
    const auto at = std::find_if(dragonArray.begin(), dragonArray.end(),
                                 [unit](const ActorGuid<UnitActor>& g) { return g.Actor() == unit; });
    if (at == dragonArray.end()) return;
    const auto index = static_cast<std::size_t>(at - dragonArray.begin());
    dragonArray.erase(at);
    bodies_.erase(bodies_.begin() + static_cast<std::ptrdiff_t>(index));
    // Tested before the segment kinds, so the last body wins the fight even if it is a shop or
    // choice segment. Bodies still on their way hold the win back through pending_.
    if (dragonArray.empty() && DragonCount_ >= allDragonCount && pending_ == 0) {
        GameWinAsync();
        return;
    }
    // Choice and shop segments bring their phase instead of gold; other bodies pay DragonCoin,
    // animated from their screen position, or from the world position when there is no view.
    const int32_t id = unit->Config() ? unit->Config()->Id : 0;
    if (id == kChooseSegment) {
        ChangePhase(E_Phase::Choose);
    } else if (id == kShopSegment) {
        NextPhase();
    } else if (Bonus_GameData* data = Bonus_GameData::Instance()) {
        const engine::Vector3 world = unit->transform()->position();
        const IBattleView* view = IBattleView::Current();
        data->AddGoldAndPlayAnim(unit->DragonCoin, view ? view->WorldToScreen(world) : world);
    }
    CreatOneDragon();
}

// ---- phases and the end ----

void GameSys_FightDragon::ChangePhase(E_Phase phase) {
    if (Ended()) return;
    phaseSystem->ChangePhase(phase);
}

void GameSys_FightDragon::NextPhase() {
    if (Ended()) return;
    phaseSystem->NextPhase();
}

// Catches a fight that can go no further: rows remain, so Reback declared no win, but the next
// body failed to spawn. everAdded_ keeps the empty list before the first arrival from counting,
// and pending_ does the same while a body is still coming. It leaves for the main menu directly,
// without End and its page.
bool GameSys_FightDragon::CheckGameLose() {
    if (Ended() || !dragonArray.empty() || pending_ > 0 || everAdded_ == 0) return false;
    if (CurPhase() != E_Phase::Battle) return false;
    engine::Debug::LogWarning("GameSys_FightDragon: no body is left and none is coming; back to the main menu");
    _gameResult = E_GameResult::Lose;
    GameOver();
    return true;
}

void GameSys_FightDragon::GameOver() {
    if (World* world = World::Current()) world->ChangeGameMode(EGameModeType::MainMenu, false);
}

void GameSys_FightDragon::GameWinAsync() {
    End(E_GameResult::Win);
}

void GameSys_FightDragon::GameOverAsync() {
    End(E_GameResult::Lose);
}

void GameSys_FightDragon::End(E_GameResult result) {
    // The first result stands: a body's death and the head passing the limit in the same frame
    // give one end, not two.
    if (Ended()) return;
    _gameResult = result;
    creating_ = false;
    if (World* world = World::Current()) world->Pause(PauseReason_GameOver);
    ShowEnd(result == E_GameResult::Win).Forget();
}

engine::Task<void> GameSys_FightDragon::ShowEnd(bool win) {
    UIModule* ui = UIModule::Instance();
    if (!ui) co_return;
    UIPageBase<>* page = co_await ui->OpenPage(E_UIPageType::MoreGameOver);
    if (auto* end = dynamic_cast<IMoreGameOver*>(page)) end->ShowAwardItem(win);
    // Resumes only what was paused under the UI_RevivePage key; the PauseReason_GameOver pause set
    // by End has another key and is not lifted here.
    if (!win)
        if (World* world = World::Current()) world->Resume(E_UIPageType::UI_RevivePage);
}
