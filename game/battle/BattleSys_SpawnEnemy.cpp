/*
 * Runs one wave of enemies from the first batch to the success event, and pays its coins as
 * enemies die. Entering Battle from CreateApple resets the counters, works out the coin shares and
 * starts a coroutine that releases the batches by time. When that coroutine ends it sets
 * checkBattleEnd, and from then on Update waits for the enemy side to be empty before announcing
 * success. A revive or a settlement stops the coroutine.
 */
#include "game/battle/BattleSys_SpawnEnemy.h"

#include <algorithm>

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/AssetModule.h"
#include "framework/runtime/World.h"
#include "game/battle/BattleSeams.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/battle/BattleUtil.h"
#include "game/battle/UnitActor.h"
#include "game/battle/UnitStates.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/Phase.h"
#include "game/core/PhaseSystem.h"
#include "lang/Exceptions.h"
#include "lang/Format.h"

namespace {

float GameTime() {
    World* world = World::Current();
    return world ? world->GameTime() : 0.0F;
}

// The result points into the level's own list, so it is valid only while the caller keeps the
// level alive.
const cfg::WaveInfo* WaveAt(const std::shared_ptr<const cfg::GameLevelConfig1>& level, int32_t waveIdx) {
    if (!level || waveIdx < 0 || static_cast<std::size_t>(waveIdx) >= level->EnemyList.size()) return nullptr;
    return &level->EnemyList[static_cast<std::size_t>(waveIdx)];
}

}  // namespace

// ---- the road ----

engine::Vector3 BattleSys_SpawnEnemy::GetPos(int32_t index, float t) const {
    RoadLine* low = minLine.Get();
    RoadLine* high = maxLine.Get();
    if (!low || !high || index < 0 || index >= low->Count() || index >= high->Count())
        return engine::Vector3::zero;
    // A t of 0 lies on the low line and 1 on the high line; values outside that range are clamped,
    // so the result never leaves the road.
    return engine::Vector3::Lerp(low->Position(index), high->Position(index), engine::Mathf::Clamp01(t));
}

int32_t BattleSys_SpawnEnemy::PointCount() const {
    RoadLine* low = minLine.Get();
    return low ? low->Count() : 0;
}

float BattleSys_SpawnEnemy::NextWaveRestTime() const {
    return _WaveStartTime - GameTime();
}

// ---- life ----

void BattleSys_SpawnEnemy::OnInit() {
    _startTime = engine::Time::time();
    RoadLine* low = minLine.Get();
    RoadLine* high = maxLine.Get();
    // The check comes before the subscriptions, so a failed init leaves no handler registered.
    // Equal counts let GetPos pair the points of both lines by index.
    if (!low || !high || low->Count() != high->Count() || low->Count() < 3)
        throw lang::InvalidOperationException(
            "minLine is null or maxLine is null or minLine.Count != maxLine.Count or minLine.Count < 3");
    low->gameObject()->SetActive(false);
    high->gameObject()->SetActive(false);
    KorvoEventSystem::On(E_CustomEvent::PhaseChange,
                         lang::Action<E_Phase, E_Phase>(this, &BattleSys_SpawnEnemy::OnPhaseChange));
    KorvoEventSystem::On(E_CustomEvent::UnitDead,
                         lang::Action<UnitActor*>(this, &BattleSys_SpawnEnemy::OnUnitDead));
    KorvoEventSystem::On(E_CustomEvent::OnLevelSettlement,
                         lang::Action<SettlementInfo>(this, &BattleSys_SpawnEnemy::OnLevelSettlement));
    KorvoEventSystem::On(E_CustomEvent::OnGameRevive,
                         lang::Action<int32_t, int32_t>(this, &BattleSys_SpawnEnemy::OnGameRevive));
}

