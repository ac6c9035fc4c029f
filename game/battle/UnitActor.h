#pragma once
// UnitActor: every fighting body of the battle (player units, enemies, the wall's
// body, bosses, snake segments, summons): a pooled world actor configured by one
// unit row. It owns its properties, buffs and state machine, and finds or adds its
// model and movement components on its object. The battle unit system spawns and
// destroys it; its health falling to 0 enters the death state.
//
// Life: InitBeforeAdd (side, row) -> added to the world (OnInit) -> InitData ->
// alive (OnUpdate: regeneration, buffs, scale) -> death state -> removed by the
// unit system (OnPreRelease) -> back to its pool.
//
// Its plain components: the state machine, a spell component taken from its pool at
// each initialisation (and given back at release) and the aura component made with
// the unit, listed in that order; on its object it finds or adds the effect, model,
// view and movement components, so a unit of any template has skills and auras.
//
// The frame step does only what can change anything: the property values it
// needs are read again only when the property component says they changed,
// regeneration runs only when there is some (or health lies outside [0, max]),
// the buffs only when there are some, and the scale is written only when
// UNIT_SCALE, animScale or Facing change. The unit owns the scale of its scale
// transform and the facing of its model: what others write there stays until
// one of those inputs changes (or the next life).
//
// The unit is the data object of its skill scripts: its variables come from one
// variable system shared by every unit, and it stands for itself (GameScriptActors).

#include <cstdint>
#include <memory>
#include <vector>

#include "config/gen/Battle.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "framework/runtime/ActorFsmMgr_cmpt.h"
#include "framework/runtime/GameActor.h"
#include "game/battle/BuffCmpt.h"
#include "game/battle/UnitPropertyCmpt.h"
#include "game/battle/UnitSeams.h"
#include "game/core/actor/ActorGuid.h"
#include "game/core/triggers/TriggerInfo.h"
#include "lang/Delegate.h"
#include "script/NormalVarSystem.h"
#include "game/script/GameScriptActors.h"

class UnitCmpt_Model;
class UnitCmpt_Movement;
class UnitCmpt_EmitterGroup;
class UnitSpellCmpt;
class UnitAuraCmpt;
class ActorCmpt_View;
class BaseAnimModel;

// Why a unit's health changed (and, kept in deathReson, why it died).
enum class E_PropertyChangeReason : int32_t {
    None = 0,
    Init = 1,
    Damage = 2,
    CritDamage = 3,
    KillSelf = 4,
    Crushed = 5,
    RemoveByLevel = 6,
};

// Scratch record of the script jump instruction.
struct SkillData {
    float JumpVelocity = 0.0F;
    float JumpHeight = 0.0F;
    engine::Vector3 targetPos;
    engine::Vector3 startPos;
    float _duration = 0.0F;
    float _progressTime = 0.0F;
    engine::Vector3 lastPos;
    // Zeroes every field but lastPos.
    void Clear() {
        const engine::Vector3 keep = lastPos;
        *this = SkillData{};
        lastPos = keep;
    }
};

