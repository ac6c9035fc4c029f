/*
 * Drives both halves of a cargo. The visual copies its body's pose while that body is active and
 * otherwise steps its own motion; entering the belt goes from a run, through the arrival callback,
 * to a chase, whose callback makes the cargo a child of the container. Init readies a pooled
 * visual and Deinit strips it again, while the body switches between dynamic (Work) and kinematic
 * (SetStop).
 */
#include "game/belts/Cargo.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/runtime/AssetModule.h"
#include "game/battle/BattleEffects.h"
#include "game/battle/BattleSys_VFX.h"
#include "game/battle/PropertyUtil.h"
#include "library/RandomSource.h"

namespace TransmissionBelt {

void Cargo::Init(const GearCargoSpawnEvent& event, float beltSpeed, bool offBelt) {
    CargoInit(event, beltSpeed);
    BindMotionCallbacks();
    if (!cargoData.goodsImg.empty()) {
        const std::string path = cargoData.goodsImg;
        AssetModule::LoadSharedAsset<engine::Sprite>(
            path, lang::Action<const std::string&, std::shared_ptr<engine::Sprite>>(
                      this, [this](const std::string& loaded, std::shared_ptr<engine::Sprite> picture) {
                          LoadSprite(loaded, picture);
                      }));
    }
    ChangeBg(offBelt ? OutOfBeltSprite : OnBeltSprite);
}

void Cargo::CargoInit(const GearCargoSpawnEvent& event, float beltSpeed) {
    // Field by field, so that a pooled cargo keeps the storage of its lists and text.
    cargoData.lv = event.lv;
    cargoData.num = 1;
    cargoData.unitConfig = event.unitConfig;
    // A negative length would turn into a huge size_t, so it is raised to zero before the cast.
    cargoData.props.assign(static_cast<std::size_t>(std::max(0, PropertyUtil::ArrayLength())), 0.0F);
    cargoData.triggerConfigs.clear();
    cargoData.goodsImg = event.goodsImg;
    speed = beltSpeed;
}

void Cargo::Deinit() {
    effectsScratch_.clear();
    // The effects are listed before the first is recycled, so the loop does not depend on a child
    // hierarchy that recycling may change.
    gameObject()->GetComponentsInChildren<Actor_VFX>(true, effectsScratch_);
    if (IBattleEffects* system = IBattleEffects::Current())
        for (Actor_VFX* fx : effectsScratch_)
            system->Recycle(engine::Ref<engine::GameObject>(fx->gameObject()));
    // Leaves no raw pointers to recycled effects behind in the pooled cargo.
    effectsScratch_.clear();
    GateID.clear();
    copyTrans = nullptr;
    mover = nullptr;
    // Left set, it would make the arrival of the next cargo's first motion start a chase without a
    // container.
    enteringBelt_ = false;
    Stop();
}

void Cargo::AddVFx(const std::string& path) {
    IBattleEffects* system = IBattleEffects::Current();
    if (!system || path.empty()) return;
    EffectSpawnArgs args;
    args.key = path;
    args.parentGuid = GUID();
    args.autoRecycle = true;
    args.lifeTime = 0.0F;
    system->Spawn(args);
}

void Cargo::ChangeBg(const std::shared_ptr<engine::Sprite>& picture) {
    if (auto* plate = GetComponent<engine::SpriteRenderer>()) plate->SetSprite(picture);
}

void Cargo::LoadSprite(const std::string& path, const std::shared_ptr<engine::Sprite>& picture) {
    // A picture that arrives for an earlier cargo of this visual is not shown.
    if (path != cargoData.goodsImg || transform()->childCount() == 0) return;
    // The goods picture belongs to the first child and the plate to the cargo itself, so the order
    // of the children matters.
    if (auto* goods = transform()->GetChild(0)->GetComponent<engine::SpriteRenderer>())
        goods->SetSprite(picture);
}

void Cargo::MoveTo(const engine::Vector3& point) {
    // The motion gets the speed here; SetSpeed changes only the field and does not touch
    // moveMotion.
    moveMotion.Set(speed, transform(), point);
}

void Cargo::MoveToMulti(const std::vector<engine::Vector3>& points) {
    moveMotion.SetMulti(speed, transform(), points);
}

void Cargo::MoveToAndChase(const engine::Vector3& point, engine::Transform* container) {
    ChangeBg(OnBeltSprite);
    // The run knows only its end point, so the container is kept here until the arrival callback
    // needs it.
    mover = engine::Ref<engine::Transform>(container);
    // At a belt speed of 3 the run goes at 5; the chase that follows is given the plain 3.
    moveMotion.Set(speed + 2.0F, transform(), point);
    BindMotionCallbacks();
    enteringBelt_ = true;
}

void Cargo::BindMotionCallbacks() {
    if (callbacksBound_) return;
    callbacksBound_ = true;
    moveMotion.SetChaseCallback(MoveMotion::ChasedCallback(this, &Cargo::OnChasedSuccess));
    moveMotion.SetArriveOneCallback(MoveMotion::ArriveCallback(this, &Cargo::OnMotionArrive));
}

void Cargo::OnMotionArrive(engine::Transform* moved, engine::Vector3 point) {
    // Arrivals of other motions, such as MoveTo, find the flag down and start no chase.
    if (enteringBelt_) OnMoveArriveImport(moved, point);
}

void Cargo::ChasingCargoContainer(engine::Transform* container) {
    moveMotion.SetChasing(speed, transform(), container, 5.0F);
}

void Cargo::MoveParabola(const engine::Vector3& end) {
    const engine::Vector3 start = transform()->position();
    // A drop from y = 6 to y = 2 gives a duration of 2 seconds.
    moveMotion.SetParabola(transform(), start, end, (start.y - end.y) * 0.5F, true, 9.8F);
}

void Cargo::OnMoveArriveImport(engine::Transform*, engine::Vector3) {
    enteringBelt_ = false;
    ChasingCargoContainer(mover.Get());
    mover = nullptr;
}

void Cargo::OnChasedSuccess(engine::Transform*, engine::Transform* target, engine::Vector3) {
    if (!target) return;
    transform()->SetParent(target, false);
    // Closes whatever gap the chase left: the cargo sits exactly on the container and from then on
    // moves with it.
    transform()->SetLocalPositionAndRotation(engine::Vector3::zero, engine::Quaternion::identity);
}

engine::Bounds Cargo::bounds() const {
    auto* plate = GetComponent<engine::SpriteRenderer>();
    // Without a plate the box has no size, so HalfSizeY is 0 and a jump aims at the bare target
    // point.
    return plate ? plate->bounds() : engine::Bounds(transform()->position(), engine::Vector3::zero);
}

void Cargo::OnDisable() {
    // End() is true from here on, so a cargo enabled again does not resume its old motion.
    Stop();
}

void Cargo::OnUpdate(float delta) {
    if (!gameObject()->activeInHierarchy()) return;
    // The body wins over the motion: a motion set while the body is active makes no progress until
    // the body is inactive, destroyed or reset.
    if (engine::Transform* body = copyTrans.Get(); body && body->gameObject()->activeInHierarchy()) {
        transform()->SetPositionAndRotation(body->position(), body->rotation());
        return;
    }
    moveMotion.OnUpdate(delta);
}

}  // namespace TransmissionBelt

