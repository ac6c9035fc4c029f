/*
 * Keeps a base and an extra value per property row and turns them into final values per type. A
 * setter writes one entry, the update step clamps the sum and marks the type's final value dirty,
 * and the calculator runs only when a read or a snapshot asks for it. _Init has to come first,
 * because the setters ignore ids while the entry table is empty.
 */
#include "game/battle/PropertyCmpt.h"

#include <algorithm>

#include "game/battle/PropertyUtil.h"
#include "lang/Format.h"

std::string PropertyEntry::ToString() const {
    return lang::ToText(finalValue);
}

const PropertyCmpt<>::FinalValues& PropertyCmpt<>::TempFinal() {
    // Refilled on each call, so the calculator pointers follow a table that was rebuilt after
    // PropertyUtil::ResetForTests.
    static FinalValues temp{};
    const auto& calcs = PropertyUtil::Calculators();
    for (std::size_t t = 0; t < temp.size(); ++t)
        temp[t] = PropertyFinalValue{t < calcs.size() ? calcs[t] : nullptr, 0.0F, true};
    return temp;
}

void PropertyCmpt<>::_Init() {
    const auto length = static_cast<std::size_t>(PropertyUtil::ArrayLength());
    // With an unchanged length the entries keep their old values; only the final values start
    // over.
    if (_entries.size() != length) _entries.assign(length, PropertyEntry{});
    _finalValues = TempFinal();
    OnValuesChanged();
}

std::unique_ptr<std::vector<float>> PropertyCmpt<>::Snapshot() {
    std::unique_ptr<std::vector<float>> snapshot = PropertyUtil::SnapshotPool().Get();
    Snapshot(*snapshot);
    return snapshot;
}

std::vector<float>& PropertyCmpt<>::Snapshot(std::vector<float>& outArray) {
    if (outArray.size() != static_cast<std::size_t>(kPropertyTypeCount))
        outArray.assign(static_cast<std::size_t>(kPropertyTypeCount), 0.0F);
    for (std::size_t t = 0; t < _finalValues.size(); ++t)
        outArray[t] = _finalValues[t].Get(_entries);
    return outArray;
}

void PropertyCmpt<>::InitPropertyEntry(const std::vector<PropertyEntry>& entries) {
    std::copy_n(entries.begin(), std::min(entries.size(), _entries.size()), _entries.begin());
    // The entries arrive with their finalValue as given, without a clamp, and may touch any type,
    // so all types are marked.
    for (auto& v : _finalValues)
        v._dirty = true;
    OnValuesChanged();
}

void PropertyCmpt<>::InitEmptyPropertyEntry() {
    std::fill(_entries.begin(), _entries.end(), PropertyEntry{});
    for (auto& v : _finalValues)
        v._dirty = true;
    OnValuesChanged();
}

void PropertyCmpt<>::SetBaseProperty(int32_t id, float value, bool init) {
    if (PropertyEntry* e = Entry(id)) {
        e->baseValue = value;
        UpdateFinalProperty(id, init);
    }
}

void PropertyCmpt<>::ChangeBaseProperty(int32_t id, float value, bool init) {
    if (PropertyEntry* e = Entry(id)) {
        e->baseValue += value;
        UpdateFinalProperty(id, init);
    }
}

void PropertyCmpt<>::SetExtraProperty(int32_t id, float value, bool init) {
    if (PropertyEntry* e = Entry(id)) {
        e->extraValue = value;
        UpdateFinalProperty(id, init);
    }
}

void PropertyCmpt<>::ChangeExtraProperty(int32_t id, float value, bool init) {
    if (PropertyEntry* e = Entry(id)) {
        e->extraValue += value;
        UpdateFinalProperty(id, init);
    }
}

void PropertyCmpt<>::UpdateFinalProperty(int32_t id, bool init) {
    (void)init;
    const auto& fix = PropertyUtil::FixConfigArray();
    const auto index = static_cast<std::size_t>(id);
    // A negative id becomes a huge index in the cast and is turned away here too.
    if (index >= fix.size() || index >= _entries.size()) return;
    const PropertyUtil::FixConfig& f = fix[index];
    PropertyEntry& entry = _entries[index];
    // Only the sum is clamped: with limits 0 to 100, base 80 and extra 50 give 100, and lowering
    // extra by 40 then gives 90, because the stored parts kept their full amounts.
    float value = entry.baseValue + entry.extraValue;
    if (value < f.min)
        value = f.min;
    else if (value > f.max)
        value = f.max;
    entry.finalValue = value;
    const auto t = static_cast<std::size_t>(f.type);
    if (t < _finalValues.size()) _finalValues[t]._dirty = true;
    OnValuesChanged();
}
