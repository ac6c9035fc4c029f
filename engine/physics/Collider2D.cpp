#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

constexpr float kDegToRad = 0.017453292519943295f;

float AngleOf(const Transform* t) {
    return t->eulerAngles().z * kDegToRad;
}

b2Vec2 Rotate(float angle, const Vector2& v) {
    const float c = std::cos(angle), s = std::sin(angle);
    return b2Vec2(c * v.x - s * v.y, s * v.x + c * v.y);
}

}  // namespace

b2Vec2 Collider2D::ShapeSpace::Map(const Vector2& local) const {
    b2Vec2 r = Rotate(angle, Vector2(local.x * scale.x, local.y * scale.y));
    return b2Vec2(origin.x + r.x, origin.y + r.y);
}

Collider2D::Collider2D(const Collider2D& other)
    : Behaviour(other),
      FixtureOwner2D(other),
      isTrigger_(other.isTrigger_),
      offset_(other.offset_),
      density_(other.density_),
      friction_(other.friction_),
      bounciness_(other.bounciness_) {
    // A copied trigger is mostly a pooled one (a bullet): room for the pairs it will
    // touch now, so that its first lives do not grow the list inside a frame.
    if (isTrigger_) freeSensor_.touching.reserve(kTouchingReserve);
}

Collider2D::~Collider2D() {
    Detach();
}

int32_t Collider2D::PhysicsLayer() const {
    const GameObject* go = gameObject();
    return go ? go->layer() : 0;
}

void Collider2D::OnEnable() {
    Attach();
}
void Collider2D::OnDisable() {
    Detach();
}
void Collider2D::OnDestroy() {
    Detach();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    const GameObject* go = gameObject();
    if (!go) return nullptr;
    Rigidbody2D* rb = go->GetComponentInParent<Rigidbody2D>();
    return rb && !rb->destroying_ && rb->body_ ? rb : nullptr;
}

void Collider2D::Attach() {
    if (body_) return;
    auto& system = PhysicsSystem2D::Get();
    Transform* t = transform();
    const Vector3 scale3 = t->lossyScale();
    ShapeSpace space;
    space.scale = Vector2(std::fabs(scale3.x), std::fabs(scale3.y));
    if (Rigidbody2D* rb = attachedRigidbody()) {
        body_ = rb->body_;
        attachedBody_ = rb;
        const Vector3 worldOffset = t->TransformPoint(Vector3(offset_.x, offset_.y, 0.0f));
        const b2Vec2 local = body_->GetLocalPoint(b2Vec2(worldOffset.x, worldOffset.y));
        space.origin = Vector2(local.x, local.y);
        space.angle = AngleOf(t) - body_->GetAngle();
    } else {
        const Vector3 p = t->position();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(p.x, p.y);
        def.angle = AngleOf(t);
        // A trigger stays out of Box2D's pair finding: the world tracks its overlaps. Its body
        // waits in the holding world, out of the list Box2D's step walks.
        def.enabled = !isTrigger_;
        ownBody_ = (isTrigger_ ? system.HoldingWorld() : system.world().world()).CreateBody(&def);
        heldBehindIn_ = 0;
        body_ = ownBody_;
        space.origin = Vector2(offset_.x * space.scale.x, offset_.y * space.scale.y);
    }
    struct FixtureMaker final : ShapeSink {
        Collider2D* self;
        explicit FixtureMaker(Collider2D* c) : self(c) {}
        void Add(const b2Shape& shape) override {
            b2FixtureDef def;
            def.shape = &shape;
            def.density = self->density_;
            def.friction = self->friction_;
            def.restitution = self->bounciness_;
            def.isSensor = self->isTrigger_;
            PhysicsWorld2D::SetOwner(def, self);
            self->fixtures_.push_back(self->body_->CreateFixture(&def));
        }
    } maker(this);
    BuildShapes(space, maker);
    builtScale_ = scale3;
    builtPlacement_ = Placement();
    NotePlacement(t);
    basisSynced_ = false;
    SetStepLayer(PhysicsLayer());
    if (ownBody_ && isTrigger_) {
        // Made in the world's Box2D world, a fixture would have marked it.
        if (!fixtures_.empty()) system.MarkNewContacts();
        freeSensor_.body = ownBody_;
        system.world().AddFreeSensor(&freeSensor_);
    }
    system.Register(this);
}

