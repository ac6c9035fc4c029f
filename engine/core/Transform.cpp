#include "engine/core/Transform.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdlib>
#include <deque>
#include <limits>
#include <mutex>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "engine/core/EngineInternal.h"
#include "engine/core/RectTransform.h"
#include "engine/core/StructureChanges.h"
#include "lang/Exceptions.h"

namespace engine {
namespace {

// The scale left when the rotation is taken out of a rotation-and-scale matrix
// (exact for a product of TRS matrices without skew).
Vector3 ScaleOf(const Matrix4x4& m, const Quaternion& rotation) {
    const Quaternion inverse = Quaternion::Inverse(rotation);
    return {(inverse * Vector3(m.m00, m.m10, m.m20)).x, (inverse * Vector3(m.m01, m.m11, m.m21)).y,
            (inverse * Vector3(m.m02, m.m12, m.m22)).z};
}

void SendToSubtree(Transform* t, void (Component::*message)()) {
    detail::World::SendHierarchyMessage(t->gameObject(), message);
    for (int32_t i = 0; i < t->childCount(); ++i)
        SendToSubtree(t->GetChild(i), message);
}

#if defined(__SANITIZE_ADDRESS__)
#define KORVO_TRANSFORM_BLOCKS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVO_TRANSFORM_BLOCKS 0
#endif
#endif
#ifndef KORVO_TRANSFORM_BLOCKS
#define KORVO_TRANSFORM_BLOCKS 1
#endif

#if KORVO_TRANSFORM_BLOCKS
// The transforms' own blocks. A run holds the blocks of one size in chunks aligned to
// their size (so a block finds its chunk by masking its address), numbered in the order
// they were made; each chunk keeps a mask of its free blocks. A new transform takes the
// lowest free block of the lowest chunk with one, so after any frees the next transforms
// made fill the run from its start, in the order they are made. Chunks are kept for the
// life of the process (a later crowd reuses them).
class TransformBlocks {
public:
    static TransformBlocks& Instance() {
        static auto* blocks = new TransformBlocks();  // never destroyed: transforms may die at exit
        return *blocks;
    }

    // A block of `size` bytes; with a `line`, one whose byte `line` opens a cache line
    // (blocks of whole lines), else one of 16-byte steps.
    static constexpr std::size_t kAnyLine = ~std::size_t{0};
    void* Take(std::size_t size, std::size_t line) {
        if (!Owns(size)) return ::operator new(size);
        const std::size_t blockSize = line == kAnyLine ? (size + 15) & ~std::size_t{15} : RoundUp(size);
        const std::size_t phase = line == kAnyLine ? 0 : (kLine - line % kLine) % kLine;
        const std::lock_guard<std::mutex> lock(mutex_);
        Run& run = RunOf(blockSize, phase);
        while (run.firstFree < run.chunks.size() && run.chunks[run.firstFree]->freeCount == 0)
            ++run.firstFree;
        if (run.firstFree == run.chunks.size()) run.chunks.push_back(NewChunk(run));
        Chunk* chunk = run.chunks[run.firstFree];
        for (std::size_t word = 0;; ++word) {
            if (chunk->free[word] == 0) continue;
            const auto bit = static_cast<std::size_t>(std::countr_zero(chunk->free[word]));
            chunk->free[word] &= chunk->free[word] - 1;
            --chunk->freeCount;
            return reinterpret_cast<char*>(chunk) + kFirstBlock + run.phase +
                   (word * 64 + bit) * run.blockSize;
        }
    }

    // A block Take gave for a size Owns.
    void Give(void* block) noexcept {
        Chunk* chunk = reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(block) & ~(kChunkBytes - 1));
        const std::lock_guard<std::mutex> lock(mutex_);
        Run& run = *chunk->run;
        const auto index =
            static_cast<std::size_t>(static_cast<char*>(block) - reinterpret_cast<char*>(chunk) -
                                     kFirstBlock - run.phase) /
            run.blockSize;
        chunk->free[index / 64] |= uint64_t{1} << (index % 64);
        ++chunk->freeCount;
        run.firstFree = std::min(run.firstFree, static_cast<std::size_t>(chunk->number));
    }

