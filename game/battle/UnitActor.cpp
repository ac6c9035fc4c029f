#include "game/battle/UnitActor.h"

#include <algorithm>
#include <cmath>

#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "framework/foundation/GameObjUitl.h"
#include "game/battle/BattleSys_GameView.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/battle/BattleSys_VFX.h"
#include "game/battle/ColliderLayerDefine.h"
#include "game/battle/PropertyUtil.h"
#include "game/battle/ActorCmpt_View.h"
#include "game/battle/UnitAura.h"
#include "game/battle/UnitCmpt_EmitterGroup.h"
#include "game/battle/UnitSpellCmpt.h"
#include "library/StaticSimplePool.h"
#include "game/battle/UnitCmpt_Model.h"
#include "game/battle/UnitMovement.h"
#include "game/battle/UnitStates.h"

UnitActor::UnitActor() : auraCmpt_(std::make_unique<UnitAuraCmpt>()) {}

UnitActor::UnitActor(const UnitActor& other)
    : GameActor(other),
      Korvo::Script::ISimpleVar<UnitActor>(other),
      Korvo::Script::GameScriptActors(other),
      actorMoveCollider2D(other.actorMoveCollider2D),
      damageCollider2D(other.damageCollider2D),
      isDamge(other.isDamge),
      auraCmpt_(std::make_unique<UnitAuraCmpt>()),
      _scaleTran(other._scaleTran) {}

UnitActor::~UnitActor() = default;

ActorCmpt_View* UnitActor::viewCmpt() const {
    return viewCmpt_.Get();
}

UnitCmpt_Model* UnitActor::modelCmpt() const {
    return modelCmpt_.Get();
}

UnitCmpt_Movement* UnitActor::movementCmpt() const {
    return movementCmpt_.Get();
}

UnitCmpt_EmitterGroup* UnitActor::emitterCmpt() const {
    return emitterCmpt_.Get();
}

BaseAnimModel* UnitActor::model() const {
    UnitCmpt_Model* m = modelCmpt_.Get();
    return m ? m->model() : nullptr;
}

engine::Transform* UnitActor::ScaleTransform() const {
    engine::Transform* scale = _scaleTran.Get();
    return scale ? scale : transform();
}

void UnitActor::InitBeforeAdd(Korvo::E_Player player, std::shared_ptr<const cfg::UnitConfig> config) {
    SetPlayer(player);
    _config = std::move(config);
}

void UnitActor::OnInit() {
    GameActor::OnInit();
    propertyCmpt.Init(this);
    buffCmpt.Init(this);
    modelCmpt_ = engine::Ref<UnitCmpt_Model>(gameObject()->GetComponent<UnitCmpt_Model>());
    if (!modelCmpt_) modelCmpt_ = engine::Ref<UnitCmpt_Model>(gameObject()->AddComponent<UnitCmpt_Model>());
    movementCmpt_ = engine::Ref<UnitCmpt_Movement>(gameObject()->GetComponent<UnitCmpt_Movement>());
    if (!movementCmpt_)
        movementCmpt_ = engine::Ref<UnitCmpt_Movement>(gameObject()->AddComponent<UnitCmpt_Movement>());
    // Weapons and bound effects: gathered with the object's other actor components.
    emitterCmpt_ =
        engine::Ref<UnitCmpt_EmitterGroup>(gameObject()->GetOrAddComponent<UnitCmpt_EmitterGroup>());
    gameObject()->GetOrAddComponent<ActorCmpt_VFX>();
    viewCmpt_ = engine::Ref<ActorCmpt_View>(gameObject()->GetOrAddComponent<ActorCmpt_View>());
    // A fresh spell component for this life (from its pool: nothing is made per spawn).
    if (!spellCmpt_) spellCmpt_ = Korvo::StaticSimplePool<UnitSpellCmpt>::Pool().Get();
    _components.push_back(&fsmMgr);
    _components.push_back(spellCmpt_.get());
    _components.push_back(auraCmpt_.get());
    triggers.clear();
    if (_config)
        for (const auto& row : _config->Triggers_Ref())
            if (row) triggers.push_back(row);
    causeDamageCb.Clear();
    animScale_ = 1.0F;
    skillData.Clear();
    if (!_scaleTran) _scaleTran = engine::Ref<engine::Transform>(transform()->Find("Scale"));
    ForgetShown();
}

void UnitActor::ForgetShown() {
    propertiesChanged_ = true;
    WakeUpdate();
    scaleWritten_ = false;
    faceShown_ = 0;
}

void UnitActor::RefreshProperties() {
    regeneration_ = Get(cfg::E_PropertyType::HP_REC);
    maxHealth_ = MaxHealth();
    unitScale_ = Get(cfg::E_PropertyType::UNIT_SCALE);
    propertiesChanged_ = false;
}

void UnitActor::InitData() {
    propertyCmpt.InitPropertyEntry(Player() == Korvo::E_Player::P1 ? PropertyUtil::DefaultPlayerEntries()
                                                                   : PropertyUtil::DefaultUnitEntries());
    if (_config)
        for (const auto& p : _config->DefaultProperty)
            if (p.FloatVal != 0.0F) propertyCmpt.ChangeBaseProperty(p.Id, p.FloatVal, true);
    SetHealth(MaxHealth());
    attackTarget = ActorGuid<UnitActor>();
    if (UnitCmpt_EmitterGroup* weaponsCmpt = emitterCmpt_.Get(); weaponsCmpt && _config) {
        const auto& groups = _config->Emitters_Ref();
        for (std::size_t i = 0; i < groups.size(); ++i)
            weaponsCmpt->AddEmitterGroup(groups[i], static_cast<int32_t>(i));
    }
    attackTarget = ActorGuid<UnitActor>();
    int32_t layer = Player() == Korvo::E_Player::P1 ? ColliderLayerDefine::PlayerUnit()
                                                    : ColliderLayerDefine::EnemyUnit();
    if (Tags() == cfg::E_TagType::Wall) layer = ColliderLayerDefine::Wall();
    if (layer >= 0) gameObject()->SetLayer(layer);
    deathReson = E_PropertyChangeReason::Damage;
    ForgetShown();  // the spawner has set the object's own scale meanwhile
}

