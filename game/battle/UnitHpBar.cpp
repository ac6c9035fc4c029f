/*
 * Ties a bar's listing to its unit: Init binds and lists it, OnPreRelease unlists and unbinds it,
 * then OnRelease hands it to its pool.
 */
#include "game/battle/UnitHpBar.h"

#include "engine/core/GameObject.h"
#include "game/battle/BattleSys_GameView.h"
#include "game/battle/HUD_HealthView.h"
#include "game/battle/UnitActor.h"

void UnitHpBar::Init(const ActorGuid<UnitActor>& unit) {
    unit_ = unit;
    if (HUD_HealthView* view = healthView.Get()) {
        // A pooled bar may come from a unit that was hurt: nothing of that shows.
        view->ResetShown();
        // A HpBarLen of 1.5 passes 120 to the view.
        if (const UnitActor* u = unit.Actor(); u && u->Config()) view->Init(u->Config()->HpBarLen * 80.0F);
    }
    if (BattleSys_GameView* view = BattleSys_GameView::Instance()) view->ListHpBar(this);
}

void UnitHpBar::OnPreRelease() {
    if (BattleSys_GameView* view = listedIn_.Get()) view->UnlistHpBar(this);
    unit_ = ActorGuid<UnitActor>();
    GameActor::OnPreRelease();
}

void UnitHpBar::OnRelease() {
    if (!Pool) {
        GameActor::OnRelease();
        return;
    }
    CancelAllMotion();
    // The local pointer keeps the pool alive during the call; Pool is now empty and must be set
    // again before the next release can come this way.
    std::shared_ptr<PrefabPool<UnitHpBar>> pool = std::move(Pool);
    pool->Release(this);
}

void UnitHpBar::OnDestroy() {
    if (BattleSys_GameView* view = listedIn_.Get()) view->UnlistHpBar(this);
    GameActor::OnDestroy();
}