void CargoPhysics::Awake() {
    // Work and SetStop do nothing while rb2D is empty, so they rely on this having run.
    rb2D = engine::Ref<engine::Rigidbody2D>(GetComponent<engine::Rigidbody2D>());
    trans = engine::Ref<engine::Transform>(transform());
}

void CargoPhysics::Work() {
    // SetStop leaves the body kinematic, and a kinematic body does not respond to torque, so the
    // type changes before the push.
    if (engine::Rigidbody2D* body = rb2D.Get()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    ApplyRandomMovement(horizontalSpeed, torque);
}

void CargoPhysics::ApplyRandomMovement(float speed, float spin) {
    engine::Rigidbody2D* body = rb2D.Get();
    if (!body) return;
    const bool right = Korvo::detail::RandomSource::Value() > 0.5F;
    // Replaces the whole velocity: at speed 2 the body starts with (2, 0) or (-2, 0) and any
    // earlier fall speed is gone.
    body->SetVelocity((right ? engine::Vector2::right : engine::Vector2::left) * speed);
    body->AddTorque(Korvo::detail::RandomSource::Range(-spin, spin),
                    engine::Rigidbody2D::ForceMode2D::Impulse);
}

void CargoPhysics::SetStop() {
    engine::Rigidbody2D* body = rb2D.Get();
    if (!body) return;
    // A kinematic body ignores gravity but still moves at its set velocity, so both velocities are
    // zeroed too.
    body->SetVelocity(engine::Vector2::zero);
    body->SetAngularVelocity(0.0F);
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
}
