/*
 * Turns power arriving through a gear link into charge and spends that charge on actions.
 * DrivenByLink steps the wheel and starts a tween that raises the charge; OnUpdate advances the
 * tween and passes its value to SetCharge, which calls CheckAction, where a charge of 1 pays for
 * one action. Charging by the link and acting need the battle phase, turning does not.
 * InitGearDriven comes first, as it sets the row, the cell and the listener; for a row with a
 * bullet it also requests a hidden unit that fires for the gear until OnPreRelease destroys it.
 */
#include "game/gears/GearDriven.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "config/gen/Tables.h"
#include "engine/math/Color.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/World.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/battle/UnitActor.h"
#include "game/battle/UnitCmpt_EmitterGroup.h"
#include "game/battle/UnitSpawnArgs.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/TableUtil.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "game/gears/GearCargoSpawnEvent.h"
#include "game/gears/GearLink.h"
#include "library/MathUtil.h"

namespace {

constexpr int32_t kGearWeapon = 0;

const cfg::TblGlobal& Global() {
    return cfg::Tables::Instance().TblGlobal();
}

bool HasText(const std::optional<std::string>& key) {
    return key.has_value() && !key->empty();
}

}  // namespace

GearDriven::~GearDriven() {
    Listen(false);
}

void GearDriven::Listen(bool on) {
    // A call that changes nothing returns here, so OnPreRelease and the destructor can both switch
    // the listener off, and a repeated InitGearDriven does not register twice.
    if (on == listening_) return;
    listening_ = on;
    KorvoEventSystem::Set(E_CustomEvent::RefreshGearInfo, lang::Action<>(this, &GearDriven::RefreshInfo), on);
}

bool GearDriven::InBattle() const {
    return GameSys_GearMainLoop::CurPhase() == E_Phase::Battle;
}

// ---- set-up ----

void GearDriven::InitGearDriven(std::shared_ptr<const cfg::GearConfig> config, engine::Vector2Int location) {
    _config = std::move(config);
    _location = location;
    released_ = false;
    // Start angles alternate like a chessboard: cell (1,2) has the odd sum 3 and starts at
    // GearDrivenCross, cell (1,1) starts at 0. The aim gets the same value, so no turn is pending.
    if ((location.x + location.y) % 2 != 0) {
        _aimAngle = Global().GearDrivenCross();
        SetAngle(_aimAngle);
    } else {
        _aimAngle = 0.0F;
        SetAngle(0.0F);
    }
    bgModel.Init(bgMod.Get());
    fgModel.Init(fgMod.Get());
    if (_config) {
        bgModel.SetResPath(_config->Gear);
        fgModel.SetResPath(_config->Image);
    }
    chargeTween = FloatTween();
    _cd = 0.0F;
    // This cannot set off an action: in the main phase CheckAction returns early, and in battle
    // the charge set here is 0.
    SetCharge(GameSys_GearMainLoop::CurPhase() == E_Phase::Main ? 1.0F : 0.0F);
    if (GearDrivenLock* lock = cmptLock.Get()) {
        lock->Init(_config ? _config->LockMax : 0);
        lock->SetLockCount(0);
    }
    ShowCanUpgrade(false);
    if (_config && HasText(_config->Bullet)) SpawnUnit();
    Listen(true);
}

void GearDriven::SpawnUnit() {
    BattleSys_Unit* units = BattleSys_Unit::Instance();
    const auto invisible = BattleSys_Unit::InvisibleConfig();
    if (!units || !invisible) return;
    UnitSpawnArgs args;
    args.config = invisible;
    args.spawnPos = transform()->position();
    args.player = Korvo::E_Player::P1;
    // A gear gone before its unit arrives destroys the unit instead.
    args.callback = lang::Action<const ActorGuid<UnitActor>&>::Lambda(
        [self = engine::Ref<GearDriven>(this)](const ActorGuid<UnitActor>& made) {
            GearDriven* gear = self.Get();
            UnitActor* unit = made.Actor();
            if (!unit) return;
            // The gear may have been destroyed, or released but not yet destroyed, while the unit
            // was on its way; in both cases nobody would own the unit.
            if (!gear || gear->released_ || !gear->_config) {
                if (BattleSys_Unit* system = BattleSys_Unit::Instance()) system->DestroyUnit(unit);
                return;
            }
            gear->_unit = made;
            if (UnitCmpt_EmitterGroup* weapons = unit->emitterCmpt())
                weapons->AddEmitterGroup(gear->_config->Bullet_Ref(), kGearWeapon);
            unit->isFakeActor = true;
            for (const cfg::IntFloat& pair : gear->_config->BulletProperty)
                unit->propertyCmpt.ChangeBaseProperty(pair.Id, pair.FloatVal, false);
            unit->propertyCmpt.ChangeBattleFlag(E_BattleFlagType::Invincible, true);
        });
    units->SpawnUnit(std::move(args));
}

