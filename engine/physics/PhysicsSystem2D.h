#pragma once
// PhysicsSystem2D: the engine system that owns the 2D world and runs it in the
// engine's fixed step: bodies follow moved transforms, the world steps by the
// fixed time, dynamic bodies move their transforms, and the trigger and
// collision hooks of the touching objects' behaviours are called (enter and
// exit as contacts begin and end, stay for contacts that go on). It joins the
// engine on first use of 2D physics, and again after Engine::Reset.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

class PhysicsSystem2D : public EngineSystem {
public:
    // The system, registered with the engine when it is not yet.
    static PhysicsSystem2D& Get();
    // The system if registered, else null (never registers).
    static PhysicsSystem2D* Find();

    PhysicsWorld2D& world() { return world_; }

    void OnFixedStep() override;
    void OnEngineReset() override;

    // Steps the world by `deltaTime` and delivers its callbacks, as a fixed step does.
    void Simulate(float deltaTime);
    // Bodies and static colliders follow their transforms.
    void SyncTransforms();

    // Engine use: colliders and bodies enter and leave the system.
    void Register(Collider2D* collider);
    void Unregister(Collider2D* collider);
    void Register(Rigidbody2D* body);
    void Unregister(Rigidbody2D* body);

private:
    struct Touch {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        const Collider2D* rawA;
        const Collider2D* rawB;
        bool trigger;
        int32_t count;  // fixture pairs touching
    };
    void Deliver(const std::vector<ContactEvent2D>& events);

    PhysicsWorld2D world_;
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Touch> touches_;
};

}  // namespace engine
