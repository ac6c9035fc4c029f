#pragma once
// GameMode_MainMenu: the home screen, entered after loading by a player who has finished
// the first tutorial, and the mode other modes return to. Entering it opens the top and
// bottom menu pages (behind the click block, not awaited), loads the scene "MainMenu" behind
// the loading block and resumes every actor of the world; leaving it closes the top menu and
// closes and destroys every page on the layer "BaseLayer".

#include "framework/runtime/GameModeBase.h"

class GameMode_MainMenu : public GameModeBase<GameMode_MainMenu> {
public:
    GameMode_MainMenu() = default;
    GameMode_MainMenu(const GameMode_MainMenu& other)
        : GameModeBase<GameMode_MainMenu>(other), canShowGear(other.canShowGear) {}

    static constexpr const char* kTemplateAddress = "GameMode_MainMenu";
    static constexpr const char* kSceneAddress = "MainMenu";
    static constexpr const char* kBaseLayer = "BaseLayer";

    bool canShowGear = false;

    EGameModeType GameModeType() const override { return EGameModeType::MainMenu; }
    E_UIPageType PageType() const override { return E_UIPageType::UI_GameMode_MainMenu; }

protected:
    void LateInit() override;
    void OnPreRelease() override;
};
