#pragma once
// UnitHpBar: a unit's hit-point bar on the battle's canvas, a world actor of its
// own. The game view takes it from its side's pool and tags it with the unit,
// so the world releases the bar with the unit; the bar then goes back to the
// pool it came from. Each frame it sits over its unit and shows its health.

#include <memory>

#include "engine/core/Ref.h"
#include "framework/runtime/GameActor.h"
#include "framework/runtime/PrefabPool.h"
#include "game/core/actor/ActorGuid.h"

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

    void Init(const ActorGuid<UnitActor>& unit);
    UnitActor* Unit() const { return unit_.Actor(); }

protected:
    void OnUpdate(float delta) override;
    void OnPreRelease() override;
    void OnRelease() override;

private:
    ActorGuid<UnitActor> unit_;
};
