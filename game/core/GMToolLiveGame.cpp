/*
 * Passes the debug tool's requests on to the game's own systems. Each operation looks its system
 * up at the moment of the call and keeps no pointer, so battles and bonus games may come and go
 * between calls. A missing system gives false, or no point in the case of GroundPosition, and the
 * tool turns that into its warning. Except for board placement, true means that the request was
 * handed over, not that it had a visible effect.
 */
#include "game/core/GMToolLiveGame.h"

#if KORVO_DEBUG_TOOLS

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "engine/render/Camera.h"
#include "game/battle/BattleEffects.h"
#include "game/battle/BattleSys_PlayerWall.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/battle/BattleUtil.h"
#include "game/battle/GameUtils.h"
#include "game/battle/UnitActor.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "game/modes/BonusBoardParam.h"
#include "game/modes/BonusMap.h"
#include "game/modes/Bonus_GameData.h"

namespace {

// Player 1 or 2 (anything else: none).
Korvo::E_Player Camp(int32_t player) {
    // None doubles as the mark of a bad player number; the callers refuse it before touching a
    // system.
    return player == 1 ? Korvo::E_Player::P1 : player == 2 ? Korvo::E_Player::P2 : Korvo::E_Player::None;
}

}  // namespace

std::optional<engine::Vector3> GMToolLiveGame::GroundPosition(const engine::Vector2& screenPoint) {
    // The unit system's presence stands for a running battle. GMTool also takes the position for G
    // from here, so placing a board needs that system besides the bonus map.
    if (BattleSys_Unit::Instance() == nullptr) return std::nullopt;
    return GameUtils::GetGroundPos2D(engine::Camera::main(), screenPoint);
}

bool GMToolLiveGame::SpawnUnit(const std::string& unitKey, int32_t player, const engine::Vector3& position) {
    BattleSys_Unit* units = BattleSys_Unit::Instance();
    const Korvo::E_Player camp = Camp(player);
    if (units == nullptr || camp == Korvo::E_Player::None) return false;
    auto row = cfg::Tables::Instance().TblUnit().GetByKey(unitKey);
    // Checked before `row` is moved into the arguments, so the unit system is not asked to spawn
    // without a configuration.
    if (!row) {
        engine::Debug::LogWarning("GMTool: no unit '" + unitKey + "' in the unit table");
        return false;
    }
    UnitSpawnArgs args;
    args.config = std::move(row);
    args.player = camp;
    args.spawnPos = position;
    // The key is captured by value because the callback may run after this method has returned,
    // when the caller's string can be gone. The unit arrives as a guid, and the actor is looked up
    // and tested in case it no longer exists.
    args.callback = lang::Action<const ActorGuid<UnitActor>&>::Lambda([unitKey](const ActorGuid<UnitActor>& unit) {
        if (UnitActor* actor = unit.Actor()) actor->gameObject()->SetName(unitKey);
    });
    units->SpawnUnit(std::move(args));
    return true;
}

// True even when the player had no actors left, since only the system and the player number are
// checked.
bool GMToolLiveGame::RemoveAllActors(int32_t player) {
    const Korvo::E_Player camp = Camp(player);
    if (BattleSys_Unit::Instance() == nullptr || camp == Korvo::E_Player::None) return false;
    BattleUtil::RemoveActorByCamp(camp);
    return true;
}

bool GMToolLiveGame::DamagePlayerWall(int32_t damage) {
    BattleSys_PlayerWall* wall = BattleSys_PlayerWall::Instance();
    if (wall == nullptr) return false;
    // The wall takes a float; the tool's 999999 is below 2^24 and converts exactly.
    wall->OnWallBeDamage(static_cast<float>(damage));
    return true;
}

bool GMToolLiveGame::SpawnEffect(const std::string& id, const engine::Vector3& position, float scale,
                                 float seconds) {
    if (IBattleEffects::Current() == nullptr) return false;
    // SpawnRecycled takes the lifetime before the scale, the reverse of this method's own order;
    // both are floats, so the compiler would not notice a swap.
    IBattleEffects::SpawnRecycled(id, position, seconds, engine::Vector3::zero, scale);
    return true;
}

