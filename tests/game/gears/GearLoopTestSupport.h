#pragma once
// Fixture of the turn loop and phase tests: a reset engine, the shipped tables, the save
// records in a scratch store, a world, the analytics events as they are sent, and a loop of
// the test's own attached as the current loop (its level row, wave and NextWave answer set by
// the test).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "channel/AnalyticsHelper.h"
#include "engine/core/GameObject.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/World.h"
#include "game/core/PhaseSystem.h"
#include "game/core/SaveDataModule.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "game/gears/Gear_Phase.h"
#include "tests/game/core/SaveTestSupport.h"

namespace geartest {

class TestLoop : public GameSys_GearMainLoop {
public:
    bool nextWave = true;
    int32_t nextWaveCalls = 0;

    bool NextWave() override {
        ++nextWaveCalls;
        if (nextWave) ++_wave;
        return nextWave;
    }
    void SetLevel(int32_t id) {
        _curLevel = id;
        _levelConfig = cfg::Tables::Instance().TblGameLevel1().GetOrDefault(id);
    }
    void SetWave(int32_t wave) { _wave = wave; }
    // A level row of the test's own.
    void SetLevelRow(std::shared_ptr<const cfg::GameLevelConfig1> row) { _levelConfig = std::move(row); }
    std::vector<lang::Func<bool>>& Checks() { return checkList; }
    // As the mode does: init-begin (registers), init, init-end.
    void Attach() {
        InitBeginComponent_CallByActor(nullptr);
        InitComponent_CallByActor();
        InitEndComponent_CallByActor();
    }
    void Release() { ReleaseComponent_CallByActor(); }
};

class GearLoopTest : public savetest::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        GameSys_GearMainLoop::ResetInstance();
        Gear_VictoryPhase::PlayingAnim = false;
        Korvo::Channel::Analytics::TessalyDataAdapter::SetSink(
            [this](const std::string& name, const nlohmann::ordered_json& params) {
                analytics.push_back(name + " " + params.dump());
            });
        saves = engine::GameObject::Create("Save")->AddComponent<SaveDataModule>();
        saves->InitGameModule();
        saves->LoadAllData();
        world = engine::GameObject::Create("World")->AddComponent<World>();
        loop = std::make_shared<TestLoop>();
        loop->SetLevel(1);
        loop->Attach();
    }
    void TearDown() override {
        loop.reset();
        GameSys_GearMainLoop::ResetInstance();
        PhaseSystem::ResetInstance();
        Gear_VictoryPhase::PlayingAnim = false;
        Korvo::Channel::Analytics::TessalyDataAdapter::SetSink(nullptr);
        SaveTest::TearDown();
    }
    static GameSaveData& Save() { return *SaveDataModule::GameSave(); }

    savetest::SpyPlatform platform;
    SaveDataModule* saves = nullptr;
    World* world = nullptr;
    std::shared_ptr<TestLoop> loop;
    std::vector<std::string> analytics;
};

}  // namespace geartest