void BattleSys_SpawnEnemy::OnRelease() {
    KorvoEventSystem::Off(E_CustomEvent::PhaseChange,
                          lang::Action<E_Phase, E_Phase>(this, &BattleSys_SpawnEnemy::OnPhaseChange));
    KorvoEventSystem::Off(E_CustomEvent::UnitDead,
                          lang::Action<UnitActor*>(this, &BattleSys_SpawnEnemy::OnUnitDead));
    KorvoEventSystem::Off(E_CustomEvent::OnLevelSettlement,
                          lang::Action<SettlementInfo>(this, &BattleSys_SpawnEnemy::OnLevelSettlement));
    KorvoEventSystem::Off(E_CustomEvent::OnGameRevive,
                          lang::Action<int32_t, int32_t>(this, &BattleSys_SpawnEnemy::OnGameRevive));
    StopAllCoroutines();
}

// ---- phases ----

void BattleSys_SpawnEnemy::OnPhaseChange(E_Phase previous, E_Phase current) {
    // Only this exact transition starts a wave; reaching Battle from another phase does not.
    if (previous == E_Phase::CreateApple && current == E_Phase::Battle) {
        StartSpawnWave();
    } else if (current == E_Phase::Victory) {
        Dance();
    } else if (current == E_Phase::TurnEnd) {
        BattleUtil::RemoveActorByCamp(Korvo::E_Player::P2);
        BattleUtil::RemoveActorByCamp(Korvo::E_Player::P1);
        _curBatchIdx = 0;
    }
}

void BattleSys_SpawnEnemy::Dance() {
    BattleSys_Unit* units = BattleSys_Unit::Instance();
    if (!units) return;
    const UnitList players = units->GetAllUnitsByPlayer(Korvo::E_Player::P1);
    for (std::size_t i = players.size(); i-- > 0;) {
        UnitActor* unit = players[i].Actor();
        // The wall's units and fake actors are left out, as are entries whose unit no longer
        // exists.
        if (!unit || unit->Tags() == cfg::E_TagType::Wall || unit->isFakeActor) continue;
        unit->fsmMgr.ChangeFSM(MakeNewFsm<UnitDanceFSM>(), E_FsmInterruptPriority::Always);
    }
}

// ---- the wave ----

void BattleSys_SpawnEnemy::StartSpawnWave() {
    // This returns before any reset, so the counters of the previous wave stay as they were.
    if (stopSpawnEnemy) return;
    IBattleMainLoop* loop = IBattleMainLoop::Current();
    _alreadyGetCoin = 0;
    _curBatchIdx = 0;
    _curWaveKillEnemyNum = 0;
    checkBattleEnd = false;
    _WaveStartTime = GameTime();
    const auto level = loop ? loop->LevelConfig() : nullptr;
    const int32_t waveIdx = loop ? loop->CurWaveIdx() : -1;
    ComputeCoinBook(WaveAt(level, waveIdx));
    IsRevive = false;
    // An older routine must not go on beside the new one, since both would advance the same
    // _curBatchIdx.
    StopAllCoroutines();
    if (gameObject()->activeInHierarchy()) StartCoroutine(WaveRoutine(level, waveIdx));
    battleEnd_ = false;
}

void BattleSys_SpawnEnemy::ComputeCoinBook(const cfg::WaveInfo* wave) {
    _curWaveTotalEnemyNum = 0;
    _curWaveTotalCoin = 0;
    _perEnemyCoin = 0.0F;
    if (!wave) return;
    const auto& batches = cfg::Tables::Instance().TblGameLevelWave2();
    // Batches of 4 and 6 units with a BattleCoin of 25 give 10 enemies and 2.5 coins each. A batch
    // key without a row adds nothing. In a boss wave the share per enemy is 0 but the total is
    // still set, so OnUnitDead pays it all with the last counted kill.
    for (const auto& batch : wave->BatchEnemies)
        if (const auto row = batches.GetOrDefault(batch.Key))
            for (const auto& entry : row->UnitList)
                _curWaveTotalEnemyNum += entry.IntVal1;
    _curWaveTotalCoin = wave->BattleCoin;
    // A wave without counted enemies pays nothing per enemy (not BattleCoin / 0).
    _perEnemyCoin = wave->BBoss || _curWaveTotalEnemyNum <= 0
                        ? 0.0F
                        : static_cast<float>(wave->BattleCoin) / static_cast<float>(_curWaveTotalEnemyNum);
}

