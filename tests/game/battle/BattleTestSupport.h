#pragma once
// The battle tests' fixture: a reset engine and runtime, the shipped tables, the
// battle content, a prefab-pool module, a world driven by the engine's frames, and
// the gameplay mode spawned into it with its battle systems. Helpers spawn units
// and step frames; a stand-in script engine records what triggers ran.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/gen/Tables.h"
#include "content/BattleContent.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "framework/runtime/PrefabPoolModule.h"
#include "framework/runtime/World.h"
#include "game/battle/BattleEffects.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/BattleSeams.h"
#include "game/battle/BattleSys_SpawnEnemy.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/battle/EmitterConfig.h"
#include "game/battle/GameMode_GamePlay.h"
#include "game/battle/PropertyUtil.h"
#include "game/battle/UnitActor.h"
#include "game/battle/UnitMovement.h"
#include "game/core/PhaseSystem.h"
#include "game/core/triggers/TriggerSystem.h"
#include "library/SimpleInstanceClass.h"
#include "tests/config/TableTestUtil.h"
#include "tests/framework/runtime/RuntimeTestSupport.h"

namespace battletest {

// Drives the world with the engine's frame time, as the gameplay module does.
class WorldDriver : public engine::MonoBehaviour {
public:
    void Update() override {
        if (World* world = World::Current()) world->OnUpdate(engine::Time::deltaTime());
    }
};

// What one trigger record carried to the script engine.
struct Ran {
    std::string trigger;
    cfg::E_TimePoint point = cfg::E_TimePoint::None;
    int32_t prev = 0;
    int32_t cur = 0;
};

// The script engine stand-in: every script is loaded unless listed missing; a
// script's run may be replaced by a test.
class ScriptStandIn : public ITriggerScripts {
public:
    std::vector<Ran> ran;
    std::vector<std::string> missing;
    std::function<void(const TriggerInfo&)> onRun;
    std::function<bool(const TriggerInfo&)> condition;

    bool HasScript(const std::string& key) const override {
        for (const auto& m : missing)
            if (m == key) return false;
        return true;
    }
    bool EvaluateCondition(const std::string&, const TriggerInfo& info) override {
        return condition ? condition(info) : true;
    }
    void Run(const std::string&, const TriggerInfo& info) override {
        ran.push_back(
            Ran{info.Trigger()->Key, info.TimePoint(), info.BuffInfo().prevStack, info.BuffInfo().curStack});
        if (onRun) onRun(info);
    }
};

// The effect system stand-in: spawned effects are plain objects; recycling destroys them.
class EffectsStandIn : public IBattleEffects {
public:
    std::vector<EffectSpawnArgs> spawned;
    int32_t recycled = 0;
    engine::Ref<engine::GameObject> Spawn(const EffectSpawnArgs& args) override {
        spawned.push_back(args);
        return engine::Ref<engine::GameObject>(engine::GameObject::Create(args.key));
    }
    void Recycle(const engine::Ref<engine::GameObject>& effect) override {
        ++recycled;
        if (engine::GameObject* go = effect.Get()) engine::Object::Destroy(go);
    }
};

inline void ResetBattle() {
    runtimetest::ResetRuntime();
    EmitterConfig::Clear();
    BattleRandom::ClearScript();
    IBattleMainLoop::SetCurrent(nullptr);
    IBattleRewards::SetCurrent(nullptr);
    IBattleView::SetCurrent(nullptr);
    PropertyUtil::ResetForTests();
    TriggerSystem::Instance().ResetForTests();
    BattleSys_Unit::ResetInvisibleConfig();
    IBattleEffects::SetCurrent(nullptr);
    BattleFightArea::Set(std::nullopt);
    PhaseSystem::ResetInstance();
    cfg::Tables::Instance().Reset();
}

class BattleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetBattle();
        engine::Random::InitState(7);
        cfg::Tables::Instance().InitTables(cfgtest::ContentSet("01"));
        KorvoContent::RegisterRuntimeContent();
        EmitterConfig::LoadNow(EmitterConfig::kAddress);
        TriggerSystem::Instance().SetScripts(&scripts);
        IBattleEffects::SetCurrent(&effects);
        auto* host = engine::GameObject::Create("GameInstance");
        engine::Object::DontDestroyOnLoad(host);
        pools = host->AddComponent<PrefabPoolModule>();
        auto* worldObject = engine::GameObject::Create("World");
        engine::Object::DontDestroyOnLoad(worldObject);
        world = worldObject->AddComponent<World>();
        worldObject->AddComponent<WorldDriver>();
        StartMode();
    }
    void TearDown() override {
        // Loads started by the test's last frame (bullet models, effects) complete: one
        // still pending at the engine's reset would keep its operation alive.
        Step(2);
        EngineTest::TearDown();
        ResetBattle();
    }

    // Spawns the gameplay mode (its battle systems initialise in their order).
    // Effects go to the stand-in unless a test installs the mode's effect system.
    void StartMode() {
        auto* modeTemplate =
            engine::AssetDatabase::LoadAssetImmediate<engine::GameObject>(KorvoContent::kGamePlayModeAddress);
        ASSERT_NE(modeTemplate, nullptr);
        mode = world->SpawnActor<GameModeBase<>>(modeTemplate->GetComponent<GameModeBase<>>());
        ASSERT_NE(mode, nullptr);
        IBattleEffects::SetCurrent(&effects);
        // The mode's scene load completes (one still pending at an engine reset would
        // keep its operation and callbacks alive).
        Step();
    }
    void StopMode() {
        world->RemoveActor(mode);
        Step();
        mode = nullptr;
    }

    static BattleSys_Unit* Units() { return BattleSys_Unit::Instance(); }
    // The live units of a side (None: both) but the player wall's centre unit.
    static UnitList Fighters(Korvo::E_Player player = Korvo::E_Player::None) {
        UnitList out;
        const UnitList& all =
            player == Korvo::E_Player::None ? Units()->AllUnits() : Units()->GetAllUnitsByPlayer(player);
        for (const auto& ref : all)
            if (ref.Actor() && ref->Tags() != cfg::E_TagType::Wall) out.push_back(ref);
        return out;
    }
    static std::shared_ptr<const cfg::UnitConfig> Row(const std::string& key) {
        return cfg::Tables::Instance().TblUnit().GetByKey(key);
    }

    // Spawns a unit (loading its template first when needed) and returns it once it exists.
    ActorGuid<UnitActor> Spawn(const std::string& key, Korvo::E_Player player,
                               const engine::Vector3& position = engine::Vector3::zero, int32_t lv = 1,
                               std::function<void(UnitSpawnArgs&)> adjust = nullptr) {
        auto made = std::make_shared<ActorGuid<UnitActor>>();
        UnitSpawnArgs args;
        args.config = Row(key);
        args.player = player;
        args.spawnPos = position;
        args.lv = lv;
        args.callback = lang::Action<const ActorGuid<UnitActor>&>::Lambda(
            [made](const ActorGuid<UnitActor>& unit) { *made = unit; });
        if (adjust) adjust(args);
        Units()->SpawnUnit(std::move(args));
        for (int i = 0; i < 3 && !made->IsValid(); ++i)
            Step();
        return *made;
    }

    ScriptStandIn scripts;
    EffectsStandIn effects;
    PrefabPoolModule* pools = nullptr;
    World* world = nullptr;
    GameModeBase<>* mode = nullptr;
};

}  // namespace battletest
