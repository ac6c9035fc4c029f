#include "game/battle/UnitHpBar.h"

#include "engine/core/GameObject.h"
#include "game/battle/BattleSys_GameView.h"
#include "game/battle/HUD_HealthView.h"
#include "game/battle/UnitActor.h"

void UnitHpBar::Init(const ActorGuid<UnitActor>& unit) {
    unit_ = unit;
    if (HUD_HealthView* view = healthView.Get()) {
        view->m_LastHP = 1.0F;
        if (const UnitActor* u = unit.Actor(); u && u->Config()) view->Init(u->Config()->HpBarLen * 80.0F);
    }
}

void UnitHpBar::OnUpdate(float) {
    UnitActor* unit = unit_.Actor();
    BattleSys_GameView* view = BattleSys_GameView::Instance();
    if (!unit || !view) return;
    const engine::Vector3 over =
        unit->transform()->position() + engine::Vector3(0.0F, unit->hpBarHeight(), 0.0F);
    transform()->SetPosition(view->ToContainer(over));
    if (HUD_HealthView* bar = healthView.Get()) bar->UpdateInfo(unit);
}

void UnitHpBar::OnPreRelease() {
    unit_ = ActorGuid<UnitActor>();
    GameActor::OnPreRelease();
}

void UnitHpBar::OnRelease() {
    if (!Pool) {
        GameActor::OnRelease();
        return;
    }
    CancelAllMotion();
    std::shared_ptr<PrefabPool<UnitHpBar>> pool = std::move(Pool);
    pool->Release(this);
}
