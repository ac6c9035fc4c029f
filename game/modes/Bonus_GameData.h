#pragma once
// Bonus_GameData: the state of one run of the board game that is not a scene object: gold
// and its advert bonus, the three current shop offers, the number of balls and the ball
// overload, the choose level with its experience, the upgrades taken (choices) and the bonuses
// they give to the game and to single boards. Nothing of it is saved.
//
// The game mode creates one when it is constructed; constructing it makes it the process-wide
// Instance (the newest wins) and releasing it (OnRelease, or its destruction) empties the slot
// when it still holds it. The hole-digging and dragon-fight data derive from it and replace
// its virtual operations. Main thread only.
//
// It is also the battle's rewards (IBattleRewards::Current) from its construction to its release:
// kills pay gold and experience into it, the wall evades with its BaseEvade, a won wave is
// recorded in the game record.
//
// Writes that the pages show emit their change events: Gold (BonusGoldChange), AdGoldCount
// (BonusAdsGoldCountChange), ChooseRefreshCount (BonusChooseRefreshCountChange),
// ChooseGetAllCount (BonusChooseGetAllCountChange); gold granted with its animation emits
// OnAddCoin.

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "config/gen/Modes.h"
#include "engine/math/Vector2.h"
#include "game/battle/BattleSeams.h"
#include "game/modes/BonusBoardParam.h"
#include "library/InstanceClass.h"

class Bonus_GameData : public Korvo::InstanceClass<Bonus_GameData>, public IBattleRewards {
public:
    static constexpr int32_t kChoosePropertyCount = static_cast<int32_t>(cfg::E_BonusChooseProperty::Max);
    static constexpr int32_t kBoardPropertyCount = static_cast<int32_t>(cfg::E_BonusBoardProperty::Max);
    using BoardProperties = std::array<float, kBoardPropertyCount>;

    Bonus_GameData();
    Bonus_GameData(const Bonus_GameData&) = delete;
    Bonus_GameData& operator=(const Bonus_GameData&) = delete;
    ~Bonus_GameData() override;

    // Also stops being the battle's rewards.
    void OnRelease() override;

    // ---- set-up and the choose level (replaced by the other modes' data) ----

    // The start of a run: gold = the global InitCoin (no event), then through their setters
    // (each emits): AdGoldCount = AdsAddCount, ChooseRefreshCount = BonusAdChooseRefreshCount,
    // ChooseGetAllCount = BonusAdChooseGetAllGCount.
    virtual void Init();
    // Whether the experience reaches the next choose level's row; false at the last level
    // (no row for ChooseLv + 1).
    virtual bool ChooseCanLevelUp() const;
    // One choose level up when it is due: the row's experience is spent, ChooseLv + 1.
    virtual void ChooseLevelUp();
    // Takes `levels` levels of a choice: the level of its key rises to at most its MaxLv (a
    // negative MaxLv is no cap); when it rose, the choice's property gains Value per level
    // gained, or a board choice adds its board properties once, and then one choose level is
    // spent (ChooseLevelUp). A choice already at its cap changes nothing.
    virtual void AddChoose(const cfg::BonusChooseConfig& choice, int32_t levels);

    // ---- gold and adverts ----

    int32_t Gold() const { return _gold; }
    void SetGold(int32_t value);
    // Gold += gold, then OnAddCoin (screen point, gold) so that the pages fly coins from there.
    void AddGoldAndPlayAnim(int32_t gold, engine::Vector2 screenPos);
    // The battle's form: the screen point's x and y.
    void AddGoldAndPlayAnim(int32_t gold, const engine::Vector3& screenPos) override;
    // The same from the centre of the screen.
    void AddGoldAndPlayAnim(int32_t gold);
    int32_t AdGoldCount() const { return _adGoldCount; }
    void SetAdGoldCount(int32_t value);
    // AdsAddCoinBase + AdsAddCoinStep × (AdsAddCount − AdGoldCount): each grant used makes the
    // next one larger.
    int32_t AdsGoldReward() const;
    int32_t ChooseRefreshCount() const { return _chooseRefreshCount; }
    void SetChooseRefreshCount(int32_t value);
    int32_t ChooseGetAllCount() const { return _chooseGetAllCount; }
    void SetChooseGetAllCount(int32_t value);

