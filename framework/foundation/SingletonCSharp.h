#pragma once
// Plain-object singletons: one instance of T per process, created on the first
// Instance() call from any thread (at most one is ever created, even when several
// threads ask at once), living to the end of the process. T derives from
// SingletonCSharp<T> and has a parameterless constructor SingletonCSharp can call.

#include <atomic>
#include <mutex>

#include "framework/foundation/IInitable.h"
#include "lang/Exceptions.h"

namespace KorvoCommon {

template <class T>
class SingletonCSharp {
public:
    // The instance, created on first use. A failing constructor reaches the caller
    // and a later call tries again.
    static T& Instance() {
        T* instance = m_Instance.load(std::memory_order_acquire);
        if (instance) return *instance;
        std::lock_guard<std::mutex> lock(m_LockHelper);
        instance = m_Instance.load(std::memory_order_relaxed);
        if (!instance) {
            instance = new T();
            m_Instance.store(instance, std::memory_order_release);
        }
        return *instance;
    }
    // The instance, or nullptr before the first Instance(); never creates.
    static T* InsanceNonAlloc() { return m_Instance.load(std::memory_order_acquire); }

    // Destroys the instance so that the next Instance() makes a new one (tests).
    // No other thread may use the instance meanwhile.
    static void ResetInstanceForTests() {
        std::lock_guard<std::mutex> lock(m_LockHelper);
        delete m_Instance.exchange(nullptr);
    }

    SingletonCSharp(const SingletonCSharp&) = delete;
    SingletonCSharp& operator=(const SingletonCSharp&) = delete;

protected:
    // Throws InvalidOperationException while an instance exists. A directly
    // constructed object never becomes the instance.
    SingletonCSharp() {
        if (m_Instance.load(std::memory_order_acquire))
            throw lang::InvalidOperationException("Can't create singleton instance more than once.");
    }
    virtual ~SingletonCSharp() = default;

private:
    static inline std::atomic<T*> m_Instance{nullptr};
    static inline std::mutex m_LockHelper;
};

// A plain singleton with the initialisation protocol: NotInited until Init
// (then Standby); ResetAll back to Standby; UnInit back to NotInited.
template <class T>
class SingletonManagerCSharp : public SingletonCSharp<T>, public detail::PlainInitProtocol {
protected:
    SingletonManagerCSharp() = default;
};

}  // namespace KorvoCommon
