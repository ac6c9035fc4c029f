#pragma once
// HoleDigGameLoop: the turn loop of the hole-digging game, a component of its mode. Its phase
// ring is TurnStart (draws the shop and ends at once) → Main (the shop page) → Battle (the
// shaft rises; energy regenerates) → TurnEnd → TurnStart; Choose stands outside the ring and
// interrupts the battle whenever a choose level is due. Blocks, the boss bar and the pages
// move the phases through ChangePhase, which is ignored once the game has ended.
//
// The game ends once (GameEnd): Win when the boss dies, Lose on a hurt with no life left or
// when the player gives up. It pauses the world ("PauseReason_GameOver") and opens the hole
// settlement page. Pause reasons it takes: "PauseReason_GameInit" (until the pipe map is in),
// "PauseReason_GameOver"; its release gives both back, leaves the current phase (the choose
// phase gives back its own pause) and clears Instance.

#include <memory>
#include <string>
#include <vector>

#include "framework/runtime/GameModeCmpt.h"
#include "framework/runtime/IUpdate.h"
#include "game/battle/BattleSeams.h"
#include "game/core/E_Phase.h"
#include "game/core/PhaseSystem.h"
#include "game/core/actor/ActorGuid.h"
#include "lang/Delegate.h"
#include "lang/Trackable.h"

namespace engine {
class GameObject;
}
class UnitActor;

class HoleDigGameLoop : public GameModeCmpt<HoleDigGameLoop>, public IUpdate, public lang::Trackable {
public:
    // None 0, Gaming 1, Win 2, Lose 3.
    using E_GameResult = ::E_GameResult;

    static constexpr const char* PauseReason_GameInit = "PauseReason_GameInit";
    static constexpr const char* PauseReason_GameOver = "PauseReason_GameOver";
    // The pipe map's asset.
    static constexpr const char* kMapAddress = "Map_Customize.prefab";

    HoleDigGameLoop();
    HoleDigGameLoop(const HoleDigGameLoop&) = delete;
    HoleDigGameLoop& operator=(const HoleDigGameLoop&) = delete;
    ~HoleDigGameLoop() override;

    // The running loop's current phase type; None without a loop or a phase.
    static E_Phase CurPhase();

    E_GameResult GameResult() const { return gameResult; }
    PhaseSystem* Phases() const { return phaseSystem.get(); }

    // In the battle with a choose level due: to Choose (true).
    bool CanLvUp();
    // Changes the phase while the game runs; ignored after its end.
    void ChangePhase(E_Phase phase);
    // The next phase of the ring while the game runs (the shop's start-battle button).
    void NextPhase();
    // Ends the game once: the result, the world paused for "PauseReason_GameOver", the
    // settlement page. Nothing when the game is not running.
    void GameEnd(E_GameResult result);
    // BossComing, then the boss unit for P2 at (0, −20, 0); when it exists its hit points,
    // armour and the boss bar.
    void CreateBoss();
    // UnitDead: the boss's death closes the boss bar and wins.
    void BossDie(UnitActor* unit);

    // ---- IUpdate ----
    bool Enabled() const override { return GameModeCmpt<HoleDigGameLoop>::Enabled(); }
    // The checks in order until one answers true, then the phase system.
    void OnUpdate(float delta) override;

protected:
    void OnInit() override;
    void OnRelease() override;

private:
    void OnMapLoaded(const std::string& address, engine::GameObject* map);
    void OnMapFailed(const std::string& address);
    void CreateBossCallBack(const ActorGuid<UnitActor>& boss);
    void StopListening();

    std::unique_ptr<PhaseSystem> phaseSystem;
    E_GameResult gameResult = E_GameResult::None;
    std::vector<lang::Func<bool>> checkList;
    bool listening_ = false;
};