    // Sizes outside [kMinBlock, kMaxBlock] come from the general heap.
    static bool Owns(std::size_t size) {
        const std::size_t blockSize = RoundUp(size);  // the larger of the two roundings
        return blockSize >= kMinBlock && blockSize <= kMaxBlock;
    }

private:
    static constexpr std::size_t kChunkBytes = std::size_t{1} << 21;  // one huge page
    static constexpr std::size_t kFirstBlock = 4096;                  // after the chunk's header
    static constexpr std::size_t kMinBlock = 128, kMaxBlock = 1024;
    static constexpr std::size_t kLine = 64;
    // Whole lines: every block of a run starts at the same place in its first line.
    static std::size_t RoundUp(std::size_t size) { return (size + kLine - 1) & ~(kLine - 1); }
    static constexpr std::size_t kWords = (kChunkBytes - kFirstBlock) / kMinBlock / 64 + 1;
    struct Run;
    struct Chunk {
        Run* run;
        uint32_t number;
        uint32_t freeCount;
        uint64_t free[kWords];
    };
    static_assert(sizeof(Chunk) <= kFirstBlock);
    struct Run {
        std::size_t blockSize = 0;
        std::size_t phase = 0;      // where the first block starts in its line
        std::size_t firstFree = 0;  // no chunk before this one has a free block
        std::vector<Chunk*> chunks;
    };

    Run& RunOf(std::size_t blockSize, std::size_t phase) {
        for (Run& run : runs_)
            if (run.blockSize == blockSize && run.phase == phase) return run;
        runs_.emplace_back();  // a deque: runs stay where they are
        runs_.back().blockSize = blockSize;
        runs_.back().phase = phase;
        return runs_.back();
    }

    static Chunk* NewChunk(Run& run) {
        void* memory = MapChunk();
        auto* chunk = static_cast<Chunk*>(memory);
        chunk->run = &run;
        chunk->number = static_cast<uint32_t>(run.chunks.size());
        const std::size_t blocks = (kChunkBytes - kFirstBlock - run.phase) / run.blockSize;
        chunk->freeCount = static_cast<uint32_t>(blocks);
        for (std::size_t word = 0; word < kWords; ++word) {
            const std::size_t from = word * 64;
            const std::size_t n = blocks > from ? std::min<std::size_t>(blocks - from, 64) : 0;
            chunk->free[word] = n == 64 ? ~uint64_t{0} : (uint64_t{1} << n) - 1;
        }
        return chunk;
    }

    // A chunk's memory, aligned to its size. On Linux straight from the system, asked to be
    // one huge page: a battle's units are a page or more apart in their chunk (each with its
    // parts' transforms between them), and a pass over thousands of them would otherwise
    // walk as many pages, each a translation miss.
    static void* MapChunk() {
#if defined(__linux__)
        const std::size_t span = 2 * kChunkBytes;
        void* mapped = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) throw std::bad_alloc();
        const auto start = reinterpret_cast<std::uintptr_t>(mapped);
        const std::uintptr_t aligned = (start + kChunkBytes - 1) & ~(kChunkBytes - 1);
        if (aligned > start) munmap(mapped, aligned - start);
        if (const std::uintptr_t end = aligned + kChunkBytes; end < start + span)
            munmap(reinterpret_cast<void*>(end), start + span - end);
        madvise(reinterpret_cast<void*>(aligned), kChunkBytes, MADV_HUGEPAGE);
        return reinterpret_cast<void*>(aligned);
#else
        void* memory = std::aligned_alloc(kChunkBytes, kChunkBytes);
        if (!memory) throw std::bad_alloc();
        return memory;
#endif
    }

    std::mutex mutex_;
    std::deque<Run> runs_;
};
#endif

}  // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
void* Transform::operator new(std::size_t size) {
    // What a rect's position write touches, from the parent to its layout cache (the epoch
    // and the anchor reference), lies in one cache line of every rect transform from the
    // blocks: the bars' pass writes thousands of them a frame. A plain transform's move
    // spans its world translation and its stamp, more than a line whatever the phase, and
    // its blocks stay in 16-byte steps (whole lines made the unit moves slower).
    constexpr std::size_t hot = offsetof(Transform, parent_);
    static_assert(offsetof(RectTransform, cache_) + offsetof(RectTransform::LayoutCache, reference) +
                      sizeof(Vector2) - hot <=
                  64);
#if KORVO_TRANSFORM_BLOCKS
    return TransformBlocks::Instance().Take(size,
                                            size == sizeof(RectTransform) ? hot : TransformBlocks::kAnyLine);
#else
    return ::operator new(size);
#endif
}

