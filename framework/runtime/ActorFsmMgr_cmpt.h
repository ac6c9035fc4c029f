#pragma once
// ActorFsmMgr_cmpt<T>: a plain actor component that runs one state (ActorFSM)
// at a time with interrupt priorities, fed by a queue of orders (ActorOrder).
//
// Each frame: with no state, the head order runs (done: it is dropped and the
// following ones run while no state is installed); then the running state
// updates, and is removed when it reports finished unless a state change
// happened during its update (the version moved). Every state change moves
// the version.
//
// States and orders are handed over as std::unique_ptr and handed back to
// their type's pool (StaticSimplePool) when they end; a state or order that is
// replaced or dropped from inside its own call is kept alive until that call
// returns.
//
// Sleep: a state with nothing to do until something interrupts it (a road walk
// stepped by its battle system's pass) may put the manager's update to sleep on
// its owner's update list. Every call that changes the state or the orders wakes
// it (ChangeFSM, AddOrder, SetOrder, Clear, FinishFsm), and so does Wake(); a new
// life starts awake. A derived manager hears every change of the sleep
// (OnSleepChanged).

#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "framework/runtime/ActorCmpt.h"
#include "framework/runtime/ActorFSM.h"
#include "framework/runtime/ActorOrder.h"
#include "framework/runtime/IUpdate.h"
#include "library/StaticSimplePool.h"

template <class T>
class ActorFsmMgr_cmpt : public ActorCmpt<T>, public IUpdate {
public:
    using Fsm = ActorFSM<T>;
    using Order = ActorOrder<T>;

    ActorFsmMgr_cmpt() { ReserveRetired(); }
    // A copy (of a template's actor) starts idle. Both kinds get room for one ended
    // state and order now, so that a pooled actor's first lives (mostly one state and
    // one order at a time) allocate when it is made rather than in a frame.
    ActorFsmMgr_cmpt(const ActorFsmMgr_cmpt& other) : ActorCmpt<T>(other) { ReserveRetired(); }
    ~ActorFsmMgr_cmpt() override = default;

    // Incremented by every state change.
    int32_t version = 0;

    // The running state, or null.
    Fsm* FSM() const { return _fsm.get(); }
    // ChangeFSM with priority Always.
    void SetFSM(std::unique_ptr<Fsm>&& value) { ChangeFSM(std::move(value), E_FsmInterruptPriority::Always); }

    // Refused (false; `value` stays with the caller) when a state runs and
    // `priority` is below its InterruptPriorityType. Otherwise the running
    // state's OnDestroy runs and it goes back to its pool, `value` becomes the
    // running state (none for null), the version moves, and the new state's
    // Start runs; true.
    bool ChangeFSM(std::unique_ptr<Fsm>&& value, E_FsmInterruptPriority priority) {
        if (_fsm && static_cast<int32_t>(priority) < static_cast<int32_t>(_fsm->InterruptPriorityType()))
            return false;
        Wake();
        CallScope scope(*this);
        if (_fsm) {
            Fsm* old = _fsm.get();
            old->OnDestroy(this);
            if (_fsm.get() == old) RetireFsm(std::move(_fsm));
        }
        _fsm = std::move(value);
        ++version;
        if (_fsm) _fsm->Start(this);
        return true;
    }

    // Queues an order; when it is the only one and no state runs, it runs at once
    // (and, done, makes way for the next).
    void AddOrder(std::unique_ptr<Order> order) {
        if (!order) return;
        Wake();
        CallScope scope(*this);
        Order* added = order.get();
        _orders.push_back(std::move(order));
        if (_orders.size() == 1 && !_fsm && added->Update(this)) NextOrder();
    }
    // Replaces the queue by this order (the dropped ones get no OnDestroy and are
    // not pooled). A running state of priority Always or Self is removed and the
    // order runs at once; a state of priority Force or higher keeps running and
    // the order waits for it to end.
    void SetOrder(std::unique_ptr<Order> order) {
        if (!order) return;
        Wake();
        CallScope scope(*this);
        for (auto& dropped : _orders)
            RetireOrder(std::move(dropped), false);
        _orders.clear();
        _orders.push_back(std::move(order));
        const bool interruptible = !_fsm || _fsm->InterruptPriorityType() == E_FsmInterruptPriority::Always ||
                                   _fsm->InterruptPriorityType() == E_FsmInterruptPriority::Self;
        if (interruptible) {
            RemoveCurFsm();
            if (!_orders.empty() && _orders.front()->Update(this)) NextOrder();
        }
    }

    // Ends the running state and destroys every queued order (OnDestroy, pooled).
    void Clear() {
        Wake();
        CallScope scope(*this);
        RemoveCurFsm();
        while (!_orders.empty()) {
            std::unique_ptr<Order> order = std::move(_orders.front());
            _orders.pop_front();
            order->OnDestroy(this);
            RetireOrder(std::move(order), true);
        }
    }

    int32_t OrderCount() const { return static_cast<int32_t>(_orders.size()); }
    Order* CurrentOrder() const { return _orders.empty() ? nullptr : _orders.front().get(); }

    // Ends the running state as if its update had reported it finished, when it is
    // still `fsm` (false otherwise); the manager wakes to run the next order.
    bool FinishFsm(const Fsm* fsm) {
        if (!fsm || _fsm.get() != fsm) return false;
        Wake();
        RemoveCurFsm();
        return true;
    }

