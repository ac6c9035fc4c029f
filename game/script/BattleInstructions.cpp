// The instant battle instructions (BattleInstructions.h) and the module of all
// twenty-two; the lasting ones are in SkillInstructions.cpp.

#include "game/script/BattleInstructions.h"

#include <algorithm>
#include <string>

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "engine/core/Time.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/MotionUtil.h"
#include "framework/runtime/World.h"
#include "framework/runtime/models/BaseModel.h"
#include "game/battle/BattleEffects.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/battle/UnitMovement.h"
#include "game/battle/UnitSeams.h"
#include "game/battle/UnitStates.h"
#include "game/core/E_CustomEvent.h"
#include "script/KorvoScript.h"
#include "game/script/BattleInstructionUtil.h"
#include "script/ScriptCatalogue.h"

namespace Korvo::Script {

using namespace BattleScript;

namespace {

// E_FxType: where SpawnFx puts its effect.
enum class E_FxType : int32_t { World = 0, Actor = 1, Follow = 2 };

// Null when the trigger's gear reference no longer resolves, so callers test the result before
// reading a position from it.
GameActor* GearOf(const TriggerInfo& info) {
    return info.GearDriven().Actor();
}

// Spawns a unit of a row for a script; a missing row is reported with the instruction.
void SpawnFor(
    const char* instruction, std::shared_ptr<const cfg::UnitConfig> row, const std::string& rowName,
    const engine::Vector3& position, Korvo::E_Player player, int32_t lv = 1,
    std::unique_ptr<UnitFsm> startFSM = nullptr,
    lang::Action<const ActorGuid<UnitActor>&> callback = lang::Action<const ActorGuid<UnitActor>&>()) {
    // Without a unit system nothing is spawned and nothing is logged; only a missing row is worth
    // a warning.
    BattleSys_Unit* units = BattleSys_Unit::Instance();
    if (!units) return;
    if (!row) {
        engine::Debug::LogWarning(std::string(instruction) + ": no unit row " + rowName);
        return;
    }
    UnitSpawnArgs args;
    args.config = std::move(row);
    args.spawnPos = position;
    args.player = player;
    args.lv = lv;
    // The start state has a single owner, so it is moved into the arguments. If an early return
    // above is taken, it goes away with the parameter.
    args.startFSM = std::move(startFSM);
    args.callback = std::move(callback);
    units->SpawnUnit(std::move(args));
}

// Null for an unknown id; SpawnFor turns that into the warning, so callers pass the result on
// unchecked.
std::shared_ptr<const cfg::UnitConfig> UnitRow(int32_t id) {
    return cfg::Tables::Instance().TblUnit().GetById(id);
}

// The aura row an argument names: by key (the editor's form), else by id.
std::shared_ptr<const cfg::AuraConfig> AuraRow(const InstructionData<>& data) {
    const auto& auras = cfg::Tables::Instance().TblAura();
    // Both lookups read argument 0, first as text and then as a number, so a key that matches a
    // row wins over an id.
    if (auto row = auras.GetByKey(data.GetString(0))) return row;
    return auras.GetById(data.GetInt(0));
}

// Shared body of AddAura and RemoveAura: it ends the instruction, finds the unit and the row, and
// leaves the actual change to the callable. It asks only for a valid unit, so auras can still be
// changed on one whose health is 0.
template <class Change>
void ChangeAura(InstructionData<>& data, const char* instruction, Change change) {
    data.SetEnd(true);
    UnitActor* unit = ValidUnit(data);
    if (!unit) return;
    const auto row = AuraRow(data);
    if (!row) {
        engine::Debug::LogWarning(std::string(instruction) + ": no aura row " + data.GetString(0));
        return;
    }
    // A unit without an aura component is skipped silently, after the row has been checked.
    if (unit->auras) change(*unit->auras, row);
}

// The world's scaled time of this frame (0 while it is paused).
float WorldFrameTime() {
    const World* world = World::Current();
    if (!world || world->IsPause()) return 0.0F;
    // At a time scale of 2, a frame of 0.02 counts as 0.04.
    return engine::Time::deltaTime() * world->TimeScale();
}

}  // namespace

// Ends at once, before any check, so that each early return still leaves the instruction finished.
// The other instant instructions here follow the same order.
void SpawnFx::Start(InstructionData<>& data) {
    data.SetEnd(true);
    UnitActor* unit = LiveUnit(data);
    IBattleEffects* effects = IBattleEffects::Current();
    if (!unit || !effects) return;
    // The record starts empty: a lifetime of 0 recycles after the row's duration.
    EffectSpawnArgs args;
    args.lifeTime = 0.0F;
    switch (static_cast<E_FxType>(data.GetInt(1))) {
        case E_FxType::Follow:
            // The effect gets the unit's reference to follow rather than a parent, and recycles
            // itself.
            args.followGuid = unit->GUID();
            args.autoRecycle = true;
            break;
        case E_FxType::Actor:
            args.parentGuid = unit->GUID();
            args.bindingPath = data.GetString(2);
            // Replaces the 0 that would recycle the effect after its row's duration, so an
            // attached effect can outlast it.
            args.lifeTime = 9999.0F;
            // The run's data may be of another type; then the effect is spawned without a buff.
            if (const TriggerInfo* info = data.DataAs<TriggerInfo>()) args.buff = info->BuffInfo().buff;
            break;
        // Takes World and also any number outside the enum: the effect is placed at the unit's
        // position with no tie to it.
        default:
            args.autoRecycle = true;
            break;
    }
    args.key = data.GetString(0);
    args.scale = 1.0F;
    args.position = PositionOf(unit);
    effects->Spawn(args);
}

void LauncherFire::Start(InstructionData<>& data) {
    data.SetEnd(true);
    UnitActor* unit = AttackableUnit(data);
    if (!unit) return;
    // A unit without weapons fires nothing but still turns to its target below.
    if (unit->weapons) unit->weapons->Fire(data.GetInt(0), nullptr);
    // The direction is target minus own position: from x = 2 to a target at x = 5 it is +3. With
    // no valid target the unit keeps its facing.
    if (const UnitActor* target = unit->attackTarget.Actor())
        unit->FaceTo(PositionOf(target) - PositionOf(unit));
}

void CreateWoGua::Start(InstructionData<TriggerInfo>& data) {
    data.SetEnd(true);
    const GameActor* gear = GearOf(data.Data());
    if (!gear) return;
    const auto& global = cfg::Tables::Instance().TblGlobal();
    const engine::Vector3 from = PositionOf(gear);
    // Two separate rolls, so x and y vary independently. Taking off 0.5 centres them: a roll of
    // 0.75 gives 0.25, and with an area width of 8 and a centre x of 1 the landing x is 8 * 0.25 +
    // 1 = 3.
    const float r1 = BattleRandom::Inclusive() - 0.5F;
    const float r2 = BattleRandom::Inclusive() - 0.5F;
    std::unique_ptr<WoGuaStartFSM> leap = TakePooled<WoGuaStartFSM>();
    // The leap needs its start and landing points before the spawn, since its ownership passes to
    // the new unit there. It starts at the gear, where the unit is placed too.
    leap->Init(from, engine::Vector3(global.WoGuaArea().x * r1 + global.WoGuaCenter().x,
                                     global.WoGuaArea().y * r2 + global.WoGuaCenter().y, 0.0F));
    SpawnFor("CreateWoGua", cfg::Tables::Instance().TblUnit().GetByKey("WoGua"), "\"WoGua\"", from,
             Korvo::E_Player::P1, 1, std::move(leap),
             lang::Action<const ActorGuid<UnitActor>&>::Lambda([](const ActorGuid<UnitActor>& made) {
                 // The flag can only be set once the unit exists, hence the callback. While it is
                 // set, AttackableUnit gives null for this unit, so instructions such as AddBuff
                 // and LauncherFire pass it over.
                 if (UnitActor* unit = made.Actor())
                     unit->propertyCmpt.ChangeBattleFlag(E_BattleFlagType::Invincible, true);
             }));
}

void SummonUnitInGear::Start(InstructionData<TriggerInfo>& data) {
    data.SetEnd(true);
    const GameActor* gear = GearOf(data.Data());
    if (!gear) return;
    const int32_t id = data.GetInt(0);
    // A negative duration counts as 0: -3 gives 0, while 2.5 stays 2.5.
    const float lifetime = std::max(data.GetFloat(1), 0.0F);
    // The level comes from the gear if it offers one; any other gear actor summons at level 1.
    const auto* driven = dynamic_cast<const IScriptGearDriven*>(gear);
    SpawnFor("SummonUnitInGear", UnitRow(id), std::to_string(id), PositionOf(gear), Korvo::E_Player::P1,
             driven ? driven->GearLv() : 1, nullptr,
             lang::Action<const ActorGuid<UnitActor>&>::Lambda([lifetime](const ActorGuid<UnitActor>& made) {
                 // The countdown starts when the unit has been made, not when the instruction
                 // runs. The lifetime and the reference are captured by value, because Start's
                 // locals may be gone by then.
                 MotionUtil::SetManualTimeOut(lang::Action<>::Lambda([made] {
                                                  // The unit may have died before the time is up, so
                                                  // the reference is checked again instead of keeping
                                                  // a raw pointer.
                                                  if (UnitActor::IsAlive(made)) made.Actor()->SetHealth(0.0F);
                                              }),
                                              lifetime);
             }));
}

void CreateUnitInBulletPosition::Start(InstructionData<TriggerInfo>& data) {
    data.SetEnd(true);
    const BulletActor* bullet = ValidBullet(data);
    if (!bullet) return;
    const int32_t id = data.GetInt(0);
    // The owner is argument 1, cast as it stands, so content must give a number that E_Player
    // defines.
    SpawnFor("CreateUnitInBulletPosition", UnitRow(id), std::to_string(id), PositionOf(bullet),
             static_cast<Korvo::E_Player>(data.GetInt(1)));
}

void CreateUnitInUnitPosition::Start(InstructionData<>& data) {
    data.SetEnd(true);
    // Validity is enough here: a unit whose health has reached 0 can still leave another in its
    // place. The new unit belongs to the same player.
    const UnitActor* unit = ValidUnit(data);
    if (!unit) return;
    const int32_t id = data.GetInt(0);
    SpawnFor("CreateUnitInUnitPosition", UnitRow(id), std::to_string(id), PositionOf(unit), unit->Player());
}

void MoveTargetToBulletPos::Start(InstructionData<TriggerInfo>& data) {
    data.SetEnd(true);
    UnitActor* unit = AttackableUnit(data);
    const BulletActor* bullet = ValidBullet(data);
    if (!unit || !bullet) return;
    UnitCmpt_Movement* movement = unit->movementCmpt();
    if (!movement) return;
    // One step per run, in proportion to the remaining gap, so repeated runs slow down as the unit
    // gets near. With a gap of 4, a speed of 2 and a frame time of 0.05 the step is 0.4; while the
    // world is paused it is 0.
    engine::Vector3 delta = (PositionOf(bullet) - PositionOf(unit)) * (data.GetFloat(0) * WorldFrameTime());
    // Only the plane position changes; the unit keeps its own depth, whatever the bullet's is.
    delta.z = 0.0F;
    movement->Move(delta, E_MovePriority::BeHitMove, true);
}

void ChangeHp::Start(InstructionData<>& data) {
    data.SetEnd(true);
    // Health must be above 0, so a heal cannot bring back a unit that has run out of it.
    UnitActor* unit = LiveUnit(data);
    if (!unit) return;
    // The fixed part and the percentage of maximum health are added before the sign is looked at:
    // 10 and 20 percent of 200 give 10 + 40 = 50, while 10 and -20 percent give -30.
    const float amount = data.GetFloat(0) + data.GetFloat(1) / 100.0F * unit->MaxHealth();
    // Gains are set directly, while losses go through ReduceHealth, which takes a positive amount:
    // -30 becomes a reduction of 30. An exact 0 also takes the second path.
    if (amount > 0.0F)
        unit->SetHealth(unit->Health() + amount);
    else
        unit->ReduceHealth(-amount);
}

void ChangeProperty::Start(InstructionData<TriggerInfo>& data) {
    data.SetEnd(true);
    if (UnitActor* unit = LiveUnit(data))
        unit->propertyCmpt.ChangeExtraProperty(data.GetInt(0), data.GetFloat(1), false);
}

void ChangeBattleFlag::Start(InstructionData<>& data) {
    data.SetEnd(true);
    // Only 1 sets the flag; 0, 2 or any other number passes false.
    if (UnitActor* unit = LiveUnit(data))
        unit->propertyCmpt.ChangeBattleFlag(static_cast<E_BattleFlagType>(data.GetInt(0)),
                                            data.GetInt(1) == 1);
}

void AddBuff::Start(InstructionData<>& data) {
    data.SetEnd(true);
    // An Invincible unit is left out, whether the buff would help or harm it.
    if (UnitActor* unit = AttackableUnit(data)) unit->buffCmpt.AddBuff(data.GetString(0), data.GetInt(1));
}

void AddAura::Start(InstructionData<>& data) {
    // ChangeAura already ends the instruction, so no SetEnd is needed here.
    ChangeAura(data, "AddAura", [](IUnitAuras& auras, const auto& row) { auras.AddAura(row); });
}

void RemoveAura::Start(InstructionData<>& data) {
    ChangeAura(data, "RemoveAura", [](IUnitAuras& auras, const auto& row) { auras.RemoveAura(row); });
}

void AddTrigger::Start(InstructionData<>& data) {
    data.SetEnd(true);
    BulletActor* bullet = ValidBullet(data);
    if (!bullet) return;
    const std::string key = data.GetString(0);
    // The row joins this one bullet's list without a check for duplicates, so running the
    // instruction twice on a bullet adds the row twice.
    if (auto row = cfg::Tables::Instance().TblTrigger().GetOrDefault(key))
        bullet->triggers.push_back(std::move(row));
    else
        engine::Debug::LogWarning("AddTrigger: no trigger row \"" + key + "\"");
}

void SetUnitAlpha::Start(InstructionData<>& data) {
    data.SetEnd(true);
    // Both the unit and its model are tested, since a live unit may have no model.
    if (UnitActor* unit = LiveUnit(data))
        if (BaseAnimModel* model = unit->model()) model->SetAlpha(data.GetFloat(0));
}

void PlayAnimation::Start(InstructionData<>& data) {
    data.SetEnd(true);
    if (UnitActor* unit = LiveUnit(data))
        if (BaseAnimModel* model = unit->model()) model->PlayAnimation(data.GetString(0), false);
}

void GearPowerHighTime::Start(InstructionData<>& data) {
    data.SetEnd(true);
    // Content written against the editor's entry gives a unit id first and the duration second.
    const float duration = data.ParamCount() >= 2 ? data.GetFloat(1) : data.GetFloat(0);
    // Parameters 7 and 5 give a duration of 5, and so does a lone 5.
    if (IScriptGears* gears = IScriptGears::Current()) gears->SetGearPowerHighTime(duration);
}

void SetChooseRandom::Start(InstructionData<>& data) {
    data.SetEnd(true);
    // The key is only passed on with the event; it is not checked against any table here.
    KorvoEventSystem::Emit(E_CustomEvent::BonusSetChooseRandom, data.GetString(0));
}

// Lists each handler with its editor entry: menu path, parameter labels and parameter types.
// Labels and types pair up by position, and that position is the index Start reads: in SpawnFx the
// second type, E_FxType, is what GetInt(1) fetches. Reordering an entry therefore means changing
// the handler too.
std::shared_ptr<const ScriptModule> BattleScriptModule() {
    auto module = std::make_shared<ScriptModule>("Korvo.Script.Battle");
    ListHandler<SkillJump>(*module, "SkillJump", {"技能/跳跃", {"跳跃距离", "速度", "跳跃高度"}, {"float", "float", "float"}});
    ListHandler<Dash>(*module, "Dash", {"技能/向前方冲刺", {"冲刺距离", "时间"}, {"float", "float"}});
    ListHandler<TimoShoot>(*module, "TimoShoot", {"技能/提莫开火", {"偏移X", "偏移Y"}, {"float", "float"}});
    ListHandler<FrozenGear>(*module, "FrozenGear", {"技能/冰冻齿轮", {"特效id", "速度", "冰冻层数"}, {"string", "int", "int"}});
    ListHandler<SpawnFx>(*module, "SpawnFx", {"触发器/表现/播放特效", {"资源路径", "绑定位置", "绑定路径"}, {"string", "E_FxType", "string"}});
    ListHandler<LauncherFire>(*module, "LauncherFire", {"触发器/子弹/发射器开火", {"发射器idx"}, {"int"}});
    // No labels or types, because Start takes everything from the gear and the global table.
    ListHandler<CreateWoGua>(*module, "CreateWoGua", {"触发器/齿轮/生成窝瓜"});
    ListHandler<SummonUnitInGear>(*module, "SummonUnitInGear", {"触发器/齿轮/在齿轮位置召唤单位", {"单位Id", "持续时间"}, {"int", "float"}});
    ListHandler<CreateUnitInBulletPosition>(*module, "CreateUnitInBulletPosition", {"触发器/子弹/在子弹位置生成单位", {"单位ID", "所属玩家"}, {"int", "int"}});
    ListHandler<CreateUnitInUnitPosition>(*module, "CreateUnitInUnitPosition", {"单位/在单位位置生成单位", {"单位ID"}, {"int"}});
    ListHandler<MoveTargetToBulletPos>(*module, "MoveTargetToBulletPos", {"触发器/子弹/将目标移向子弹位置", {"速度"}, {"float"}});
    ListHandler<ChangeHp>(*module, "ChangeHp", {"触发器/数值/改变血量", {"固定值", "百分比"}, {"float", "float"}});
    ListHandler<ChangeProperty>(*module, "ChangeProperty", {"触发器/数值/修改属性", {"属性", "变化值"}, {"cfg.E_PropertyType", "float"}});
    ListHandler<ChangeBattleFlag>(*module, "ChangeBattleFlag", {"触发器/战斗/修改战斗标记", {"战斗标记", "增加/减少"}, {"E_BattleFlagType", "int"}});
    ListHandler<AddBuff>(*module, "AddBuff", {"触发器/Buff/增加buff", {"buffId", "层数"}, {"string", "int"}});
    ListHandler<AddAura>(*module, "AddAura", {"单位/添加光环", {"光环Key"}, {"string"}});
    ListHandler<RemoveAura>(*module, "RemoveAura", {"单位/移除光环", {"光环Key"}, {"string"}});
    ListHandler<AddTrigger>(*module, "AddTrigger", {"触发器/添加触发器", {"触发器id"}, {"string"}});
    ListHandler<SetUnitAlpha>(*module, "SetUnitAlpha", {"触发器/表现/修改单位透明度", {"透明度"}, {"float"}});
    ListHandler<PlayAnimation>(*module, "PlayAnimation", {"触发器/动画/播放动画", {"动画名"}, {"string"}});
    // The unit id comes first in this entry, which is why Start reads the duration from index 1
    // when two parameters are given.
    ListHandler<GearPowerHighTime>(*module, "GearPowerHighTime", {"触发器/齿轮/动力齿轮强化", {"单位Id", "持续时间"}, {"int", "float"}});
    ListHandler<SetChooseRandom>(*module, "SetChooseRandom", {"教学/设置三选一", {"三选一Key"}, {"string"}});
    // Returned as const, so callers cannot list further handlers through this pointer.
    return module;
}

}  // namespace Korvo::Script
