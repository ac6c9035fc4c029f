#include "game/gears/GameSys_GearMainLoop.h"

#include "framework/runtime/World.h"

namespace {
const cfg::WaveInfo kNoWave{};
}  // namespace

GameSys_GearMainLoop::GameSys_GearMainLoop() : phaseSystem(std::make_unique<PhaseSystem>()) {}

GameSys_GearMainLoop::~GameSys_GearMainLoop() {
    if (instance_ == this) instance_ = nullptr;
    if (IBattleMainLoop::Current() == this) IBattleMainLoop::SetCurrent(nullptr);
}

GameSys_GearMainLoop* GameSys_GearMainLoop::Instance() {
    return instance_;
}

void GameSys_GearMainLoop::ResetInstance() {
    if (IBattleMainLoop::Current() == instance_) IBattleMainLoop::SetCurrent(nullptr);
    instance_ = nullptr;
    // The last reference may be this one: the loop is destroyed here.
    std::shared_ptr<GameSys_GearMainLoop> dropped = std::move(sharedInstance_);
    std::shared_ptr<GameSys_GearMainLoop> retired = std::move(retired_);
}

E_Phase GameSys_GearMainLoop::CurPhase() {
    if (!instance_) return E_Phase::None;
    Phase* phase = instance_->phaseSystem->CurPhase();
    return phase ? phase->PhaseType() : E_Phase::None;
}

const cfg::WaveInfo& GameSys_GearMainLoop::GetWaveInfo(int32_t idx) const {
    if (!_levelConfig || idx < 0 || idx >= static_cast<int32_t>(_levelConfig->EnemyList.size()))
        return kNoWave;
    return _levelConfig->EnemyList[static_cast<std::size_t>(idx)];
}

int32_t GameSys_GearMainLoop::WaveCount() const {
    return _levelConfig ? static_cast<int32_t>(_levelConfig->EnemyList.size()) : 0;
}

void GameSys_GearMainLoop::OnInitBegin(Actor* owner) {
    GameModeCmpt<GameSys_GearMainLoop>::OnInitBegin(owner);
    // The previous loop may go with its last reference here; this one is registered first.
    std::shared_ptr<GameSys_GearMainLoop> previous = std::move(sharedInstance_);
    std::shared_ptr<GameSys_GearMainLoop> retired = std::move(retired_);
    instance_ = this;
    IBattleMainLoop::SetCurrent(this);
    sharedInstance_ = weak_from_this().lock();
}

void GameSys_GearMainLoop::OnUpdate(float delta) {
    for (const auto& check : checkList)
        if (check()) break;
    phaseSystem->Update(delta);
}

void GameSys_GearMainLoop::OnRelease() {
    // Leaving the current phase lets it give back what it holds (a pause, a listener, timers).
    if (Phase* phase = phaseSystem->CurPhase()) phase->OnDestroy();
    if (World* world = World::Current()) {
        world->Resume(PauseReason_GameInit);
        world->Resume(PauseReason_GameOver);
    }
    phaseSystem->OnRelease();
    // A finished mode leaves nothing reachable: the next mode (a side mode without a battle
    // loop, the main menu) must not read this level and wave. The object itself is kept
    // alive until the next loop registers, for whoever still holds a plain pointer to it.
    if (instance_ == this) {
        instance_ = nullptr;
        retired_ = std::move(sharedInstance_);
    }
    if (IBattleMainLoop::Current() == this) IBattleMainLoop::SetCurrent(nullptr);
}
