#pragma once
// ActorCmpt_View: the view of a unit: it turns battle events into what the
// player sees: facing, animator triggers (by hashed name), a short white flash
// when hit, hit and death feedback tweens with their particle effects, a
// rag-doll knock-down with a cheap falling fallback on weak devices, the advert
// bubble of towers, a level-based scale and transparency. Its references are set
// on the unit's template.
//
// The rag-doll's bodies are the engine's 3D stand-in (engine/physics/Rigidbody):
// free bodies fall and drift under the forces given, without collisions.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/MotionHandle.h"
#include "framework/runtime/ActorMonoCmpt.h"
#include "framework/runtime/IUpdate.h"

namespace engine {
class Animation;
class Animator;
class Collider;
class GameObject;
class Rigidbody;
class SkeletonAnimation;
class Transform;
}  // namespace engine
namespace EngineExtensions::Tween {
class TweenPlayer;
}
class UnitActor;

enum class E_FlashWhiteMode : int32_t { None = 0, Top = 1, All = 2 };

class ActorCmpt_View : public ActorMonoCmpt<UnitActor>, public IUpdate {
public:
    using TweenPlayer = EngineExtensions::Tween::TweenPlayer;

    ActorCmpt_View() = default;
    ActorCmpt_View(const ActorCmpt_View& other);

    // ---- set on the template ----
    engine::Ref<engine::Rigidbody> _rb;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<TweenPlayer> MergeTween;
    std::vector<engine::Ref<TweenPlayer>> HitFeedBackTweens;
    engine::Ref<TweenPlayer> DeathFeedBackTween;
    std::string DeathParticlePrefab;
    engine::Ref<engine::GameObject> DeathParticleTrans;
    std::string HitParticlePrefab;
    engine::Ref<engine::GameObject> HitParticleTrans;
    engine::Ref<engine::Transform> RagDollRoot;
    engine::Ref<engine::Rigidbody> HeadHitRB;
    engine::Ref<engine::Rigidbody> CheastHitRB;
    std::vector<engine::Ref<engine::Rigidbody>> RagDollJoints;
    std::vector<engine::Ref<engine::Collider>> RagDollColliders;
    engine::Ref<engine::Transform> PickUpVFXNode;
    engine::Ref<engine::Transform> GachaCardFeedBackNode;
    E_FlashWhiteMode flashWhiteMode = E_FlashWhiteMode::None;
    float flashWhiteTime = 0.08F;
    float flashWhiteMinValue = 0.0F;
    float flashWhiteMaxValue = 1.0F;
    engine::Ref<engine::Transform> body;
    engine::Ref<engine::Transform> ad;
    engine::Vector3 bodyOriginalScale = engine::Vector3::one;
    engine::Ref<engine::Animation> adAnim;
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
    bool IsObstacle = false;
    float ObstacleADDuration = 0.0F;
    float gravityScale = 3.0F;

    // ---- state ----
    std::string curAnimName;
    bool IsPlayFlahWhiteAnim = false;
    bool isAD = false;
    int32_t cacheIndex = 0;
    float cacheBodyLength = 0.0F;
    float headTotalForce = 0.0F;
    float bodyTotalForce = 0.0F;
    engine::Vector3 lastHeadForce;
    engine::Vector3 lastBodyForce;

    // The facing follows the sign of a movement's x beyond 0.0001.
    void SetDirection(const engine::Vector3& movement);
    bool IsAD() const { return isAD; }
    // On a change: the bubble appears (true) or breaks (false).
    void SetIsAD(bool value);
    void PlayNoneAnim();
    void PlayAttackAnimation();
    // "BeHit", then the flash of the mode.
    void PlayBeHitAnimation();
    void PlayIdleAnimation();
    void PlayWalkAnimation();
    void PlayDeathAnimation();
    void PlayBirthAnimation();
    void PlayCombineAnimation();
    void SetBool(int32_t param, bool value);
    void SetScale(float value);
    void SetAlpha(float alpha);
    void PlayMergeAnim();
    void PlayHitFeedBack(int32_t index, bool isRotate, const engine::Vector3& hitDir);
    void PlayDeathFeedBackTween();
    void ResetOnSpawn();
    void CollectRagDoll();
    void SetRagDollState(bool enable);
    void AddRagdollForce(const engine::Vector3& headForce, const engine::Vector3& chestForce);
    // The scale of a level over the global unit scale map (1 for an empty map).
    static float GetScaleByLevel(int32_t level);

    // ---- IUpdate: the falling fallback, while it drops ----
    // The view sleeps on its unit's update list whenever it does not drop: the
    // dropping flag is written only through SetSimulateDropping, which wakes it.
    bool Enabled() const override { return _bSimulateDropping && ActorMonoCmpt<UnitActor>::Enabled(); }
    void OnUpdate(float delta) override;
    bool SimulateDropping() const { return _bSimulateDropping; }

    // The last value the flash handed to its hook (1 when none runs).
    float FlashValue() const { return flashValue_; }

    // The animator triggers, hashed once.
    static const int32_t kAttack;
    static const int32_t kBeHit;
    static const int32_t kIdle;
    static const int32_t kWalk;
    static const int32_t kDeath;
    static const int32_t kBirth;
    static const int32_t kCombine;

protected:
    void OnInitBegin(Actor* actor) override;
    void OnInit() override;
    void OnInitEnd() override;
    void OnRelease() override { asleep_ = false; }  // the owner's lists are emptied
    void OnDisable() override { SetSimulateDropping(false); }
    void OnDestroy() override { flash_.Cancel(); }
    // The flash hooks: what the value does to the rendering is the renderer's
    // (nothing is drawn here).
    virtual void OnFlashWhiteTop(float value) { (void)value; }
    virtual void OnFlashWhiteAll(float value) { (void)value; }

private:
    // Dropping starts (true) or stops (false); the view's update entry wakes or sleeps with it.
    void SetSimulateDropping(bool value);
    void PlayLegacy(const std::string& name);
    void Trigger(int32_t id);
    void Flash(E_FlashWhiteMode mode);
    void FlashStep(E_FlashWhiteMode mode, float value);
    void SpawnParticle(const std::string& key, engine::GameObject* at, const engine::Vector3& euler,
                       int32_t kind);

    engine::MotionHandle flash_;
    float flashValue_ = 1.0F;
    bool _bSimulateDropping = false;
    bool asleep_ = false;  // the update entry is asleep on the owner's list
};
