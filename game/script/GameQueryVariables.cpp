/*
 * Answers script reads by walking from a global entry point (the world, a module, a save record or
 * the trigger record) to one value and turning it into a float. Each step of the walk may be null,
 * and a missing link yields a fixed fallback instead of failing, so conditions can run in menus
 * and between phases. GameVarScriptModule at the end lists the variables under the names scripts
 * use; a variable missing there is not part of the module.
 */
#include "game/script/GameQueryVariables.h"

#include "engine/core/Time.h"
#include "framework/runtime/GameModeBase.h"
#include "framework/runtime/World.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/battle/BulletActor.h"
#include "game/core/GameSaveData.h"
#include "game/core/Phase.h"
#include "game/core/PhaseSystem.h"
#include "game/core/SaveDataModule.h"
#include "game/core/TeachSaveData.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "script/ScriptCatalogue.h"

namespace Korvo::Script {

namespace {

// The fallback of level, wave and phase; the other variables answer 0.
constexpr float kNone = -1.0F;

GameModeBase<>* CurrentMode() {
    World* world = World::Current();
    return world ? world->CurGameMode() : nullptr;
}

// The member pointer lets the three tutorial variables share one null check. The stored number
// passes through as it is, not reduced to 0 or 1.
float TeachFlag(int32_t TeachSaveData::*flag) {
    const TeachSaveData* record = SaveDataModule::TeachSave();
    return record ? static_cast<float>(record->*flag) : 0.0F;
}

// The main gear battle loop while it is a system of the running mode (its mode's release
// empties the slot, so the main menu and the side modes have none).
const GameSys_GearMainLoop* MainLoop() {
    return GameModeCmpt<GameSys_GearMainLoop>::Instance();
}

}  // namespace

float CurLevel::GetFloat(IVar<>& /*t*/) {
    // Asked before the save record, because the record can hold a selected level while no battle
    // loop runs.
    if (!MainLoop()) return kNone;
    const GameSaveData* record = SaveDataModule::GameSave();
    return record ? static_cast<float>(record->playerSelectedLv) : kNone;
}

float CurWave::GetFloat(IVar<>& /*t*/) {
    const GameSys_GearMainLoop* loop = MainLoop();
    return loop ? static_cast<float>(loop->CurWaveIdx()) : kNone;
}

float CurPhase::GetFloat(IVar<>& /*t*/) {
    const GameSys_GearMainLoop* loop = MainLoop();
    const PhaseSystem* phases = loop ? loop->Phases() : nullptr;
    const Phase* phase = phases ? phases->CurPhase() : nullptr;
    return phase ? static_cast<float>(phase->PhaseType()) : kNone;
}

float CurGameMode::GetFloat(IVar<>& /*t*/) {
    const GameModeBase<>* mode = CurrentMode();
    return mode ? static_cast<float>(mode->GameModeType()) : 0.0F;
}

float CurPage::GetFloat(IVar<>& /*t*/) {
    UIModule* ui = UIModule::Instance();
    return ui ? static_cast<float>(ui->CurUIPageType()) : 0.0F;
}

float GameTime::GetFloat(IVar<>& /*t*/) {
    const GameModeBase<>* mode = CurrentMode();
    // Both times must come from the same scaled clock: a mode started at 12.5 and read at 20 gives
    // 7.5.
    return mode ? engine::Time::time() - mode->StartTime() : 0.0F;
}

float GetReward::GetFloat(IVar<>& /*t*/) {
    return TeachFlag(&TeachSaveData::GetReward);
}

float GetBag::GetFloat(IVar<>& /*t*/) {
    return TeachFlag(&TeachSaveData::GetBag);
}

float GetTalent::GetFloat(IVar<>& /*t*/) {
    return TeachFlag(&TeachSaveData::GetTalent);
}

float TriggerBulletScale::GetFloat(TriggerInfo& t) {
    const BulletActor* bullet = t.GetScriptBullet().Actor();
    return bullet ? bullet->Scale() : 0.0F;
}

void TriggerBulletScale::SetFloat(TriggerInfo& t, float value) {
    // A write after the bullet is gone is dropped.
    if (BulletActor* bullet = t.GetScriptBullet().Actor()) bullet->SetScale(value);
}

float TriggerBulletPlayer::GetFloat(TriggerInfo& t) {
    const BulletActor* bullet = t.GetScriptBullet().Actor();
    return bullet ? static_cast<float>(bullet->Player()) : 0.0F;
}

float TriggerParam::GetArrFloat(TriggerInfo& t, int32_t index) {
    const auto& row = t.Trigger();
    // The row is tested before its list is touched. With three elements, indexes 0 to 2 are read,
    // while -1 and 3 give 0.
    if (!row || index < 0 || static_cast<std::size_t>(index) >= row->ScriptParam.size()) return 0.0F;
    return row->ScriptParam[static_cast<std::size_t>(index)];
}

// The order of these calls matters, since keys follow the listing order; moving an entry can
// change what a stored key refers to.
std::shared_ptr<const ScriptModule> GameVarScriptModule() {
    auto module = std::make_shared<ScriptModule>("Korvo.Script.Game");
    ListVariable<CurLevel>(*module, "CurLevel", {"通用/当前关卡"});
    ListVariable<CurWave>(*module, "CurWave", {"通用/当前波次"});
    ListVariable<CurPhase>(*module, "CurPhase", {"通用/当前阶段"});
    ListVariable<CurGameMode>(*module, "CurGameMode", {"通用/当前游戏模式"});
    ListVariable<CurPage>(*module, "CurPage", {"通用/当前界面"});
    ListVariable<GameTime>(*module, "GameTime", {"通用/当前游戏时间"});
    ListVariable<GetReward>(*module, "GetReward", {"通用/是否领取宝箱"});
    ListVariable<GetBag>(*module, "GetBag", {"通用/是否齿轮升级"});
    ListVariable<GetTalent>(*module, "GetTalent", {"通用/是否天赋升级"});
    ListVariable<TriggerBulletScale>(*module, "TriggerBulletScale", {"触发器/子弹/子弹缩放"});
    ListVariable<TriggerBulletPlayer>(*module, "TriggerBulletPlayer", {"触发器/子弹/子弹所属玩家"});
    ListVariable<TriggerParam>(*module, "TriggerParam", {"触发器/表格额外参数"});
    return module;
}

}  // namespace Korvo::Script