void Transform::operator delete(void* block, std::size_t size) noexcept {
    if (!block) return;
#if KORVO_TRANSFORM_BLOCKS
    if (TransformBlocks::Owns(size)) {
        TransformBlocks::Instance().Give(block);
        return;
    }
#endif
    // The unsized form: not every compiler offers the sized one by default (clang 16 does not).
    static_cast<void>(size);
    ::operator delete(block);
}
#pragma GCC diagnostic pop

Transform::Transform() : Transform(false) {}

Transform::Transform(bool isRect) : isRect_(isRect) {}

// A copy keeps the local values; parent and children are the copier's business.
Transform::Transform(const Transform& other)
    : Component(other),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_),
      localPosition_(other.localPosition_),
      isRect_(other.isRect_) {}

Transform::~Transform() = default;

// ---- cached world values ----

const detail::Basis3& Transform::LocalBasis() const {
    if (localBasisDirty_) {
        // The columns of TRS's upper 3x3: each rotated axis times its scale.
        localBasis_ = detail::QuaternionToBasis(localRotation_);
        localBasis_.c0 *= localScale_.x;
        localBasis_.c1 *= localScale_.y;
        localBasis_.c2 *= localScale_.z;
        localBasisDirty_ = false;
    }
    return localBasis_;
}

// The parent's affine matrix times the local TRS, written out: the local matrix's last row is
// (0, 0, 0, 1), so the terms a 4x4 product would add are exact zeros and the sums below, taken
// in the same order, give the same floats. A position-only change recomputes the translation.
void Transform::UpdateWorld() const {
    const Matrix4x4* parentWorld = nullptr;
    if (parent_) {
        if (parent_->stale_ != Stale::None) parent_->UpdateWorld();
        parent_->childRead_ = true;
        parentWorld = &parent_->localToWorld_;
    }
    if (stale_ == Stale::All) {
        const detail::Basis3& b = LocalBasis();
        Matrix4x4& w = localToWorld_;
        if (parentWorld) {
            const Matrix4x4& p = *parentWorld;
            const auto column = [&p](const Vector3& c) { return p.MultiplyVector(c); };
            const Vector3 c0 = column(b.c0), c1 = column(b.c1), c2 = column(b.c2);
            w.m00 = c0.x, w.m10 = c0.y, w.m20 = c0.z;
            w.m01 = c1.x, w.m11 = c1.y, w.m21 = c1.z;
            w.m02 = c2.x, w.m12 = c2.y, w.m22 = c2.z;
            worldRotation_ = parent_->worldRotation_ * localRotation_;
        } else {
            w.m00 = b.c0.x, w.m10 = b.c0.y, w.m20 = b.c0.z;
            w.m01 = b.c1.x, w.m11 = b.c1.y, w.m21 = b.c1.z;
            w.m02 = b.c2.x, w.m12 = b.c2.y, w.m22 = b.c2.z;
            worldRotation_ = localRotation_;
        }
    }
    const Vector3 t = parentWorld ? parentWorld->MultiplyPoint3x4(localPosition_) : localPosition_;
    localToWorld_.m03 = t.x;
    localToWorld_.m13 = t.y;
    localToWorld_.m23 = t.z;
    stale_ = Stale::None;
}

// A new transform's stamps start in a range of their own (the high half counts transforms,
// the low half its changes), so a reader never mistakes a new transform for the one it read.
uint64_t Transform::FirstWorldStamp() {
    static std::atomic<uint64_t> transforms{0};
    return (transforms.fetch_add(1, std::memory_order_relaxed) + 1) << 32U;
}

// A node is never less stale than its parent, so the walk stops at a node already as stale as
// the change. A node read since its last change is fresh along with its ancestors, so a change
// anywhere above reaches it and gives it a new stamp. Children that have not recomputed their
// world values since the last full walk are all fully stale: the walk over them is skipped
// (for a unit moved every frame whose parts nobody reads, that is the whole cost of a move).
void Transform::MarkWorldDirty(Stale level) {
    if (stale_ >= level) return;
    if (stale_ == Stale::None) {
        ++worldStamp_;
        NoteWorldChange();
    }
    // The basis is recomputed only from fully stale: a node that becomes so may read another.
    if (level == Stale::All) ++basisStamp_;
    stale_ = level;
    inverseDirty_ = true;
    if (!childRead_) return;
    // After a full walk every child is fully stale; after a position walk some may be
    // stale in position only, and a later full change must still reach them.
    if (level == Stale::All) childRead_ = false;
    MarkChildren(level);
}

