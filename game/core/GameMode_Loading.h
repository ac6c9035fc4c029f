#pragma once
// GameMode_Loading: the first game mode the world enters. The loading sequence runs from
// here; until it is in place the mode only starts and waits.

#include "framework/runtime/GameModeBase.h"

class GameMode_Loading : public GameModeBase<GameMode_Loading> {
public:
    GameMode_Loading() = default;
    GameMode_Loading(const GameMode_Loading& other) : GameModeBase<GameMode_Loading>(other) {}

    static constexpr const char* kTemplateAddress = "GameMode_Loading";

    EGameModeType GameModeType() const override { return EGameModeType::Loading; }
    E_UIPageType PageType() const override { return E_UIPageType::UI_GameMode_Loading; }
};
