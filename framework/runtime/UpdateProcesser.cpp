#include "framework/runtime/UpdateProcesser.h"

void UpdateProcesser::OnUpdate(float delta) {
    // By index, re-reading the count: the list may change under the walk.
    for (uint32_t i = 0; i < _updateComponents.Size(); ++i) {
        const Entry<IUpdate> entry = _updateComponents[i];  // the call may grow the list and move its entries
        if (entry.asleep || !Alive(entry.life)) continue;
        if (entry.item->Enabled()) entry.item->OnUpdate(delta);
    }
}

void UpdateProcesser::OnLateUpdate(float delta) {
    for (uint32_t i = 0; i < _lateUpdatesComponents.Size(); ++i) {
        const Entry<ILateUpdate> entry = _lateUpdatesComponents[i];
        if (!Alive(entry.life)) continue;
        if (entry.item->Enabled()) entry.item->OnLateUpdate(delta);
    }
}