engine::Routine BattleSys_SpawnEnemy::WaveRoutine(std::shared_ptr<const cfg::GameLevelConfig1> level,
                                                  int32_t waveIdx) {
    // This pointer is used across suspensions; the level parameter, held by value in the
    // coroutine, keeps its target alive.
    const cfg::WaveInfo* wave = WaveAt(level, waveIdx);
    if (!wave) co_return;
    while (_curBatchIdx >= 0 && static_cast<std::size_t>(_curBatchIdx) < wave->BatchEnemies.size()) {
        const cfg::StringInt& batch = wave->BatchEnemies[static_cast<std::size_t>(_curBatchIdx)];
        // IntVal is the batch's earliest start in seconds after the wave began. Batches run one
        // after another: if one is due at 5 but the previous one finishes at 8, it starts at 8.
        if (GameTime() - _WaveStartTime > static_cast<float>(batch.IntVal)) {
            co_await BatchRoutine(batch.Key, wave->EnemyLevel);
            ++_curBatchIdx;
        } else {
            co_await engine::WaitForEndOfFrame{};
        }
    }
    co_await engine::WaitForSeconds(3.0F);
    // Until this point an empty field means nothing, so a gap between two batches cannot end the
    // wave.
    checkBattleEnd = true;
    // OnGameRevive sets this flag, and it lasts until a wave routine gets this far, so the wave
    // replayed after a revive skips its snake batches.
    IsDisabledCreateNoNoDestroyed = false;
}

engine::Routine BattleSys_SpawnEnemy::BatchRoutine(std::string batchId, int32_t enemyLevel) {
    const auto row = cfg::Tables::Instance().TblGameLevelWave2().GetOrDefault(batchId);
    if (!row) co_return;
    if (!row->IsLong) {
        for (const cfg::SIIF& entry : row->UnitList) {
            const auto unitRow = cfg::Tables::Instance().TblUnit().GetByKey(entry.Key);
            // The first unit also waits one interval: with 0.5 seconds and a start at 10, units
            // are due at 10.5, 11 and 11.5.
            float next = GameTime() + entry.FloatVal3;
            for (int32_t k = 0; k < entry.IntVal1; ++k) {
                while (GameTime() < next)
                    co_await engine::WaitForEndOfFrame{};
                // The next time is counted from the due time and not from now, so a slow frame
                // does not shift the rest. Late units catch up one per frame, because of the wait
                // at the end of the loop.
                next += entry.FloatVal3;
                BattleSys_Unit* units = BattleSys_Unit::Instance();
                if (units && unitRow) {
                    UnitSpawnArgs args;
                    args.config = unitRow;
                    args.player = Korvo::E_Player::P2;
                    args.lv = enemyLevel;
                    args.spawnPos = StartPos();
                    units->SpawnUnit(std::move(args));
                } else if (!unitRow) {
                    engine::Debug::LogError("Wave batch \"" + batchId + "\" names no unit row \"" +
                                            entry.Key + "\"");
                }
                co_await engine::WaitForEndOfFrame{};
            }
        }
        co_return;
    }
    if (IsDisabledCreateNoNoDestroyed) co_return;
    RoadLine* path = nullptr;
    BattleSys_PathView* paths = BattleSys_PathView::Instance();
    if (!paths || !paths->TryPath(row->Path, path))
        throw lang::ArgumentException(lang::Format("没有路径 {0}", row->Path));
    if (!Snakes()) {
        engine::Debug::LogError("Wave batch \"" + batchId + "\" is a snake, and this build makes no snakes");
        co_return;
    }
    // The batch ends at once; the snake comes when its head's template arrives.
    engine::Ref<RoadLine> pathRef(path);
    // The load may finish after this coroutine has ended, so the callback owns its row and holds
    // the path by Ref. Both the snake maker and the path are checked again when it runs.
    AssetModule::LoadAsset<engine::GameObject>(
        row->Head, lang::Action<const std::string&, engine::GameObject*>::Lambda(
                       [row, enemyLevel, pathRef](const std::string&, engine::GameObject* head) {
                           if (Snakes() && pathRef) Snakes()(*row, enemyLevel, pathRef.Get(), head);
                       }));
}

// ---- deaths, coins and the end ----

