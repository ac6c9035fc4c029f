#pragma once
// A value with a dirty flag: the first value set in a dirty cycle wins until the holder
// is cleaned (SetDataOnce is refused while dirty). One thread at a time.

#include <utility>

namespace KorvoCommon {

template <class T>
class DirtyValue {
public:
    T Data{};

    bool IsDirty() const { return m_IsDirty; }
    void SetIsDirty(bool dirty) { m_IsDirty = dirty; }

    // When clean: marks dirty, stores `val` and returns true. When dirty: false, nothing changes.
    bool SetDataOnce(T val) {
        if (m_IsDirty) return false;
        m_IsDirty = true;
        Data = std::move(val);
        return true;
    }
    // Marks clean and stores `val`.
    void Reset(T val) {
        m_IsDirty = false;
        Data = std::move(val);
    }
    void MakeClean() { m_IsDirty = false; }
    void MakeDirty() { m_IsDirty = true; }

private:
    bool m_IsDirty = false;
};

}  // namespace KorvoCommon
