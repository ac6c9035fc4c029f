#pragma once
// GameSys_FightDragon: the turn loop of the dragon fight, a battle loop (GameSys_GearMainLoop)
// of its mode. Its ring is TurnStart (draws the shop, the body not damageable, ends at once)
// → Main (the dragon shop page) → Battle (the dragon moves) → TurnStart; Choose stands outside
// the ring and returns to the phase it interrupted when its page closes.
//
// The dragon: the head (unit 39004) and one body unit per row of the dragon table (unit
// 39000 + the row's Index, with the row's HP and Coin), each spawned at the path's start.
// Up to initCreateCount (32) rows come at the start, one every 0.5 s of the loop's time; after
// that each death brings the next row. One counter (DragonCount) numbers the rows for both, so
// no row is spawned twice or skipped. A death pulls the head back for a while; a shop segment
// (39001) sends the game on to the turn start and the shop, a choose segment (39002) to the
// choose page, any other pays its coin with the flying-coin animation.
//
// The fight ends once: won when every row has spawned and no body is alive, lost when the
// head passes 0.99 of the path. The end pauses the world ("PauseReason_GameOver"), opens the
// end page (MoreGameOver) and shows its result; nothing spawns, moves or is checked after it.
// CheckGameLose (the loop's one check) leaves for the main menu only when, in the battle, no
// body is alive, none is on its way and at least one was ever spawned (a fight that cannot go
// on); it waits for the first body.
//
// Pause reasons it takes: "PauseReason_GameInit" (until the map is in), "PauseReason_GameOver";
// the release gives both back and leaves the current phase (the choose phase gives back its own
// pause), and clears the loop's registration.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/core/actor/ActorGuid.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "game/modes/dragon/DragonMove.h"

namespace engine {
class GameObject;
}
class UnitActor;

// What the dragon loop asks of its end page once it is open.
class IMoreGameOver {
public:
    virtual ~IMoreGameOver() = default;
    virtual void ShowAwardItem(bool win) = 0;
};

class GameSys_FightDragon : public GameSys_GearMainLoop {
public:
    static constexpr int32_t kHeadUnit = 39004;
    static constexpr int32_t kBodyUnitBase = 39000;
    static constexpr int32_t kShopSegment = 39001;
    static constexpr int32_t kChooseSegment = 39002;
    static constexpr float kSpawnInterval = 0.5F;
    static constexpr float kStartLength = 0.04F;
    static constexpr const char* kMapAddress = "FightDragonMap";

    GameSys_FightDragon();
    ~GameSys_FightDragon() override;

    // The running dragon loop, or null.
    static GameSys_FightDragon* Current();

    // ---- the dragon ----
    const std::vector<ActorGuid<UnitActor>>& DragonArray() const { return dragonArray; }
    std::vector<DragonChain::Body>& Bodies() { return bodies_; }
    DragonHeadMove* DragonHead() const { return dragonHead.Get(); }
    UnitActor* Head() const { return head_.Actor(); }
    int32_t AllDragonCount() const { return allDragonCount; }
    int32_t InitCreateCount() const { return initCreateCount; }
    int32_t DragonCount() const { return DragonCount_; }
    // Spawns asked for and not yet arrived.
    int32_t PendingBodies() const { return pending_; }
    bool IsForward() const { return isForward; }
    void SetForward(bool value) { isForward = value; }
    bool Ended() const { return _gameResult != E_GameResult::Gaming; }

    // One more body (the row DragonCount) while rows remain and the fight runs.
    void CreatOneDragon();
    // UnitDead: see the top.
    void Reback(UnitActor* unit);
    // The movement step's loss (the head past 0.99 of the path).
    void GameOverAsync();
    bool CheckGameLose();
    // The main menu (the settings page's return button, CheckGameLose).
    void GameOver() override;
    // The debug tool: won at once.
    void GM_Win() override { GameWinAsync(); }

    // Changes the phase while the fight runs; ignored after its end.
    void ChangePhase(E_Phase phase);
    void NextPhase();

    void OnUpdate(float delta) override;

protected:
    void OnInit() override;
    void OnInitEnd() override;
    void OnRelease() override;

private:
    void OnMapLoaded(const std::string& address, engine::GameObject* map);
    void OnMapFailed(const std::string& address);
    void CreatDragon();
    void SpawnBody(int32_t row);
    void CallBackHead(const ActorGuid<UnitActor>& head);
    void AddArray(const ActorGuid<UnitActor>& unit);
    void GameWinAsync();
    // Ends the fight once: the result, the pause, the end page.
    void End(E_GameResult result);
    static engine::Task<void> ShowEnd(bool win);
    void StopListening();

    std::vector<ActorGuid<UnitActor>> dragonArray;
    std::vector<DragonChain::Body> bodies_;
    engine::Ref<DragonHeadMove> dragonHead;
    ActorGuid<UnitActor> head_;
    int32_t allDragonCount = 0;
    int32_t initCreateCount = 32;
    int32_t DragonCount_ = 0;
    int32_t pending_ = 0;
    int32_t everAdded_ = 0;
    int32_t layers = 200;
    bool isForward = true;
    bool creating_ = false;
    float spawnTimer_ = 0.0F;
    bool listening_ = false;
};