    // ---- shop offers ----

    const std::array<BonusBoardParam, 3>& ShopRandomArray() const { return _shopRandomArray; }
    // The offer in that slot; an empty parameter outside 0..2.
    BonusBoardParam GetShopParam(int32_t index) const;
    // The next draw of the bonus shop system into the same three slots (nothing without one).
    void RefreshShop();
    // Stores the offer in the first empty slot, if any.
    void AddGameShopBoard(const BonusBoardParam& param);
    void ClearShop();

    // ---- balls ----

    int32_t BallCount() const { return _ballCount; }
    // A larger count makes balls on the map: a head at offset 0 when there was none, body balls
    // at BonusBallInterval × i for the new indexes but the last, and the last new ball (a tail
    // when fewer than 2 balls were there, otherwise a body ball). A smaller count destroys
    // balls from the end of the chain, one per unit. Counts below 0 are 0.
    void SetBallCount(int32_t value);
    // BonusBallCostMul × (BallCount − 1).
    int32_t GetBallCost() const;
    // The overload time left: the end minus the world's game time, at least 0.
    float BallOverTime() const;
    // The overload ends `seconds` from now unless it already ends later (overloads extend).
    void SetBallOverTime(float seconds);

    // ---- the choose level ----

    int32_t Exp() const { return _exp; }
    // Stores the value only when it is larger than the experience held.
    void SetExp(int32_t value);
    // Adds positive amounts only.
    void AddExp(int32_t amount) override;
    int32_t ChooseLv() const { return _chooseLv; }
    // The level taken of that choice (0 when none).
    int32_t GetChooseLv(const std::string& key) const;

    // ---- bonuses ----

    // The accumulated value of a choose property; 0 outside the enumeration.
    float GetChooseProperty(cfg::E_BonusChooseProperty property) const;
    // Accumulates the value and applies what acts at once: BaseRecover heals the player wall
    // by value × its maximum, BallOverload extends the overload to `value` seconds, AddGold and
    // AddBall add the value cut to an integer, UpgradeNumBoard and UpgradeWpnBoard merge one
    // random upgradable board of their kind one level up. A property outside the enumeration
    // is ignored.
    void AddChooseProperty(cfg::E_BonusChooseProperty property, float value);
    // The bonuses of a board key (a zero set is stored for a key that has none).
    BoardProperties& GetBoardProperties(const std::string& boardKey);
    // One bonus of a board key; 0 for a key without bonuses or a property outside the set.
    float GetBoardProperty(const std::string& boardKey, cfg::E_BonusBoardProperty property) const;
    // HIT_BUFF_1 and HIT_BUFF_2 (buff ids) are replaced by the value, the others increased.
    void AddBoardProperty(const std::string& boardKey, cfg::E_BonusBoardProperty property, float value);

    // ---- IBattleRewards ----

    // The accumulated BaseEvade choice.
    float BaseEvade() const override { return GetChooseProperty(cfg::E_BonusChooseProperty::BaseEvade); }
    // A won wave of the selected level: the game record keeps the furthest wave reached
    // (levelWave, wave index + 1; the publisher hears of a new best up to level 20).
    void RecordWaveReached(int32_t level, int32_t waveIndex) override;

protected:
    int32_t _gold = 0;
    int32_t _adGoldCount = 0;
    std::array<BonusBoardParam, 3> _shopRandomArray{};
    int32_t _ballCount = 0;
    float _ballOverTime = -1.0F;
    int32_t _exp = 0;
    int32_t _chooseLv = 1;
    std::array<float, kChoosePropertyCount> _properties{};
    std::map<std::string, int32_t> _chooseList;
    int32_t _chooseRefreshCount = 0;
    int32_t _chooseGetAllCount = 0;
    std::map<std::string, BoardProperties> _boardProperties;
};
