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
// never called; others must be removed before they die. Removal matches live
// entries only: the stale entry of a destroyed updater never stands in for a new
// object that happens to live at the same address.
//
// Layout, for the frame walk: an entry is 16 bytes (the updater and the slot of
// its life token), the life tokens live in a side array, and the first few
// entries of each list are stored inside the processor itself (an actor's
// components are then read from the actor's own memory, with no list to load).
// The update list comes last, so that what its owner keeps right after the
// processor (an actor's flags, then its own members) shares its cache lines.

#include <cstdint>
#include <cstring>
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
            if (auto* u = dynamic_cast<IUpdate*>(comp))
                _updateComponents.PushBack({u, TakeLifeSlot(tracked), false});
            if (auto* l = dynamic_cast<ILateUpdate*>(comp))
                _lateUpdatesComponents.PushBack({l, TakeLifeSlot(tracked), false});
        }
    }
    // Removes the first live occurrence of `comp` from each list that holds it.
    template <class T>
    void RemoveUpdater(T* comp) {
        if (!comp) return;
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto* u = dynamic_cast<IUpdate*>(comp)) RemoveFirstLive(_updateComponents, u);
            if (auto* l = dynamic_cast<ILateUpdate*>(comp)) RemoveFirstLive(_lateUpdatesComponents, l);
        }
    }
    // An asleep updater keeps its place in the update list but is not called (nor
    // its Enabled read) until woken; the first live occurrence of `comp` is set.
    // Every updater is awake when added.
    void SetAsleep(IUpdate* comp, bool asleep) {
        for (uint32_t i = 0; i < _updateComponents.Size(); ++i) {
            if (_updateComponents[i].item == comp && Alive(_updateComponents[i].life)) {
                _updateComponents[i].asleep = asleep;
                return;
            }
        }
    }
    // Whether some live entry of the update list is awake.
    bool AnyUpdateAwake() const {
        for (uint32_t i = 0; i < _updateComponents.Size(); ++i)
            if (!_updateComponents[i].asleep && Alive(_updateComponents[i].life)) return true;
        return false;
    }
    // Empties both lists.
    void Clear() {
        _updateComponents.Clear();
        _lateUpdatesComponents.Clear();
        _lives.clear();
        _freeLives.clear();
    }

    // Calls OnUpdate(delta) on each listed IUpdate whose Enabled is true.
    void OnUpdate(float delta) {
        // By index, re-reading the count: the list may change under the walk.
        for (uint32_t i = 0; i < _updateComponents.Size(); ++i) {
            const Entry<IUpdate> entry =
                _updateComponents[i];  // the call may grow the list and move its entries
            if (entry.asleep || !Alive(entry.life)) continue;
            if (entry.item->Enabled()) entry.item->OnUpdate(delta);
        }
    }
    // Calls OnLateUpdate(delta) on each listed ILateUpdate whose Enabled is true.
    void OnLateUpdate(float delta);

    int32_t UpdateCount() const { return static_cast<int32_t>(_updateComponents.Size()); }
    int32_t LateUpdateCount() const { return static_cast<int32_t>(_lateUpdatesComponents.Size()); }

    // Asks the memory system for the first updaters of the update list (a frame
    // walk calls it a little ahead of OnUpdate). Never changes anything.
    void PrefetchUpdaters() const {
        const uint32_t n =
            _updateComponents.Size() < kPrefetchCount ? _updateComponents.Size() : kPrefetchCount;
        for (uint32_t i = 0; i < n; ++i)
            if (!_updateComponents[i].asleep) __builtin_prefetch(_updateComponents[i].item, 0, 3);
    }
    // Asks the memory system for what a pass over the update list reads of the
    // processor (the list's count and its first entries, stored in it).
    void PrefetchSelf() const {
        const char* list = reinterpret_cast<const char*>(&_updateComponents);
        __builtin_prefetch(list, 0, 3);
        __builtin_prefetch(list + sizeof(_updateComponents) - 1, 0, 3);
    }

private:
    static constexpr uint32_t kPrefetchCount = 4;
    static constexpr int32_t kUntracked = -1;

    template <class I>
    struct Entry {
        I* item;
        int32_t life;  // slot in _lives, or kUntracked
        bool asleep = false;
    };

    // A list of trivially copyable entries whose first N live inside the list.
    template <class E, uint32_t N>
    class InlineList {
        static_assert(std::is_trivially_copyable_v<E>);

    public:
        InlineList() = default;
        InlineList(const InlineList&) = delete;
        InlineList& operator=(const InlineList&) = delete;
        ~InlineList() {
            if (data_ != inline_) delete[] data_;
        }

        uint32_t Size() const { return size_; }
        const E* Data() const { return data_; }
        E& operator[](std::size_t i) { return data_[i]; }
        const E& operator[](std::size_t i) const { return data_[i]; }

        void PushBack(const E& e) {
            if (size_ == capacity_) Grow();
            data_[size_++] = e;
        }
        void Erase(uint32_t i) {
            std::memmove(data_ + i, data_ + i + 1, (size_ - i - 1) * sizeof(E));
            --size_;
        }
        void Clear() { size_ = 0; }

    private:
        void Grow() {
            const uint32_t capacity = capacity_ * 2;
            E* grown = new E[capacity];
            std::memcpy(grown, data_, size_ * sizeof(E));
            if (data_ != inline_) delete[] data_;
            data_ = grown;
            capacity_ = capacity;
        }

        E* data_ = inline_;
        uint32_t size_ = 0;
        uint32_t capacity_ = N;
        E inline_[N];
    };

    bool Alive(int32_t life) const {
        return life == kUntracked || !_lives[static_cast<std::size_t>(life)].expired();
    }
    int32_t TakeLifeSlot(const lang::Trackable* tracked) {
        if (!tracked) return kUntracked;
        if (!_freeLives.empty()) {
            const int32_t slot = _freeLives.back();
            _freeLives.pop_back();
            _lives[static_cast<std::size_t>(slot)] = tracked->LifeToken();
            return slot;
        }
        _lives.push_back(tracked->LifeToken());
        return static_cast<int32_t>(_lives.size()) - 1;
    }
    void FreeLifeSlot(int32_t life) {
        if (life == kUntracked) return;
        _lives[static_cast<std::size_t>(life)].reset();
        _freeLives.push_back(life);
    }
    template <class List, class I>
    void RemoveFirstLive(List& list, I* item) {
        for (uint32_t i = 0; i < list.Size(); ++i) {
            if (list[i].item == item && Alive(list[i].life)) {
                FreeLifeSlot(list[i].life);
                list.Erase(i);
                return;
            }
        }
    }

    InlineList<Entry<ILateUpdate>, 1> _lateUpdatesComponents;
    std::vector<std::weak_ptr<const void>> _lives;  // life tokens of tracked updaters
    std::vector<int32_t> _freeLives;
    InlineList<Entry<IUpdate>, 4> _updateComponents;  // last: see the top of this file
};
