#pragma once
// GameMode_BonusGame: the board game mode (BonusGame, 4), the level battle: the world turns
// every request for the gameplay mode into this one. It makes the run's data, the board
// shop and choose systems, attaches the turn loop GameSys_BonusMainLoop, loads the battle
// scene and opens the game's pages; it counts the rewarded adverts of the game and reports
// them when it ends. Its object carries the battle systems of the gameplay mode.
//
// The run's data becomes the process-wide Bonus_GameData when the mode initialises (before
// its components) and stays so until the next mode's data replaces it or the mode goes.

#include <cstdint>
#include <memory>

#include "game/battle/GameMode_GamePlay.h"
#include "game/core/E_Phase.h"

class Bonus_GameData;
class Bonus_ShopSystem;
class Bonus_ChooseSystem;
class GameSys_BonusMainLoop;
struct DragBoardEventParam;
template <class T>
class GameDragEventMgr;

class GameMode_BonusGame : public GameMode_GamePlay {
public:
    GameMode_BonusGame();
    // A copy of the template is a fresh mode (nothing made yet).
    GameMode_BonusGame(const GameMode_BonusGame& other);
    ~GameMode_BonusGame() override;

    // The running mode when it is this one, or null.
    static GameMode_BonusGame* Instance();

    EGameModeType GameModeType() const override { return EGameModeType::BonusGame; }

    // The loop's current phase, as of this mode's last update.
    E_Phase CurPhase = E_Phase::None;
    // Rewarded adverts of this game that ended watched / not watched.
    int32_t SucessNumber = 0;
    int32_t FailNumber = 0;

    Bonus_GameData* GameData() const { return _bonusGameData.get(); }
    GameSys_BonusMainLoop* MainLoop() const { return _mainLoop.get(); }

protected:
    // The property defaults, the run's data (Init), the shop and choose systems, the loop;
    // the first game ever sends the guide event; listens to advert results.
    void OnInit() override;
    // LevelStart, the battle scene behind the loading block, the gameplay and template pages.
    void LateInit() override;
    void OnUpdate(float delta) override;
    // Releases the shop and choose systems, closes and destroys the pages of "BaseLayer",
    // the world's time scale back to 1, the advert counts reported and restarted.
    void OnPreRelease() override;

    std::unique_ptr<Bonus_GameData> _bonusGameData;
    std::unique_ptr<Bonus_ShopSystem> _shopSystem;
    std::unique_ptr<Bonus_ChooseSystem> _chooseSystem;
    // The board drag hub of the map's cells and the shop's offers.
    std::unique_ptr<GameDragEventMgr<DragBoardEventParam>> _boardDrag;
    std::shared_ptr<GameSys_BonusMainLoop> _mainLoop;

private:
    void OnAdShowSuccess(bool watched);
};
