#pragma once
// Shared fixtures of the runtime tests: a freshly reset engine and runtime
// (every class-level slot and registration emptied, the runtime's content
// registered again), a test game instance whose module set-up each test
// chooses, and test game modes registered under the template addresses of the
// game-mode table asset.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/RuntimeContent.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/Actor.h"
#include "framework/runtime/AssetModule.h"
#include "framework/runtime/BaseGameInstance.h"
#include "framework/runtime/GameModeBase.h"
#include "framework/runtime/GameModeConfig.h"
#include "framework/runtime/GamePlayModule.h"
#include "framework/runtime/LoadingBlock.h"
#include "framework/runtime/TeachBlock.h"
#include "framework/runtime/TopBlock.h"
#include "framework/runtime/World.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/models/ModelUtil.h"
#include "framework/runtime/ui/KorvoPointerInputModule.h"
#include "framework/runtime/ui/PlatformSafeArea.h"
#include "framework/runtime/ui/UIModule.h"
#include "framework/runtime/ui/UITipsModule.h"
#include "library/StaticSimplePool.h"
#include "tests/support/EngineTest.h"

namespace runtimetest {

// Calls seen by the test classes, in order.
inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// Everything the runtime keeps at class level, back to the start state.
inline void ResetRuntime() {
    AssetModule::Reset();
    GameModeConfig::ResetInstance();
    Actor::ClearGuid();
    LoadingBlock::ClearBlockReasons();
    TopBlock::ClearBlockReasons();
    TeachBlock::ClearBlockReasons();
    KorvoEventSystem::Clear();
    Korvo::StaticSimplePool<>::ClearAll();
    World::MotionScheduler().Reset();
    BaseGameInstance::ResetInstance();
    UIModule::ResetInstance();
    UITipsModule::ResetInstance();
    LanguageUtil::ResetForTests();
    PlatformSafeArea::ResetForTests();
    KorvoPointerInputModule::again = false;
    ModelUtil::ResetForTests();
    Events().clear();
}

class RuntimeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetRuntime();
        KorvoContent::RegisterRuntimeContent();
    }
    void TearDown() override {
        EngineTest::TearDown();
        ResetRuntime();
    }
};

// A game instance whose InitGameModule runs what the test put in `init`.
class TestGameInstance : public BaseGameInstance {
public:
    std::function<void(TestGameInstance&)> init;

    template <class T>
    T* Add() {
        return InternalAddGameModule<T>();
    }

protected:
    void Awake() override {
        BaseGameInstance::Awake();
        engine::Object::DontDestroyOnLoad(gameObject());
    }
    void InitGameModule() override {
        if (init) init(*this);
    }
};

// A game mode whose type is set on its template.
class TestMode : public GameModeBase<TestMode> {
public:
    TestMode() = default;
    TestMode(const TestMode& other)
        : GameModeBase<TestMode>(other), modeType(other.modeType), fail(other.fail) {}

    EGameModeType modeType = EGameModeType::None;
    bool fail = false;  // LateInit throws

    EGameModeType GameModeType() const override { return modeType; }
    E_UIPageType PageType() const override { return E_UIPageType::UI_GameMode_MainMenu; }

protected:
    void OnInit() override {
        GameModeBase<TestMode>::OnInit();
        Events().push_back("init " + ToString(modeType) + " guid " + std::to_string(GUID()));
    }
    void LateInit() override {
        if (fail) throw std::runtime_error("mode start failed");
        Events().push_back("late " + ToString(modeType));
    }
    void OnPreRelease() override { Events().push_back("prerelease " + ToString(modeType)); }
};

// Registers a TestMode template under the address the game-mode table gives the type.
inline void RegisterTestMode(EGameModeType type, const std::string& address, bool fail = false) {
    engine::AssetDatabase::RegisterTemplate(address, [type, address, fail] {
        auto* go = engine::GameObject::CreateTemplate(address);
        auto* mode = go->AddComponent<TestMode>();
        mode->modeType = type;
        mode->fail = fail;
        return go;
    });
}

inline void RegisterTestModes() {
    RegisterTestMode(EGameModeType::Loading, "GameMode_Loading");
    RegisterTestMode(EGameModeType::MainMenu, "GameMode_MainMenu");
    RegisterTestMode(EGameModeType::BonusGame, "GameMode_BonusGame");
    RegisterTestMode(EGameModeType::FightDragon, "GameMode_FightDragon");
    RegisterTestMode(EGameModeType::HoleDigging, "GameMode_HoleDigging");
}

// The shipped game-mode table asset, loaded at once (as a start scene's setting is).
inline std::shared_ptr<GameModeConfig> LoadGameModeConfig() {
    return std::static_pointer_cast<GameModeConfig>(engine::AssetDatabase::LoadOwnedImmediate(
        KorvoContent::kGameModeConfigAddress, typeid(GameModeConfig)));
}

}  // namespace runtimetest
