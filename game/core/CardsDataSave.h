#pragma once
// CardsDataSave ("CardsData"): the board cards of the bag: the carried ids in slot order
// (at most BonusCardsMgr::MaxCarryCount) and the others. Neither the periodic save of all
// records nor the quit save stores it: the card manager (BonusCardsMgr), which works on these
// very lists once the record has loaded, saves it at once after every change.
//
//   InitData       a new record carries the global table's start resources of kind BoardCard
//                  with an id above 10, in order, up to the carry limit (later ones are dropped);
//   AfterLoadData  (after a read and after the defaults) rebuilds the other list: every row of
//                  the bonus board table with IsShow, in table order, that is not carried;
//                  carried ids stay as stored. Then it binds the card manager to this record.

#include <cstdint>
#include <tuple>
#include <vector>

#include "framework/runtime/DataStrategyText.h"
#include "framework/runtime/ISaveData.h"

class CardsDataSave : public ISaveData {
public:
    // Board cards with an id up to this one never start in the bag.
    static constexpr int32_t kFirstBagCardId = 11;

    std::vector<int32_t> carryCard;
    std::vector<int32_t> otherCard;

    CardsDataSave() = default;
    // A copy holds the same ids and is not bound to the card manager.
    CardsDataSave(const CardsDataSave&) = default;
    CardsDataSave& operator=(const CardsDataSave&) = default;
    // Unbinds the card manager when it works on this record's lists.
    ~CardsDataSave() override;

    int32_t CarryCardNum() const { return static_cast<int32_t>(carryCard.size()); }
    // Replaces both lists and saves the record now.
    void SetCards(std::vector<int32_t> carry, std::vector<int32_t> other);

    void InitData() override;
    void AfterLoadData() override;
    // Nothing to prepare: the lists are stored as they stand.
    void BeforeSave() override;

    static constexpr auto SaveMembers() {
        return std::tuple{KORVO_SAVE_FIELD(CardsDataSave, carryCard),
                          KORVO_SAVE_FIELD(CardsDataSave, otherCard)};
    }
};
