#pragma once
// A multicast event whose subscription is safe from any thread: adding and
// removing hold a short lock, and raising walks a snapshot taken under it.
// Handlers whose target is gone are skipped.

#include <mutex>

#include "lang/Delegate.h"

namespace KorvoCommon {

template <class... Args>
class PoolEvent {
public:
    void Add(const lang::Action<Args...>& handler) {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Event.Add(handler);
    }
    // Removes the last equal handler; false when there was none.
    bool Remove(const lang::Action<Args...>& handler) {
        std::lock_guard<std::mutex> lock(m_Lock);
        return m_Event.Remove(handler);
    }
    int Count() const {
        std::lock_guard<std::mutex> lock(m_Lock);
        return m_Event.Count();
    }
    void Invoke(Args... args) const {
        lang::Event<Args...> snapshot;
        {
            std::lock_guard<std::mutex> lock(m_Lock);
            snapshot = m_Event;
        }
        snapshot.Invoke(args...);
    }

private:
    mutable std::mutex m_Lock;
    lang::Event<Args...> m_Event;
};

}  // namespace KorvoCommon
