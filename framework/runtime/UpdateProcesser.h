#pragma once
// UpdateProcesser: two ordered lists of updaters, one called by OnUpdate and
// one by OnLateUpdate, in registration order. The game instance runs one for
// its modules; every actor runs one for its components.
//
// A pass walks its list by index while the index is below the current count,
// with no copy: an updater appended during the pass is called in the same
// pass; removing an entry at or before the current index shifts the later
// entries down, so the one that moves into the current slot is skipped this
// pass. Enabled is read just before each call. An exception from an updater
// ends the pass and reaches the caller. The same object may be listed twice
// (it is then called twice).
//
// The processor does not own its updaters. An updater that is an engine object
// (or any lang::Trackable) is skipped once it is destroyed, so a stale entry is
// never called; others must be removed before they die.

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/runtime/ILateUpdate.h"
#include "framework/runtime/IUpdate.h"
#include "lang/Trackable.h"

class UpdateProcesser {
public:
    UpdateProcesser() = default;
    UpdateProcesser(const UpdateProcesser&) = delete;
    UpdateProcesser& operator=(const UpdateProcesser&) = delete;

    // Appends `comp` to the update list if it is an IUpdate and to the late list
    // if it is an ILateUpdate (both, or neither); no duplicate check. Null is ignored.
    template <class T>
    void AddUpdater(T* comp) {
        if (!comp) return;
        if constexpr (std::is_polymorphic_v<T>) {
            const lang::Trackable* tracked = dynamic_cast<const lang::Trackable*>(comp);
            if (auto* u = dynamic_cast<IUpdate*>(comp)) _updateComponents.push_back(MakeEntry(u, tracked));
            if (auto* l = dynamic_cast<ILateUpdate*>(comp))
                _lateUpdatesComponents.push_back(MakeEntry(l, tracked));
        }
    }
    // Removes the first occurrence of `comp` from each list that holds it.
    template <class T>
    void RemoveUpdater(T* comp) {
        if (!comp) return;
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto* u = dynamic_cast<IUpdate*>(comp)) RemoveFirst(_updateComponents, u);
            if (auto* l = dynamic_cast<ILateUpdate*>(comp)) RemoveFirst(_lateUpdatesComponents, l);
        }
    }
    // Empties both lists.
    void Clear() {
        _updateComponents.clear();
        _lateUpdatesComponents.clear();
    }

    // Calls OnUpdate(delta) on each listed IUpdate whose Enabled is true.
    void OnUpdate(float delta);
    // Calls OnLateUpdate(delta) on each listed ILateUpdate whose Enabled is true.
    void OnLateUpdate(float delta);

    int32_t UpdateCount() const { return static_cast<int32_t>(_updateComponents.size()); }
    int32_t LateUpdateCount() const { return static_cast<int32_t>(_lateUpdatesComponents.size()); }

private:
    template <class I>
    struct Entry {
        I* item;
        std::weak_ptr<const void> life;  // set for a tracked updater
        bool tracked;
        bool Alive() const { return !tracked || !life.expired(); }
    };

    template <class I>
    static Entry<I> MakeEntry(I* item, const lang::Trackable* tracked) {
        return Entry<I>{item, tracked ? tracked->LifeToken() : std::weak_ptr<const void>(),
                        tracked != nullptr};
    }
    template <class I>
    static void RemoveFirst(std::vector<Entry<I>>& list, I* item) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].item == item) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    std::vector<Entry<IUpdate>> _updateComponents;
    std::vector<Entry<ILateUpdate>> _lateUpdatesComponents;
};
