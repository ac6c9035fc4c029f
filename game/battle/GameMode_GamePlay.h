#pragma once
// GameMode_GamePlay: the gameplay mode, base of the playing modes. Its object
// carries the battle systems (scene components started, updated and released
// with the mode, in their order on the object) and the road lines. A playing mode
// derived from it replaces its three hooks.

#include <memory>

#include "framework/runtime/EGameModeType.h"
#include "framework/runtime/E_UIPageType.h"
#include "framework/runtime/GameModeBase.h"

class GameSys_GearMainLoop;
class Gear_ShopSystem;
struct GearDragParams;
template <class T>
class GameDragEventMgr;

class GameMode_GamePlay : public GameModeBase<GameMode_GamePlay> {
public:
    GameMode_GamePlay();
    // A copy of the template is a fresh mode (nothing made yet).
    GameMode_GamePlay(const GameMode_GamePlay& other);
    ~GameMode_GamePlay() override;

    EGameModeType GameModeType() const override { return EGameModeType::GamePlay; }
    E_UIPageType PageType() const override { return E_UIPageType::UI_GameMode_GamePlay; }

    // What the plain gear mode made at its start (null before, and in the derived modes).
    GameSys_GearMainLoop* GearMainLoop() const { return _gearMainLoop.get(); }
    Gear_ShopSystem* GearShop() const { return _gearShop.get(); }
    GameDragEventMgr<GearDragParams>* GearDrag() const { return _gearDrag.get(); }

protected:
    // Refreshes the default property entries (before the battle systems initialise), makes
    // the gear drag hub, attaches a new gear main loop and then a new gear shop; the first
    // game ever sends the publisher's guide event "guide1" and sets GuideRecord.
    void OnInit() override;
    // Announces LevelStart, loads the scene "GamePlay" behind the loading block and opens
    // the pages UI_GamePlay and UI_Template.
    void LateInit() override;
    // Releases the gear drag hub, then closes and destroys the pages of "BaseLayer".
    void OnPreRelease() override;

    // Sends the guide event and sets GuideRecord (saved) when it is not set yet.
    static void RecordFirstGuide();
    // Closes and destroys every page of the layer "BaseLayer".
    static void CloseBaseLayerPages();
    // The level's start: announces LevelStart, loads the scene "GamePlay" behind the loading
    // block and opens `playPage` and UI_Template.
    static void StartLevelScene(E_UIPageType playPage);

private:
    std::unique_ptr<GameDragEventMgr<GearDragParams>> _gearDrag;
    std::shared_ptr<GameSys_GearMainLoop> _gearMainLoop;
    std::unique_ptr<Gear_ShopSystem> _gearShop;
};
