/*
 * Deals up to three choices by weighted random draw from a table. The constructor builds a base
 * pool once, from the rows that suit the carried boards, and each deal works on a copy in which
 * rules set the weight of unsuitable rows to zero. Rows requested by key through an event wait in
 * a list that is also the list of drawn rows, so they take the first places of the next deal.
 * CanDeal runs the same rules on a scratch copy to tell beforehand whether a draw could succeed.
 */
#include "game/modes/Bonus_ChooseSystem.h"

#include <algorithm>

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "game/battle/BattleSys_PlayerWall.h"
#include "game/battle/UnitActor.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/TableUtil.h"
#include "game/modes/BonusBoard.h"
#include "game/modes/BonusCardsMgr.h"
#include "game/modes/BonusDrawRules.h"
#include "game/modes/BonusMap.h"
#include "game/modes/Bonus_GameData.h"

namespace {

using Row = Bonus_ChooseSystem::Row;
using Pool = Korvo::RandomRulePool<Row>;
using P = cfg::E_BonusChooseProperty;

// No board upgrade unless the map has an upgradable board of that kind.
class BonusChooseUpgradeBoard final : public Korvo::IRandomPoolRule<Row> {
public:
    // The map is searched once at the start of a deal. Without a map both flags stay false, so
    // neither kind of upgrade is offered.
    void ApplyRuleStart(Pool& pool, const std::vector<Row>&) override {
        bool number = false;
        bool weapon = false;
        if (const BonusMap* map = BonusMap::Instance()) {
            for (const BonusBoard* board : map->AllBoard()) {
                if (!board || !board->CanUpgrade()) continue;
                (TableUtil::IsNumber(board->Config()) ? number : weapon) = true;
            }
        }
        // Rows are switched off by weight and not removed, which keeps Items and Weights matched
        // by index for the rules that follow.
        for (std::size_t i = 0; i < pool.Items.size(); ++i) {
            const P property = pool.Items[i]->Property;
            if ((property == P::UpgradeNumBoard && !number) || (property == P::UpgradeWpnBoard && !weapon))
                pool.Weights[i] = 0.0F;
        }
    }
    void ApplyRuleEvery(Pool&, const std::vector<Row>&) override {}
};

// A choice shows only while the wall's health fraction is at most its AppearHp.
class BonusChooseAppearHp final : public Korvo::IRandomPoolRule<Row> {
public:
    void ApplyRuleStart(Pool&, const std::vector<Row>&) override {}
    void ApplyRuleEvery(Pool& pool, const std::vector<Row>&) override {
        // With an AppearHp of 0.5, a row is off at a health fraction of 0.6 and stays in at
        // exactly 0.5.
        const float health = Bonus_ChooseSystem::WallHealthFraction();
        for (std::size_t i = 0; i < pool.Items.size(); ++i)
            if (pool.Items[i]->AppearHp < health) pool.Weights[i] = 0.0F;
    }
};

// The range test and the slot arithmetic in the constructor rely on BuyOff1 to BuyOff8 being
// consecutive enum values.
bool IsBuyOff(P property) {
    return property >= P::BuyOff1 && property <= P::BuyOff8;
}

}  // namespace

void BonusChooseMaxLv::ApplyRuleEvery(Pool& pool, const std::vector<Row>&) {
    const Bonus_GameData* data = Bonus_GameData::Instance();
    if (!data) return;
    for (std::size_t i = 0; i < pool.Items.size(); ++i) {
        const cfg::BonusChooseConfig& row = *pool.Items[i];
        // A negative MaxLv means no limit. With a MaxLv of 3, the row is still offered at level 2
        // and no longer at level 3.
        if (row.MaxLv >= 0 && data->GetChooseLv(row.Key) >= row.MaxLv) pool.Weights[i] = 0.0F;
    }
}

// This constructor adds no rows or rules and does not subscribe to the event.
Bonus_ChooseSystem::Bonus_ChooseSystem(int32_t) {}

