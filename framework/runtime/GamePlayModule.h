#pragma once
// GamePlayModule: the game module that creates the one World at start (the root
// object "World", kept across scene loads), forwards the frame to it and starts
// the first game mode. Its two settings (the first mode and the game-mode table
// asset) are set on its object by the start scene; a module created on the fly
// has neither.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/runtime/BaseGameModule.h"
#include "framework/runtime/EGameModeType.h"
#include "framework/runtime/GameModeConfig.h"
#include "framework/runtime/IUpdate.h"

class World;

class GamePlayModule : public BaseGameModule<>, public IUpdate {
public:
    GamePlayModule() = default;
    // A copy has the same settings and no world.
    GamePlayModule(const GamePlayModule& other)
        : BaseGameModule<>(other),
          m_defaultGameMode(other.m_defaultGameMode),
          m_gameModeConfig(other.m_gameModeConfig) {}

    // Settings (set on the object).
    EGameModeType m_defaultGameMode = EGameModeType::None;
    std::shared_ptr<::GameModeConfig> m_gameModeConfig;

    // Inits the game-mode table asset when there is one, then creates the World.
    void InitGameModule() override;
    // Empties the world (when it is still there) and forgets it.
    void ReleaseGameModule() override;
    void PreReleaseGameModule() override {}

    bool Enabled() const override { return BaseGameModule<>::Enabled(); }
    // The world's frame.
    void OnUpdate(float delta) override;

    // Asks the world for the first game mode (allowSame false).
    void GameStart();

    ::World* World() const;
    ::GameModeConfig* GameModeConfig() const { return m_gameModeConfig.get(); }

    // Loads a scene additively, then calls the world's AddSubSceneFinish.
    void AddSubScene(const std::string& sceneAsset);
    // Unloads a scene, then calls the world's RemoveSubSceneFinish.
    void RemoveSubScene(const std::string& sceneAsset);

private:
    engine::Routine AddSubSceneRoutine(std::string sceneAsset);
    engine::Routine RemoveSubSceneRoutine(std::string sceneAsset);

    engine::Ref<::World> world_;
};
