/*
 * Gives a unit its health display and takes it back on release. A P2 unit gets a pooled display
 * unless its only tag is a little one; other units use the nodes found under their own transform.
 * Two small components follow, one measuring a sprite and one playing skeleton animations.
 */
#include "game/battle/BACmpt_HUD.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "framework/runtime/PrefabPoolModule.h"
#include "game/battle/BattleSys_GameView.h"
#include "game/battle/UnitActor.h"
#include "game/battle/UnitStates.h"

namespace {

constexpr int32_t Bits(cfg::E_TagType tag) {
    return static_cast<int32_t>(tag);
}

}  // namespace

UnitHUD::E_Mode BACmpt_HUD::ModeOf(int32_t tag) {
    // Little tags are tested first, so a unit tagged both Little and Boss shows text.
    if ((tag & (Bits(cfg::E_TagType::ZumaLittle) | Bits(cfg::E_TagType::Little))) != 0)
        return UnitHUD::E_Mode::Text;
    if ((tag & Bits(cfg::E_TagType::Boss)) != 0) return UnitHUD::E_Mode::Bar;
    if ((tag & Bits(cfg::E_TagType::Obstacle)) != 0) return UnitHUD::E_Mode::Bar;
    return UnitHUD::E_Mode::None;
}

void BACmpt_HUD::OnInit() {
    UnitActor* unit = Owner();
    if (!unit) return;
    const int32_t tag = Bits(unit->Tags());
    // Equality, not a mask: Little together with another tag is not plain and takes the pooled
    // display.
    const bool plainLittle = tag == Bits(cfg::E_TagType::ZumaLittle) || tag == Bits(cfg::E_TagType::Little);
    if (unit->Player() == Korvo::E_Player::P2 && !plainLittle) {
        const BattleSys_GameView* view = BattleSys_GameView::Instance();
        UnitHUD* prefab = view && view->config ? view->config->monsterHpBar.Get() : nullptr;
        PrefabPoolModule* pools = PrefabPoolModule::Instance();
        if (!prefab || !pools) return;
        UnitHUD* display = pools->GetByPrefab(prefab, true);
        if (!display) return;
        display->Init(unit, ModeOf(tag));
        hud = engine::Ref<UnitHUD>(display);
        const int32_t little = Bits(cfg::E_TagType::ZumaLittle) | Bits(cfg::E_TagType::Little);
        // The same order as ModeOf: only a unit whose bar comes from its Obstacle tag changes
        // state machine.
        if ((tag & little) == 0 && (tag & Bits(cfg::E_TagType::Boss)) == 0 &&
            (tag & Bits(cfg::E_TagType::Obstacle)) != 0)
            unit->fsmMgr.ChangeFSM(MakeNewFsm<UnitNoneFSM>(), E_FsmInterruptPriority::Always);
        return;
    }
    // A reference already set is kept; the lookup only fills gaps.
    if (!HPRoot) HPRoot = engine::Ref<engine::Transform>(unit->transform()->Find("HPRoot"));
    if (!HPText)
        if (engine::Transform* hp = unit->transform()->Find("HP"))
            HPText = engine::Ref<engine::Text>(hp->gameObject()->GetComponent<engine::Text>());
}

void BACmpt_HUD::OnRelease() {
    UnitHUD* display = hud.Get();
    // Cleared before the hand-back, so a second release finds nothing to return.
    hud = nullptr;
    if (!display) return;
    if (PrefabPoolModule* pools = PrefabPoolModule::Instance())
        pools->ReleaseByInstanceID(display);
    else
        engine::Object::Destroy(display->gameObject());
}

void BaCmpt_ChargeProgess::Awake() {
    engine::SpriteRenderer* renderer = fill.Get();
    const engine::Sprite* sprite = renderer ? renderer->sprite() : nullptr;
    // Half the sprite's width in world units: 200 pixels at 100 per unit give 1.
    if (sprite && sprite->pixelsPerUnit() > 0.0F)
        rate = sprite->rect().width() / sprite->pixelsPerUnit() * 0.5F;
}

void XXXSkeletonModel::PlayAnimation(const XXXAnimationParam& param) {
    if (engine::SkeletonAnimation* s = skeleton.Get()) s->state().SetAnimation(0, param.name, param.loop);
}
