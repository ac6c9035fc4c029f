#pragma once
// GearDriven: the working gear of the gear board. Power gears turn it through its link
// (GearLink); in the battle every drive adds Charge × the drive's value to its charge, and
// each whole unit of charge makes it act once (CheckAction):
//   - with a Unit: it announces GearSpawnEvent (the belt turns it into cargo);
//   - with a Bullet: its invisible unit fires weapon 0 at the target it finds;
//   - with Triggers: it runs its GearAction triggers.
// A gear that could do nothing keeps its charge. After acting, a gear with a Cd drops to no
// charge and ignores drives for Cd seconds; otherwise it spends one unit and counts one
// action towards its lock (LockMax actions per wave, 0 or less: unlimited). A locked gear
// neither charges nor acts until the next main phase. A frozen gear (GearDrivenFreeze) loses
// one freeze count per drive in the battle instead of charging, and does not turn.
//
// The gear shows its charge as the icon's tint (charge, 1, 1, 1) and its charge speed as a
// text during the main phase. The board places (InitGearDriven), drives and removes it.
// Authored fields are copied by Instantiate.

#include <cstdint>
#include <memory>
#include <string>

#include "config/gen/Gear.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/runtime/buttons/FloatTween.h"
#include "framework/runtime/models/ImageModel.h"
#include "game/core/actor/ActorGuid.h"
#include "game/core/triggers/TriggerInfo.h"
#include "game/gears/GearBase.h"
#include "game/gears/GearDrivenParts.h"
#include "game/script/BattleScriptSeams.h"

class GearLink;
class UnitActor;

class GearDriven : public GearBase, public ITriggerCarrier, public Korvo::Script::IScriptGearDriven {
public:
    GearDriven() = default;
    GearDriven(const GearDriven& other)
        : GearBase(other),
          textSpeed(other.textSpeed),
          cmptFreeze(other.cmptFreeze),
          cmptLock(other.cmptLock),
          canUpgrade(other.canUpgrade) {}
    ~GearDriven() override;

    // The link the gear belongs to (set by the link).
    std::shared_ptr<::GearLink> GearLink;
    // Authored: the speed text, the freeze and lock components, the can-upgrade mark.
    engine::Ref<engine::Text> textSpeed;
    engine::Ref<GearDrivenFreeze> cmptFreeze;
    engine::Ref<GearDrivenLock> cmptLock;
    engine::Ref<engine::GameObject> canUpgrade;
    // Placed by the level's row.
    bool Default = false;

    GearType gearType() const override { return GearType::GearDriven; }
    const std::shared_ptr<const cfg::GearConfig>& Config() const { return _config; }

    // Keeps the row and cell, sets the wheel's start angle, the pictures, the charge (1 in the
    // main phase, else 0), the lock, and spawns the invisible unit of a Bullet row.
    void InitGearDriven(std::shared_ptr<const cfg::GearConfig> config, engine::Vector2Int location);

    float Charge() const { return _charge; }
    // Sets the charge, then the action check and the charge display.
    void SetCharge(float value);
    // The same after stopping the charge animation.
    void ForceSetCharge(float value);
    // Animates the charge by delta over GearDrivenChargeChangeTime; drives add up on the end.
    void ChangeCharge(float delta);
    const FloatTween& ChargeTween() const { return chargeTween; }
    float Cd() const { return _cd; }

    void Freeze(int32_t n);
    int32_t FreezeCount() const;
    void SetFreezeCount(int32_t value);
    bool CanMove() const { return FreezeCount() == 0; }
    bool CanUpgrade() const { return FreezeCount() == 0; }
    bool Locked() const;
    int32_t LockCount() const;

    float Angle() const { return _angle; }
    float AimAngle() const { return _aimAngle; }
    void SetAngle(float angle);

    // A power gear drives the gear's link (see the top).
    void DrivenByLink(float value, engine::Vector2Int start, bool clockwise);
    void OnMainStart();
    void OnBattleStart();
    // Acts while a whole unit of charge is there (battle only).
    void CheckAction();
    // The icon's tint from the charge.
    void UpdateCharge();
    // The grey wheel of a passive gear without power, the speed text of a charging one.
    void RefreshInfo();
    // The speed text's value: PowerGearBaseSpeed × Charge × the link's power rate.
    float ChargeSpeed() const;
    void ShowCanUpgrade(bool show);

    // The invisible unit of a Bullet row (null until it has spawned).
    UnitActor* Unit() const { return _unit.Actor(); }

    // ---- triggers and scripts ----
    const TriggerRows& TriggerList() const override;
    int32_t GearLv() const override { return _config ? _config->GearLv : 1; }

protected:
    void OnUpdate(float delta) override;
    void OnPreRelease() override;

private:
    bool InBattle() const;
    void SpawnUnit();
    void ShowSpeedText(bool show);
    void Listen(bool on);

    std::shared_ptr<const cfg::GearConfig> _config;
    SpriteModel bgModel;
    SpriteModel fgModel;
    float _charge = 0.0F;
    FloatTween chargeTween;
    float _cd = 0.0F;
    ActorGuid<UnitActor> _unit;
    float _angle = 0.0F;
    float _aimAngle = 0.0F;
    bool listening_ = false;
    bool released_ = false;
};
