/*
 * Keeps a cell's gate, the gate's animated picture, the tip and the measured box. SetGateConfig
 * records the gate at once and requests the picture, which OnGateLoaded adds when the load reports
 * back; the stored configuration tells it whether that picture is still wanted. Tip colours go
 * through PaintTip, which leaves cells with a gate alone.
 */
#include "game/belts/BeltGrid.h"

#include "engine/LogConsole.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/runtime/AssetModule.h"
#include "game/belts/CargoContainerMover.h"
#include "game/belts/GateSpine.h"

namespace TransmissionBelt {

void Gate::GateSpine::Play() {
    if (engine::SkeletonAnimation* anim = sa.Get(); anim && anim->valid())
        anim->state().SetAnimation(0, "animation", false);
}

CargoContainerMover* BeltGrid::CurrentMover() const {
    return _mover.Get();
}

void BeltGrid::SetCurrentMover(CargoContainerMover* mover) {
    _mover = engine::Ref<CargoContainerMover>(mover);
}

void BeltGrid::SetGateConfig(GatePtr value) {
    _gateConfig = value;
    if (Gate::GateSpine* old = gate.Get()) engine::Object::Destroy(old->gameObject());
    // Emptied right away because OnGateLoaded refuses to add a picture while one is set.
    gate = nullptr;
    if (!value) {
        if (onRemoveGate) onRemoveGate(this);
        return;
    }
    AssetModule::LoadAsset<engine::GameObject>(
        value->GatePrefab,
        lang::Action<const std::string&, engine::GameObject*>(
            this,
            [this, value](const std::string&, engine::GameObject* prefab) { OnGateLoaded(value, prefab); }),
        false, lang::Action<const std::string&>(this, [this, value](const std::string&) {
            OnGateLoaded(value, nullptr);
        }));
    if (onPlaceGate) onPlaceGate(this, value);
}

// Configurations are compared by pointer. If B replaces A while A's picture is loading, A's
// arrival finds B stored and is dropped. If the same configuration is set twice, both loads match,
// and the check on `gate` keeps the second from adding another picture.
void BeltGrid::OnGateLoaded(const GatePtr& requested, engine::GameObject* prefab) {
    // A picture that arrives after its gate was taken away or replaced is not shown.
    if (_gateConfig != requested || gate.Get()) return;
    if (!prefab) {
        engine::Debug::LogWarning("传送门预制件没有配置");
        return;
    }
    engine::GameObject* copy = engine::Object::Instantiate(prefab, transform(), false);
    auto* spine = copy->GetComponent<Gate::GateSpine>();
    copy->transform()->SetLocalPosition(engine::Vector3::zero);
    copy->transform()->SetLocalRotation(engine::Quaternion::identity);
    if (!spine) {
        engine::Debug::LogWarning("传送门预制件没有配置");
        // Nothing would refer to this copy, so a later gate change couldn't remove it.
        engine::Object::Destroy(copy);
        return;
    }
    gate = engine::Ref<Gate::GateSpine>(spine);
}

engine::Bounds BeltGrid::bounds() {
    // A centre and extents near zero mean the box hasn't been measured yet. Once taken it is kept,
    // so a cell moved later still reports the old box. Without a collider nothing is stored, and
    // the next call looks again.
    if (_bounds.center().sqrMagnitude() < 1e-10F && _bounds.extents().sqrMagnitude() < 1e-10F) {
        auto* box = GetComponent<engine::BoxCollider2D>();
        if (!box) {
            engine::Debug::LogError("BeltGrid 的 SpriteRenderer = null");
            return engine::Bounds();
        }
        _bounds = box->bounds();
    }
    return _bounds;
}

engine::Vector3 BeltGrid::TopPos() {
    const engine::Bounds b = bounds();
    // A centre of (2, 1) with a half height of 0.5 gives (2, 1.5).
    return b.center() + engine::Vector3::up * b.extents().y;
}

void BeltGrid::PlayAnima() {
    if (Gate::GateSpine* spine = gate.Get()) spine->Play();
}

void BeltGrid::SetTip(bool open) {
    if (engine::GameObject* t = tip.Get()) t->SetActive(open);
}

void BeltGrid::PaintTip(const engine::Color& color) {
    if (_gateConfig) return;
    if (engine::GameObject* t = tip.Get())
        if (auto* sr = t->GetComponent<engine::SpriteRenderer>()) sr->SetColor(color);
}

void BeltGrid::SetTipColor() {
    PaintTip(tipColor);
}

void BeltGrid::SetHoverColor() {
    PaintTip(redColor);
}

void BeltGrid::OnEnable() {
    // The tip has to be the first child; a cell without children keeps the reference it had.
    if (transform()->childCount() > 0)
        tip = engine::Ref<engine::GameObject>(transform()->GetChild(0)->gameObject());
}

}  // namespace TransmissionBelt
