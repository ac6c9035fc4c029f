#include "framework/runtime/UpdateProcesser.h"

void UpdateProcesser::OnUpdate(float delta) {
    // By index, re-reading the count: the list may change under the walk.
    for (std::size_t i = 0; i < _updateComponents.size(); ++i) {
        const Entry<IUpdate>& entry = _updateComponents[i];
        if (!entry.Alive()) continue;
        IUpdate* item = entry.item;  // the call may grow the list and move its entries
        if (item->Enabled()) item->OnUpdate(delta);
    }
}

void UpdateProcesser::OnLateUpdate(float delta) {
    for (std::size_t i = 0; i < _lateUpdatesComponents.size(); ++i) {
        const Entry<ILateUpdate>& entry = _lateUpdatesComponents[i];
        if (!entry.Alive()) continue;
        ILateUpdate* item = entry.item;
        if (item->Enabled()) item->OnLateUpdate(delta);
    }
}
