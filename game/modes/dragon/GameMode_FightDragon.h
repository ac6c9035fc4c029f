#pragma once
// GameMode_FightDragon: the dragon-fight side mode (FightDragon, 5; page 6030). It makes the
// run's dragon data, the dragon shop and choose systems and the board drag hub, attaches
// GameSys_FightDragon, plays "DragonBGM", loads the battle scene and opens the mode's and the
// template page. Its pre-release gives the systems back, closes the pages of "BaseLayer" and
// sets the time scale back to 1.

#include <memory>

#include "game/battle/GameMode_GamePlay.h"

class FightDragonGameData;
class FightDragonShopMgr;
class FightDragon_ChooseSystem;
class GameSys_FightDragon;
struct DragBoardEventParam;
template <class T>
class GameDragEventMgr;

class GameMode_FightDragon : public GameMode_GamePlay {
public:
    static constexpr const char* kMusic = "DragonBGM";

    GameMode_FightDragon();
    GameMode_FightDragon(const GameMode_FightDragon& other);
    ~GameMode_FightDragon() override;

    static GameMode_FightDragon* Instance();

    EGameModeType GameModeType() const override { return EGameModeType::FightDragon; }
    E_UIPageType PageType() const override { return E_UIPageType::UI_GameMode_FightDragon; }

    FightDragonGameData* GameData() const { return gameData.get(); }
    GameSys_FightDragon* Loop() const { return loop_.get(); }

protected:
    void OnInit() override;
    void LateInit() override;
    void OnPreRelease() override;

private:
    std::unique_ptr<FightDragonGameData> gameData;
    std::unique_ptr<FightDragonShopMgr> shop_;
    std::unique_ptr<FightDragon_ChooseSystem> choose_;
    std::unique_ptr<GameDragEventMgr<DragBoardEventParam>> boardDrag_;
    std::shared_ptr<GameSys_FightDragon> loop_;
};
