#pragma once
// The game's query variables: what script conditions and arguments read of the
// game. Every read asks the game anew; nothing is cached. Writes do nothing except
// for TriggerBulletScale.
//
//   CurLevel      the level the player selected, while the main gear battle loop
//                 (GameSys_GearMainLoop) is a system of the running mode; -1 without
//                 the loop (main menu, side modes) or save record
//   CurWave       the loop's current wave index; -1 without the loop
//   CurPhase      the loop's current phase (E_Phase); -1 without the loop or between
//                 two phases
//   CurGameMode   the current game mode's type (EGameModeType); 0 (None) before the
//                 first game mode
//   CurPage       the UI module's current page type (E_UIPageType); 0 without it
//   GameTime      scaled seconds since the current game mode started; 0 without one
//   GetReward, GetBag, GetTalent   the tutorial record's flags; 0 without it
//
// Trigger scripts only (the trigger record's bullet and row):
//   TriggerBulletScale    the bullet's scale, 0 once the bullet is gone; a write
//                         sets the scale of a live bullet
//   TriggerBulletPlayer   the bullet's side (E_Player); 0 without a bullet
//   TriggerParam[i]       element i of the row's ScriptParam; 0 outside the list

#include <memory>

#include "game/core/triggers/TriggerInfo.h"
#include "script/IVar.h"
#include "script/ScriptModule.h"

namespace Korvo::Script {

// A variable of every data type that only reads; writes are ignored.
class ReadOnlyGameVar : public IFloat<> {
public:
    void SetFloat(IVar<>& /*t*/, float /*value*/) final {}
};

class CurLevel final : public ReadOnlyGameVar {
public:
    float GetFloat(IVar<>& t) override;
};
class CurWave final : public ReadOnlyGameVar {
public:
    float GetFloat(IVar<>& t) override;
};
class CurPhase final : public ReadOnlyGameVar {
public:
    float GetFloat(IVar<>& t) override;
};
class CurGameMode final : public ReadOnlyGameVar {
public:
    float GetFloat(IVar<>& t) override;
};
class CurPage final : public ReadOnlyGameVar {
public:
    float GetFloat(IVar<>& t) override;
};
class GameTime final : public ReadOnlyGameVar {
public:
    float GetFloat(IVar<>& t) override;
};
class GetReward final : public ReadOnlyGameVar {
public:
    float GetFloat(IVar<>& t) override;
};
class GetBag final : public ReadOnlyGameVar {
public:
    float GetFloat(IVar<>& t) override;
};
class GetTalent final : public ReadOnlyGameVar {
public:
    float GetFloat(IVar<>& t) override;
};

class TriggerBulletScale final : public IFloat<TriggerInfo> {
public:
    float GetFloat(TriggerInfo& t) override;
    void SetFloat(TriggerInfo& t, float value) override;
};
class TriggerBulletPlayer final : public IFloat<TriggerInfo> {
public:
    float GetFloat(TriggerInfo& t) override;
    void SetFloat(TriggerInfo& /*t*/, float /*value*/) override {}
};
class TriggerParam final : public IArrayFloat<TriggerInfo> {
public:
    float GetArrFloat(TriggerInfo& t, int32_t index) override;
    void SetArrFloat(TriggerInfo& /*t*/, int32_t /*index*/, float /*value*/) override {}
};

// The module "Korvo.Script.Game": the variables above, in that order.
std::shared_ptr<const ScriptModule> GameVarScriptModule();

}  // namespace Korvo::Script