bool GMToolLiveGame::SpawnEffectOnFirstUnit(const std::string& id, int32_t player, const std::string& bindPath,
                                            float scale, float seconds) {
    IBattleEffects* effects = IBattleEffects::Current();
    BattleSys_Unit* units = BattleSys_Unit::Instance();
    const Korvo::E_Player camp = Camp(player);
    if (effects == nullptr || units == nullptr || camp == Korvo::E_Player::None) return false;
    const UnitList& list = units->GetAllUnitsByPlayer(camp);
    // Only the front entry is tried: if its guid no longer leads to an actor, the call fails even
    // when other units follow. The empty test must come first, as front() on an empty list is
    // undefined.
    UnitActor* first = list.empty() ? nullptr : list.front().Actor();
    if (first == nullptr) return false;
    EffectSpawnArgs args;
    args.key = id;
    // The effect is tied to the unit by guid and not by pointer.
    args.parentGuid = first->GUID();
    args.bindingPath = bindPath;
    args.scale = scale;
    args.lifeTime = seconds;
    args.autoRecycle = true;
    effects->Spawn(args);
    return true;
}

bool GMToolLiveGame::Win() {
    GameSys_GearMainLoop* loop = GameSys_GearMainLoop::Instance();
    if (loop == nullptr) return false;
    loop->GM_Win();
    return true;
}

bool GMToolLiveGame::GameOver() {
    GameSys_GearMainLoop* loop = GameSys_GearMainLoop::Instance();
    if (loop == nullptr) return false;
    loop->GameOver();
    return true;
}

bool GMToolLiveGame::Revive() {
    GameSys_GearMainLoop* loop = GameSys_GearMainLoop::Instance();
    if (loop == nullptr) return false;
    loop->Revive();
    return true;
}

bool GMToolLiveGame::AddBonusGoldWithAnimation(int32_t gold) {
    Bonus_GameData* data = Bonus_GameData::Instance();
    if (data == nullptr) return false;
    data->AddGoldAndPlayAnim(gold);
    return true;
}

bool GMToolLiveGame::AddBonusGold(int32_t gold) {
    Bonus_GameData* data = Bonus_GameData::Instance();
    if (data == nullptr) return false;
    // Adds to the current value and sets the sum: 50 gold and a grant of 200 give 250.
    data->SetGold(data->Gold() + gold);
    return true;
}

bool GMToolLiveGame::RaiseBonusExp(int32_t exp) {
    Bonus_GameData* data = Bonus_GameData::Instance();
    if (data == nullptr) return false;
    // Sets the raised total directly, whereas AddBonusExp below leaves the adding to the game
    // data's AddExp.
    data->SetExp(data->Exp() + exp);
    return true;
}

bool GMToolLiveGame::AddBonusExp(int32_t exp) {
    Bonus_GameData* data = Bonus_GameData::Instance();
    if (data == nullptr) return false;
    data->AddExp(exp);
    return true;
}

bool GMToolLiveGame::AddBonusBallCount(int32_t count) {
    Bonus_GameData* data = Bonus_GameData::Instance();
    if (data == nullptr) return false;
    data->SetBallCount(data->BallCount() + count);
    return true;
}

bool GMToolLiveGame::AddChooseProperty(ChooseProperty property, float value) {
    Bonus_GameData* data = Bonus_GameData::Instance();
    if (data == nullptr) return false;
    // Everything that is not BaseEvade becomes BaseRecover, so a third ChooseProperty would need
    // its own mapping here.
    data->AddChooseProperty(property == ChooseProperty::BaseEvade ? cfg::E_BonusChooseProperty::BaseEvade
                                                                  : cfg::E_BonusChooseProperty::BaseRecover,
                            value);
    return true;
}

bool GMToolLiveGame::PlaceBonusBoard(const std::string& shopKey, const engine::Vector3& position) {
    BonusMap* map = BonusMap::Instance();
    const auto row = cfg::Tables::Instance().TblBonusBoardShop().GetOrDefault(shopKey);
    // The shop row is dereferenced below, so an unknown key has to stop here just like a missing
    // map.
    if (map == nullptr || !row) return false;
    const BonusBoardParam param = BonusBoardParam::CreateParam(*row);
    // The map works on the x/y plane, so z is dropped before the position becomes a board
    // location. The answer is the map's own, so a refused placement reaches the tool as false.
    return map->TryAddBoard(param, map->WorldPosToLoc(engine::Vector2(position.x, position.y)));
}

#endif  // KORVO_DEBUG_TOOLS
