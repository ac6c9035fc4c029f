// Instantiate: copies a game object hierarchy with its components.
//
// The copy is built in limbo (no scene, inactive, no hooks): first the objects
// and transforms, then every other component through the clone function that
// AddComponent<T> registered (T's copy constructor). While components are
// copied, every Ref made records where it lives; afterwards the Refs that point
// into the original hierarchy are pointed at the copies, OnCloned runs on each
// copy, the copy is placed (parent, pose) and activation hooks run.

#include <unordered_set>

#include "engine/core/ContactHooks.h"
#include "engine/core/EngineInternal.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "lang/Exceptions.h"

namespace engine::detail {

class CloneRecorder {
public:
    std::unordered_set<RefBase*> refs;  // lookups only

    // Points every recorded Ref that names an original at its copy.
    void Patch(const CloneMap& map) {
        for (RefBase* ref : refs) {
            if (!ref->IsAlive()) continue;
            if (Object* copy = map.Find(ref->obj_)) ref->Rebind(copy);
        }
    }
};

void RecordRef(RefBase* ref) {
    activeCloneRecorder->refs.insert(ref);
}
void ForgetRef(RefBase* ref) {
    activeCloneRecorder->refs.erase(ref);
}

namespace {

struct RecorderScope {
    CloneRecorder recorder;
    CloneRecorder* outer;
    RecorderScope() : outer(activeCloneRecorder) { activeCloneRecorder = &recorder; }
    void End() {
        activeCloneRecorder = outer;
        outer = nullptr;
    }
    ~RecorderScope() {
        if (activeCloneRecorder == &recorder) activeCloneRecorder = outer;
    }
};

}  // namespace

struct World::Cloning {
    struct Pair {
        GameObject* original;
        GameObject* copy;
    };

    // Objects and transforms, depth-first; no hooks (limbo).
    static GameObject* CopyTree(GameObject* original, CloneMap& map, std::vector<Pair>& pairs) {
        GameObject* copy = AdoptObject(std::make_unique<GameObject>(GameObject::PassKey{}, original->name()));
        copy->tag_ = original->tag_;
        copy->layer_ = original->layer_;
        copy->activeSelf_ = original->activeSelf_;
        Transform* source = original->transform_;
        std::unique_ptr<Component> t = source->cloneFunction_(*source);
        auto* transform = static_cast<Transform*>(t.get());
        transform->gameObject_ = copy;
        transform->cloneFunction_ = source->cloneFunction_;
        copy->transform_ = transform;
        copy->components_.push_back(std::move(t));
        map.Add(original, copy);
        map.Add(source, transform);
        pairs.push_back({original, copy});
        for (Transform* child : source->children_) {
            GameObject* childCopy = CopyTree(child->gameObject_, map, pairs);
            childCopy->transform_->parent_ = transform;
            transform->children_.push_back(childCopy->transform_);
        }
        return copy;
    }

    using ComponentPairs = std::vector<std::pair<const Component*, Component*>>;

    static void CopyComponents(const std::vector<Pair>& pairs, CloneMap& map, ComponentPairs& copied) {
        for (const Pair& p : pairs) {
            auto& list = p.original->components_;
            for (size_t i = 1; i < list.size(); ++i) {
                Component* c = list[i].get();
                if (c->dead_) continue;
                if (!c->cloneFunction_) {
                    Debug::LogWarning("A component of '" + p.original->name() +
                                      "' cannot be copied: it was not added with AddComponent<T>.");
                    continue;
                }
                std::unique_ptr<Component> copy = c->cloneFunction_(*c);
                copy->gameObject_ = p.copy;
                copy->cloneFunction_ = c->cloneFunction_;
                copy->hookMask_ = c->hookMask_;
                if ((c->hookMask_ & ~p.copy->hooks_ & (detail::kHookTriggerStay2D | detail::kHookCollisionStay2D)) !=
                    0)
                    ++detail::stayHookGrowth;
                p.copy->hooks_ |= c->hookMask_;
                map.Add(c, copy.get());
                copied.emplace_back(c, copy.get());
                p.copy->components_.push_back(std::move(copy));
            }
        }
    }

    static void NotifyCloned(const ComponentPairs& copied, const CloneMap& map) {
        for (const auto& [original, copy] : copied)
            SafeCall([&] { copy->OnCloned(*original, map); });
    }