void UnitActor::SetHealth(float value) {
    WakeUpdate();
    const float old = _hp;
    _hp = std::clamp(value, 0.0F, std::max(MaxHealth(), 0.0F));
    // Regeneration sets health every frame; the model hears only of a change.
    if (_hp != old) {
        if (UnitCmpt_Model* m = modelCmpt_.Get()) m->OnUnitDamage();
        ReportHealth();
    }
    if (old > 0.0F && _hp <= 0.0F) EnterDeath();
}

void UnitActor::ReduceHealth(float amount) {
    if (_hp <= 0.0F) return;
    WakeUpdate();  // a heal past the maximum is clamped by the next step
    if (amount != 0.0F) ReportHealth();
    if (_hp - amount <= 0.0F) {
        _hp = 0.0F;
        EnterDeath();
    } else {
        _hp -= amount;
    }
}

void UnitActor::ReportHealth() const {
    if (BattleSys_GameView* view = BattleSys_GameView::Instance()) view->UnitHealthChanged(*this);
}

void UnitActor::EnterDeath() {
    fsmMgr.ChangeFSM(TakePooled<UnitDeathFSM>(), E_FsmInterruptPriority::Death);
}

void UnitActor::ShowFace(const engine::Vector3& direction, int32_t face) {
    if (UnitCmpt_Model* m = modelCmpt_.Get()) {
        m->SetFace(direction);
        faceShown_ = face;
    }
}

void UnitActor::OnUpdate(float delta) {
    // The frame step of nearly every unit on nearly every frame: nothing changed.
    if (updateIdle_ && animScale_ == idleAnimScale_ && Facing == idleFacing_ && std::isfinite(delta)) return;
    if (propertiesChanged_) RefreshProperties();
    // Without regeneration, health inside [0, maximum] stays as it is.
    if (regeneration_ != 0.0F || !(_hp >= 0.0F && _hp <= maxHealth_) || !std::isfinite(delta))
        SetHealth(_hp + regeneration_ * delta);
    if (buffCmpt.Count() > 0) buffCmpt.OnUpdate(delta);
    // Health and buffs may have changed properties (a buff of scale, a death).
    if (propertiesChanged_) RefreshProperties();
    const float s = unitScale_ * animScale_;
    const engine::Vector3 scale(s * static_cast<float>(Facing), s, s);
    // Compared with what was written, not with the transform: no transform read
    // (nor its handle's check) while the scale stands.
    if (!scaleWritten_ || !scale.Equals(scaleShown_)) {
        engine::Transform* target = ScaleTransform();
        if (!target->localScale().Equals(scale)) target->SetLocalScale(scale);
        scaleShown_ = scale;
        scaleWritten_ = true;
    }
    updateIdle_ = !propertiesChanged_ && regeneration_ == 0.0F && _hp >= 0.0F && _hp <= maxHealth_ &&
                  buffCmpt.Count() == 0;
    idleAnimScale_ = animScale_;
    idleFacing_ = Facing;
    // Every input of the step wakes it (WakeUpdate): until then the world passes the unit by.
    if (updateIdle_) SetOwnUpdateAsleep(true);
}

void UnitActor::OnPreRelease() {
    triggers.clear();
    buffCmpt.OnRelease();
    propertyCmpt.OnRelease();
    attackTargetUnit = ActorGuid<UnitActor>();
    attackTarget = ActorGuid<UnitActor>();
    // Out of the lists first: the count by line takes the line the unit had.
    if (BattleSys_Unit* units = BattleSys_Unit::Instance()) units->Forget(this);
    listedByUnits_ = false;
    countedByLine_ = false;
    walkSlot_ = -1;  // the state manager's release ended any walk
    _moveProgress = 0.0F;
    _moveLine = 0;
    // The components are released: this life's skills go back to their pool.
    if (spellCmpt_) Korvo::StaticSimplePool<UnitSpellCmpt>::Pool().Release(std::move(spellCmpt_));
    GameActor::OnPreRelease();
}

float UnitActor::MoveProgress() const {
    if (walkSlot_ >= 0)
        if (const BattleSys_Unit* units = BattleSys_Unit::Instance(); units && walkSlot_ < units->WalkSlots())
            return units->WalkProgress(walkSlot_);
    return _moveProgress;
}

void UnitActor::SetMoveLine(int32_t value) {
    if (countedByLine_)
        if (BattleSys_Unit* units = BattleSys_Unit::Instance()) units->EnemyLineChanged(_moveLine, value);
    _moveLine = value;
}

void UnitActor::TurnedByOther() {
    if (walkSlot_ < 0) return;
    if (BattleSys_Unit* units = BattleSys_Unit::Instance(); units && walkSlot_ < units->WalkSlots())
        units->FaceWalkAgain(walkSlot_);
}

void UnitActor::WalkGoesGeneral() {
    if (BattleSys_Unit* units = BattleSys_Unit::Instance(); units && walkSlot_ < units->WalkSlots())
        units->WalkGoesGeneral(walkSlot_);
}

void UnitActor::OnDestroy() {
    engine::Debug::Log("OnDestroy");
    // Destroyed while listed (not released): out of the lists and the count by line.
    if (listedByUnits_)
        if (BattleSys_Unit* units = BattleSys_Unit::Instance()) units->Forget(this);
    GameActor::OnDestroy();
}
