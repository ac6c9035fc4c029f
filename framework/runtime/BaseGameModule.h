#pragma once
// Game modules: components the game instance adds, initialises and releases.
// BaseGameModule<> is the base of every module; BaseGameModule<T> is the
// singleton form, whose class-level Instance() is the live module of type T
// (set when the module is created, cleared when it is destroyed).

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

template <class T = void>
class BaseGameModule;

template <>
class BaseGameModule<void> : public engine::MonoBehaviour {
public:
    // Called by the game instance when it adds the module.
    virtual void InitGameModule() = 0;
    // Called by the game instance when it releases its modules.
    virtual void ReleaseGameModule() = 0;

protected:
    BaseGameModule() = default;
    BaseGameModule(const BaseGameModule&) = default;
};

template <class T>
class BaseGameModule : public BaseGameModule<void> {
public:
    // The live module of type T, or null before it exists (and once it is destroyed).
    static T* Instance() { return instance_.Get(); }

    void Awake() override { instance_ = static_cast<T*>(this); }
    void OnDestroy() override {
        if (instance_.Get() == static_cast<T*>(this)) instance_ = nullptr;
    }

protected:
    BaseGameModule() = default;
    BaseGameModule(const BaseGameModule&) = default;

private:
    static inline engine::Ref<T> instance_;
};
