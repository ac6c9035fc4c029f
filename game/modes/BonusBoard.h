#pragma once
// BonusBoard: a board standing on a cell of the board game's map. What its row says decides
// what it does:
//   - a notch gives it two openings at right angles (RightUp: right and up); a ball entering
//     by one turns at the centre and leaves by the other; a ball entering anywhere else
//     bounces back. A board without a notch (Mid) bounces every ball. A notch of one
//     direction (Right, Left, Up, Down) has one opening: a ball entering by it reaches the
//     centre and goes back out the way it came, as from a wall, so the chain never stops;
//   - a number board (BallCharge > 0) raises the charge of the balls that hit or turn on it,
//     a speed board their gear (a turn raises the gear to the board's level in any case);
//   - a weapon board (a bullet) owns an invisible unit of the player's side; balls passing the
//     centres of the neighbouring cells on its pick sides charge it, and every whole unit of
//     charge fires one shot of its emitter group at the enemies (IBoardFiring), or one shot
//     per charge-up when its row has a cool-down (Cd > 0).
// A frozen board still turns and bounces balls but gives and takes nothing; each hit in battle
// cracks one layer of its ice. An ad-locked board is out of play (no picks, no merge).
//
// The map creates (Init), places and removes boards; a board's unit lives and dies with it.
// Authored fields are copied by Instantiate.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2Int.h"
#include "engine/render/SpriteRenderer.h"
#include "extensions/tween/TweenPlayer.h"
#include "framework/runtime/Actor.h"
#include "framework/runtime/buttons/FloatTween.h"
#include "framework/runtime/models/ImageModel.h"
#include "game/core/actor/ActorGuid.h"
#include "game/modes/BoardComponents.h"
#include "game/modes/BoardFiring.h"
#include "game/modes/BonusBoardParam.h"

class BonusBall;
class BonusMap;
class UnitActor;

class BonusBoard : public Actor {
public:
    BonusBoard() = default;
    // A copy keeps the authored pictures, skeleton, components and bump animation.
    BonusBoard(const BonusBoard& other)
        : Actor(other),
          bgRenderer(other.bgRenderer),
          iconRenderer(other.iconRenderer),
          skeleton(other.skeleton),
          cmptFreeze(other.cmptFreeze),
          cmptAdLock(other.cmptAdLock),
          cmptPicks(other.cmptPicks),
          tweenPlayer(other.tweenPlayer) {}

    // Authored. Picks are taken from the board's children when not set.
    engine::Ref<engine::SpriteRenderer> bgRenderer;
    engine::Ref<engine::SpriteRenderer> iconRenderer;
    engine::Ref<engine::SkeletonAnimation> skeleton;
    engine::Ref<Cmpt_Freeze> cmptFreeze;
    engine::Ref<Cmpt_AdLock> cmptAdLock;
    std::array<engine::Ref<BonusPickCmpt>, 4> cmptPicks;
    engine::Ref<EngineExtensions::Tween::TweenPlayer> tweenPlayer;

    // The seconds a change of charge takes to show, and the delay of a double shot.
    static constexpr float kChargeTweenTime = 0.3F;
    static constexpr float kDoubleShotDelay = 0.2F;
    // The sounds of a ball striking a board, one picked at random: TouchSound(1 ... kTouchSounds).
    static constexpr int32_t kTouchSounds = 3;
    static std::string TouchSound(int32_t index) { return "SFX_Board0" + std::to_string(index); }

    // Sets the board up on cell `location` of `map`: openings, pictures, picks, no ice, the
    // lock open (it refreshes the picks when it changes), and a weapon board's unit. Throws
    // lang::InvalidOperationException "Bonus board must have 4 cmpts" without four picks.
    virtual void Init(BonusMap& map, const BonusBoardParam& param, engine::Vector2Int location);
    // In the battle, fires while a whole unit of charge is there (see the top).
    virtual void CheckAction();
    // A ball at the centre of this cell: true when the board turned it.
    virtual bool OnBallTouchCenter(BonusBall& ball);
    // A ball at the centre of the neighbour cell on side `side` of this board: true when the
    // board took notice (charge, a hit on its ice).
    virtual bool OnBallTouchAdjacent(BonusBall& ball, engine::Vector2Int side);
    // A ball steps into this cell: false when it enters by an opening; otherwise it bounces
    // back (true).
    bool OnBallEnter(BonusBall& ball);

