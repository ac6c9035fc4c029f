#pragma once
// A small main loop standing in for the side mode's: it holds a level row and a
// wave index, runs a phase system whose cycle goes TurnStart, CreateApple,
// Battle, Victory, TurnEnd (each phase announces PhaseChange as it starts; the
// battle phase moves on at Gear_BattleEnd), fails the level when the wall falls,
// and books the gold and experience the battle pays.

#include <memory>
#include <vector>

#include "framework/foundation/KorvoEventSystem.h"
#include "game/battle/BattleSeams.h"
#include "game/battle/BattleSys_PlayerWall.h"
#include "game/battle/BattleSys_SpawnEnemy.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/PhaseSystem.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace battletest {

class TestPhase : public Phase {
public:
    explicit TestPhase(E_Phase type) : type_(type) {}
    E_Phase PhaseType() const override { return type_; }
    void Start() override {
        KorvoEventSystem::Emit(E_CustomEvent::PhaseChange, PhaseSystem::Instance()->PrevPhaseType(), type_);
    }

private:
    E_Phase type_;
};

// Waits for the battle's end (at once when it has already ended).
class TestBattlePhase final : public TestPhase {
public:
    TestBattlePhase() : TestPhase(E_Phase::Battle) {
        KorvoEventSystem::On(E_CustomEvent::Gear_BattleEnd, lang::Action<>(this, &TestBattlePhase::OnEnd));
    }
    ~TestBattlePhase() override {
        KorvoEventSystem::Off(E_CustomEvent::Gear_BattleEnd, lang::Action<>(this, &TestBattlePhase::OnEnd));
    }
    void Start() override {
        TestPhase::Start();
        if (BattleSys_SpawnEnemy* spawn = BattleSys_SpawnEnemy::Instance(); spawn && spawn->BattleEnd())
            NextPhase();
    }
    void OnEnd() { NextPhase(); }
};

class TestMainLoop final : public IBattleMainLoop, public IBattleRewards {
public:
    TestMainLoop(int32_t levelId, int32_t waveIdx) : level_(levelId), wave_(waveIdx) {
        phases_ = std::make_unique<PhaseSystem>();
        phases_->AddNextPhase(
            std::make_unique<TestPhase>(E_Phase::TurnStart),
            std::make_unique<TestPhase>(E_Phase::CreateApple), std::make_unique<TestBattlePhase>(),
            std::make_unique<TestPhase>(E_Phase::Victory), std::make_unique<TestPhase>(E_Phase::TurnEnd));
        IBattleMainLoop::SetCurrent(this);
        IBattleRewards::SetCurrent(this);
        KorvoEventSystem::On(E_CustomEvent::OnWaveSuccess,
                             lang::Action<int32_t, int32_t>(this, &TestMainLoop::OnWaveSuccess));
    }
    ~TestMainLoop() override {
        KorvoEventSystem::Off(E_CustomEvent::OnWaveSuccess,
                              lang::Action<int32_t, int32_t>(this, &TestMainLoop::OnWaveSuccess));
        if (IBattleMainLoop::Current() == this) IBattleMainLoop::SetCurrent(nullptr);
        if (IBattleRewards::Current() == this) IBattleRewards::SetCurrent(nullptr);
    }

    // Enters TurnStart, then CreateApple, then Battle (the wave starts).
    void StartBattle() {
        phases_->NextPhase();
        phases_->NextPhase();
        phases_->NextPhase();
    }
    // One frame of the loop: the phases, then the defeat test.
    void Tick(float dt) {
        phases_->Update(dt);
        BattleSys_PlayerWall* wall = BattleSys_PlayerWall::Instance();
        if (result_ == E_GameResult::Gaming && wall && wall->CurWallHp() <= 0) {
            result_ = E_GameResult::Lose;
            KorvoEventSystem::Emit(
                E_CustomEvent::OnLevelSettlement,
                SettlementInfo{false, level_, {}, wave_, wall->CurWallHp(), wall->MaxHp()});
        }
    }
    void OnWaveSuccess(int32_t, int32_t) { ++wavesWon; }

    // ---- IBattleMainLoop ----
    std::shared_ptr<const cfg::GameLevelConfig1> LevelConfig() const override {
        return cfg::Tables::Instance().TblGameLevel1().GetOrDefault(level_);
    }
    int32_t CurWaveIdx() const override { return wave_; }
    int32_t CurLevel() const override { return level_; }
    E_GameResult GameResult() const override { return result_; }
    PhaseSystem* Phases() const override { return phases_.get(); }
    void SetResult(E_GameResult result) { result_ = result; }
    void SetWaveIdx(int32_t waveIdx) { wave_ = waveIdx; }

    // ---- IBattleRewards ----
    float BaseEvade() const override { return evade; }
    void AddExp(int32_t amount) override { exp += amount; }
    void AddGoldAndPlayAnim(int32_t amount, const engine::Vector3&) override {
        gold += amount;
        payments.push_back(amount);
    }
    void RecordWaveReached(int32_t, int32_t waveIndex) override { reached = waveIndex + 1; }

    float evade = 0.0F;
    int32_t exp = 0;
    int32_t gold = 0;
    std::vector<int32_t> payments;
    int32_t reached = 0;
    int32_t wavesWon = 0;

private:
    int32_t level_;
    int32_t wave_;
    E_GameResult result_ = E_GameResult::Gaming;
    std::unique_ptr<PhaseSystem> phases_;
};

// Drives a test main loop once per engine frame, before the battle systems' updates.
class LoopDriver : public engine::MonoBehaviour {
public:
    TestMainLoop* loop = nullptr;
    void Update() override {
        if (loop) loop->Tick(engine::Time::deltaTime());
    }
};

}  // namespace battletest
