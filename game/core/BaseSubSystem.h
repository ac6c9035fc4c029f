#pragma once
// BaseSubSystem<>: the root of the game systems that the game system module creates and
// drives (shop, tasks, red points, game over, ...). BaseSubSystem<T> adds the per-kind
// Instance(), set by its InitSystem, which every concrete sub-system calls first from its
// own; the slot empties when that sub-system is destroyed.

template <class T = void>
class BaseSubSystem;

template <>
class BaseSubSystem<void> {
public:
    virtual ~BaseSubSystem() = default;
    virtual void InitSystem() = 0;
    virtual void ReleaseSystem() = 0;
    // The configuration tables have loaded.
    virtual void OnDataTableLoaded() = 0;
    // A new day has begun (after the daily refresh hour); nothing unless overridden.
    virtual void OnNewDayReset() {}
};

template <class T>
class BaseSubSystem : public BaseSubSystem<> {
public:
    static T* Instance() { return m_instance; }
    static void ResetInstance() {
        m_instance = nullptr;
        owner_ = nullptr;
    }

    void InitSystem() override {
        m_instance = static_cast<T*>(this);
        owner_ = this;
    }

protected:
    BaseSubSystem() = default;
    ~BaseSubSystem() override {
        if (owner_ == this) ResetInstance();  // no cast: the T part is gone already
    }

private:
    static inline T* m_instance = nullptr;
    static inline const BaseSubSystem* owner_ = nullptr;
};
