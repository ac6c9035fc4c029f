/*
 * Every reaction here follows one path: a battle call resolves a reference, and a part that is
 * unset or gone is skipped, so units without a doll, tweens or an advert bubble use the same code.
 * Setup runs in three steps, where OnInitBegin clears the sleep record that OnInit then uses to
 * match the update entry to the dropping flag. Knock-downs go either to the rag-doll's bodies or
 * to the single fallback body, which OnUpdate pulls down. The flash runs on its own as two chained
 * motions that share one handle and one busy flag.
 */
#include "game/battle/ActorCmpt_View.h"

#include "config/gen/Tables.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Motion.h"
#include "extensions/tween/TweenPlayer.h"
#include "framework/runtime/AudioUtil.h"
#include "framework/runtime/GameSettingModule.h"
#include "framework/runtime/models/BaseModel.h"
#include "game/battle/BattleEffects.h"
#include "game/battle/UnitActor.h"
#include "library/RandomSource.h"

const int32_t ActorCmpt_View::kAttack = engine::Animator::StringToHash("Attack");
const int32_t ActorCmpt_View::kBeHit = engine::Animator::StringToHash("BeHit");
const int32_t ActorCmpt_View::kIdle = engine::Animator::StringToHash("Idle");
const int32_t ActorCmpt_View::kWalk = engine::Animator::StringToHash("Walk");
const int32_t ActorCmpt_View::kDeath = engine::Animator::StringToHash("Death");
const int32_t ActorCmpt_View::kBirth = engine::Animator::StringToHash("Birth");
const int32_t ActorCmpt_View::kCombine = engine::Animator::StringToHash("Combine");

namespace {

constexpr float kSoundGuard = 0.15F;
constexpr int32_t kDroppingConstraints = 80;  // rotation about x and z frozen

// A missing unit counts as not the player's, so callers can pass Owner() unchecked.
bool PlayerSide(const UnitActor* unit) {
    return unit && unit->Player() == Korvo::E_Player::P1;
}

}  // namespace

// Copies the template settings only; running state starts from its defaults. Copying the busy flag
// of a view in mid-flash would block the copy's flashes for good, since the callback that clears
// it refers to the source view. A new template field must be added here, or copies lose it.
ActorCmpt_View::ActorCmpt_View(const ActorCmpt_View& other)
    : ActorMonoCmpt<UnitActor>(other),
      _rb(other._rb),
      _collider(other._collider),
      MergeTween(other.MergeTween),
      HitFeedBackTweens(other.HitFeedBackTweens),
      DeathFeedBackTween(other.DeathFeedBackTween),
      DeathParticlePrefab(other.DeathParticlePrefab),
      DeathParticleTrans(other.DeathParticleTrans),
      HitParticlePrefab(other.HitParticlePrefab),
      HitParticleTrans(other.HitParticleTrans),
      RagDollRoot(other.RagDollRoot),
      HeadHitRB(other.HeadHitRB),
      CheastHitRB(other.CheastHitRB),
      RagDollJoints(other.RagDollJoints),
      RagDollColliders(other.RagDollColliders),
      PickUpVFXNode(other.PickUpVFXNode),
      GachaCardFeedBackNode(other.GachaCardFeedBackNode),
      flashWhiteMode(other.flashWhiteMode),
      flashWhiteTime(other.flashWhiteTime),
      flashWhiteMinValue(other.flashWhiteMinValue),
      flashWhiteMaxValue(other.flashWhiteMaxValue),
      body(other.body),
      ad(other.ad),
      bodyOriginalScale(other.bodyOriginalScale),
      adAnim(other.adAnim),
      m_Animator(other.m_Animator),
      _skeletonAnimation(other._skeletonAnimation),
      IsObstacle(other.IsObstacle),
      ObstacleADDuration(other.ObstacleADDuration),
      gravityScale(other.gravityScale) {}

void ActorCmpt_View::OnInitBegin(Actor* actor) {
    ActorMonoCmpt<UnitActor>::OnInitBegin(actor);
    asleep_ = false;  // listed afresh
}

void ActorCmpt_View::OnInit() {
    SetSimulateDropping(_bSimulateDropping);  // asleep unless it drops already
    // The totals grow with each rag-doll hit, so an earlier use of the view must not carry over.
    headTotalForce = 0.0F;
    bodyTotalForce = 0.0F;
    SetDirection(engine::Vector3::right);
}

void ActorCmpt_View::OnInitEnd() {
    PlayNoneAnim();
}

