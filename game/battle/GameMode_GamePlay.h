#pragma once
// GameMode_GamePlay: the gameplay mode, base of the playing modes. Its object
// carries the battle systems (scene components started, updated and released
// with the mode, in their order on the object) and the road lines. A playing mode
// derived from it replaces its three hooks.

#include "framework/runtime/EGameModeType.h"
#include "framework/runtime/E_UIPageType.h"
#include "framework/runtime/GameModeBase.h"

class GameMode_GamePlay : public GameModeBase<GameMode_GamePlay> {
public:
    GameMode_GamePlay() = default;
    GameMode_GamePlay(const GameMode_GamePlay& other) : GameModeBase<GameMode_GamePlay>(other) {}

    EGameModeType GameModeType() const override { return EGameModeType::GamePlay; }
    E_UIPageType PageType() const override { return E_UIPageType::UI_GameMode_GamePlay; }

protected:
    // Refreshes the default property entries (before the battle systems initialise).
    void OnInit() override;
    // Announces LevelStart and loads the scene "GamePlay" behind the loading block.
    void LateInit() override;
    void OnPreRelease() override;
};