void Transform::MarkChildren(Stale level) {
    for (Transform* child : children_)
        child->MarkWorldDirty(level);
}

// ---- hierarchy ----

void Transform::DetachFromParentOrScene() {
    GameObject* go = gameObject_;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find(siblings.begin(), siblings.end(), this);
        if (it != siblings.end()) siblings.erase(it);
        parent_ = nullptr;
    } else {
        detail::Scenes::RemoveRoot(detail::World::SceneOf(go), go);
    }
}

void Transform::AttachTo(Transform* parent) {
    GameObject* go = gameObject_;
    int32_t scene = detail::World::SceneOf(go);
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
        scene = detail::World::SceneOf(parent->gameObject_);
    } else {
        detail::Scenes::AddRoot(scene, go);
    }
    if (detail::World::SceneOf(go) != scene) detail::World::SetSceneOfSubtree(go, scene);
    // The rects of this subtree now lie in another parent rect.
    if (isRect_) RectTransform::LayoutChanged();
    MarkWorldDirty();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* go = gameObject_;
    if (!go || dead_ || parent == parent_) return;
    if (detail::World::IsDying(go) ||
        (parent && (parent->dead_ || detail::World::IsDying(parent->gameObject_)))) {
        Debug::LogError("Cannot change the parent of '" + name() +
                        "' while it or the new parent is being destroyed.");
        return;
    }
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError("Cannot make '" + parent->name() + "' the parent of '" + name() +
                        "': it lies below it.");
        return;
    }
    Matrix4x4 world;
    Quaternion worldRotation;
    if (worldPositionStays) {
        world = localToWorldMatrix();
        worldRotation = rotation();
    }
    const Rect oldRect = isRect_ ? static_cast<RectTransform*>(this)->rect() : Rect();
    Transform* oldParent = parent_;

    DetachFromParentOrScene();
    AttachTo(parent);
    StructureChanges::Note();

    if (worldPositionStays) AdoptWorld(world, worldRotation);
    if (isRect_) {
        auto* self = static_cast<RectTransform*>(this);
        if (worldPositionStays)
            self->AnchoredFromLocal();
        else
            self->SyncLocalPosition(self->ParentRect());
        self->AfterOwnRectChange(oldRect);
    }

    detail::World::UpdateActiveInHierarchy(go);
    if (go->dead_) return;
    SendToSubtree(this, &Component::OnTransformParentChanged);
    if (oldParent && !oldParent->dead_)
        detail::World::SendHierarchyMessage(oldParent->gameObject_, &Component::OnTransformChildrenChanged);
    if (parent_)
        detail::World::SendHierarchyMessage(parent_->gameObject_, &Component::OnTransformChildrenChanged);
}

void Transform::AdoptWorld(const Matrix4x4& world, const Quaternion& worldRotation) {
    if (parent_) {
        const Matrix4x4 local = Matrix4x4::AffineProduct(parent_->worldToLocalMatrix(), world);
        localRotation_ = Quaternion::Inverse(parent_->rotation()) * worldRotation;
        localPosition_ = local.GetPosition();
        localScale_ = ScaleOf(local, localRotation_);
    } else {
        localPosition_ = world.GetPosition();
        localRotation_ = worldRotation;
        localScale_ = ScaleOf(world, worldRotation);
    }
    localBasisDirty_ = true;
    MarkWorldDirty();
}

Transform* Transform::GetChild(int32_t index) const {
    if (index < 0 || index >= childCount())
        throw lang::ArgumentOutOfRangeException("index", "Transform child out of bounds.");
    return children_[static_cast<size_t>(index)];
}

int32_t Transform::GetSiblingIndex() const {
    if (parent_) {
        auto& v = parent_->children_;
        return static_cast<int32_t>(std::find(v.begin(), v.end(), this) - v.begin());
    }
    if (!gameObject_) return 0;
    auto* roots = detail::Scenes::Roots(detail::World::SceneOf(gameObject_));
    if (!roots) return 0;
    auto it = std::find(roots->begin(), roots->end(), gameObject_);
    return it == roots->end() ? 0 : static_cast<int32_t>(it - roots->begin());
}

