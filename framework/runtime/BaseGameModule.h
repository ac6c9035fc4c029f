#pragma once
// BaseGameModule<>: the base of every game module, a script component that the
// game instance lists, initialises, registers with its update processor and
// relays the application's life to (see BaseGameInstance). BaseGameModule<T>
// is the singleton form: a class-level Instance() per T, set when the module
// is created and cleared when it is destroyed.
//
// A module that also implements IUpdate (or ILateUpdate) is updated by the
// game instance; it resolves Enabled() to this class's:
//   bool Enabled() const override { return BaseGameModule<MyModule>::Enabled(); }
// A module that overrides Awake, Start or OnDestroy calls the base hook first.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

template <class T = void>
class BaseGameModule;

template <>
class BaseGameModule<void> : public engine::MonoBehaviour {
public:
    // The module's initialisation, called when the game instance adds it.
    virtual void InitGameModule() = 0;
    // Called by nothing in the framework; for modules that want a second step.
    virtual void LateInitGameModule() {}
    virtual void OnGameFocus(bool focus) { (void)focus; }
    virtual void OnGamePause(bool pause) { (void)pause; }
    virtual void OnGameQuit() {}
    // On the game instance's destruction every module is pre-released, then released.
    virtual void PreReleaseGameModule() {}
    virtual void ReleaseGameModule() = 0;
    // The component's enabled flag.
    virtual bool Enabled() const { return enabled(); }

protected:
    BaseGameModule() = default;
    BaseGameModule(const BaseGameModule&) = default;

    // Hands this module to the running game instance's AddGameModule (see autoInit).
    void AddToRunningGameInstance();
};

template <class T>
class BaseGameModule : public BaseGameModule<> {
public:
    // The live module of type T, or null. A second module of T replaces the first;
    // destroying the first afterwards leaves the second.
    static T* Instance() { return instance_.Get(); }
    // Empties the slot (tests; the slot also empties when its module is destroyed).
    static void ResetInstance() { instance_ = nullptr; }

    // Set on the scene object: the module registers itself with the running game
    // instance before its first frame. Such a module must not also be added by the
    // instance, or it is initialised twice.
    bool autoInit = false;

protected:
    BaseGameModule() = default;
    BaseGameModule(const BaseGameModule&) = default;

    void Awake() override { instance_ = engine::Ref<T>(static_cast<T*>(this)); }
    void Start() override {
        if (autoInit) AddToRunningGameInstance();
    }
    void OnDestroy() override {
        if (instance_.RawAddress() == static_cast<const engine::Object*>(this)) instance_ = nullptr;
    }

private:
    static inline engine::Ref<T> instance_{};
};
