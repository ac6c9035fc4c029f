/*
 * Resets, reparents, searches, copies and clears transforms in the scene hierarchy. On a null
 * transform the methods that change something return quietly, while FindChild and FindParent throw
 * ArgumentNullException. Loops that take children away count down or keep taking the first child,
 * since removal shifts later indices. ResetTransform is the optional last step of both reparenting
 * methods.
 */
#include "framework/foundation/TransformUtility.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "lang/Exceptions.h"

namespace KorvoCommon {

using engine::Transform;

void TransformUtility::ResetTransform(Transform* tran) {
    if (!tran) return;
    // A RectTransform is placed by its anchors, so zeroing both offsets makes its rectangle
    // coincide with them; a plain transform just returns to its parent's origin.
    if (tran->isRectTransform()) {
        auto* rect = static_cast<engine::RectTransform*>(tran);
        rect->SetAnchoredPosition(engine::Vector2(0, 0));
        rect->SetOffsetMin(engine::Vector2(0, 0));
        rect->SetOffsetMax(engine::Vector2(0, 0));
    } else {
        tran->SetLocalPosition(engine::Vector3(0, 0, 0));
    }
    tran->SetLocalRotation(engine::Quaternion::identity);
    tran->SetLocalScale(engine::Vector3(1, 1, 1));
}

void TransformUtility::SetParent(Transform* tran, Transform* parent, bool resetTransform) {
    if (!tran) return;
    if (tran->parent() != parent) tran->SetParent(parent, false);
    // Comes after the parent change because the reset values are local to whichever parent is
    // current.
    if (resetTransform) ResetTransform(tran);
}

void TransformUtility::ReparentChildren(Transform* tran, Transform* targetTran, bool resetTransform) {
    if (!tran) return;
    if (!targetTran) {
        if (!resetTransform) tran->DetachChildren();
        return;
    }
    // Moving a child to another parent takes it out of tran, so counting down keeps the remaining
    // indices valid; children A, B, C move as C, B, A.
    for (int32_t i = tran->childCount() - 1; i >= 0; --i) {
        Transform* child = tran->GetChild(i);
        child->SetParent(targetTran, true);
        if (resetTransform) ResetTransform(child);
    }
}

void TransformUtility::ChangeLayer(Transform* tran, int32_t layer, bool includeChildren) {
    if (!tran || layer < 0 || layer > 31) return;
    tran->gameObject()->SetLayer(layer);
    if (!includeChildren) return;
    for (int32_t i = 0; i < tran->childCount(); ++i)
        ChangeLayer(tran->GetChild(i), layer, true);
}

Transform* TransformUtility::FindChild(Transform* tran, std::string_view childName, bool recursive) {
    if (!tran) throw lang::ArgumentNullException("tran");
    if (Transform* direct = tran->Find(childName)) return direct;
    if (!recursive) return nullptr;
    // Depth first: child 0's whole subtree is searched before child 1, so A/B/X wins over the
    // shallower C/X when A precedes C.
    for (int32_t i = 0; i < tran->childCount(); ++i) {
        if (Transform* found = FindChild(tran->GetChild(i), childName, true)) return found;
    }
    return nullptr;
}

Transform* TransformUtility::FindParent(Transform* tran, std::string_view parentName, bool recursive) {
    if (!tran) throw lang::ArgumentNullException("tran");
    for (Transform* p = tran->parent(); p; p = p->parent()) {
        if (p->name() == parentName) return p;
        if (!recursive) break;
    }
    return nullptr;
}

Transform* TransformUtility::FindNearestTransform(const engine::Vector3& origin, float radius,
                                                  int32_t layerMask,
                                                  const lang::Func<bool, Transform*>& filterFunc) {
    std::vector<engine::RaycastHit> hits(1024);
    // The buffer caps the candidates at 1024, and the nearest is picked among those only.
    const int32_t n =
        engine::Physics::SphereCastNonAlloc(origin, radius, engine::Vector3::up, hits, 0.01f, layerMask);
    Transform* nearest = nullptr;
    float best = 0.0f;
    for (int32_t i = 0; i < n; ++i) {
        Transform* t = hits[static_cast<std::size_t>(i)].transform();
        if (!t) continue;
        if (!filterFunc.IsEmpty() && !filterFunc.Invoke(t)) continue;
        const float d = engine::Vector3::Distance(t->position(), origin);
        // Distance runs to the transform's position, not the hit point. Testing nearest lets the
        // first candidate in although best starts at 0; ties keep the earlier one, so distances 5,
        // 3, 3 pick the second.
        if (!nearest || d < best) {
            nearest = t;
            best = d;
        }
    }
    return nearest;
}

void TransformUtility::SyncTransform(Transform* srcTran, Transform* dstTran, bool worldSpace) {
    if (!srcTran || !dstTran) return;
    if (worldSpace) {
        // World mode leaves the destination's scale as it is; local mode copies it.
        dstTran->SetPositionAndRotation(srcTran->position(), srcTran->rotation());
    } else {
        dstTran->SetLocalPositionAndRotation(srcTran->localPosition(), srcTran->localRotation());
        dstTran->SetLocalScale(srcTran->localScale());
    }
}

void TransformUtility::DestroyAllChilds(Transform* trans) {
    if (!trans) return;
    for (int32_t i = trans->childCount() - 1; i >= 0; --i)
        engine::Object::Destroy(trans->GetChild(i)->gameObject());
}

void TransformUtility::DestroyAllChildsImmediately(Transform* trans) {
    if (!trans) return;
    // DestroyImmediate shrinks the list at once, so index 0 is a new child on each pass: 3, 2, 1,
    // 0.
    while (trans->childCount() > 0) {
        const int32_t before = trans->childCount();
        engine::Object::DestroyImmediate(trans->GetChild(0)->gameObject());
        if (trans->childCount() >= before) break;  // never spin on a child that could not go
    }
}

}  // namespace KorvoCommon