    // Fires weapon 0 once at `target` with the run's and the board's bonuses.
    void Fire(UnitActor* target);
    // A change shown over 0.3 s from where the charge is heading; a rise is multiplied by
    // 1 + the run's Charge bonus of this board.
    void ChangeCharge(float delta);
    // Sets the charge at once (stops the change under way).
    void ForceSetCharge(float value);
    // The pick on side `side` (up, right, down, left), or null.
    BonusPickCmpt* GetPick(engine::Vector2Int side) const;
    // The pick on that side exists, is enabled, and the board is not ad-locked.
    bool PickIsEnabled(engine::Vector2Int side) const;
    // Each side's pick: none without a pick, enabled when the neighbour there holds no board
    // or one that opens towards this board (and this one is not ad-locked), else disabled.
    void RefreshPick();
    // The bump: once forward and back, on and on, or ending at its next return.
    virtual void TweenOneShot();
    // What a ball turned by this board takes from it (a frozen board gives nothing and
    // thaws a little in battle); the test ball only turns. Always true.
    bool Touched(BonusBall& ball, int32_t gear);
    void TweenLoop();
    void TweenEndLoop();
    // "SFX_Board01" ... "SFX_Board03" at random, at most once per 0.15 s.
    static void PlayTouchSE();

    // Four sides without picks; a board whose card level charges (Charge > 0) gets `level`
    // picks (all four from level 4), shuffled.
    static std::array<bool, 4> CreateRandomPick(const cfg::BonusBoardConfig& row, int32_t level);

    engine::Vector2Int Dir1() const { return _dir1; }
    engine::Vector2Int Dir2() const { return _dir2; }
    const BonusBoardParam& Param() const { return _param; }
    const cfg::BonusBoardConfig& Config() const { return *_param.config; }
    int32_t Lv() const { return _param._lv; }
    const std::array<bool, 4>& Pick() const { return _param.pick; }
    float Charge() const { return _charge; }
    // Stores the charge, fires what it pays for and recolours the icon.
    void SetCharge(float value);
    engine::Vector2Int Location() const { return _location; }
    // The board may be dragged, merged and swapped: movable, not frozen, not ad-locked.
    bool CanMove() const;
    bool CanUpgrade() const { return CanMove() && _param.CanUpgrade(); }
    bool CanCharge() const { return CanMove(); }
    bool IsFrozen() const;
    bool IsAdLocked() const;
    // The board's unit while it lives.
    UnitActor* Unit() const;

protected:
    void OnPreRelease() override;
    void OnUpdate(float delta) override;

    // What a mode that plays the board game in its own way changes (the hole-digging board):
    // whether its battle runs (shots, melting ice), whether a shot is followed by a second
    // one (a draw of the random source), and what it adds to its unit once the unit has been
    // set up.
    virtual bool InBattle() const;
    virtual bool DrawDoubleShot() const;
    virtual void OnUnitReady(UnitActor& unit) { (void)unit; }

private:
    void Recolour();
    void FireAgainLater(const ActorGuid<UnitActor>& target);
    void SpawnUnit();
    void OnUnitSpawned(const ActorGuid<UnitActor>& unit);
    bool OpenToward(engine::Vector2Int direction) const;

    SpriteModel bgModel;
    SpriteModel iconModel;
    engine::Ref<BonusMap> map_;
    engine::Vector2Int _dir1;
    engine::Vector2Int _dir2;
    BonusBoardParam _param;
    ActorGuid<UnitActor> _unit;
    IBoardFiring::ShotProperties _exProperties{};
    std::vector<int32_t> hitBuffs_;
    float _charge = 0.0F;
    FloatTween chargeTween;
    engine::Vector2Int _location;
    // Set once the board has left the world (its unit, arriving late, is not kept).
    bool released_ = false;
};
