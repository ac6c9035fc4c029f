/*
 * Registers each enabled graphic with its root canvas, builds its mesh on demand and decides
 * whether the filters above it let a ray cast through. RefreshCanvas is the single way in to a
 * canvas's list and Unregister the way out; both keep registeredCanvas_ and canvasIndex_ in step
 * with that list. The enable, disable and reparent hooks lead to these two.
 */
#include "engine/ui/Graphic.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/ScratchVector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

// The copy starts unregistered and with a dirty mesh; it joins a canvas through its own
// RefreshCanvas.
Graphic::Graphic(const Graphic& other)
    : MonoBehaviour(other),
      color_(other.color_),
      raycastTarget_(other.raycastTarget_),
      material_(other.material_) {}

const VertexHelper& Graphic::mesh() {
    if (verticesDirty_) {
        // Cleared before the hook runs, so a SetVerticesDirty call made inside OnPopulateMesh
        // survives and the next mesh() rebuilds.
        verticesDirty_ = false;
        mesh_.Clear();
        OnPopulateMesh(mesh_);
    }
    return mesh_;
}

Rect Graphic::GetPixelAdjustedRect() const {
    const RectTransform* rt = rectTransform();
    return rt != nullptr ? rt->rect() : Rect();
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = GetPixelAdjustedRect();
    const Color32 c(color_);
    vh.AddVert(Vector3(r.xMin(), r.yMin(), 0.0F), c, Vector4(0.0F, 0.0F));
    vh.AddVert(Vector3(r.xMin(), r.yMax(), 0.0F), c, Vector4(0.0F, 1.0F));
    vh.AddVert(Vector3(r.xMax(), r.yMax(), 0.0F), c, Vector4(1.0F, 1.0F));
    vh.AddVert(Vector3(r.xMax(), r.yMin(), 0.0F), c, Vector4(1.0F, 0.0F));
    // The two triangles share the diagonal from bottom left to top right and wind the same way.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

Graphic::~Graphic() {
    // The canvas keeps a raw pointer to this graphic, which has to leave the list before the
    // object goes.
    Unregister();
}

RectTransform* Graphic::rectTransform() const {
    Transform* t = transform();
    return t != nullptr && t->isRectTransform() ? static_cast<RectTransform*>(t) : nullptr;
}

Canvas* Graphic::canvas() const {
    return Canvas::FindCanvas(transform());
}

void Graphic::RefreshCanvas() {
    // A disabled or inactive graphic gets null here, so the same call also takes it off its
    // canvas.
    Canvas* root = isActiveAndEnabled() ? Canvas::FindRootCanvas(transform()) : nullptr;
    // With an unchanged root, the graphic keeps its index and its cached box.
    if (root == registeredCanvas_) return;
    Unregister();
    if (root != nullptr) {
        registeredCanvas_ = root;
        root->AddGraphic(this);
    }
}

void Graphic::Unregister() {
    if (registeredCanvas_ != nullptr) registeredCanvas_->RemoveGraphic(this);
    registeredCanvas_ = nullptr;
    canvasIndex_ = -1;
}

void Graphic::OnEnable() {
    RefreshCanvas();
}

void Graphic::OnDisable() {
    Unregister();
}

void Graphic::OnTransformParentChanged() {
    RefreshCanvas();
}

bool Graphic::Raycast(const Vector2& screenPoint, Camera* eventCamera) const {
    bool ignoreParentGroups = false;
    detail::ScratchVector<Component*> components;
    for (const Transform* t = transform(); t != nullptr;) {
        t->gameObject()->GetComponents(*components);
        bool continueTraversal = true;
        for (Component* c : *components) {
            if (auto* canvas = detail::ComponentCast<Canvas>(c)) {
                if (!canvas->enabled()) return false;
                // Ends the climb only; the remaining components on this object are still asked.
                if (canvas->overrideSorting()) continueTraversal = false;
                continue;
            }
            auto* filter = detail::ComponentCast<ICanvasRaycastFilter>(c);
            if (filter == nullptr) continue;
            if (auto* group = detail::ComponentCast<CanvasGroup>(c)) {
                if (!group->enabled() || ignoreParentGroups) continue;
                // The group that sets the flag is still asked itself. Later groups on this object
                // and those on the parents are skipped, while filters of other kinds still count.
                if (group->ignoreParentGroups()) ignoreParentGroups = true;
            }
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
        t = continueTraversal ? t->parent() : nullptr;
    }
    return true;
}

}  // namespace engine
