/*
 * Keeps the player's cards split between a carried and an other list, and stores the record after
 * each equip or take-off. Both go through one helper that moves an id between the lists, and
 * first-time cards arrive by event and take the same equip path. Init has to bind a record before
 * saving has an effect.
 */
#include "game/modes/BonusCardsMgr.h"

#include <algorithm>

#include "engine/LogConsole.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/SaveDataModule.h"
#include "game/core/SaveRecordNow.h"

namespace {

// Moves `id` from `from` to the end of `to` when `from` holds it.
void Move(std::vector<int32_t>& from, std::vector<int32_t>& to, int32_t id) {
    // Takes the first match only. The two lists must be different vectors: appending to the
    // searched one could invalidate the iterator that is erased afterwards.
    const auto found = std::find(from.begin(), from.end(), id);
    if (found == from.end()) return;
    to.push_back(id);
    from.erase(found);
}

}  // namespace

BonusCardsMgr::~BonusCardsMgr() {
    KorvoEventSystem::Off(E_CustomEvent::CardLevelChange,
                          lang::Action<ResSave>(this, &BonusCardsMgr::AutoEquipCard));
}

void BonusCardsMgr::Init(CardsDataSave& record) {
    record_ = &record;
    // Off first: one subscription however often a record binds.
    const lang::Action<ResSave> handler(this, &BonusCardsMgr::AutoEquipCard);
    KorvoEventSystem::Off(E_CustomEvent::CardLevelChange, handler);
    KorvoEventSystem::On(E_CustomEvent::CardLevelChange, handler);
}

void BonusCardsMgr::Unbind(const CardsDataSave* record) {
    // The comparison keeps a record that goes away late from unbinding a newer one.
    if (record_ == record) record_ = nullptr;
}

std::vector<int32_t> BonusCardsMgr::GetList(bool isCarry) const {
    return isCarry ? carryCardList() : otherCardList();
}

std::vector<int32_t> BonusCardsMgr::GetAllList() const {
    std::vector<int32_t> all = carryCardList();
    all.insert(all.end(), otherCardList().begin(), otherCardList().end());
    return all;
}

void BonusCardsMgr::EquipCard(int32_t id) {
    Move(otherCardList(), carryCardList(), id);
    Save();
}

void BonusCardsMgr::DownCard(int32_t id) {
    Move(carryCardList(), otherCardList(), id);
    Save();
}

bool BonusCardsMgr::CanStartGame() const {
    if (static_cast<int32_t>(carryCardList().size()) >= MaxCarryCount) return true;
    const GameSaveData* game = SaveDataModule::GameSave();
    if (!game) return true;  // nothing is owned before the game record has loaded
    // With three cards carried, a single other card at level 1 is enough to refuse the start;
    // cards at level 0 do not count.
    return std::none_of(otherCardList().begin(), otherCardList().end(),
                        [game](int32_t id) { return game->GetRes(cfg::E_ResType::BoardCard, id, 0).lv > 0; });
}

void BonusCardsMgr::Save() {
    if (!record_) {
        engine::Debug::LogWarning(
            "BonusCardsMgr: the \"CardsData\" record is not loaded; the bag is not stored");
        return;
    }
    SaveRecordNow(record_);
}

void BonusCardsMgr::AutoEquipCard(ResSave res) {
    // Later level-ups are ignored, so a card the player took off is not carried again when it
    // improves.
    if (res.type != cfg::E_ResType::BoardCard || res.lv != 1) return;
    // The cap is checked here because EquipCard has none: with seven carried the card becomes the
    // eighth, with eight it stays in the other list.
    if (static_cast<int32_t>(carryCardList().size()) >= MaxCarryCount) return;
    EquipCard(res.id);
}
