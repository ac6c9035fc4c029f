#pragma once
// BonusCardsMgr: the process-wide manager of the card bag, the player's board cards (rows of
// the bonus board table). Up to MaxCarryCount cards are carried; the modes build their boards
// from a copy of the carried ids (GetList(true)), and a level or the dragon fight starts only
// when CanStartGame allows it.
//
// The manager works on the lists of the "CardsData" record (CardsDataSave): the record's
// AfterLoadData binds it (Init), and from then on both name the same two lists, so a change
// made here is the record's change and Save stores it at once. Until a record is bound (and
// again once the bound record is gone) the manager works on lists of its own, empty at first,
// and Save stores nothing.
//
// A board card obtained for the first time (its level raised to exactly 1) is carried at once
// while a slot is free (AutoEquipCard, listening to CardLevelChange). Main thread only.

#include <cstdint>
#include <vector>

#include "config/ResSave.h"
#include "game/core/BaseManager.h"
#include "game/core/CardsDataSave.h"

class BonusCardsMgr : public BaseManager<BonusCardsMgr> {
public:
    // The most cards carried at once.
    static constexpr int32_t MaxCarryCount = 8;

    // The carried ids in slot order and the other ids of the bag: the bound record's lists.
    std::vector<int32_t>& carryCardList() { return record_ ? record_->carryCard : carryCardList_; }
    std::vector<int32_t>& otherCardList() { return record_ ? record_->otherCard : otherCardList_; }
    const std::vector<int32_t>& carryCardList() const {
        return record_ ? record_->carryCard : carryCardList_;
    }
    const std::vector<int32_t>& otherCardList() const {
        return record_ ? record_->otherCard : otherCardList_;
    }

    // Binds the manager to `record`'s lists and listens to CardLevelChange (one subscription,
    // however often it is bound). The record unbinds itself when it is destroyed.
    void Init(CardsDataSave& record);
    // Forgets `record` when it is the bound one (its lists are going away).
    void Unbind(const CardsDataSave* record);
    bool Bound() const { return record_ != nullptr; }

    // A new list: a copy of the carried ids (true) or of the other ids (false).
    std::vector<int32_t> GetList(bool isCarry) const;
    // A new list: the carried ids, then the other ids.
    std::vector<int32_t> GetAllList() const;

    // Carries `id` when it is among the other cards (appended to the carried list); saves in
    // every case. No cap: the bag page swaps a full bag's card by an equip followed by a down.
    void EquipCard(int32_t id);
    // Takes `id` off when it is carried (appended to the other list); saves in every case.
    void DownCard(int32_t id);

    // True with MaxCarryCount or more carried, or when no card among the others is owned
    // (level above 0 in the game record): play starts with a full bag or with every owned card
    // carried. The callers show "Tips_EquipCards" when it is false.
    bool CanStartGame() const;

    // Stores the bound record now (the save of all records leaves it out); nothing unbound.
    void Save();

    // Handler of CardLevelChange: a board card that reached level 1 is carried while fewer than
    // MaxCarryCount are.
    void AutoEquipCard(ResSave res);

private:
    friend class KorvoCommon::SingletonCSharp<BonusCardsMgr>;
    BonusCardsMgr() = default;
    ~BonusCardsMgr() override;

    CardsDataSave* record_ = nullptr;
    std::vector<int32_t> carryCardList_;
    std::vector<int32_t> otherCardList_;
};
