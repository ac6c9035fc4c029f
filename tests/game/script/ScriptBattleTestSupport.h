#pragma once
// Fixture of the battle script tests: the battle of the bullet tests (shipped
// tables, the gameplay mode and its systems, hand-launched bullets, standing
// units), the script engine with the game's modules, the trigger system running
// the real trigger scripts, and stand-ins for the areas that stand apart from the
// battle (the gear grid, driven gears, the bonus map, auras).

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/Json.h"
#include "engine/platform/Application.h"
#include "engine/platform/StoredSettings.h"
#include "game/core/SaveDataModule.h"
#include "game/core/triggers/TriggerInfo.h"
#include "game/core/triggers/TriggerSystem.h"
#include "game/script/GameScriptModules.h"
#include "script/KorvoScript.h"
#include "script/ScriptUtil.h"
#include "script/VarUtil.h"
#include "game/script/BattleScriptSeams.h"
#include "game/script/TriggerScriptEngine.h"
#include "tests/game/battle/BulletTestSupport.h"
#include "tests/support/TestDataDir.h"

namespace scriptbattletest {

using namespace Korvo::Script;

class GearsStandIn : public IScriptGears {
public:
    std::vector<float> raised;
    void SetGearPowerHighTime(float time) override { raised.push_back(time); }
};

// Boards by id; Freeze keeps the board component's rule (only an unfrozen board takes it).
class MapStandIn : public IScriptBonusMap {
public:
    std::map<uint64_t, ScriptBoard> boards;
    void AllBoard(std::vector<ScriptBoard>& out) const override {
        for (const auto& [id, board] : boards)
            out.push_back(board);
    }
    void Freeze(uint64_t id, int32_t layers) override {
        auto it = boards.find(id);
        if (it != boards.end() && layers > 0 && it->second.freeze <= 0) it->second.freeze = layers;
    }
};

class AurasStandIn : public IUnitAuras {
public:
    std::vector<std::string> log;
    void AddAura(const std::shared_ptr<const cfg::AuraConfig>& c) override { log.push_back("+" + c->Key); }
    void RemoveAura(const std::shared_ptr<const cfg::AuraConfig>& c) override { log.push_back("-" + c->Key); }
};

// A driven gear: a world actor with a level and trigger rows of its own.
class GearStandIn : public GameActor, public ITriggerCarrier, public IScriptGearDriven {
public:
    int32_t level = 1;
    TriggerRows rows;
    const TriggerRows& TriggerList() const override { return rows; }
    int32_t GearLv() const override { return level; }
};

class ScriptBattleTest : public battletest::BulletTest {
protected:
    void SetUp() override {
        BulletTest::SetUp();
        ScriptUtil::ResetForTests();
        ScriptUtil::InitScriptAssemblies(GameScriptModules());
        TriggerScriptEngine::Install();
    }
    void TearDown() override {
        runner.Clear();
        if (!saveDir_.empty()) {
            engine::StoredSettings::ResetForTests();
            engine::Application::SetPersistentDataPath({});
            std::filesystem::remove_all(saveDir_);
            SaveDataModule::dirty = false;
        }
        IScriptGears::SetCurrent(nullptr);
        IScriptBonusMap::SetCurrent(nullptr);
        ScriptBulletStates::SetTimoStart({});
        BulletTest::TearDown();
        ScriptUtil::ResetForTests();
    }

    // Parses the texts into the store (one script each); a text that fails fails the test.
    static void Load(const std::vector<std::string>& texts) {
        std::vector<ScriptUtil::ScriptText> list;
        for (std::size_t i = 0; i < texts.size(); ++i)
            list.push_back({"script" + std::to_string(i), texts[i]});
        for (const std::string& e : ScriptUtil::Prewarm(list))
            ADD_FAILURE() << e;
    }
    // Starts a stepped script for a unit, as its script component does (Init, then a step of 0).
    static void Cast(KorvoScript<UnitActor>& script, UnitActor* unit, const std::string& name) {
        script.Init(ScriptUtil::GetConfig(name), *unit, UpdateType::Sync);
        script.Update(0.0F);
    }
    void Cast(UnitActor* unit, const std::string& name) { Cast(runner, unit, name); }
    // One frame of the runners' steps and the units' movement, without the engine's frame.
    void Tick(std::initializer_list<KorvoScript<UnitActor>*> scripts, float dt) {
        for (auto* s : scripts)
            s->Update(dt);
        Units()->ApplyUnitMovement(dt, 1.0F);
    }

    // A trigger row made for the test.
    static std::shared_ptr<const cfg::TriggerConfig> TriggerRow(const std::string& key,
                                                                cfg::E_TimePoint point,
                                                                const std::string& script,
                                                                std::vector<float> params = {}) {
        return std::make_shared<cfg::TriggerConfig>(cfg::Json{{"key", key},
                                                              {"timePoint", static_cast<int32_t>(point)},
                                                              {"priority", 0},
                                                              {"script", script},
                                                              {"scriptParam", params}});
    }
    // Runs the trigger scripts of rows given to a unit, as its creation would.
    static void FireOnUnit(UnitActor* unit, std::shared_ptr<const cfg::TriggerConfig> row) {
        unit->triggers.push_back(std::move(row));
        TriggerInfo::EmitAfterUnitCreate(unit);
        unit->triggers.pop_back();
    }
    // A driven gear in the world at `at`.
    GearStandIn* Gear(const engine::Vector3& at, int32_t level = 1) {
        auto* gear = engine::GameObject::Create("Gear")->AddComponent<GearStandIn>();
        gear->level = level;
        world->AddActor(gear, true);
        gear->transform()->SetPosition(at);
        return gear;
    }
    // The save records, loaded from a store of the test's own (`fresh`: an empty one;
    // otherwise what the previous module of this test stored, as after a restart).
    SaveDataModule* StartSaves(bool fresh = true) {
        if (fresh) {
            saveDir_ = testsupport::TestDataDir("scriptbattle");
            std::filesystem::remove_all(saveDir_);
            engine::Application::SetPersistentDataPath(saveDir_);
        }
        engine::StoredSettings::ResetForTests();
        if (saves) engine::Object::DestroyImmediate(saves->gameObject());
        saves = engine::GameObject::Create("Save")->AddComponent<SaveDataModule>();
        saves->InitGameModule();
        saves->LoadAllData();
        return saves;
    }
    static float Read(IVar<>& data, const std::string& name) { return data.GetFloat(VarUtil::IndexOf(name)); }

    KorvoScript<UnitActor> runner;
    SaveDataModule* saves = nullptr;

private:
    std::filesystem::path saveDir_;
};

}  // namespace scriptbattletest