void Collider2D::Detach() {
    if (!body_) return;
    PhysicsSystem2D* system = PhysicsSystem2D::Find();
    if (system) {
        // A sensor that leaves has its body brought to its place (as a move of the body).
        if (freeSensor_.world && heldBehindIn_ == PhysicsSystem2D::heldMoves_.round) {
            --PhysicsSystem2D::heldMoves_.behind;
            system->MarkNewContacts();
        }
        heldBehindIn_ = 0;
        const bool held = ownBody_ && freeSensor_.body == ownBody_;
        system->world().RemoveFreeSensor(&freeSensor_);
        // Fixtures go first; their ended contacts are reported by the system.
        for (b2Fixture* f : fixtures_)
            system->world().DestroyFixture(f);
        // A free sensor's body, out of the world's list now and without fixtures, has nothing
        // for the world to end: it goes from its holding world.
        if (held)
            ownBody_->GetWorld()->DestroyBody(ownBody_);
        else if (ownBody_)
            system->world().DestroyBody(ownBody_);
        system->Unregister(this);
    }
    fixtures_.clear();
    systemSlot_ = -1;
    freeSensor_.body = nullptr;
    freeSensor_.touching.clear();
    freeSensor_.slot = -1;
    freeSensor_.world = nullptr;
    ownBody_ = nullptr;
    body_ = nullptr;
    attachedBody_ = nullptr;
    placementParent_ = nullptr;
    basisSynced_ = false;
}

Vector4 Collider2D::Placement() const {
    // Where the collider sits on its body: nothing to track on a body of its own
    // or on the body's own object; a child's position and angle relative to the body.
    if (!attachedBody_ || attachedBody_->gameObject() == gameObject()) return Vector4();
    const Transform* bodyTransform = attachedBody_->transform();
    const Vector3 p = bodyTransform->InverseTransformPoint(transform()->position());
    return Vector4(p.x, p.y, AngleOf(transform()) - AngleOf(bodyTransform), 0.0f);
}

void Collider2D::NotePlacement(const Transform* t) {
    placementParent_ = nullptr;
    if (!attachedBody_ || attachedBody_->gameObject() == gameObject()) return;
    const Transform* bodyTransform = attachedBody_->transform();
    if (t->parent() != bodyTransform) return;
    placementParent_ = bodyTransform;
    placedPosition_ = t->localPosition();
    placedRotation_ = t->localRotation();
}

bool Collider2D::PlacementHolds(const Transform* t) {
    // A child of the body's object whose local pose is as noted sits where it did on the body,
    // however the body moved or turned (its world placement, worked out from the two world
    // poses, differs from the built one only by rounding, or by a whole turn where the
    // angles' sum wraps).
    if (placementParent_ && t->parent() == placementParent_ && t->localPosition().Equals(placedPosition_) &&
        t->localRotation().Equals(placedRotation_))
        return true;
    if (Placement() != builtPlacement_) return false;
    NotePlacement(t);
    return true;
}

void Collider2D::Rebuild() {
    if (!body_) return;
    Detach();
    Attach();
}

void Collider2D::Sync() {
    if (!body_) return;
    SyncFrom(transform(), PhysicsLayer());
}

void Collider2D::SyncFrom(Transform* t, int32_t layer) {
    if (!body_) return;
    if (t->worldStamp() == syncedStamp_) {
        // Not moved since the last sync: only the layer may have changed.
        if (layer != stepLayer()) {
            SetStepLayer(layer);
            for (b2Fixture* f : fixtures_)
                f->Refilter();
        }
        return;
    }
    SyncMoved(t, layer);
    // Read after the sync's reads: the transform (and the chain above it) is fresh now.
    if (body_) syncedStamp_ = t->worldStamp();
}