void ActorCmpt_View::SetDirection(const engine::Vector3& movement) {
    // Nearly vertical movement keeps the last facing: x = -0.00005 changes nothing, x = -0.5 turns
    // the unit to -1.
    if (std::fabs(movement.x) <= 0.0001F) return;
    if (UnitActor* unit = Owner()) {
        const int32_t face = movement.x >= 0.0F ? 1 : -1;
        // Compared before Facing is written below, so the unit is woken and told of the turn only
        // when the side really changes.
        if (unit->Facing != face) {
            unit->WakeUpdate();     // the scale's sign turns
            unit->TurnedByOther();  // a road walk turns it back at its next step
        }
        unit->Facing = face;
    }
}

// ---- the advert bubble ----

void ActorCmpt_View::PlayLegacy(const std::string& name) {
    engine::Animation* animation = adAnim.Get();
    // Without the component curAnimName stays as it was, so it holds the last clip actually
    // requested.
    if (!animation) return;
    animation->Play(name);
    curAnimName = name;
}

void ActorCmpt_View::SetIsAD(bool value) {
    if (value == isAD) return;
    isAD = value;
    PlayLegacy(value ? "anim_tower_paopao" : "anim_tower_paopao_broken");
}

void ActorCmpt_View::PlayNoneAnim() {
    PlayLegacy("anim_tower_none");
}

// ---- animator ----

void ActorCmpt_View::Trigger(int32_t id) {
    if (engine::Animator* animator = m_Animator.Get()) animator->SetTrigger(id);
}

void ActorCmpt_View::PlayAttackAnimation() {
    Trigger(kAttack);
}

void ActorCmpt_View::PlayBeHitAnimation() {
    Trigger(kBeHit);
    // None has to be stopped here: FlashStep treats whatever is not All as Top.
    if (flashWhiteMode != E_FlashWhiteMode::None) Flash(flashWhiteMode);
}

void ActorCmpt_View::PlayIdleAnimation() {
    Trigger(kIdle);
}

void ActorCmpt_View::PlayWalkAnimation() {
    Trigger(kWalk);
}

void ActorCmpt_View::PlayDeathAnimation() {
    Trigger(kDeath);
}

void ActorCmpt_View::PlayBirthAnimation() {
    // Only the sound is limited to the player's side; the birth trigger fires for both.
    if (PlayerSide(Owner())) AudioUtil::PlayOneShot("SFX_Spawn3", kSoundGuard);
    Trigger(kBirth);
}

void ActorCmpt_View::PlayCombineAnimation() {
    if (!PlayerSide(Owner())) return;
    Trigger(kCombine);
    AudioUtil::PlayOneShot("SFX_Spawn", kSoundGuard);
}

void ActorCmpt_View::SetBool(int32_t param, bool value) {
    if (engine::Animator* animator = m_Animator.Get()) animator->SetBool(param, value);
}

void ActorCmpt_View::SetScale(float value) {
    // The negative x mirrors the skeleton: 1.5 gives the scale (-1.5, 1.5, 1.5).
    if (engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get())
        skeleton->transform()->SetLocalScale(engine::Vector3(-value, value, value));
}

void ActorCmpt_View::SetAlpha(float alpha) {
    if (UnitActor* unit = Owner())
        if (BaseAnimModel* model = unit->model()) model->SetAlpha(alpha);
}

// ---- the flash ----

void ActorCmpt_View::FlashStep(E_FlashWhiteMode mode, float value) {
    // Stored before the hook runs, so an override that reads FlashValue() sees the current step.
    flashValue_ = value;
    if (mode == E_FlashWhiteMode::All)
        OnFlashWhiteAll(value);
    else
        OnFlashWhiteTop(value);
}

// The value runs from 1 to 0 and back to 1, each way taking flashWhiteTime: at the default 0.08 a
// flash lasts about 0.16 seconds.
void ActorCmpt_View::Flash(E_FlashWhiteMode mode) {
    if (IsPlayFlahWhiteAnim) return;  // a hit during a flash does not restart it
    IsPlayFlahWhiteAnim = true;
    // The completion callbacks hold this reference instead of a bare pointer, so they can tell
    // when the view is gone.
    const engine::Ref<ActorCmpt_View> self(this);
    const float half = flashWhiteTime;
    auto second = [self, mode, half] {
        ActorCmpt_View* view = self.Get();
        if (!view) return;
        // Replacing flash_ keeps the handle on the half that is running, which is the one
        // OnDestroy has to cancel.
        view->flash_ = engine::Motion::Create(0.0F, 1.0F, half)
                           .WithOnComplete(lang::Action<>::Lambda([self] {
                               // Cleared only at the end of the second half; until then further
                               // hits leave the flash alone.
                               if (ActorCmpt_View* v = self.Get()) v->IsPlayFlahWhiteAnim = false;
                           }))
                           .Bind(view, [mode](ActorCmpt_View& v, float value) { v.FlashStep(mode, value); });
    };
    flash_ = engine::Motion::Create(1.0F, 0.0F, half)
                 .WithOnComplete(lang::Action<>::Lambda(second))
                 .Bind(this, [mode](ActorCmpt_View& v, float value) { v.FlashStep(mode, value); });
}

