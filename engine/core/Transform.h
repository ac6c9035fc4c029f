#pragma once
// Transform: position, rotation and scale of a game object, and its place in
// the hierarchy (parent, children in sibling order). Every GameObject has one,
// first in its component list. World values are cached and recomputed lazily:
// changing a transform marks its subtree stale once (already stale nodes stop
// the walk), so reading world values in a deep hierarchy stays cheap.
//
// The fast paths (see docs/architecture/engine-core.md, "Transform fast paths"):
// - staleness has two levels: a move of the local position leaves the world
//   rotation-scale basis of the node and of its subtree valid, so the next read
//   recomputes the translation only (one affine point product);
// - the local rotation-scale basis is kept and rebuilt only when the rotation
//   or the scale changes; world matrices are composed as affine (3x4) products
//   and inverted as affine matrices;
// - a node remembers whether any child has read its world values since the
//   last walk; while none has, a change skips the walk over the children (they
//   are all stale already).

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/RotationBasis.h"
#include "engine/math/Vector3.h"

namespace engine {

class RectTransform;

enum class Space { World, Self };

class Transform : public Component {
public:
    Transform();
    Transform(const Transform& other);
    ~Transform() override;

    // Transforms (and rect transforms) come from blocks of their own, one run of blocks
    // per size, and a new one takes the free block nearest the start of its run: the
    // transforms of objects made one after the other lie one after the other, in the
    // order they were made, also after the objects made before them were destroyed
    // (a battle built anew walks its units' transforms in that order, not scattered
    // over the heap by the one before it). Safe from any thread. A sanitizer build
    // takes them from the general heap, so that its checks see every transform.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    // ---- hierarchy ----
    Transform* parent() const { return parent_; }
    // Moves this transform under `parent` (null: to the root of its scene),
    // as the last child. With worldPositionStays the world position, rotation
    // and scale are kept; otherwise the local values are. Parenting under
    // itself or a descendant, or while either object is being destroyed, is
    // refused (logged). Activation hooks run when the move changes whether the
    // object is active in the hierarchy.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int32_t childCount() const { return static_cast<int32_t>(children_.size()); }
    // Throws lang::ArgumentOutOfRangeException outside [0, childCount).
    Transform* GetChild(int32_t index) const;
    // Index among its siblings (among the scene's roots for a root).
    int32_t GetSiblingIndex() const;
    // Moves among its siblings; the index is clamped to the valid range.
    void SetSiblingIndex(int32_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by relative path ("a/b/c", each step a direct child by
    // name, inactive ones included), or null.
    Transform* Find(std::string_view path) const;
    Transform* root() const;
    // True when this is `parent` or lies below it.
    bool IsChildOf(const Transform* parent) const;
    // Moves every child to the root of the scene, keeping world values.
    void DetachChildren();

    // ---- local values ----
    const Vector3& localPosition() const { return localPosition_; }
    // Inline: units and bars are moved every frame. A write after a read of the world
    // values gives the node its one position mark and a new stamp (and reaches the
    // children only when one of them was read since); a write after a write finds the
    // node marked already and ends at the store.
    void SetLocalPosition(const Vector3& value) {
        localPosition_ = value;
        if (stale_ == Stale::None) MarkPositionStale();
        if (isRect_) AnchoredFromLocalOfRect();
    }
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& value);
    // Euler angles in degrees, each in [0, 360).
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& value) { SetLocalRotation(Quaternion::Euler(value)); }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& value);
    void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    // ---- world values ----
    Vector3 position() const {
        if (stale_ != Stale::None) UpdateWorld();
        return localToWorld_.GetPosition();
    }
    void SetPosition(const Vector3& value) {
        SetLocalPosition(parent_ ? parent_->worldToLocalMatrix().MultiplyPoint3x4(value) : value);
    }
    Quaternion rotation() const {
        if (stale_ != Stale::None) UpdateWorld();
        return worldRotation_;
    }
    void SetRotation(const Quaternion& value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& value) { SetRotation(Quaternion::Euler(value)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    // The world scale as far as a scale can describe it (exact without skew).
    Vector3 lossyScale() const;

    // World axes of this transform; setting up or right rotates it so that
    // axis points along the value, setting forward looks along the value.
    Vector3 right() const { return rotation() * Vector3::right; }
    void SetRight(const Vector3& value);
    Vector3 up() const { return rotation() * Vector3::up; }
    void SetUp(const Vector3& value);
    Vector3 forward() const { return rotation() * Vector3::forward; }
    void SetForward(const Vector3& value);

    const Matrix4x4& localToWorldMatrix() const {
        if (stale_ != Stale::None) UpdateWorld();
        return localToWorld_;
    }
    const Matrix4x4& worldToLocalMatrix() const {
        if (stale_ != Stale::None || inverseDirty_) RefreshWorldToLocal();
        return worldToLocal_;
    }

    // Local point to world (position, rotation and scale apply), and back.
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 TransformPoint(float x, float y, float z) const { return TransformPoint(Vector3(x, y, z)); }
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(float x, float y, float z) const {
        return InverseTransformPoint(Vector3(x, y, z));
    }
    // Direction: rotation only (length kept).
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    // Vector: rotation and scale, no position.
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    // Moves by `translation`, along this transform's axes (Self) or the world's.
    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Translate(float x, float y, float z, Space relativeTo = Space::Self) {
        Translate(Vector3(x, y, z), relativeTo);
    }
    // Moves along the axes of `relativeTo` (the world's when null).
    void Translate(const Vector3& translation, const Transform* relativeTo);
    // Rotates by Euler angles (z, then x, then y), about local (Self) or world axes.
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(float xAngle, float yAngle, float zAngle, Space relativeTo = Space::Self) {
        Rotate(Vector3(xAngle, yAngle, zAngle), relativeTo);
    }
    // Rotates `angle` degrees about `axis` (local for Self, world otherwise).
    void Rotate(const Vector3& axis, float angle, Space relativeTo);
    // Rotates about a world axis through a world point (position and rotation change).
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    // Turns forward toward a world point (nothing when it is this position).
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up);
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up);