void Collider2D::SyncMoved(Transform* t, int32_t layer) {
    // While the transform's basis stands (a move of its position, or of an ancestor's), its
    // lossy scale and rotation are, to the bit, those this collider's last sync read: the
    // built scale holds as it did then, and the kept angle is the one that rotation gave.
    const bool basisHolds = basisSynced_ && t->worldBasisStamp() == syncedBasis_;
    // A collider on a body of its own sits where its body is (its placement is zero, as built).
    if ((!basisHolds && t->lossyScale() != builtScale_) || (attachedBody_ && !PlacementHolds(t))) {
        Rebuild();
        return;
    }
    if (layer != stepLayer()) {
        SetStepLayer(layer);
        for (b2Fixture* f : fixtures_)
            f->Refilter();
    }
    if (ownBody_) {
        const Vector3 p = t->position();
        // The angle is worked out again only for a new rotation (most moves are translations).
        if (!basisHolds) {
            const Quaternion rotation = t->rotation();
            if (!rotation.Equals(syncedRotation_)) {
                syncedRotation_ = rotation;
                syncedAngle_ = rotation.eulerAngles().z * kDegToRad;
            }
        }
        // Read after the sync's reads of the world values.
        syncedBasis_ = t->worldBasisStamp();
        basisSynced_ = true;
        const float angle = syncedAngle_;
        // A free sensor's place is kept by the world (its body is brought up to date for queries).
        if (freeSensor_.world) {
            // A move that puts its body behind it is owed to the stepping world's marks.
            if (freeSensor_.world->MoveFreeSensor(&freeSensor_, b2Vec2(p.x, p.y), angle))
                PhysicsSystem2D::NoteHeldMove(heldBehindIn_);
            return;
        }
        const b2Vec2 at = ownBody_->GetPosition();
        if (at.x != p.x || at.y != p.y || ownBody_->GetAngle() != angle)
            ownBody_->SetTransform(b2Vec2(p.x, p.y), angle);
        return;
    }
    syncedBasis_ = t->worldBasisStamp();
    basisSynced_ = true;
}

void Collider2D::SetIsTrigger(bool value) {
    if (value == isTrigger_) return;
    isTrigger_ = value;
    // On a body of its own a trigger is a free sensor and a solid collider is not.
    if (ownBody_) {
        Rebuild();
        return;
    }
    for (b2Fixture* f : fixtures_)
        f->SetSensor(value);
}
void Collider2D::SetOffset(const Vector2& value) {
    offset_ = value;
    Rebuild();
}
void Collider2D::SetDensity(float value) {
    density_ = value;
    for (b2Fixture* f : fixtures_)
        f->SetDensity(value);
    if (body_) body_->ResetMassData();
}
void Collider2D::SetFriction(float value) {
    friction_ = value;
    for (b2Fixture* f : fixtures_)
        f->SetFriction(value);
}
void Collider2D::SetBounciness(float value) {
    bounciness_ = value;
    for (b2Fixture* f : fixtures_)
        f->SetRestitution(value);
}

Bounds Collider2D::bounds() const {
    if (fixtures_.empty()) return Bounds(transform()->position(), Vector3());
    // Computed from the body's transform: fixture boxes follow it only after a step.
    b2AABB exact;
    exact.lowerBound.SetZero();
    exact.upperBound.SetZero();
    bool first = true;
    const b2Transform& xf = BodyTransform();
    for (b2Fixture* f : fixtures_) {
        const b2Shape* shape = f->GetShape();
        for (int32 child = 0; child < shape->GetChildCount(); ++child) {
            b2AABB a;
            shape->ComputeAABB(&a, xf, child);
            if (first) {
                exact = a;
                first = false;
            } else {
                exact.Combine(a);
            }
        }
    }
    const b2Vec2 c = exact.GetCenter(), e = exact.GetExtents();
    return Bounds(Vector3(c.x, c.y, transform()->position().z), Vector3(e.x * 2, e.y * 2, 0.0f));
}

bool Collider2D::OverlapPoint(const Vector2& point) const {
    if (fixtures_.empty()) return false;
    const b2Transform& xf = BodyTransform();
    for (b2Fixture* f : fixtures_)
        if (f->GetShape()->TestPoint(xf, b2Vec2(point.x, point.y))) return true;
    return false;
}