void GearDriven::OnPreRelease() {
    // Set before the unit is looked up, so a unit that arrives from now on is destroyed by the
    // callback in SpawnUnit.
    released_ = true;
    if (UnitActor* unit = _unit.Actor())
        if (BattleSys_Unit* units = BattleSys_Unit::Instance()) units->DestroyUnit(unit);
    _unit = {};
    Listen(false);
    GearBase::OnPreRelease();
}

const TriggerRows& GearDriven::TriggerList() const {
    // Static, so the returned reference stays valid for a gear without a row.
    static const TriggerRows kNone;
    return _config ? _config->Triggers_Ref() : kNone;
}

// ---- charge ----

void GearDriven::SetCharge(float value) {
    _charge = value;
    CheckAction();
    UpdateCharge();
}

void GearDriven::ForceSetCharge(float value) {
    // The tween is dropped first; otherwise the next OnUpdate would overwrite the forced value
    // with the tween's.
    chargeTween = FloatTween();
    SetCharge(value);
}

// Adds to where a running tween is heading, not to the charge shown now, so quick additions are
// not lost: with the charge at 0.4 on its way to 0.6, a delta of 0.3 aims at 0.9. The full change
// time starts again.
void GearDriven::ChangeCharge(float delta) {
    const float time = Global().GearDrivenChargeChangeTime();
    if (chargeTween.Running())
        chargeTween = FloatTween(chargeTween.Value(), chargeTween.end + delta, time);
    else
        chargeTween = FloatTween(_charge, _charge + delta, time);
}

void GearDriven::UpdateCharge() {
    if (engine::SpriteRenderer* icon = fgMod.Get()) icon->SetColor(engine::Color(_charge, 1.0F, 1.0F, 1.0F));
}

// ---- freeze and lock ----

void GearDriven::Freeze(int32_t n) {
    // A freeze does not stack: while a count is left, a new one is ignored.
    if (n > 0 && FreezeCount() <= 0)
        if (GearDrivenFreeze* freeze = cmptFreeze.Get()) freeze->Freeze(n);
}

int32_t GearDriven::FreezeCount() const {
    const GearDrivenFreeze* freeze = cmptFreeze.Get();
    return freeze ? freeze->FreezeCount() : 0;
}

void GearDriven::SetFreezeCount(int32_t value) {
    if (GearDrivenFreeze* freeze = cmptFreeze.Get()) freeze->SetFreezeCount(value);
}

bool GearDriven::Locked() const {
    const GearDrivenLock* lock = cmptLock.Get();
    return lock && lock->Locked();
}

int32_t GearDriven::LockCount() const {
    const GearDrivenLock* lock = cmptLock.Get();
    return lock ? lock->LockCount() : 0;
}

// ---- turning ----

void GearDriven::SetAngle(float angle) {
    _angle = angle;
    if (engine::SpriteRenderer* wheel = bgMod.Get())
        wheel->transform()->SetLocalEulerAngles(engine::Vector3(0.0F, 0.0F, angle));
}

void GearDriven::DrivenByLink(float value, engine::Vector2Int start, bool clockwise) {
    // A new step starts only when the last one has finished, so drives that arrive during a turn
    // still charge the gear but do not add to its angle.
    if (FreezeCount() <= 0 && _angle == _aimAngle) {
        const int32_t distance = std::abs(_location.x - start.x) + std::abs(_location.y - start.y);
        // Direction flips with each cell of distance from the start, as meshed wheels do. With
        // clockwise true, the start cell (distance 0) gets a negative step and its neighbour
        // (distance 1) a positive one.
        const bool odd = distance % 2 != 0;
        const bool backwards = (odd && !clockwise) || (!odd && clockwise);
        _aimAngle = _angle + (backwards ? -Global().GearDrivenAngle() : Global().GearDrivenAngle());
    }
    if (!InBattle() || !_config) return;
    // Tested before the freeze, so a locked gear neither gains charge nor thaws.
    if (Locked()) return;
    if (FreezeCount() > 0) {
        // Each drive takes one off the freeze count in place of charging: a count of 2 costs two
        // drives, and the third charges again.
        SetFreezeCount(FreezeCount() - 1);
        return;
    }
    if (_cd <= 0.0F && _config->Charge > 0.0F) ChangeCharge(_config->Charge * value);
}

// ---- phases ----

void GearDriven::OnMainStart() {
    chargeTween = FloatTween();
    SetCharge(1.0F);
    if (GearDrivenLock* lock = cmptLock.Get()) lock->SetLockCount(0);
    ShowSpeedText(_config && _config->Charge > 0.0F);
}