namespace {

template <class T>
void MoveWithin(std::vector<T>& list, T item, int32_t index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    const auto clamped =
        static_cast<size_t>(std::clamp<int32_t>(index, 0, static_cast<int32_t>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(clamped), item);
}

}  // namespace

void Transform::SetSiblingIndex(int32_t index) {
    if (parent_) {
        MoveWithin(parent_->children_, this, index);
    } else if (gameObject_) {
        if (auto* roots = detail::Scenes::Roots(detail::World::SceneOf(gameObject_)))
            MoveWithin(*roots, gameObject_, index);
    }
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int32_t>::max());
}

namespace {

const Transform* FindPath(const Transform* from, std::string_view path) {
    if (path.empty()) return from;
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (int32_t i = 0; i < from->childCount(); ++i) {
        const Transform* child = from->GetChild(i);
        if (child->name() != head) continue;
        if (slash == std::string_view::npos) return child;
        if (const Transform* found = FindPath(child, rest)) return found;
    }
    return nullptr;
}

}  // namespace

Transform* Transform::Find(std::string_view path) const {
    return const_cast<Transform*>(FindPath(this, path));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* parent) const {
    if (!parent) return false;
    for (const Transform* t = this; t; t = t->parent_)
        if (t == parent) return true;
    return false;
}

void Transform::DetachChildren() {
    std::vector<Transform*> children = children_;
    for (Transform* child : children)
        child->SetParent(nullptr, true);
}

// ---- local values ----

void Transform::AnchoredFromLocalOfRect() {
    static_cast<RectTransform*>(this)->AnchoredFromLocal();
}

void Transform::SetLocalRotation(const Quaternion& value) {
    localRotation_ = value;
    localBasisDirty_ = true;
    MarkWorldDirty();
}

void Transform::SetLocalScale(const Vector3& value) {
    localScale_ = value;
    localBasisDirty_ = true;
    MarkWorldDirty();
}

void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    localRotation_ = rotation;
    localBasisDirty_ = true;
    MarkWorldDirty();
    SetLocalPosition(position);
}

// ---- world values ----

void Transform::SetRotation(const Quaternion& value) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * value : value);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    if (parent_) {
        SetLocalPositionAndRotation(parent_->InverseTransformPoint(position),
                                    Quaternion::Inverse(parent_->rotation()) * rotation);
    } else {
        SetLocalPositionAndRotation(position, rotation);
    }
}

Vector3 Transform::lossyScale() const {
    if (stale_ != Stale::None) UpdateWorld();
    return ScaleOf(localToWorld_, worldRotation_);
}

void Transform::SetRight(const Vector3& value) {
    SetRotation(Quaternion::FromToRotation(Vector3::right, value));
}
void Transform::SetUp(const Vector3& value) {
    SetRotation(Quaternion::FromToRotation(Vector3::up, value));
}
void Transform::SetForward(const Vector3& value) {
    SetRotation(Quaternion::LookRotation(value));
}

void Transform::RefreshWorldToLocal() const {
    if (stale_ != Stale::None) UpdateWorld();
    if (inverseDirty_) {
        // The world matrix is affine: its inverse is the 3x3 inverse and a translation.
        worldToLocal_ = localToWorld_.AffineInverse();
        inverseDirty_ = false;
    }
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return localToWorldMatrix().MultiplyPoint3x4(point);
}
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return worldToLocalMatrix().MultiplyPoint3x4(point);
}
Vector3 Transform::TransformDirection(const Vector3& direction) const {
    return rotation() * direction;
}
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}
Vector3 Transform::TransformVector(const Vector3& vector) const {
    return localToWorldMatrix().MultiplyVector(vector);
}
Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return worldToLocalMatrix().MultiplyVector(vector);
}

// ---- motion ----

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    if (relativeTo == Space::World)
        SetPosition(position() + translation);
    else
        SetPosition(position() + TransformDirection(translation));
}

void Transform::Translate(const Vector3& translation, const Transform* relativeTo) {
    SetPosition(position() + (relativeTo ? relativeTo->TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        const Quaternion current = rotation();
        SetRotation(current * (Quaternion::Inverse(current) * turn * current));
    }
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    const Vector3 worldAxis = relativeTo == Space::Self ? TransformDirection(axis) : axis;
    SetRotation(Quaternion::Normalize(Quaternion::AngleAxis(angle, worldAxis) * rotation()));
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    const Quaternion turn = Quaternion::AngleAxis(angle, axis);
    SetPosition(point + turn * (position() - point));
    SetRotation(Quaternion::Normalize(turn * rotation()));
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 forward = worldPosition - position();
    if (forward == Vector3::zero) return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

}  // namespace engine