const b2Transform& Collider2D::BodyTransform() const {
    return freeSensor_.world ? freeSensor_.world->TransformOf(body_) : body_->GetTransform();
}

GameObject* Collision2D::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}

// ---- shapes ----

void BoxCollider2D::SetSize(const Vector2& value) {
    size_ = value;
    Rebuild();
}

void BoxCollider2D::BuildShapes(const ShapeSpace& space, ShapeSink& sink) const {
    const float hx = std::fabs(size_.x) * 0.5f, hy = std::fabs(size_.y) * 0.5f;
    if (!(hx * space.scale.x > b2_linearSlop) || !(hy * space.scale.y > b2_linearSlop)) return;
    const b2Vec2 corners[4] = {space.Map({-hx, -hy}), space.Map({hx, -hy}), space.Map({hx, hy}),
                               space.Map({-hx, hy})};
    b2PolygonShape shape;
    shape.Set(corners, 4);
    sink.Add(shape);
}

void CircleCollider2D::SetRadius(float value) {
    radius_ = value;
    Rebuild();
}

void CircleCollider2D::BuildShapes(const ShapeSpace& space, ShapeSink& sink) const {
    const float r = std::fabs(radius_) * std::max(space.scale.x, space.scale.y);
    if (!(r > b2_linearSlop)) return;
    b2CircleShape shape;
    shape.m_p = space.Map({0, 0});
    shape.m_radius = r;
    sink.Add(shape);
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> value) {
    points_ = std::move(value);
    Rebuild();
}

void PolygonCollider2D::BuildShapes(const ShapeSpace& space, ShapeSink& sink) const {
    const int32 n = static_cast<int32>(points_.size());
    if (n < 3 || n > b2_maxPolygonVertices) return;
    b2Vec2 mapped[b2_maxPolygonVertices];
    for (int32 i = 0; i < n; ++i)
        mapped[i] = space.Map(points_[static_cast<std::size_t>(i)]);
    // Box2D refuses degenerate polygons (points it would weld together, or all on
    // one line): require distinct points and a real area.
    for (int32 i = 0; i < n; ++i)
        for (int32 j = i + 1; j < n; ++j)
            if (!(b2DistanceSquared(mapped[i], mapped[j]) > b2_linearSlop * b2_linearSlop)) return;
    float area = 0.0f;
    for (int32 i = 0; i < n; ++i)
        area += b2Cross(mapped[i], mapped[(i + 1) % n]);
    if (!(std::fabs(area) * 0.5f > b2_linearSlop * b2_linearSlop)) return;
    b2PolygonShape shape;
    shape.Set(mapped, n);
    sink.Add(shape);
}

void CapsuleCollider2D::SetSize(const Vector2& value) {
    size_ = value;
    Rebuild();
}
void CapsuleCollider2D::SetDirection(Direction value) {
    direction_ = value;
    Rebuild();
}

void CapsuleCollider2D::BuildShapes(const ShapeSpace& space, ShapeSink& sink) const {
    const float w = std::fabs(size_.x), h = std::fabs(size_.y);
    const bool vertical = direction_ == Direction::Vertical;
    const float radius = (vertical ? w : h) * 0.5f;
    const float half = std::max(0.0f, (vertical ? h : w) * 0.5f - radius);
    const float scaledRadius = radius * (vertical ? space.scale.x : space.scale.y);
    if (!(scaledRadius > b2_linearSlop)) return;
    for (float end : {-half, half}) {
        b2CircleShape circle;
        circle.m_p = space.Map(vertical ? Vector2(0, end) : Vector2(end, 0));
        circle.m_radius = scaledRadius;
        sink.Add(circle);
        if (half == 0.0f) return;
    }
    const float hx = vertical ? radius : half, hy = vertical ? half : radius;
    const b2Vec2 corners[4] = {space.Map({-hx, -hy}), space.Map({hx, -hy}), space.Map({hx, hy}),
                               space.Map({-hx, hy})};
    b2PolygonShape box;
    box.Set(corners, 4);
    sink.Add(box);
}

}  // namespace engine
