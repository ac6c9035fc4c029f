#pragma once
// Message<T>: like Event<T>, but the data is passed by reference, so each
// listener may change it and the next listener (and finally the caller) sees
// the change.

#include <cstdint>

#include "extensions/ListenerList.h"

namespace EngineExtensions {

template <class T>
class IMessageListener {
public:
    virtual ~IMessageListener() = default;
    virtual void OnExecute(T& messageData, int32_t funcId) = 0;
};

// One registration of a Message<T>.
template <class T>
using MessageListenerFunc = detail::ListenerFunc<IMessageListener<T>>;

template <class T>
class Message final {
public:
    Message() = default;
    Message(const Message&) = delete;
    Message& operator=(const Message&) = delete;

    // Same rules as Event<T>::AddListener.
    void AddListener(IMessageListener<T>* listener, int32_t funcId) {
        _listeners.Add(listener, funcId, "listener");
    }
    void RemoveListener(IMessageListener<T>* listener, int32_t funcId) {
        _listeners.Remove(listener, funcId);
    }

    // Calls every listener in order with the same storage. Same rules as Event<T>::Execute.
    void Execute(T& messageData) {
        _listeners.Execute([&messageData](IMessageListener<T>* listener, int32_t funcId) {
            listener->OnExecute(messageData, funcId);
        });
    }

    bool hasListener() const { return _listeners.hasListener(); }

private:
    detail::ListenerList<IMessageListener<T>> _listeners;
};

}  // namespace EngineExtensions
