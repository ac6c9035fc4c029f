#pragma once
// Drag events: a hub per payload type and game mode through which draggable objects (gears,
// gates, board pieces) tell drop targets (grid cells, the recycle area, gates) that a drag
// begins, moves over them and ends on them.
//
// Drop targets register with On and leave with Off (typically when enabled and disabled);
// they are not owned and must leave before they are destroyed. Draggables report in world
// coordinates:
//   OnDragBegin  every target's OnDragStart (registration order), then a move;
//   OnDrag       the targets whose rectangle holds the point: OnPointEnter for each that was
//                not under it before (registration order), then OnPointExit for each that
//                was and is no longer; targets that stay get nothing;
//   OnDragEnd    the first target (registration order) under the point whose OnDragClick
//                returns true takes the drop; every target then gets OnDragEnd; returns the
//                taker or null.
// A rectangle holds a point on its left and bottom edges, not on its right and top ones.
//
// Pointer ownership (for draggables that use it): the first pointer written to PointerId
// owns the drag until ClearPointerId with that pointer; Press tells whether one does. So a
// second finger can neither start, move nor end the drag in progress.
//
// The newest manager of a payload type is GameDragEventMgr<T>::Instance(). GameDragEventMgr<>
// is the gear game's hub (payload GearDragParams, GearDragParams.h). Main thread only;
// targets may register and leave from inside the calls (each call walks a snapshot).

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "library/InstanceClass.h"

template <class T>
class IGameDragEvent {
public:
    virtual ~IGameDragEvent() = default;
    // The target's rectangle in world units (lower-left corner, width, height).
    virtual engine::Rect AABB() const = 0;
    virtual void OnDragStart(T info) = 0;
    virtual void OnDragEnd(T info) = 0;
    virtual void OnPointEnter(T info) = 0;
    virtual void OnPointExit(T info) = 0;
    // Never called by the manager.
    virtual void OnPointStay(T info) { (void)info; }
    // True: this target takes the drop.
    virtual bool OnDragClick(T info) = 0;
};

struct GearDragParams;

template <class T = GearDragParams>
class GameDragEventMgr : public Korvo::InstanceClass<GameDragEventMgr<T>> {
public:
    using Target = IGameDragEvent<T>;
    static constexpr int32_t kNoPointer = -2;

    GameDragEventMgr() = default;
    GameDragEventMgr(const GameDragEventMgr&) = delete;
    GameDragEventMgr& operator=(const GameDragEventMgr&) = delete;

    bool Press() const { return _pointerId != kNoPointer; }
    int32_t PointerId() const { return _pointerId; }
    // Takes effect only while no pointer owns the drag.
    void SetPointerId(int32_t pointerId) {
        if (_pointerId == kNoPointer) _pointerId = pointerId;
    }
    // Releases the drag when `pointerId` owns it (true); otherwise changes nothing (false).
    bool ClearPointerId(int32_t pointerId) {
        if (pointerId != _pointerId) return false;
        _pointerId = kNoPointer;
        return true;
    }

    // Registers a target once; a second registration changes nothing. Null is ignored.
    void On(Target* target) {
        if (target && !Listed(_events, target)) _events.push_back(target);
    }
    // Removes a target (also from the sets under the pointer); an unknown one changes nothing.
    void Off(Target* target) {
        Erase(_events, target);
        Erase(_prevPoint, target);
        Erase(_curPoint, target);
    }
    const std::vector<Target*>& Targets() const { return _events; }

    void OnDragBegin(engine::Vector2 pos, const T& info) {
        const std::vector<Target*> targets = _events;
        for (Target* target : targets)
            if (Registered(target)) target->OnDragStart(info);
        OnDrag(pos, info);
    }

    void OnDrag(engine::Vector2 pos, const T& info) {
        std::swap(_prevPoint, _curPoint);
        _curPoint.clear();
        const std::vector<Target*> targets = _events;
        for (Target* target : targets) {
            if (!Registered(target) || !Contains(target->AABB(), pos)) continue;
            _curPoint.push_back(target);
            if (!Listed(_prevPoint, target)) target->OnPointEnter(info);
        }
        for (Target* target : _curPoint)
            Erase(_prevPoint, target);
        const std::vector<Target*> left = _prevPoint;
        _prevPoint.clear();
        for (Target* target : left)
            if (Registered(target)) target->OnPointExit(info);
    }

    Target* OnDragEnd(engine::Vector2 pos, const T& info) {
        Target* taker = nullptr;
        const std::vector<Target*> targets = _events;
        for (Target* target : targets) {
            if (!Registered(target) || !Contains(target->AABB(), pos)) continue;
            if (target->OnDragClick(info)) {
                taker = target;
                break;
            }
        }
        for (Target* target : targets)
            if (Registered(target)) target->OnDragEnd(info);
        _prevPoint.clear();
        _curPoint.clear();
        return taker;
    }

    // Half-open on the right and top edges.
    static bool Contains(const engine::Rect& rect, engine::Vector2 pos) {
        return pos.x >= rect.x() && pos.x < rect.x() + rect.width() && pos.y >= rect.y() &&
               pos.y < rect.y() + rect.height();
    }

private:
    static bool Listed(const std::vector<Target*>& list, Target* target) {
        return std::find(list.begin(), list.end(), target) != list.end();
    }
    static void Erase(std::vector<Target*>& list, Target* target) {
        list.erase(std::remove(list.begin(), list.end(), target), list.end());
    }
    // A target that left during this call is not called again.
    bool Registered(Target* target) const { return Listed(_events, target); }

    std::vector<Target*> _events;
    std::vector<Target*> _prevPoint;
    std::vector<Target*> _curPoint;
    int32_t _pointerId = kNoPointer;
};
