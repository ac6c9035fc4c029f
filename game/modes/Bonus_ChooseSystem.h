#pragma once
// Bonus_ChooseSystem: deals the three upgrades ("choices", rows of the choose table) the
// choose page offers each time the choose level rises. Constructing one makes it the
// process-wide Instance; the game mode releases it when it ends (OnRelease).
//
// The pool holds, built once, every choice that suits the carried cards: a board choice only
// for a carried board, a BuyOff choice only for a carried card slot that exists (BuyOff3 with
// at least 3 cards), every other choice always, each weighted by its WeightScale. Every deal
// applies, in this order: no board upgrade without an upgradable board of its kind on the map,
// the current wave's ChooseWeights, no choice taken up to its MaxLv (a negative MaxLv is no
// limit), no choice whose AppearHp is below the wall's health fraction, no repeat within the
// deal. Choices forced by the tutorial (BonusSetChooseRandom) come first in the next deal.
// A deal that runs out of choices deals fewer and logs it once.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/gen/Modes.h"
#include "library/InstanceClass.h"
#include "library/RandomRulePool.h"

class Bonus_ChooseSystem : public Korvo::InstanceClass<Bonus_ChooseSystem> {
public:
    using Row = std::shared_ptr<const cfg::BonusChooseConfig>;

    // The full system: the pool of the carried cards, its rules, and the tutorial's event.
    Bonus_ChooseSystem();
    // Empty pools and no rules, for the derived systems that fill their own.
    explicit Bonus_ChooseSystem(int32_t);
    ~Bonus_ChooseSystem() override;

    // Deals the next choices into `out`, forced ones first: the number dealt (at most 3; the
    // slots after them are empty).
    int32_t Random(std::array<Row, 3>& out);
    // Whether a deal now would deal at least one choice.
    bool CanDeal() const;
    // Forces the choice of that key into the next deal (the tutorial's SetChooseRandom); an
    // unknown key is logged and ignored.
    void OnAddBonusChoose(const std::string& key);
    // Clears the instance and stops listening to the tutorial.
    void OnRelease() override;

    const Korvo::RandomRulePool<Row>& BasePool() const { return _tempPool; }

    // The player wall's hit points as a fraction of its maximum (1 without a wall).
    static float WallHealthFraction();

protected:
    Korvo::RandomRulePool<Row> _tempPool{4};
    Korvo::RandomRulePool<Row> _pool{4};
    std::vector<std::unique_ptr<Korvo::IRandomPoolRule<Row>>> _rules;
    std::vector<Row> _list;

    // Listens to BonusSetChooseRandom (OnAddBonusChoose) until the release; once.
    void StartListening();

private:
    void StopListening();
    bool listening_ = false;
};

// No choice dealt once taken up to its MaxLv; a negative MaxLv is no limit (the board game's
// cap, also the dragon fight's).
class BonusChooseMaxLv final : public Korvo::IRandomPoolRule<Bonus_ChooseSystem::Row> {
public:
    void ApplyRuleStart(Korvo::RandomRulePool<Bonus_ChooseSystem::Row>&,
                        const std::vector<Bonus_ChooseSystem::Row>&) override {}
    void ApplyRuleEvery(Korvo::RandomRulePool<Bonus_ChooseSystem::Row>& pool,
                        const std::vector<Bonus_ChooseSystem::Row>& result) override;
};
