/*
 * Drives the game modules from the engine's callbacks. A newly created module passes through
 * ListInitAndRegister, which lists, initialises and registers it; from then on the update
 * processor serves it each frame, while focus, pause, quit and destruction walk the list. Awake
 * fills the slot that AddToRunningGameInstance looks up, so a module adding itself earlier is
 * ignored.
 */
#include "framework/runtime/BaseGameInstance.h"

#include "engine/core/Time.h"
#include "framework/foundation/TypeNames.h"
#include "framework/runtime/World.h"

void BaseGameModule<void>::AddToRunningGameInstance() {
    if (BaseGameInstance* instance = BaseGameInstance::Instance()) instance->AddGameModule(this);
}

std::string BaseGameInstance::ModuleTypeName(const std::type_info& type) {
    return KorvoCommon::TypeNames::Simple(type);
}

void BaseGameInstance::AddGameModule(BaseGameModule<>* gameModule) {
    if (!gameModule) return;
    ListInitAndRegister(gameModule, true);
}

void BaseGameInstance::ListInitAndRegister(BaseGameModule<>* module, bool listOnce) {
    // Modules added before the first frame (by autoInit) wait in a list made here.
    if (!baseGameModules_) baseGameModules_.emplace();
    bool listed = false;
    if (listOnce)
        for (const auto& m : *baseGameModules_)
            if (m.RawAddress() == static_cast<const engine::Object*>(module)) listed = true;
    if (!listed) baseGameModules_->push_back(engine::Ref<BaseGameModule<>>(module));
    // The module is already listed, so one that throws here still gets its release calls in
    // OnDestroy.
    module->InitGameModule();
    m_updateProcesser.AddUpdater(module);
}

void BaseGameInstance::Awake() {
    instance_ = engine::Ref<BaseGameInstance>(this);
}

void BaseGameInstance::Start() {
    // A module with autoInit that started first has made the list already; keep it.
    if (!baseGameModules_) baseGameModules_.emplace();
    InitGameModule();
}

void BaseGameInstance::Update() {
    const float delta = engine::Time::deltaTime();
    m_updateProcesser.OnUpdate(delta);
    m_updateProcesser.OnLateUpdate(delta);
}

void BaseGameInstance::OnApplicationFocus(bool hasFocus) {
    if (!baseGameModules_) return;
    // Walks a copy, since a hook that adds a module could reallocate the list and invalidate the
    // iterators; the added module misses this round.
    const auto modules = *baseGameModules_;
    for (const auto& m : modules)
        if (BaseGameModule<>* module = m.Get()) module->OnGameFocus(hasFocus);
}

void BaseGameInstance::OnApplicationPause(bool pauseStatus) {
    if (!baseGameModules_) return;
    const auto modules = *baseGameModules_;
    for (const auto& m : modules)
        if (BaseGameModule<>* module = m.Get()) module->OnGamePause(pauseStatus);
}

void BaseGameInstance::OnApplicationQuit() {
    if (World* world = World::Current()) world->OnGameQuit();
    if (!baseGameModules_) return;
    const auto modules = *baseGameModules_;
    for (const auto& m : modules)
        if (BaseGameModule<>* module = m.Get()) module->OnGameQuit();
}

void BaseGameInstance::OnDestroy() {
    if (baseGameModules_) {
        const auto modules = *baseGameModules_;
        for (const auto& m : modules)
            if (BaseGameModule<>* module = m.Get()) module->PreReleaseGameModule();
        // A separate pass, so every surviving module has finished PreReleaseGameModule before the
        // first ReleaseGameModule runs.
        for (const auto& m : modules)
            if (BaseGameModule<>* module = m.Get()) module->ReleaseGameModule();
    }
    // Cleared only while it still names this object, because another instance's Awake may have
    // taken the slot.
    if (instance_.RawAddress() == static_cast<const engine::Object*>(this)) instance_ = nullptr;
}
