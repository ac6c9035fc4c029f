#pragma once
// AreaActor<T>: an actor whose trigger collider is an area of the battle: units
// (on the two unit layers) entering and leaving it are reported to
// OnUnitEnter / OnUnitExit, and each frame it moves to the actor it follows
// while that one is valid (it stays where it last was once it is gone).

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "framework/runtime/GameActor.h"
#include "game/battle/ColliderLayerDefine.h"
#include "game/battle/UnitActor.h"
#include "game/core/actor/ActorGuid.h"

template <class T>
class AreaActor : public GameActor {
public:
    AreaActor() = default;
    AreaActor(const AreaActor& other) : GameActor(other) {}

    ActorGuid<T> Follow;

protected:
    virtual void OnUnitEnter(UnitActor* unit) { (void)unit; }
    virtual void OnUnitExit(UnitActor* unit) { (void)unit; }

    void OnUpdate(float delta) override {
        (void)delta;
        if (T* followed = Follow.Actor()) transform()->SetPosition(followed->transform()->position());
    }
    void OnTriggerEnter2D(engine::Collider2D* other) override {
        if (UnitActor* unit = UnitOf(other)) OnUnitEnter(unit);
    }
    void OnTriggerExit2D(engine::Collider2D* other) override {
        if (UnitActor* unit = UnitOf(other)) OnUnitExit(unit);
    }

private:
    static UnitActor* UnitOf(engine::Collider2D* other) {
        if (!other || !ColliderLayerDefine::IsUnitLayer(other->gameObject()->layer())) return nullptr;
        return other->gameObject()->template GetComponentInParent<UnitActor>();
    }
};