// ---- feedback ----

void ActorCmpt_View::SpawnParticle(const std::string& key, engine::GameObject* at,
                                   const engine::Vector3& euler, int32_t kind) {
    IBattleEffects* effects = IBattleEffects::Current();
    if (!effects || key.empty() || !at) return;
    EffectSpawnArgs args;
    args.key = key;
    args.position = at->transform()->position();
    args.euler = euler;
    args.scale = 1.0F;
    args.autoRecycle = true;
    args.lifeTime = 1.0F;
    // The kind arrives as a plain integer because the header does not declare E_VFXType.
    args.vfxType = static_cast<E_VFXType>(kind);
    effects->Spawn(args);
}

void ActorCmpt_View::PlayMergeAnim() {
    if (TweenPlayer* tween = MergeTween.Get()) tween->ForwardRestart();
}

void ActorCmpt_View::PlayHitFeedBack(int32_t index, bool isRotate, const engine::Vector3& hitDir) {
    // An index outside the list skips the tween only; the hit particle below is still spawned.
    if (index >= 0 && static_cast<std::size_t>(index) < HitFeedBackTweens.size()) {
        if (TweenPlayer* tween = HitFeedBackTweens[static_cast<std::size_t>(index)].Get()) {
            // The tween faces back against the hit within the x-y plane: a hit along (1, 0, 0)
            // looks towards (-1, 0, 0). A hit with neither x nor y gives no direction to look in,
            // so the old rotation stays.
            if (isRotate && (hitDir.x != 0.0F || hitDir.y != 0.0F))
                tween->transform()->SetRotation(engine::Quaternion::LookRotation(
                    engine::Vector3(-hitDir.x, -hitDir.y, 0.0F), engine::Vector3(0.0F, 0.0F, -1.0F)));
            tween->ForwardRestart();
        }
    }
    // The hit's heading about the vertical axis: forward gives 0 degrees, (1, 0, 0) gives 90 and
    // (-1, 0, 0) gives -90.
    const float a = engine::Vector3::SignedAngle(engine::Vector3::forward, hitDir, engine::Vector3::up);
    SpawnParticle(HitParticlePrefab, HitParticleTrans.Get(), engine::Vector3(0.0F, a, 0.0F),
                  static_cast<int32_t>(E_VFXType::BeHitFx));
}

void ActorCmpt_View::PlayDeathFeedBackTween() {
    if (TweenPlayer* tween = DeathFeedBackTween.Get()) tween->ForwardRestart();
    engine::GameObject* at = DeathParticleTrans.Get();
    // The zero rotation only avoids reading a null object; SpawnParticle then spawns nothing.
    SpawnParticle(DeathParticlePrefab, at, at ? at->transform()->eulerAngles() : engine::Vector3::zero,
                  static_cast<int32_t>(E_VFXType::DeathFx));
}

void ActorCmpt_View::ResetOnSpawn() {
    for (const auto& ref : HitFeedBackTweens)
        if (TweenPlayer* tween = ref.Get()) tween->ResetToBegin();
    if (TweenPlayer* tween = DeathFeedBackTween.Get()) tween->ResetToBegin();
    SetRagDollState(false);
}

// ---- rag-doll ----

void ActorCmpt_View::CollectRagDoll() {
    // Emptied first, so collecting again adds no duplicates and a view without a root ends with no
    // doll.
    RagDollJoints.clear();
    RagDollColliders.clear();
    engine::Transform* root = RagDollRoot.Get();
    if (!root) return;
    for (engine::Rigidbody* rb : root->gameObject()->GetComponentsInChildren<engine::Rigidbody>(true))
        RagDollJoints.emplace_back(rb);
    for (engine::Collider* c : root->gameObject()->GetComponentsInChildren<engine::Collider>(true))
        RagDollColliders.emplace_back(c);
}

