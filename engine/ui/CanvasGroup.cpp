#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ScratchVector.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// Calls visit(group) for the enabled groups at and above `t`, stopping after
// the first with ignoreParentGroups or when visit returns false.
template <class F>
void VisitGroups(const Transform* t, F&& visit) {
    detail::ScratchVector<CanvasGroup*> groups;
    for (; t != nullptr; t = t->parent()) {
        t->gameObject()->GetComponents(*groups);
        bool stop = false;
        for (CanvasGroup* g : *groups) {
            if (!g->enabled()) continue;
            if (!visit(*g)) return;
            if (g->ignoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}
}  // namespace

bool CanvasGroup::AllowsInteraction(const Transform* t) {
    bool allowed = true;
    VisitGroups(t, [&allowed](const CanvasGroup& g) {
        allowed = g.interactable();
        return allowed;
    });
    return allowed;
}

float CanvasGroup::InheritedAlpha(const Transform* t) {
    float alpha = 1.f;
    VisitGroups(t, [&alpha](const CanvasGroup& g) {
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

}  // namespace engine
