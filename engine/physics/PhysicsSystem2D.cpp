#include "engine/physics/PhysicsSystem2D.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// The system runs after the behaviours' FixedUpdate, before other fixed-step systems.
constexpr int kOrder = -100;

enum class Hook { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };

// Calls one physics hook on the behaviours of `self`'s object (disabled ones too,
// as the engine delivers physics callbacks); a failing hook is logged by the engine.
void Send(Collider2D* self, Collider2D* other, Hook hook, const ContactEvent2D* contact) {
    if (!self || !other) return;
    GameObject* go = self->gameObject();
    if (!go) return;
    Collision2D collision;
    collision.collider = other;
    collision.otherCollider = self;
    collision.rigidbody = other->attachedRigidbody();
    if (contact) {
        collision.point = contact->point;
        collision.normal = contact->normal;
    }
    MonoBehaviour::Deliver(go, [&](MonoBehaviour* b) {
        switch (hook) {
            case Hook::TriggerEnter:
                b->OnTriggerEnter2D(other);
                break;
            case Hook::TriggerStay:
                b->OnTriggerStay2D(other);
                break;
            case Hook::TriggerExit:
                b->OnTriggerExit2D(other);
                break;
            case Hook::CollisionEnter:
                b->OnCollisionEnter2D(&collision);
                break;
            case Hook::CollisionStay:
                b->OnCollisionStay2D(&collision);
                break;
            case Hook::CollisionExit:
                b->OnCollisionExit2D(&collision);
                break;
        }
    });
}

}  // namespace

PhysicsSystem2D& PhysicsSystem2D::Get() {
    if (PhysicsSystem2D* found = Find()) return *found;
    return *Engine::AddSystem<PhysicsSystem2D>(kOrder);
}

PhysicsSystem2D* PhysicsSystem2D::Find() {
    return Engine::GetSystem<PhysicsSystem2D>();
}

void PhysicsSystem2D::Register(Collider2D* collider) {
    if (std::find(colliders_.begin(), colliders_.end(), collider) == colliders_.end())
        colliders_.push_back(collider);
}

void PhysicsSystem2D::Unregister(Collider2D* collider) {
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), collider), colliders_.end());
    world_.ForgetOwner(collider);
    // Contacts of a collider that leaves end: its partners hear the exit at the next step.
    for (auto& t : touches_) {
        if (t.rawA == collider || t.rawB == collider) t.count = 0;
    }
}

void PhysicsSystem2D::Register(Rigidbody2D* body) {
    if (std::find(bodies_.begin(), bodies_.end(), body) == bodies_.end()) bodies_.push_back(body);
}

void PhysicsSystem2D::Unregister(Rigidbody2D* body) {
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), body), bodies_.end());
}

void PhysicsSystem2D::SyncTransforms() {
    for (Rigidbody2D* b : std::vector<Rigidbody2D*>(bodies_))
        b->SyncFromTransform();
    for (Collider2D* c : std::vector<Collider2D*>(colliders_))
        c->Sync();
}

void PhysicsSystem2D::OnFixedStep() {
    Simulate(Time::fixedDeltaTime());
}

void PhysicsSystem2D::Simulate(float deltaTime) {
    SyncTransforms();
    for (Rigidbody2D* b : bodies_) {
        if (!b->hasMoveTarget_ || !b->body_ || !(deltaTime > 0.0f)) continue;
        const b2Vec2 at = b->body_->GetPosition();
        b->body_->SetLinearVelocity(
            b2Vec2((b->moveTarget_.x - at.x) / deltaTime, (b->moveTarget_.y - at.y) / deltaTime));
    }
    world_.Step(deltaTime);
    for (Rigidbody2D* b : bodies_) {
        if (b->hasMoveTarget_ && b->body_) {
            b->body_->SetLinearVelocity(b2Vec2(0, 0));
            b->hasMoveTarget_ = false;
        }
        if (b->bodyType_ != RigidbodyType2D::Static && b->body_ && b->body_->IsEnabled())
            b->WriteToTransform();
    }
    Deliver(world_.TakeContactEvents());
}

void PhysicsSystem2D::Deliver(const std::vector<ContactEvent2D>& events) {
    struct Pending {
        std::size_t touch;
        bool enter;
        ContactEvent2D contact;
    };
    std::vector<Pending> pending;
    std::vector<bool> fresh(touches_.size(), false);
    for (const auto& e : events) {
        auto* a = dynamic_cast<Collider2D*>(e.ownerA);
        auto* b = dynamic_cast<Collider2D*>(e.ownerB);
        if (!a || !b) continue;
        // Matched through live handles: a record of a destroyed collider never
        // stands for a new one at the same address.
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) {
            Collider2D* ta = t.a.Get();
            Collider2D* tb = t.b.Get();
            return (ta == a && tb == b) || (ta == b && tb == a);
        });
        if (e.kind == ContactEvent2D::Kind::Begin) {
            if (it == touches_.end()) {
                touches_.push_back({Ref<Collider2D>(a), Ref<Collider2D>(b), a, b, e.isTrigger, 1});
                fresh.push_back(true);
                pending.push_back({touches_.size() - 1, true, e});
            } else {
                if (it->count == 0)
                    pending.push_back({static_cast<std::size_t>(it - touches_.begin()), true, e});
                ++it->count;
            }
        } else if (it != touches_.end() && it->count > 0) {
            --it->count;
        }
    }
    // Enters in the order contacts began, then stays, then exits.
    for (const auto& p : pending) {
        Touch& t = touches_[p.touch];
        Collider2D* a = t.a.Get();
        Collider2D* b = t.b.Get();
        if (t.trigger) {
            Send(a, b, Hook::TriggerEnter, nullptr);
            Send(b, a, Hook::TriggerEnter, nullptr);
        } else {
            Send(a, b, Hook::CollisionEnter, &p.contact);
            ContactEvent2D flipped = p.contact;
            flipped.normal = Vector2(-flipped.normal.x, -flipped.normal.y);
            Send(b, a, Hook::CollisionEnter, &flipped);
        }
    }
    std::vector<Touch> ongoing;
    std::vector<Touch> ended;
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        Touch& t = touches_[i];
        if (t.count > 0) {
            if (i >= fresh.size() || !fresh[i]) {
                bool enteredNow = std::any_of(pending.begin(), pending.end(),
                                              [i](const Pending& p) { return p.touch == i; });
                if (!enteredNow) {
                    Collider2D* a = t.a.Get();
                    Collider2D* b = t.b.Get();
                    Send(a, b, t.trigger ? Hook::TriggerStay : Hook::CollisionStay, nullptr);
                    Send(b, a, t.trigger ? Hook::TriggerStay : Hook::CollisionStay, nullptr);
                }
            }
            ongoing.push_back(t);
        } else {
            ended.push_back(t);
        }
    }
    touches_.swap(ongoing);
    for (auto& t : ended) {
        Collider2D* a = t.a.Get();
        Collider2D* b = t.b.Get();
        Send(a, b, t.trigger ? Hook::TriggerExit : Hook::CollisionExit, nullptr);
        Send(b, a, t.trigger ? Hook::TriggerExit : Hook::CollisionExit, nullptr);
    }
}

void PhysicsSystem2D::OnEngineReset() {
    touches_.clear();
    colliders_.clear();
    bodies_.clear();
}

}  // namespace engine
