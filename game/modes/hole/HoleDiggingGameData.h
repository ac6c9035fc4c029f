#pragma once
// HoleDiggingGameData: the run data of the hole-digging game. Besides the board game's gold,
// balls, shop offers and choices it counts the blocks broken (progress of total), the jump
// energy, the player's lives and the experience needed for each choose level
// (HoleDigConfig.LvUpMaxExp, indexed by the choose level; the last entry is the top level:
// once the choose level reaches the list's length it rises no more).
//
// Constructing it makes it the process-wide Bonus_GameData (the newest wins). While
// initialised it listens to HoleDigPhaseChange (the last phase announced), HoleJumpEvent (a
// jump spends 1 energy) and EnemyBlockDie (one more block broken); OnRelease stops.
//
// Energy regenerates by EnergyRec per second, only in the battle phase. A jump needs more
// than 1 energy (CanJump: exactly 1 is not enough); the jump button shows the same rule.
// A hurt with no life left ends the game as lost, so 3 lives are lost on the fourth hurt.
// Choices are taken up to level 10 or their MaxLv, whichever is lower.

#include <cstdint>
#include <vector>

#include "game/core/E_Phase.h"
#include "game/modes/Bonus_GameData.h"

class HoleBlock;

class HoleDiggingGameData : public Bonus_GameData {
public:
    // The level every hole choice stops at, whatever its row's MaxLv.
    static constexpr int32_t kChooseCap = 10;

    HoleDiggingGameData();
    ~HoleDiggingGameData() override;

    // The running hole data, or null when the game data is another mode's.
    static HoleDiggingGameData* Current();

    // Gold = StartCoin, the advert counters from the global table (through their setters),
    // energy recovery and the experience list from the hole table, lives and energy full,
    // total = the hole-enemy table's rows; starts listening.
    void Init() override;
    void OnRelease() override;

    // ---- progress ----
    float Progress() const { return progress_; }
    float Total() const { return total_; }

    // ---- energy ----
    float MaxEnergy() const { return maxEnergy_; }
    float CurEnergy() const { return curEnergy_; }
    void SetCurEnergy(float value) { curEnergy_ = value; }
    float EnergyRecovery() const { return energyRecovery_; }
    // More than 1 energy: a jump costs 1 and needs some left over.
    bool CanJump() const { return curEnergy_ > 1.0F; }
    // One regeneration step: below the maximum, energy + recovery × dt (it may pass the
    // maximum by less than a step); otherwise exactly the maximum.
    void ResetEnergy(float dt);
    // The step, only while the last phase announced is the battle.
    void OnUpdate(float dt);
    E_Phase CurPhase() const { return curPhase_; }

    // ---- lives ----
    int32_t MaxHp() const { return maxHp_; }
    int32_t CurHp() const { return curHp_; }
    // Stores the lives and emits HoleHpChange.
    void SetCurHp(int32_t value);
    // The board was hit: one life less, or with none left the game is lost (the loop's
    // GameEnd); either way hurtEvent (the shaft jumps back) and then HoleHpChange.
    void Hurt();

    // ---- choose levels ----
    const std::vector<int32_t>& MaxExp() const { return maxExp_; }
    // The experience the current choose level needs: the list's element at ChooseLv, the
    // last element once at or past the top (0 with an empty list).
    int32_t MaxExpCurLv() const;
    // The top choose level: the list's length (no level-up is possible there).
    int32_t TopChooseLv() const { return static_cast<int32_t>(maxExp_.size()); }
    bool ChooseCanLevelUp() const override;
    void ChooseLevelUp() override;
    // Takes `levels` levels of a choice, up to the lower of kChooseCap and its row's MaxLv (a
    // negative MaxLv is no cap of its own); every row is a property choice here: its
    // Property gains Value per level gained; then one choose level is spent.
    void AddChoose(const cfg::BonusChooseConfig& choice, int32_t levels) override;
    // The level a choice may reach in this mode.
    static int32_t ChoiceCap(const cfg::BonusChooseConfig& choice);

    // ---- balls ----
    // The price of the next ball: BuyballCoin at (ball count − BallCount), bounded to the
    // list; −1 when no ball can be bought (at MaxBallCount, or no prices).
    int32_t NextBallPrice() const;

    // ---- handlers ----
    void OnPhaseChane(E_Phase previous, E_Phase current);
    void Jump();
    void BlockBoom(HoleBlock* block);

private:
    void StopListening();

    float progress_ = 0.0F;
    float total_ = 100.0F;
    float maxEnergy_ = 3.0F;
    float curEnergy_ = 0.0F;
    float energyRecovery_ = 1.0F;
    int32_t maxHp_ = 3;
    int32_t curHp_ = 0;
    std::vector<int32_t> maxExp_;
    E_Phase curPhase_ = E_Phase::None;
    bool listening_ = false;
};