Bonus_ChooseSystem::Bonus_ChooseSystem() {
    const std::vector<int32_t> carried = BonusCardsMgr::Instance().GetList(true);
    auto& tables = cfg::Tables::Instance();
    for (const Row& row : tables.TblBonusChoose().DataList()) {
        // A row without a property stands for a board and needs that board among the carried ones.
        // A BuyOff row needs its slot to be filled: BuyOff3 is slot 2, so at least three boards
        // must be carried. Other rows go in unconditionally.
        bool dealable = true;
        if (row->Property == P::None) {
            const auto board = tables.TblBonusBoard().GetByKey(row->Board);
            dealable = board && std::find(carried.begin(), carried.end(), board->Id) != carried.end();
        } else if (IsBuyOff(row->Property)) {
            const int32_t slot = static_cast<int32_t>(row->Property) - static_cast<int32_t>(P::BuyOff1);
            dealable = static_cast<int32_t>(carried.size()) > slot;
        }
        if (dealable) _tempPool.Add(row, row->WeightScale);
    }
    _rules.push_back(std::make_unique<BonusChooseUpgradeBoard>());
    _rules.push_back(std::make_unique<BonusWaveWeightRule<cfg::BonusChooseConfig>>(
        &cfg::WaveInfo::ChooseWeights, "tblbonuschoose"));
    _rules.push_back(std::make_unique<BonusChooseMaxLv>());
    _rules.push_back(std::make_unique<BonusChooseAppearHp>());
    _rules.push_back(std::make_unique<Korvo::EliminateDuplicates<Row>>());
    StartListening();
}

void Bonus_ChooseSystem::StartListening() {
    if (listening_) return;
    KorvoEventSystem::On(E_CustomEvent::BonusSetChooseRandom,
                         lang::Action<std::string>(this, &Bonus_ChooseSystem::OnAddBonusChoose));
    listening_ = true;
}

Bonus_ChooseSystem::~Bonus_ChooseSystem() {
    StopListening();
}

void Bonus_ChooseSystem::OnRelease() {
    StopListening();
    Korvo::InstanceClass<Bonus_ChooseSystem>::OnRelease();
}

// Both OnRelease and the destructor come here, and the flag turns the second call into a no-op.
void Bonus_ChooseSystem::StopListening() {
    if (!listening_) return;
    listening_ = false;
    KorvoEventSystem::Off(E_CustomEvent::BonusSetChooseRandom,
                          lang::Action<std::string>(this, &Bonus_ChooseSystem::OnAddBonusChoose));
}

void Bonus_ChooseSystem::OnAddBonusChoose(const std::string& key) {
    Row row = cfg::Tables::Instance().TblBonusChoose().GetOrDefault(key);
    if (!row) {
        engine::Debug::LogError("Bonus_ChooseSystem: SetChooseRandom names no row \"" + key +
                                "\" of tblbonuschoose");
        return;
    }
    _list.push_back(std::move(row));
}

int32_t Bonus_ChooseSystem::Random(std::array<Row, 3>& out) {
    // The deal works on a copy, so weights set to zero now are back for the next deal.
    _tempPool.CopyTo(_pool);
    for (const auto& rule : _rules)
        rule->ApplyRuleStart(_pool, _list);
    // One requested row leaves two to draw. The second set of rules runs before each draw because
    // the list has grown since the last one. An exhausted pool ends the loop, and the deal is then
    // smaller.
    while (_list.size() < out.size()) {
        for (const auto& rule : _rules)
            rule->ApplyRuleEvery(_pool, _list);
        Row drawn;
        if (!_pool.TryRandom(drawn)) {
            engine::Debug::LogError("can not randomly pick random pool item " + std::to_string(_pool.Count()));
            break;
        }
        _list.push_back(std::move(drawn));
    }
    const auto dealt = static_cast<int32_t>(std::min(_list.size(), out.size()));
    // Places that could not be filled are set to null, so nothing from an earlier deal remains in
    // the caller's array.
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<int32_t>(i) < dealt ? _list[i] : Row{};
    _list.clear();
    return dealt;
}

bool Bonus_ChooseSystem::CanDeal() const {
    // A requested row can be dealt whatever the pool holds.
    if (!_list.empty()) return true;
    Pool scratch = _tempPool.Clone();
    const std::vector<Row> none;
    for (const auto& rule : _rules)
        rule->ApplyRuleStart(scratch, none);
    for (const auto& rule : _rules)
        rule->ApplyRuleEvery(scratch, none);
    return std::any_of(scratch.Weights.begin(), scratch.Weights.end(), [](float w) { return w > 0.0F; });
}

float Bonus_ChooseSystem::WallHealthFraction() {
    const BattleSys_PlayerWall* wall = BattleSys_PlayerWall::Instance();
    const int32_t max = BattleSys_PlayerWall::MaxHp();
    // A missing wall counts as full health, which also avoids a division by zero. Below, both
    // values are converted before dividing: 50 of 200 gives 0.25, where integers would give 0.
    if (!wall || max <= 0) return 1.0F;
    return static_cast<float>(wall->CurWallHp()) / static_cast<float>(max);
}