void ActorCmpt_View::SetRagDollState(bool enable) {
    // With no doll the animator must stay untouched, or enabling would freeze the unit with
    // nothing to move it.
    if (RagDollJoints.empty() && RagDollColliders.empty()) return;
    for (const auto& ref : RagDollColliders)
        if (engine::Collider* c = ref.Get()) c->SetEnabled(enable);
    for (const auto& ref : RagDollJoints)
        if (engine::Rigidbody* rb = ref.Get()) rb->SetIsKinematic(!enable);
    // The animator and the bodies would both move the same parts, so one is off while the other is
    // on.
    if (engine::Animator* animator = m_Animator.Get()) animator->SetEnabled(!enable);
}

void ActorCmpt_View::AddRagdollForce(const engine::Vector3& headForce, const engine::Vector3& chestForce) {
    if (!RagDollRoot) return;
    const GameSettingModule* settings = GameSettingModule::Instance();
    // Missing settings count as a weak device and take the fallback.
    const E_DevicePerformance performance = settings ? settings->devicePerformance : E_DevicePerformance::Low;
    if (performance != E_DevicePerformance::Low) {
        // Comes before the forces, because a kinematic body does not respond to them.
        SetRagDollState(true);
        lastHeadForce = headForce;
        lastBodyForce = chestForce;
        // Magnitudes are summed, not vectors: two opposite hits of 3 make 6, not 0.
        headTotalForce += headForce.magnitude();
        bodyTotalForce += chestForce.magnitude();
        if (engine::Rigidbody* head = HeadHitRB.Get()) head->AddForce(headForce);
        if (engine::Rigidbody* chest = CheastHitRB.Get()) chest->AddForce(chestForce);
        return;
    }
    engine::Rigidbody* rb = _rb.Get();
    // Leaves before dropping starts, so a view without a body does not keep its update awake.
    if (!rb) return;
    // A weak device drops the body as one piece instead of simulating the doll.
    SetSimulateDropping(true);
    rb->SetIsKinematic(false);
    rb->SetDrag(1.0F);
    rb->SetAngularDrag(5.0F);
    rb->SetConstraints(kDroppingConstraints);
    // A random point up to 0.1 from the body's position, so the push can also make it spin.
    const engine::Vector3 at =
        rb->transform()->position() + Korvo::detail::RandomSource::OnUnitSphere() * Korvo::detail::RandomSource::Range(0.0F, 0.1F);
    // Both forces act as one, scaled down: 30 on the head and 45 on the chest along one line push
    // with 5.
    rb->AddForceAtPosition((headForce + chestForce) / 15.0F, at);
}

void ActorCmpt_View::SetSimulateDropping(bool value) {
    _bSimulateDropping = value;
    // Only the fall needs the update: a view that does not drop costs its unit's
    // update walk nothing.
    SetUpdateAsleep(static_cast<IUpdate*>(this), !value, asleep_);
}

void ActorCmpt_View::OnUpdate(float) {
    // Speed changes by 10 times gravityScale per second: with the default 3 and a frame of 0.02
    // seconds, y drops by 0.6.
    if (engine::Rigidbody* rb = _rb.Get())
        rb->SetVelocity(rb->velocity() + engine::Vector3(0.0F, -1.0F, 0.0F) * 10.0F *
                                             engine::Time::deltaTime() * gravityScale);
}

// ---- scale by level ----

float ActorCmpt_View::GetScaleByLevel(int32_t level) {
    const auto& map = cfg::Tables::Instance().TblGlobal().UnitScaleMap();
    // Levels below the first entry blend from scale 1 at level -1: if the first entry is level 3
    // with scale 2, level 1 gives t = 2 / 4 and scale 1.5.
    int32_t keptLevel = -1;
    float keptScale = 1.0F;
    // The walk relies on ascending levels, as the first entry above the level ends it. With 1 at
    // scale 1 and 5 at scale 2, level 3 gives t = 2 / 4 and 1.5, while level 5 passes its own
    // entry and gets exactly 2.
    for (const auto& [entryLevel, scale] : map) {
        if (entryLevel > level) {
            const float span = static_cast<float>(entryLevel - keptLevel);
            const float t = span > 0.0F ? static_cast<float>(level - keptLevel) / span : 1.0F;
            return engine::Mathf::Lerp(keptScale, scale, t);
        }
        keptLevel = entryLevel;
        keptScale = scale;
    }
    // Past the last entry the scale stays at that entry's value.
    return keptScale;
}