void GearDriven::OnBattleStart() {
    // Gears that charge start the battle from 0 instead of the full charge of the main phase; the
    // others keep the charge they have.
    if (_config && _config->Charge > 0.0F) {
        _charge = 0.0F;
        chargeTween = FloatTween();
        CheckAction();
        UpdateCharge();
    }
    ShowSpeedText(false);
}

void GearDriven::ShowSpeedText(bool show) {
    if (engine::Text* text = textSpeed.Get()) text->gameObject()->SetActive(show);
}

// ---- acting ----

void GearDriven::CheckAction() {
    if (!InBattle() || !_config) return;
    while (_charge >= 1.0F) {
        // Charge is paid through the tween, so _charge stays at 1 or more for a while after an
        // action. The tween's end tells what is really left: at 2.5 the first action moves the end
        // to 1.5 and the loop acts again, the second moves it to 0.5 and the loop stops here.
        if (chargeTween.Running() && chargeTween.end < 1.0F) return;
        // A gear that used up its actions of the wave keeps what is left for the next one.
        if (Locked()) return;
        bool acted = false;
        if (HasText(_config->Unit)) {
            GearCargoSpawnEvent cargo;
            cargo.pos = transform()->position();
            cargo.loc = _location;
            cargo.unitConfig = _config->Unit_Ref();
            cargo.goodsImg = _config->GoodsImg;
            cargo.lv = _config->GearLv;
            KorvoEventSystem::Emit(E_CustomEvent::GearSpawnEvent, cargo);
            acted = true;
        }
        if (HasText(_config->Bullet)) {
            UnitActor* unit = _unit.Actor();
            UnitCmpt_EmitterGroup* weapons = UnitActor::IsAlive(unit) ? unit->emitterCmpt() : nullptr;
            UnitActor* target = nullptr;
            // When the weapon cannot fire, acted stays as the cargo step left it.
            if (weapons && weapons->CanFire(kGearWeapon, target, cfg::E_SearchTargetMode::None)) {
                weapons->Fire(kGearWeapon, target);
                acted = true;
            }
        }
        // A row with triggers counts as acting even if nothing was spawned or fired. Without
        // triggers, a gear that did nothing returns with its charge unspent, so a later check can
        // try again.
        if (!_config->Triggers.empty()) {
            TriggerInfo::EmitGearDrivenAction(this);
        } else if (!acted) {
            return;
        }
        // A row with a cooldown gives up all its charge, including any above 1, and DrivenByLink
        // adds none until _cd is back to 0.
        if (_config->Cd > 0.0F) {
            ForceSetCharge(0.0F);
            _cd = _config->Cd;
            return;
        }
        ChangeCharge(-1.0F);
        if (GearDrivenLock* lock = cmptLock.Get()) lock->SetLockCount(lock->LockCount() + 1);
    }
}

void GearDriven::OnUpdate(float delta) {
    GearBase::OnUpdate(delta);
    // The wheel has to land exactly on the aim, because DrivenByLink compares the two angles for
    // equality.
    if (_angle != _aimAngle) SetAngle(Korvo::MathUtil::MoveTo(_angle, _aimAngle, Global().GearDrivenSpeed() * delta));
    if (chargeTween.Running()) {
        chargeTween.Update(delta);
        SetCharge(chargeTween.Value());
    }
    _cd = std::max(_cd - delta, 0.0F);
    // Runs after SetCharge, so during a cooldown the icon's red channel shows the share of time
    // left, not the charge: 1 second left of 4 gives 0.25.
    if (_cd > 0.0F && _config && _config->Cd > 0.0F)
        if (engine::SpriteRenderer* icon = fgMod.Get())
            icon->SetColor(engine::Color(_cd / _config->Cd, 1.0F, 1.0F, 1.0F));
}

// ---- information ----

float GearDriven::ChargeSpeed() const {
    // Without a link the rate is 0, and so is the speed.
    const float rate = GearLink ? GearLink->PowerRate() : 0.0F;
    return TableUtil::PowerGearBaseSpeed() * (_config ? _config->Charge : 0.0F) * rate;
}

void GearDriven::RefreshInfo() {
    const bool charging = _config && _config->Charge > 0.0F;
    bgModel.SetGray(!charging && (!GearLink || GearLink->NoPower()));
    if (engine::Text* text = textSpeed.Get()) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.2f/s", static_cast<double>(ChargeSpeed()));
        text->SetText(buffer);
        // Only hides the text; showing it is left to ShowSpeedText, so a refresh during battle
        // does not bring it back.
        if (!charging) text->gameObject()->SetActive(false);
    }
}

void GearDriven::ShowCanUpgrade(bool show) {
    if (engine::GameObject* mark = canUpgrade.Get()) mark->SetActive(show);
}