void BattleSys_SpawnEnemy::PayCoin(int32_t amount, const UnitActor* unit) {
    IBattleRewards* rewards = IBattleRewards::Current();
    if (!rewards) return;
    const engine::Vector3 world = unit ? unit->transform()->position() : engine::Vector3::zero;
    const IBattleView* view = IBattleView::Current();
    // Without a view the world position is passed on unconverted, and without a unit the starting
    // point is the origin.
    rewards->AddGoldAndPlayAnim(amount, view ? view->WorldToScreen(world) : world);
}

void BattleSys_SpawnEnemy::OnUnitDead(UnitActor* unit) {
    // Player units and units removed by the level give no experience or coins and do not count as
    // kills.
    if (!unit || unit->deathReson == E_PropertyChangeReason::RemoveByLevel ||
        unit->Player() == Korvo::E_Player::P1)
        return;
    if (IBattleRewards* rewards = IBattleRewards::Current(); rewards && unit->Config())
        rewards->AddExp(unit->Config()->Exp);
    ++_curWaveKillEnemyNum;
    // Kills the book does not count (summons, a later wave's stragglers) never
    // push the running total past the wave's coin.
    const int32_t due =
        std::min(engine::Mathf::RoundToInt(_perEnemyCoin * static_cast<float>(_curWaveKillEnemyNum)),
                 _curWaveTotalCoin);
    // Rounding is applied to the running total and only the difference is paid, so rounding errors
    // do not add up. At 2.5 coins per enemy, the first three kills bring the total to 2, 5 and 8,
    // paying 2, 3 and 3. Nothing is paid when the total has not grown.
    if (_alreadyGetCoin < due) {
        PayCoin(due - _alreadyGetCoin, unit);
        _alreadyGetCoin = due;
    }
    // The last counted kill settles whatever is left, which in a boss wave is the whole
    // BattleCoin. The equality holds at one kill only, so later kills do not settle again.
    if (_curWaveKillEnemyNum == _curWaveTotalEnemyNum) {
        PayCoin(_curWaveTotalCoin - _alreadyGetCoin, unit);
        _alreadyGetCoin = _curWaveTotalCoin;
    }
}

void BattleSys_SpawnEnemy::OnGameRevive(int32_t, int32_t) {
    // StartSpawnWave clears IsRevive again once it has set up the next wave.
    IsRevive = true;
    IsDisabledCreateNoNoDestroyed = true;
    StopAllCoroutines();
}

void BattleSys_SpawnEnemy::OnLevelSettlement(SettlementInfo) {
    StopAllCoroutines();
}

void BattleSys_SpawnEnemy::Update() {
    IBattleMainLoop* loop = IBattleMainLoop::Current();
    PhaseSystem* phases = loop ? loop->Phases() : nullptr;
    if (!phases || !phases->CurPhase() || !checkBattleEnd) return;
    if (phases->CurPhase()->PhaseType() != E_Phase::Battle) return;
    BattleSys_Unit* units = BattleSys_Unit::Instance();
    // A single remaining P2 unit holds the wave open. A missing unit system counts as an empty
    // field.
    if (units && !units->GetAllUnitsByPlayer(Korvo::E_Player::P2).empty()) return;
    // Both flags change before the events go out, so handlers already see the battle as ended, and
    // the next Update does not announce the same wave twice.
    checkBattleEnd = false;
    battleEnd_ = true;
    KorvoEventSystem::Emit(E_CustomEvent::Gear_BattleEnd);
    KorvoEventSystem::Emit(E_CustomEvent::OnWaveSuccess, loop->CurLevel(), loop->CurWaveIdx());
    if (IBattleRewards* rewards = IBattleRewards::Current())
        rewards->RecordWaveReached(loop->CurLevel(), loop->CurWaveIdx());
}

// ---- BattleSys_PathView ----

bool BattleSys_PathView::TryPath(int32_t index, RoadLine*& path) const {
    // The output is cleared first, so a false result always comes with a null path: for an index
    // out of range as well as for an entry whose line is gone.
    path = nullptr;
    if (index < 0 || static_cast<std::size_t>(index) >= Paths.size()) return false;
    path = Paths[static_cast<std::size_t>(index)].Get();
    return path != nullptr;
}