    // The manager's update leaves (true) or rejoins its owner's update list. Before
    // init nothing changes (every entry is listed awake).
    void Sleep(bool asleep) {
        if (asleep == asleep_) return;
        if (T* owner = this->Owner(); owner && this->Inited()) {
            owner->SetComponentUpdateAsleep(static_cast<IUpdate*>(this), asleep);
            asleep_ = asleep;
            OnSleepChanged();
        }
    }
    // Inline and one compare when awake: every state and order change calls it.
    void Wake() {
        if (asleep_) Sleep(false);
    }
    bool Asleep() const { return asleep_; }

    bool Enabled() const override { return ActorCmpt<T>::Enabled(); }
    void OnUpdate(float delta) override {
        CallScope scope(*this);
        if (!_fsm) {
            if (!_orders.empty() && _orders.front()->Update(this)) NextOrder();
            if (!_fsm) return;
        }
        const int32_t before = version;
        Fsm* running = _fsm.get();
        if (running->Update(this, delta) && version == before) RemoveCurFsm();
    }

protected:
    // Runs the head order once; done, it makes way for the next.
    void UpdateOrder() {
        CallScope scope(*this);
        if (!_orders.empty() && _orders.front()->Update(this)) NextOrder();
    }
    // Drops the finished head (pooled, no OnDestroy) and runs the following ones
    // while no state runs and each is done at once.
    void NextOrder() {
        CallScope scope(*this);
        while (true) {
            if (_orders.empty()) return;
            std::unique_ptr<Order> finished = std::move(_orders.front());
            _orders.pop_front();
            RetireOrder(std::move(finished), true);
            if (_fsm) return;
            if (_orders.empty()) return;
            if (!_orders.front()->Update(this)) return;
        }
    }
    // Ends the running state (OnDestroy, pooled); the version does not move.
    void RemoveCurFsm() {
        if (!_fsm) return;
        CallScope scope(*this);
        Fsm* old = _fsm.get();
        old->OnDestroy(this);
        if (_fsm.get() == old) RetireFsm(std::move(_fsm));
    }

    void OnInitBegin(Actor* owner) override {
        ActorCmpt<T>::OnInitBegin(owner);
        asleep_ = false;  // listed afresh
        OnSleepChanged();
    }
    void OnRelease() override {
        Clear();
        asleep_ = false;  // the owner's lists are emptied
        OnSleepChanged();
    }
    // The manager fell asleep or woke (Asleep() tells which).
    virtual void OnSleepChanged() {}

private:
    // While any call into states or orders runs, ended ones wait here, so none
    // is destroyed under its own call. A scope runs around every frame of every
    // unit, so leaving it costs one flag test when nothing ended.
    struct CallScope {
        explicit CallScope(ActorFsmMgr_cmpt& m) : mgr(m) { ++mgr._depth; }
        ~CallScope() {
            if (--mgr._depth == 0 && mgr._retiredAny) mgr.Flush();
        }
        ActorFsmMgr_cmpt& mgr;
    };

    void ReserveRetired() {
        _retiredFsms.reserve(1);
        _flushFsms.reserve(1);
        _pooledOrders.reserve(1);
        _flushPooled.reserve(1);
        _retiredOrders.reserve(1);
        _flushDropped.reserve(1);
    }
    void RetireFsm(std::unique_ptr<Fsm> fsm) {
        _fsm.reset();
        _retiredFsms.push_back(std::move(fsm));
        _retiredAny = true;
    }
    void RetireOrder(std::unique_ptr<Order> order, bool pooled) {
        _retiredAny = true;
        if (pooled)
            _pooledOrders.push_back(std::move(order));
        else
            _retiredOrders.push_back(std::move(order));
    }
    // Hands the ended states and orders to their pools. The lists are swapped into
    // scratch lists that keep their capacity, so that a steady stream of ended states
    // does not allocate.
    void Flush() {
        while (!_retiredFsms.empty() || !_pooledOrders.empty() || !_retiredOrders.empty()) {
            _flushFsms.swap(_retiredFsms);
            _flushPooled.swap(_pooledOrders);
            _flushDropped.swap(_retiredOrders);
            for (auto& f : _flushFsms)
                Korvo::StaticSimplePool<>::Release(std::move(f));
            for (auto& o : _flushPooled)
                Korvo::StaticSimplePool<>::Release(std::move(o));
            _flushFsms.clear();
            _flushPooled.clear();
            _flushDropped.clear();
        }
        _retiredAny = false;
    }

    std::unique_ptr<Fsm> _fsm;
    std::deque<std::unique_ptr<Order>> _orders;
    std::vector<std::unique_ptr<Fsm>> _retiredFsms;
    std::vector<std::unique_ptr<Order>> _pooledOrders;
    std::vector<std::unique_ptr<Order>> _retiredOrders;
    std::vector<std::unique_ptr<Fsm>> _flushFsms;
    std::vector<std::unique_ptr<Order>> _flushPooled;
    std::vector<std::unique_ptr<Order>> _flushDropped;
    int32_t _depth = 0;
    bool _retiredAny = false;  // something waits in the retired lists
    bool asleep_ = false;      // the update entry is asleep on the owner's list
};
