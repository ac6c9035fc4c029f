#pragma once
// PropertyCmpt: a table of property entries (one per property row) and, derived
// from them, one lazily computed final value per property type. Changing an
// entry marks only its type dirty; Get recomputes on demand.
//
// PropertyCmpt<T> adds the owner and the battle-flag counters; UnitPropertyCmpt
// (UnitPropertyCmpt.h) keeps a unit's health fraction when its maximum changes.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "config/gen/Shared.h"
#include "game/battle/PropertyCalc.h"
#include "game/battle/PropertyTypes.h"
#include "library/IOnRelease.h"

template <class T = void>
class PropertyCmpt;

template <>
class PropertyCmpt<void> {
public:
    using FinalValues = std::array<PropertyFinalValue, kPropertyTypeCount>;

    PropertyCmpt() = default;
    virtual ~PropertyCmpt() = default;
    PropertyCmpt(const PropertyCmpt&) = delete;
    PropertyCmpt& operator=(const PropertyCmpt&) = delete;

    // The final value of `type`, brought up to date. Types outside 0..26 read 0.
    float Get(cfg::E_PropertyType type) {
        const auto t = static_cast<std::size_t>(type);
        return t < _finalValues.size() ? _finalValues[t].Get(_entries) : 0.0F;
    }
    // A snapshot array from the shared pool, filled; the caller gives it back to
    // PropertyUtil::SnapshotPool() when done.
    std::unique_ptr<std::vector<float>> Snapshot();
    // Fills `outArray` (resized to 27 slots when its length differs) with every final value.
    std::vector<float>& Snapshot(std::vector<float>& outArray);

    // Copies the given entries over this component's (as many as are given and fit).
    void InitPropertyEntry(const std::vector<PropertyEntry>& entries);
    // Zeroes every entry.
    void InitEmptyPropertyEntry();

    // Set, or add to, the base or extra value of entry `id`, then update it.
    // An id outside the table is ignored.
    void SetBaseProperty(int32_t id, float value, bool init);
    void ChangeBaseProperty(int32_t id, float value, bool init);
    void SetExtraProperty(int32_t id, float value, bool init);
    void ChangeExtraProperty(int32_t id, float value, bool init);

    const std::vector<PropertyEntry>& Entries() const { return _entries; }
    // The shared template of final values (built on first use).
    static const FinalValues& TempFinal();

protected:
    // Recomputes entry `id` (base + extra, clamped by its row) and marks its type dirty.
    virtual void UpdateFinalProperty(int32_t id, bool init);
    // Builds the template when needed, sizes the entries like the unit defaults,
    // and copies the template into the final values (all dirty).
    void _Init();
    // Called whenever any final value may have changed (an entry was written, the
    // table was filled again), for owners that cache final values.
    virtual void OnValuesChanged() {}

    FinalValues _finalValues{};
    std::vector<PropertyEntry> _entries;

private:
    PropertyEntry* Entry(int32_t id) {
        return id >= 0 && static_cast<std::size_t>(id) < _entries.size()
                   ? &_entries[static_cast<std::size_t>(id)]
                   : nullptr;
    }
};

template <class T>
class PropertyCmpt : public PropertyCmpt<>, public Korvo::IOnRelease {
public:
    // Rebuilds the final values from the template, binds the owner and clears the flags.
    void Init(T* owner) {
        _Init();
        _owner = owner;
        _battleFlags.fill(0);
    }
    // Forgets the owner.
    void OnRelease() override { _owner = nullptr; }
    T* Owner() const { return _owner; }

    // Counts a flag up (true) or down (false); the counter may go below 0.
    void ChangeBattleFlag(E_BattleFlagType flag, bool addOrRemove) {
        const auto f = static_cast<std::size_t>(flag);
        if (f >= _battleFlags.size()) return;
        _battleFlags[f] += addOrRemove ? 1 : -1;
        OnBattleFlagChanged(flag);
    }
    bool HasBattleFlag(E_BattleFlagType flag) const {
        const auto f = static_cast<std::size_t>(flag);
        return f < _battleFlags.size() && _battleFlags[f] > 0;
    }

protected:
    // A flag's counter moved (for owners whose sleeping parts a flag may concern).
    virtual void OnBattleFlagChanged(E_BattleFlagType flag) { (void)flag; }

    T* _owner = nullptr;
    std::array<int32_t, kBattleFlagSlots> _battleFlags{};
};