    bool isRectTransform() const { return isRect_; }

    // A stamp that changes whenever the world values may have changed (each time they go
    // stale, and for every new transform); stamps are never reused. A reader that keeps the
    // stamp after reading world values can later tell, at the cost of a compare, whether
    // they may differ now (the physics sync skips what has not moved).
    uint64_t worldStamp() const { return worldStamp_; }
    // A count that moves whenever the world values of any transform go stale (when a
    // stamp changes), so a cache over many transforms can tell with one compare that
    // none of those it read may have moved since. Read on the main thread; a template
    // built elsewhere may move it too, which only makes a cache look again.
    static uint64_t WorldChanges() { return worldChanges_.load(std::memory_order_relaxed); }
    // Where the stamp is kept, for a pass over many transforms that prefetches ahead.
    const void* worldStampAddress() const { return &worldStamp_; }
    // A count that moves whenever the world rotation-scale basis and rotation may change
    // (each time they go stale; a move of the position alone leaves it). A reader that keeps
    // it after reading world values can tell, while it stands, that the basis, the rotation
    // and the lossy scale it read are still the same to the bit, whatever the stamp did
    // (the physics sync of a moved collider reads only the position then). It counts this
    // transform's own changes only: compare it only with a count read from the same transform.
    uint32_t worldBasisStamp() const { return basisStamp_; }

protected:
    explicit Transform(bool isRect);

private:
    friend struct detail::World;
    friend class GameObject;
    friend class RectTransform;

    // How much of the cached world values is stale. Position: only the translation (the
    // local position or an ancestor's translation moved; the world basis and rotation hold).
    // All: everything. A node is never less stale than its parent.
    enum class Stale : uint8_t { None, Position, All };

    // Sets the local values so that the world values become these (kept through a reparenting).
    void AdoptWorld(const Matrix4x4& world, const Quaternion& worldRotation);
    // Recomputes the stale world values (the ancestors' first); called only when stale.
    void UpdateWorld() const;
    void MarkWorldDirty(Stale level = Stale::All);
    // MarkWorldDirty(Stale::Position) for a node that is not stale.
    void MarkPositionStale() {
        ++worldStamp_;
        NoteWorldChange();
        stale_ = Stale::Position;
        inverseDirty_ = true;
        if (childRead_) MarkChildren(Stale::Position);
    }
    void MarkChildren(Stale level);
    void RefreshWorldToLocal() const;
    // RectTransform::AnchoredFromLocal (the rect's anchored position follows a position write).
    void AnchoredFromLocalOfRect();
    const detail::Basis3& LocalBasis() const;
    // Structural moves (no hooks, no pose change).
    void DetachFromParentOrScene();
    void AttachTo(Transform* parent);

    static uint64_t FirstWorldStamp();
    // A load and a store rather than an atomic add: the count need only move, and the
    // frame's hot writes (units moved every frame) stay free of locked instructions.
    static void NoteWorldChange() {
        worldChanges_.store(worldChanges_.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    }
    static inline std::atomic<uint64_t> worldChanges_{0};

    // Layout: what a move and a read of the position touch is kept together at the end
    // (the world matrix, whose translation is its last column, the world rotation, the
    // parent, the local position, the marks and the stamp), next to a RectTransform's own
    // position fields;
    // the rest comes first.
    std::vector<Transform*> children_;
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_ = Vector3::one;
    mutable detail::Basis3 localBasis_;
    mutable Matrix4x4 worldToLocal_ = Matrix4x4::identity;
    // The local rotation-scale basis needs rebuilding (rotation or scale written).
    mutable bool localBasisDirty_ = true;
    mutable Matrix4x4 localToWorld_ = Matrix4x4::identity;
    mutable Quaternion worldRotation_ = Quaternion::identity;  // read with the position (physics sync)
    // worldBasisStamp(): in the four bytes between the world rotation and the parent.
    uint32_t basisStamp_ = 0;
    Transform* parent_ = nullptr;
    Vector3 localPosition_;
    mutable Stale stale_ = Stale::All;
    mutable bool inverseDirty_ = true;
    // Some child has recomputed its world values since the last full walk over the
    // children, so it may be less than fully stale: only then must a change walk them.
    mutable bool childRead_ = false;
    bool isRect_ = false;
    uint64_t worldStamp_ = FirstWorldStamp();
};

}  // namespace engine
