/*
 * Walks the late-update list for one pass.
 */
#include "framework/runtime/UpdateProcesser.h"

void UpdateProcesser::OnLateUpdate(float delta) {
    for (uint32_t i = 0; i < _lateUpdatesComponents.Size(); ++i) {
        const Entry<ILateUpdate> entry = _lateUpdatesComponents[i];
        // Must come before any use of entry.item, which dangles once a tracked updater is
        // destroyed.
        if (!Alive(entry.life)) continue;
        if (entry.item->Enabled()) entry.item->OnLateUpdate(delta);
    }
}
