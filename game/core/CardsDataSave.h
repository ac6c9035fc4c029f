#pragma once
// CardsDataSave ("CardsData"): the bonus cards of the bag: the carried ids in slot order
// (at most 8) and the others. Neither the periodic save of all records nor the quit save
// stores it: every change goes through SetCards, which saves the record at once.

#include <cstdint>
#include <tuple>
#include <vector>

#include "framework/runtime/DataStrategyText.h"
#include "framework/runtime/ISaveData.h"

class CardsDataSave : public ISaveData {
public:
    std::vector<int32_t> carryCard;
    std::vector<int32_t> otherCard;

    int32_t CarryCardNum() const { return static_cast<int32_t>(carryCard.size()); }
    // Replaces both lists and saves the record now.
    void SetCards(std::vector<int32_t> carry, std::vector<int32_t> other);

    void InitData() override;
    void AfterLoadData() override;
    void BeforeSave() override;

    static constexpr auto SaveMembers() {
        return std::tuple{KORVO_SAVE_FIELD(CardsDataSave, carryCard),
                          KORVO_SAVE_FIELD(CardsDataSave, otherCard)};
    }
};
