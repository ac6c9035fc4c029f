#pragma once
// Event<T>: listener objects, each registered with an integer function id,
// all called with a value of T when the event is executed. The function id lets
// one listener object serve several events and tell them apart in its single
// OnExecute. Listeners may be added and removed during an execution: one
// removed by an earlier listener is still called in this execution, one added is
// first called in the next. Not connected to the framework's event bus.

#include <cstdint>

#include "extensions/ListenerList.h"

namespace EngineExtensions {

template <class T>
class IEventListener {
public:
    virtual ~IEventListener() = default;
    virtual void OnExecute(T eventData, int32_t funcId) = 0;
};

template <class T>
class IEvent {
public:
    virtual ~IEvent() = default;
    virtual void AddListener(IEventListener<T>* listener, int32_t funcId) = 0;
    virtual void RemoveListener(IEventListener<T>* listener, int32_t funcId) = 0;
};

// One registration of an Event<T>.
template <class T>
using EventListenerFunc = detail::ListenerFunc<IEventListener<T>>;

template <class T>
class Event final : public IEvent<T> {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Appends the pair (the same pair may be added again and is then called once
    // per registration). A null listener throws lang::ArgumentNullException.
    void AddListener(IEventListener<T>* listener, int32_t funcId) override {
        _listeners.Add(listener, funcId, "listener");
    }
    // Removes the first registration of the pair; nothing when there is none.
    void RemoveListener(IEventListener<T>* listener, int32_t funcId) override {
        _listeners.Remove(listener, funcId);
    }
    // Drops every registration.
    void ClearListeners() { _listeners.Clear(); }

    // Calls every listener once, in order of registration. Without listeners it
    // does nothing; executing the event again from inside one of its listeners
    // throws lang::InvalidOperationException. An exception from a listener ends
    // the execution and reaches the caller; the event stays usable.
    void Execute(T eventData) {
        _listeners.Execute([&eventData](IEventListener<T>* listener, int32_t funcId) {
            listener->OnExecute(eventData, funcId);
        });
    }

    bool hasListener() const { return _listeners.hasListener(); }

private:
    detail::ListenerList<IEventListener<T>> _listeners;
};

}  // namespace EngineExtensions
