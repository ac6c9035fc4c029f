/*
 * Keeps the bonus cards split into carried and other ones. InitData fills the bag of a new record,
 * and AfterLoadData derives the rest and passes the record to BonusCardsMgr.
 */
#include "game/core/CardsDataSave.h"

#include <algorithm>

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "game/core/SaveRecordNow.h"
#include "game/modes/BonusCardsMgr.h"

CardsDataSave::~CardsDataSave() {
    if (BonusCardsMgr* manager = BonusCardsMgr::InsanceNonAlloc()) manager->Unbind(this);
}

void CardsDataSave::SetCards(std::vector<int32_t> carry, std::vector<int32_t> other) {
    carryCard = std::move(carry);
    otherCard = std::move(other);
    SaveRecordNow(this);
}

void CardsDataSave::InitData() {
    carryCard.clear();
    const auto& global = cfg::Tables::Instance().TblGlobal();
    if (!global.Inited()) {
        engine::Debug::LogWarning(
            "CardsDataSave: the global table is not loaded; the bag starts without cards");
        return;
    }
    for (const ResSave& res : global.StartRes()) {
        // The order of StartRes decides which cards get in once the bag is full.
        if (CarryCardNum() >= BonusCardsMgr::MaxCarryCount) break;
        if (res.type == cfg::E_ResType::BoardCard && res.id >= kFirstBagCardId) carryCard.push_back(res.id);
    }
}

void CardsDataSave::AfterLoadData() {
    // Rebuilt from the table, so whatever the list held before is dropped: with cards 1, 2 and 3
    // shown and 2 carried, it becomes 1 and 3.
    otherCard.clear();
    for (const auto& row : cfg::Tables::Instance().TblBonusBoard().DataList())
        if (row->IsShow && std::find(carryCard.begin(), carryCard.end(), row->Id) == carryCard.end())
            otherCard.push_back(row->Id);
    BonusCardsMgr::Instance().Init(*this);
}

void CardsDataSave::BeforeSave() {}
