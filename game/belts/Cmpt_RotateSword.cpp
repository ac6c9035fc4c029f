/*
 * Keeps a ring of blades turning around a unit, posing them all from one shared clock on each
 * update, and launches new ones on a timer while the ring has room. Releasing the component
 * removes its blades. The button half opens a page on click, with its listener bound only while
 * enabled.
 */
#include "game/belts/Cmpt_RotateSword.h"

#include "config/gen/Tables.h"
#include "engine/math/Quaternion.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/battle/BattleSys_BulletActor.h"
#include "game/battle/BulletActor.h"
#include "game/battle/EmitterConfig.h"
#include "game/battle/LaunchBulletArgs.h"
#include "game/battle/UnitActor.h"

// ---- Cmpt_RotateSword ----

void Cmpt_RotateSword::OnInitEnd() {
    if (!_bulletConfig) _bulletConfig = cfg::Tables::Instance().TblBullet().GetByKey(bulletKey);
}

void Cmpt_RotateSword::Launch() {
    UnitActor* unit = Owner();
    BattleSys_BulletActor* system = BattleSys_BulletActor::Instance();
    if (!unit || !system || !_bulletConfig) return;
    LaunchBulletArgs args;
    args.emitterConfig = EmitterConfig::Get(emitter);
    args.bulletConfig = _bulletConfig;
    args.owner = ActorGuid<UnitActor>(unit);
    args.player = unit->Player();
    args.propertySnapshot = SnapshotHandle(unit->propertyCmpt.Snapshot());
    // A failed launch adds nothing, yet the caller still restarts its timer, so the next try comes
    // after a full interval.
    if (BulletActor* blade = system->LaunchBullet(std::move(args))) _bullets.emplace_back(blade);
}

void Cmpt_RotateSword::OnUpdate(float dt) {
    // Lost blades go first, so that neither the count nor the spacing below includes them.
    std::erase_if(_bullets, [](const ActorGuid<BulletActor>& blade) { return !blade.IsValid(); });
    if (static_cast<int32_t>(_bullets.size()) < max) {
        // The timer runs only while there is room; starting at 0, it releases the first blade on
        // the first update.
        _createTime -= dt;
        if (_createTime <= 0.0F) {
            Launch();
            _createTime = interval;
        }
    }
    _updateTime += dt;
    UnitActor* unit = Owner();
    if (_bullets.empty() || !unit) return;
    const float sense = clockwise ? -1.0F : 1.0F;
    const float base = _updateTime * speed * sense;
    // Four blades stand 90 degrees apart; when one is lost the other three spread to 120 at once.
    // The empty check above keeps the divisor from being zero.
    const float step = 360.0F / static_cast<float>(_bullets.size()) * sense;
    const engine::Vector3 centre = unit->transform()->position() + centerOffset;
    for (std::size_t i = 0; i < _bullets.size(); ++i) {
        BulletActor* blade = _bullets[i].Actor();
        if (!blade) continue;
        const float angle = base + step * static_cast<float>(i);
        // At angle 0 the blade is straight above the centre; going counterclockwise, the extra 90
        // degrees turns its up axis left, along the path.
        const engine::Quaternion turn = engine::Quaternion::Euler(0.0F, 0.0F, angle);
        blade->transform()->SetPositionAndRotation(
            centre + turn * engine::Vector3(0.0F, static_cast<float>(distance), 0.0F),
            engine::Quaternion::Euler(0.0F, 0.0F, angle + 90.0F * sense));
    }
}

void Cmpt_RotateSword::OnRelease() {
    _createTime = 0.0F;
    _updateTime = 0.0F;
    for (const auto& ref : _bullets)
        if (BulletActor* blade = ref.Actor()) blade->RemoveSelf();
    _bullets.clear();
}

// ---- MainPanelBtn ----

void MainPanelBtn::Awake() {
    if (!btn.Get()) btn = engine::Ref<UITweenButton>(GetComponentInChildren<UITweenButton>());
}

void MainPanelBtn::OnEnable() {
    if (UITweenButton* button = btn.Get()) button->onClick().Add(lang::Action<>(this, &MainPanelBtn::Open));
}

void MainPanelBtn::OnDisable() {
    // Replaces the whole click event, so repeated enabling does not stack listeners, and listeners
    // added elsewhere go as well.
    if (UITweenButton* button = btn.Get()) button->SetOnClick(lang::Event<>());
}

void MainPanelBtn::Open() {
    if (UIModule* ui = UIModule::Instance()) ui->OpenPage(pageType, true).Forget();
}
