#pragma once
// UnitHpBar: a unit's hit-point bar on the battle's canvas, a world actor of its
// own. The game view takes it from its side's pool and tags it with the unit,
// so the world releases the bar with the unit; the bar then goes back to the
// pool it came from. Each frame it sits over its unit and shows its health:
// Init lists it with the game view, whose world update places every listed bar
// in one pass (one mapping for all, no call per bar); it leaves the list at its
// release or destruction.

#include <memory>

#include "engine/core/Ref.h"
#include "framework/runtime/GameActor.h"
#include "framework/runtime/PrefabPool.h"
#include "game/core/actor/ActorGuid.h"

class BattleSys_GameView;
class HUD_HealthView;
class UnitActor;

class UnitHpBar : public GameActor {
public:
    UnitHpBar() = default;
    UnitHpBar(const UnitHpBar& other) : GameActor(other), healthView(other.healthView) {}

    // Set on the template.
    engine::Ref<HUD_HealthView> healthView;
    // The pool the bar came from (it goes back there).
    std::shared_ptr<PrefabPool<UnitHpBar>> Pool;

    // Takes the unit, sizes the health view by the unit's row and shows it afresh
    // (full, no tween running), and lists the bar with the current game view.
    void Init(const ActorGuid<UnitActor>& unit);
    UnitActor* Unit() const { return unit_.Actor(); }
    // Whether a game view places the bar.
    bool Listed() const { return listIndex_ >= 0; }

protected:
    // The bar has no update work of its own (the game view places and draws it), so
    // the world's frame walk passes it by.
    void OnInit() override { SetOwnUpdateAsleep(true); }
    void OnPreRelease() override;
    void OnRelease() override;
    void OnDestroy() override;

private:
    friend class BattleSys_GameView;

    ActorGuid<UnitActor> unit_;
    // Where the game view keeps the bar (set and cleared by the view only).
    engine::Ref<BattleSys_GameView> listedIn_;
    int32_t listIndex_ = -1;
};
