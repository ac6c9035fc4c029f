#pragma once
// Saves a record at once through the strategy that holds it (the save-data module's), so an
// owner's change survives the process being killed before the next save of all records.
// Nothing happens for a record no strategy has published.

#include "framework/runtime/DataStrategy.h"

template <class T>
void SaveRecordNow(const T* record) {
    if (auto* strategy = DataStrategy<T>::Instance(); strategy && strategy->Data() == record)
        strategy->SaveData();
}
