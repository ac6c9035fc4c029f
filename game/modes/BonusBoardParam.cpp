/*
 * Turns table rows into board values and works out what such a board costs, sells for, gives to
 * balls and looks like. The factories fill in row, level, picks and movability; the queries
 * compute from these at each call, so prices and pictures follow the level as soon as a merge
 * raises it. An empty slot yields zero amounts and a neutral price factor.
 */
#include "game/modes/BonusBoardParam.h"

#include <algorithm>
#include <cmath>

#include "config/gen/Tables.h"
#include "engine/math/Mathf.h"
#include "game/core/TableUtil.h"
#include "game/modes/BonusBoard.h"
#include "game/modes/BonusCardsMgr.h"
#include "game/modes/Bonus_GameData.h"

namespace {

const cfg::TblGlobal& Global() {
    return cfg::Tables::Instance().TblGlobal();
}

}  // namespace

BonusBoardParam BonusBoardParam::WithRandomPick(std::shared_ptr<const cfg::BonusBoardConfig> row,
                                                int32_t level, bool movable) {
    std::array<bool, 4> picks{};
    // Runs before the row is moved away below; with no row the board has no picks.
    if (row) picks = BonusBoard::CreateRandomPick(*row, level);
    return BonusBoardParam(std::move(row), level, picks, movable);
}

BonusBoardParam BonusBoardParam::CreateParam(const cfg::BonusBoardShopConfig& shopRow) {
    auto row = shopRow.Board_Ref();
    if (!row) return {};
    // When ToPick yields nothing, control falls through to the random pick; the row is moved only
    // on a path that returns, so it is still held there.
    if (!TableUtil::IsNumber(*row))
        if (const auto sides = TableUtil::ToPick(shopRow.Pick))
            return BonusBoardParam(std::move(row), shopRow.Lv, *sides, true);
    return WithRandomPick(std::move(row), shopRow.Lv, true);
}

bool BonusBoardParam::CanUpgrade() const {
    return canMove && _lv < Global().BonusMaxBoardLv();
}

bool BonusBoardParam::IsSameBoard(const BonusBoardParam& other) const {
    return config && other.config && config->Id == other.config->Id && _lv == other._lv;
}

bool BonusBoardParam::TryUpgrade(const BonusBoardParam& other) {
    if (!IsSameBoard(other) || !CanUpgrade()) return false;
    // Both checks come first, because a raised level would no longer equal the other's. Two level
    // 2 boards with picks up and down become one level 3 board with both.
    _lv += 1;
    for (std::size_t i = 0; i < pick.size(); ++i)
        pick[i] = pick[i] || other.pick[i];
    return true;
}

int32_t BonusBoardParam::BaseCost() const {
    return config ? config->Cost * _lv : 0;
}

float BonusBoardParam::CostScale() const {
    if (!config || !config->IsShow) return 1.0F;
    const std::vector<int32_t>& carried = BonusCardsMgr::Instance().carryCardList();
    const auto it = std::find(carried.begin(), carried.end(), config->Id);
    if (it == carried.end()) return 1.0F;
    const auto slot = static_cast<int32_t>(it - carried.begin());
    const Bonus_GameData* data = Bonus_GameData::Instance();
    // Relies on the BuyOff values being consecutive: the third carried card has slot 2 and reads
    // BuyOff1 + 2.
    const int32_t property = static_cast<int32_t>(cfg::E_BonusChooseProperty::BuyOff1) + slot;
    const float off =
        data ? data->GetChooseProperty(static_cast<cfg::E_BonusChooseProperty>(property)) : 0.0F;
    // A choice of 0.2 gives 0.8; one above 1 makes the board free, and a negative one cannot raise
    // the price.
    return std::clamp(1.0F - off, 0.0F, 1.0F);
}

int32_t BonusBoardParam::SellPrice() const {
    if (!config) return 0;
    // Rounded once, over the whole product: rate 0.5, cost 5 and level 3 give 7.5, so 7, where
    // rounding per level would give 6.
    return engine::CheckedToInt(std::floor(Global().BonusBoardSellRate() * static_cast<float>(config->Cost) *
                                           static_cast<float>(_lv)));
}

float BonusBoardParam::BallCharge() const {
    return config ? config->BallCharge * static_cast<float>(_lv) : 0.0F;
}

int32_t BonusBoardParam::BallGear() const {
    return config && config->BallSpeed ? _lv : 0;
}

float BonusBoardParam::BallSpeed() const {
    return config && config->BallSpeed ? TableUtil::GetBallSpeed(_lv) : 0.0F;
}

std::string BonusBoardParam::BgPath() const {
    return GetBgPath(config ? config->Notch : cfg::E_Direction::Mid, _lv);
}

std::string BonusBoardParam::GetBgPath(cfg::E_Direction notch, int32_t level) {
    // The lower bound is applied last, so the level is at least 1 even for an empty slot's 0.
    return BgPicture(notch, std::max(1, std::min(level, Global().BonusMaxBoardLv())));
}

std::string BonusBoardParam::BgPicture(cfg::E_Direction notch, int32_t shownLevel) {
    const char* kind = "0";
    switch (notch) {
        case cfg::E_Direction::RightUp:
            kind = "1";
            break;
        case cfg::E_Direction::RightDown:
            kind = "2";
            break;
        case cfg::E_Direction::LeftDown:
            kind = "3";
            break;
        case cfg::E_Direction::LeftUp:
            kind = "4";
            break;
        default:
            break;
    }
    return std::string("BonusBoard\\Bg\\BC_JN_BJ_") + kind + "_" + std::to_string(shownLevel) + ".png";
}
