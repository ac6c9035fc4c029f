#pragma once
// The pool rule that the board game's two draws share (the shop's offers and the choose
// page's upgrades): at the start of a draw, every row's weight is multiplied by the current
// wave's weight at the row's WeightIndex (the wave's ShopWeights or ChooseWeights), so a wave
// weight of 0 keeps the row out of that wave. A row whose index the wave's list lacks is kept
// out too, and the draw logs the broken row once. Outside a wave (no loop, or before the
// first wave) the weights stay as they are.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/gen/Level.h"
#include "engine/LogConsole.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "library/RandomRulePool.h"

template <class Row>
class BonusWaveWeightRule : public Korvo::IRandomPoolRule<std::shared_ptr<const Row>> {
public:
    using Item = std::shared_ptr<const Row>;
    using Weights = std::vector<float> cfg::WaveInfo::*;

    // `weights`: which list of the wave row; `table`: the table's name for the log.
    BonusWaveWeightRule(Weights weights, const char* table) : weights_(weights), table_(table) {}

    void ApplyRuleStart(Korvo::RandomRulePool<Item>& pool, const std::vector<Item>&) override {
        const GameSys_GearMainLoop* loop = GameSys_GearMainLoop::Instance();
        if (!loop || loop->CurWaveIdx() < 0) return;
        const std::vector<float>& wave = loop->CurWaveInfo().*weights_;
        bool logged = false;
        for (std::size_t i = 0; i < pool.Items.size(); ++i) {
            const int32_t index = pool.Items[i] ? pool.Items[i]->WeightIndex : -1;
            if (index >= 0 && index < static_cast<int32_t>(wave.size())) {
                pool.Weights[i] *= wave[static_cast<std::size_t>(index)];
                continue;
            }
            pool.Weights[i] = 0.0F;
            if (!logged) {
                logged = true;
                engine::Debug::LogError(
                    std::string(table_) + ": row \"" + (pool.Items[i] ? pool.Items[i]->Key : "") +
                    "\" has weight index " + std::to_string(index) + ", outside the " +
                    std::to_string(wave.size()) + " weights of wave " + std::to_string(loop->CurWaveIdx()) +
                    " of level " + std::to_string(loop->CurLevel()));
            }
        }
    }
    void ApplyRuleEvery(Korvo::RandomRulePool<Item>&, const std::vector<Item>&) override {}

private:
    Weights weights_;
    const char* table_;
};
