#pragma once
// BattleSys_PlayerWall: the player's base at the end of the road. It keeps the
// wall's hit points (whole numbers within 0 .. MaxHp, MaxHp being the global
// table's PlayerWallHp read each time), takes the damage enemy bullets deal to
// its centre unit and the damage of snakes that break through, evades and heals,
// and drives the centre unit's animation state. The main loop fails the level
// when CurWallHp reaches 0.
//
// Hit points start full when the mode initialises and at each accepted revive;
// they are not reset between waves. A hit marks the frame (BeHit), consumed by
// the next update.

#include <cstdint>

#include "framework/runtime/GameModeMonoCmpt.h"
#include "framework/runtime/IUpdate.h"
#include "game/core/actor/ActorGuid.h"

class UnitActor;

class BattleSys_PlayerWall final : public GameModeMonoCmpt<BattleSys_PlayerWall>, public IUpdate {
public:
    enum class E_State : int32_t { None = 0, Idle = 1, Afraid = 2, BeHit = 3, Death = 4, Win = 5 };

    static constexpr const char* kCenterUnitKey = "UN_WallCenter";

    BattleSys_PlayerWall() = default;
    BattleSys_PlayerWall(const BattleSys_PlayerWall& other) : GameModeMonoCmpt<BattleSys_PlayerWall>(other) {}

    int32_t CurWallHp() const { return curWallHp; }
    static int32_t MaxHp();
    UnitActor* CenterWall() const { return _centerWall.Actor(); }
    E_State State() const { return _state; }
    static bool IsLoop(E_State state) { return state != E_State::BeHit; }

    // Damage to the wall: evaded by chance, else hit points fall by the value
    // rounded (halves to even, saturating) and clamped; the hurt shows on the
    // centre unit.
    void OnWallBeDamage(float value);
    // Heals by MaxHp × rateValue + fixedValue, rounded.
    void AddHp(int32_t fixedValue, float rateValue);
    // Back to full hit points.
    void RecoverHp();

    // ---- IUpdate ----
    bool Enabled() const override { return GameModeMonoCmpt<BattleSys_PlayerWall>::Enabled(); }
    // Chooses the state: the game's result first, then a hit this frame, then
    // enemies near the wall, else idle.
    void OnUpdate(float delta) override;

protected:
    // Full hit points; spawns the centre unit at the road's end.
    void OnInit() override;
    void OnRelease() override;

private:
    void SetHp(int64_t value);
    void ChangeState(E_State state);
    void PlayState(E_State state);

    int32_t curWallHp = 0;
    bool _beHit = false;
    ActorGuid<UnitActor> _centerWall;
    E_State _state = E_State::None;
};

const char* ToString(BattleSys_PlayerWall::E_State state);
