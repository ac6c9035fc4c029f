#pragma once
// GameMode_HoleDiggingGame: the hole-digging side mode (HoleDigging, 6; page 6021). It makes
// the run's hole data, the hole shop and choose systems and the board drag hub, attaches
// HoleDigGameLoop, loads the battle scene, opens the mode's and the template page, creates
// the scrolling shaft and the enemy column from its templates and spawns the player's board
// unit at the top. While it runs, the bullets and effects the battle spawns follow the
// shaft (HoleSpawnFollowers). Its pre-release gives all of it back: the systems, the pages
// of "BaseLayer", the time scale, the shaft and the column.

#include <memory>

#include "engine/core/Ref.h"
#include "game/battle/GameMode_GamePlay.h"
#include "game/core/actor/ActorGuid.h"
#include "game/modes/hole/HoleSpawnFollowers.h"

namespace engine {
class GameObject;
}
class UnitActor;
class HoleDiggingGameData;
class HoleDigShopMgr;
class HoleDigChooseMgr;
class HoleDigGameLoop;
class HoleBackGround;
class HoleEnemyFactory;
struct DragBoardEventParam;
template <class T>
class GameDragEventMgr;

class GameMode_HoleDiggingGame : public GameMode_GamePlay {
public:
    // The player's board unit row and where it stands.
    static constexpr const char* kBoardUnit = "UN_HoleBoard";
    static constexpr const char* kMusic = "BGM_HoleDig.mp3";

    GameMode_HoleDiggingGame();
    // A copy of the template is a fresh mode with the same templates.
    GameMode_HoleDiggingGame(const GameMode_HoleDiggingGame& other);
    ~GameMode_HoleDiggingGame() override;

    static GameMode_HoleDiggingGame* Instance();

    EGameModeType GameModeType() const override { return EGameModeType::HoleDigging; }
    E_UIPageType PageType() const override { return E_UIPageType::UI_GameMode_HoleDig; }

    // Templates set on the mode's object: the shaft and the enemy column.
    engine::Ref<engine::GameObject> holeBack;
    engine::Ref<engine::GameObject> enemyFactoryPre;

    // The player's board unit (the monsters and the boss aim at it).
    ActorGuid<UnitActor> board;

    HoleDiggingGameData* GameData() const { return gameData.get(); }
    HoleDigGameLoop* Loop() const { return loop_.get(); }
    HoleBackGround* HoleBackInGame() const;
    HoleEnemyFactory* EnemyFactory() const;

    // The board unit exists: its body frozen and kinematic; remembered.
    void CreateBlockCallBack(const ActorGuid<UnitActor>& unit);

protected:
    void OnInit() override;
    void LateInit() override;
    void OnPreRelease() override;

private:
    std::unique_ptr<HoleDiggingGameData> gameData;
    std::unique_ptr<HoleDigShopMgr> shop_;
    std::unique_ptr<HoleDigChooseMgr> choose_;
    std::unique_ptr<GameDragEventMgr<DragBoardEventParam>> boardDrag_;
    std::unique_ptr<HoleDigGameLoop> loop_;
    engine::Ref<engine::GameObject> holeBackInGame_;
    engine::Ref<engine::GameObject> enemyFactoryInGame_;
    HoleSpawnFollowers spawnFollowers_;
};

// Freezes a unit's 2D body in place (all constraints, kinematic).
void FreezeUnitBody(UnitActor* unit);