    static GameObject* Build(GameObject* original, CloneMap& map) {
        std::vector<Pair> pairs;
        ComponentPairs copied;
        RecorderScope scope;
        GameObject* copy = nullptr;
        try {
            copy = CopyTree(original, map, pairs);
            CopyComponents(pairs, map, copied);
        } catch (...) {
            scope.End();
            if (copy) DestroyNow(copy);
            throw;
        }
        scope.End();
        scope.recorder.Patch(map);
        NotifyCloned(copied, map);
        copy->SetName(original->name() + "(Clone)");
        return copy;
    }

    // Puts the copy under `parent` (or at the root of the scene new objects go to). A
    // rectangle keeps its layout values and is placed in the new parent's rectangle.
    static void Place(GameObject* copy, Transform* parent) {
        Transform* t = copy->transform_;
        if (!parent) SetSceneOfSubtree(copy, Scenes::TargetForNewObjects());
        t->AttachTo(parent);
        if (t->isRect_) {
            auto* rect = static_cast<RectTransform*>(t);
            rect->SyncLocalPosition(rect->ParentRect());
        }
    }

    // The copy's children were laid out in the original's rectangle: when the copy's own
    // rectangle differs (a stretched root under a parent of another size), they follow it,
    // as after a change of parent.
    static void Relayout(const Transform* from, Transform* to) {
        if (!from->isRect_ || !to->isRect_) return;
        static_cast<RectTransform*>(to)->AfterOwnRectChange(static_cast<const RectTransform*>(from)->rect());
    }

    static void CheckParent(Transform* parent) {
        if (parent && (parent->dead_ || IsDying(parent->gameObject_)))
            throw lang::ArgumentException("The parent of the copy has been destroyed.", "parent");
    }

    static GameObject* SourceOf(Object* original, Component*& asComponent) {
        if (!original || original->IsMarkedDestroyed())
            throw lang::ArgumentException("The Object you want to instantiate is null.", "original");
        asComponent = nullptr;
        if (auto* go = dynamic_cast<GameObject*>(original)) return go;
        if (auto* c = dynamic_cast<Component*>(original)) {
            asComponent = c;
            return c->gameObject_;
        }
        throw lang::NotSupportedException("Instantiate copies game objects and components.");
    }

    static Object* Result(GameObject* copy, Component* asComponent, const CloneMap& map) {
        UpdateActiveInHierarchy(copy);
        if (!asComponent) return copy;
        return map.Find(asComponent);
    }

    static Object* Instantiate(Object* original, Transform* parent, bool worldPositionStays) {
        Component* asComponent = nullptr;
        GameObject* source = SourceOf(original, asComponent);
        CheckParent(parent);
        CloneMap map;
        GameObject* copy = Build(source, map);
        Place(copy, parent);
        Transform* from = source->transform_;
        Transform* to = copy->transform_;
        if (!parent) {
            // A root copy: the original's world position and rotation, its local scale.
            to->SetPositionAndRotation(from->position(), from->rotation());
        } else if (worldPositionStays) {
            to->AdoptWorld(from->localToWorldMatrix(), from->rotation());
            if (to->isRect_) static_cast<RectTransform*>(to)->AnchoredFromLocal();
        }
        Relayout(from, to);
        return Result(copy, asComponent, map);
    }

    static Object* InstantiateAt(Object* original, const Vector3& position, const Quaternion& rotation,
                                 Transform* parent) {
        Component* asComponent = nullptr;
        GameObject* source = SourceOf(original, asComponent);
        CheckParent(parent);
        CloneMap map;
        GameObject* copy = Build(source, map);
        Place(copy, parent);
        copy->transform_->SetPositionAndRotation(position, rotation);
        Relayout(source->transform_, copy->transform_);
        return Result(copy, asComponent, map);
    }
};

Object* InstantiateObject(Object* original, Transform* parent, bool worldPositionStays) {
    return World::Cloning::Instantiate(original, parent, worldPositionStays);
}

Object* InstantiateObjectAt(Object* original, const Vector3& position, const Quaternion& rotation,
                            Transform* parent) {
    return World::Cloning::InstantiateAt(original, position, rotation, parent);
}

}  // namespace engine::detail