class UnitActor : public GameActor,
                  public Korvo::Script::ISimpleVar<UnitActor>,
                  public Korvo::Script::GameScriptActors {
    // ---- what the frame step reads and last did ----
    // First in the object, next to Facing, with animScale and the buffs after
    // them: the step runs for every unit every frame, and this way it touches two
    // or three cache lines of the unit instead of five.
    float _hp = 1.0F;
    // Regeneration, maximum health and UNIT_SCALE as last read (stale while
    // propertiesChanged_; the property component sets it on every change).
    float regeneration_ = 0.0F;
    float maxHealth_ = 0.0F;
    float unitScale_ = 1.0F;
    bool propertiesChanged_ = true;
    bool scaleWritten_ = false;
    // The face last handed to the model (0: none yet this life).
    int32_t faceShown_ = 0;
    // The scale last written to ScaleTransform (valid when scaleWritten_).
    engine::Vector3 scaleShown_;
    // The unit's slot in the unit system's road walk pass while a road walk runs (else -1).
    int32_t walkSlot_ = -1;
    // The last frame step found nothing to do (no property change pending, no
    // regeneration, health inside [0, maximum], no buffs, the scale written) with
    // these animScale and Facing: until WakeUpdate, or one of them changes, the
    // next step is this one test.
    bool updateIdle_ = false;
    int32_t idleFacing_ = 0;
    float idleAnimScale_ = 0.0F;

    // Extra scale multiplier animated by the jump state (SetAnimScale).
    float animScale_ = 1.0F;

public:
    BuffCmpt buffCmpt;

    UnitActor();
    // A copy of a template keeps the authored colliders and scale child (pointed at
    // the copy's own), the damage switch and the facing; everything else starts fresh.
    UnitActor(const UnitActor& other);
    ~UnitActor() override;

    // ---- authored on the template ----
    engine::Ref<engine::Collider2D> actorMoveCollider2D;
    engine::Ref<engine::Collider2D> damageCollider2D;
    // When false, a unit whose tag is exactly Dragon ignores all damage.
    bool isDamge = true;

    // ---- state ----
    SkillData skillData;
    int32_t DragonCoin = 0;
    // The enemy the unit is fighting, and the target bound by the hold order.
    ActorGuid<UnitActor> attackTarget;
    ActorGuid<UnitActor> attackTargetUnit;
    mutable UnitPropertyCmpt propertyCmpt;
    ActorFsmMgr_cmpt<UnitActor> fsmMgr;
    // Weapons and skills, set by their components while they exist (not owned);
    // skills only while the unit has some.
    IUnitWeapons* weapons = nullptr;
    IUnitSpells* spells = nullptr;
    IUnitAuras* auras = nullptr;
    TriggerRows triggers;
    E_PropertyChangeReason deathReson = E_PropertyChangeReason::Damage;
    // Engine time before which the unit may not start a new attack.
    float attackTime = 0.0F;
    // Called each time a bullet of this unit damages something (emptied for each life).
    lang::Event<> causeDamageCb;
    // Countdown of the death state.
    float destroyTimer = 0.0F;
    // Marks a snake body segment (survives a level sweep of the enemy side).
    bool IsLongBody = false;

    // ---- views ----
    const std::shared_ptr<const cfg::UnitConfig>& Config() const { return _config; }
    cfg::E_TagType Tags() const { return _config ? _config->Tag : cfg::E_TagType::None; }
    UnitCmpt_Model* modelCmpt() const;
    UnitCmpt_Movement* movementCmpt() const;
    UnitCmpt_EmitterGroup* emitterCmpt() const;
    ActorCmpt_View* viewCmpt() const;
    // This life's skills (null while the unit is not initialised).
    UnitSpellCmpt* spellCmpt() const { return spellCmpt_.get(); }
    UnitAuraCmpt* auraCmpt() const { return auraCmpt_.get(); }
    BaseAnimModel* model() const;
    float Get(cfg::E_PropertyType type) const { return propertyCmpt.Get(type); }
    float atk() const { return Get(cfg::E_PropertyType::Attack); }
    float attackRange() const { return Get(cfg::E_PropertyType::Range); }
    float searchRange() const { return Get(cfg::E_PropertyType::SearchRange); }
    float MaxHealth() const { return Get(cfg::E_PropertyType::HP_MAX); }
    float MoveSpeed() const override { return Get(cfg::E_PropertyType::MOV_SPE); }
    float hpBarHeight() const { return _config ? _config->HpBarHeight : 0.0F; }
    float Health() const { return _hp; }
    // How far along its road segment the unit is (a walk in the unit system's pass
    // keeps it there).
    float MoveProgress() const;
    void SetMoveProgress(float value) { _moveProgress = value; }
    int32_t MoveLine() const { return _moveLine; }
    // The unit system counts its enemies by line.
    void SetMoveLine(int32_t value);
    engine::Transform* ScaleTransform() const;

    // ---- operations ----

    // Side and row, before the unit enters the world.
    void InitBeforeAdd(Korvo::E_Player player, std::shared_ptr<const cfg::UnitConfig> config);
    // Properties, health and layer from the row; after the unit entered the world.
    void InitData();
    // Health clamped to [0, MaxHealth]; the model shows it; crossing to 0 enters the death state.
    void SetHealth(float value);
    // Nothing at 0 health; reaching 0 enters the death state (the model is not told).
    // No clamp to the maximum, and a negative amount heals.
    void ReduceHealth(float amount);
    // Faces a direction (the sign of its x): Facing and the model's face. The
    // walk state calls it every frame, so the model is told only when the face it
    // shows turns (the unit owns its model's facing).
    void FaceTo(const engine::Vector3& direction) {
        const int32_t face = direction.x >= 0.0F ? 1 : -1;
        if (face != Facing) {
            WakeUpdate();  // the scale's sign turns
            if (walkSlot_ >= 0) TurnedByOther();
        }
        Facing = face;
        if (face != faceShown_) ShowFace(direction, face);
    }
    // Facing was turned by something else than the road walk: a walk in progress
    // turns the unit along its segment again at its next step, as it does every step.
    void TurnedByOther();
    // Something the frame step reads changed (health, a buff added, a property,
    // animScale, Facing, a new life): the next step looks at everything again.
    // The world's frame walk passes the unit by while its step sleeps.
    void WakeUpdate() {
        updateIdle_ = false;
        if (OwnUpdateAsleep()) SetOwnUpdateAsleep(false);
    }
    // The extra scale multiplier the jump state animates.
    float animScale() const { return animScale_; }
    void SetAnimScale(float value) {
        if (value == animScale_) return;
        animScale_ = value;
        WakeUpdate();
    }
    // A move request or a hit-fly was given: a walk in the unit system's pass goes
    // through the movement component while they last.
    void MoveRequested() {
        if (walkSlot_ >= 0) WalkGoesGeneral();
    }
    // A valid world actor whose health is above 0.
    static bool IsAlive(const UnitActor* actor) { return Actor::IsValid(actor) && actor->_hp > 0.0F; }
    static bool IsAlive(const ActorGuid<UnitActor>& unit) {
        const UnitActor* u = unit.Actor();
        return u && u->_hp > 0.0F;
    }
    void OnDead() {}

    // ---- GameScriptActors: a unit's script stands for the unit ----
    ActorGuid<UnitActor> GetScriptUnit() override { return ActorGuid<UnitActor>(this); }

protected:
    void OnInit() override;
    void OnPreRelease() override;
    void OnUpdate(float delta) override;
    void OnDestroy() override;

private:
    void EnterDeath();
    void WalkGoesGeneral();
    void ShowFace(const engine::Vector3& direction, int32_t face);
    friend class UnitPropertyCmpt;
    friend class BattleSys_Unit;
    friend class MoveToPointFSM;
    // The property component's values changed: the frame step reads them again, and
    // a sleeping state manager wakes (a road walk reads its speed again).
    void PropertiesChanged() {
        propertiesChanged_ = true;
        WakeUpdate();
        fsmMgr.Wake();
        ReportHealth();  // the maximum may have changed
    }
    // Tells the game view that what the unit's health bar shows may have changed.
    void ReportHealth() const;
    // A battle flag changed (a frozen unit leaves its walk): the state manager wakes.
    void BattleFlagChanged() { fsmMgr.Wake(); }
    void RefreshProperties();
    // Forgets what the frame step last read and wrote (a new life).
    void ForgetShown();

    std::shared_ptr<const cfg::UnitConfig> _config;
    engine::Ref<UnitCmpt_Model> modelCmpt_;
    engine::Ref<UnitCmpt_Movement> movementCmpt_;
    engine::Ref<UnitCmpt_EmitterGroup> emitterCmpt_;
    engine::Ref<ActorCmpt_View> viewCmpt_;
    std::unique_ptr<UnitSpellCmpt> spellCmpt_;
    std::unique_ptr<UnitAuraCmpt> auraCmpt_;
    engine::Ref<engine::Transform> _scaleTran;
    float _moveProgress = 0.0F;
    int32_t _moveLine = 0;
    // In the unit system's lists; an enemy there is in its count by line too.
    bool listedByUnits_ = false;
    bool countedByLine_ = false;
};
