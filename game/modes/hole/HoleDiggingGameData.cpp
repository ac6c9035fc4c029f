/*
 * Holds the numbers of one run and changes them mostly in answer to events. Init loads the tables,
 * fills lives and energy and subscribes; phase changes, jumps and broken blocks then arrive
 * through the event system, while the battle phase drives regeneration through OnUpdate. Choices
 * and choose levels are linked, since a choice that gains a level also spends one choose level.
 */
#include "game/modes/hole/HoleDiggingGameData.h"

#include <algorithm>

#include "config/gen/Tables.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "game/core/E_CustomEvent.h"
#include "game/modes/hole/HoleDigGameLoop.h"

HoleDiggingGameData::HoleDiggingGameData() = default;

HoleDiggingGameData::~HoleDiggingGameData() {
    StopListening();
}

HoleDiggingGameData* HoleDiggingGameData::Current() {
    return dynamic_cast<HoleDiggingGameData*>(Bonus_GameData::Instance());
}

void HoleDiggingGameData::Init() {
    auto& tables = cfg::Tables::Instance();
    const auto& hole = tables.TblHoleDigGameConfig();
    const auto& global = tables.TblGlobal();
    maxExp_ = hole.LvUpMaxExp();
    SetGold(hole.StartCoin());
    SetAdGoldCount(global.AdsAddCount());
    energyRecovery_ = hole.EnergyRec();
    SetChooseRefreshCount(global.BonusAdChooseRefreshCount());
    SetChooseGetAllCount(global.BonusAdChooseGetAllGCount());
    curHp_ = maxHp_;
    curEnergy_ = maxEnergy_;
    // The enemy factory makes one block per row, so progress reaches this total when the last
    // block breaks.
    total_ = static_cast<float>(tables.TblHoleDigEnemyConfig().DataList().size());
    if (!listening_) {
        KorvoEventSystem::On(E_CustomEvent::HoleDigPhaseChange,
                             lang::Action<E_Phase, E_Phase>(this, &HoleDiggingGameData::OnPhaseChane));
        KorvoEventSystem::On(E_CustomEvent::HoleJumpEvent, lang::Action<>(this, &HoleDiggingGameData::Jump));
        KorvoEventSystem::On(E_CustomEvent::EnemyBlockDie,
                             lang::Action<HoleBlock*>(this, &HoleDiggingGameData::BlockBoom));
        listening_ = true;
    }
}

void HoleDiggingGameData::OnRelease() {
    Bonus_GameData::OnRelease();
    StopListening();
}

void HoleDiggingGameData::StopListening() {
    if (!listening_) return;
    listening_ = false;
    KorvoEventSystem::Off(E_CustomEvent::HoleDigPhaseChange,
                          lang::Action<E_Phase, E_Phase>(this, &HoleDiggingGameData::OnPhaseChane));
    KorvoEventSystem::Off(E_CustomEvent::HoleJumpEvent, lang::Action<>(this, &HoleDiggingGameData::Jump));
    KorvoEventSystem::Off(E_CustomEvent::EnemyBlockDie,
                          lang::Action<HoleBlock*>(this, &HoleDiggingGameData::BlockBoom));
}

// ---- energy ----

void HoleDiggingGameData::ResetEnergy(float dt) {
    // With a maximum of 3, recovery 1 and a step of 0.02, 2.99 becomes 3.01 and the next call sets
    // it back to exactly 3.
    if (curEnergy_ < maxEnergy_)
        curEnergy_ += energyRecovery_ * dt;
    else
        curEnergy_ = maxEnergy_;
}

void HoleDiggingGameData::OnUpdate(float dt) {
    if (curPhase_ == E_Phase::Battle) ResetEnergy(dt);
}

// ---- lives ----

void HoleDiggingGameData::SetCurHp(int32_t value) {
    curHp_ = value;
    KorvoEventSystem::Emit(E_CustomEvent::HoleHpChange);
}

void HoleDiggingGameData::Hurt() {
    if (curHp_ <= 0) {
        if (HoleDigGameLoop* loop = HoleDigGameLoop::Instance()) loop->GameEnd(HoleDigGameLoop::E_GameResult::Lose);
    } else {
        SetCurHp(curHp_ - 1);
    }
    KorvoEventSystem::Emit(E_CustomEvent::hurtEvent);
    // A lost life announces HoleHpChange twice, in SetCurHp and again here after hurtEvent; a hurt
    // at 0 lives announces it once.
    KorvoEventSystem::Emit(E_CustomEvent::HoleHpChange);
}

// ---- choose levels ----

int32_t HoleDiggingGameData::MaxExpCurLv() const {
    // An empty list has to leave here, because the clamp below would get an upper bound of -1.
    if (maxExp_.empty()) return 0;
    const auto index = std::clamp<int32_t>(_chooseLv, 0, TopChooseLv() - 1);
    return maxExp_[static_cast<std::size_t>(index)];
}

bool HoleDiggingGameData::ChooseCanLevelUp() const {
    // The level bound is needed beside the experience test: at the top, MaxExpCurLv still returns
    // the last entry, which enough experience would satisfy.
    return _chooseLv >= 0 && _chooseLv < TopChooseLv() && _exp >= MaxExpCurLv();
}

void HoleDiggingGameData::ChooseLevelUp() {
    if (!ChooseCanLevelUp()) return;
    // Subtracted before the level rises, because the cost is read at the current level. The rest
    // carries over: 25 experience with costs 10 and 12 leaves 15, then 3.
    _exp -= MaxExpCurLv();
    _chooseLv += 1;
}

int32_t HoleDiggingGameData::ChoiceCap(const cfg::BonusChooseConfig& choice) {
    // A MaxLv of -1 gives 10, 3 gives 3 and 15 gives 10.
    return choice.MaxLv < 0 ? kChooseCap : std::min(choice.MaxLv, kChooseCap);
}

void HoleDiggingGameData::AddChoose(const cfg::BonusChooseConfig& choice, int32_t levels) {
    const int32_t before = GetChooseLv(choice.Key);
    // Summed in 64 bits so a very large request cannot overflow before the cap. From level 8, 5
    // more levels make 13, capped to 10, and the property gains Value × 2.
    const int64_t wanted = static_cast<int64_t>(before) + levels;
    const auto after = static_cast<int32_t>(std::min<int64_t>(wanted, ChoiceCap(choice)));
    // A choice already at its cap gains nothing and spends no choose level.
    if (after <= before) return;
    _chooseList[choice.Key] = after;
    AddChooseProperty(choice.Property, choice.Value * static_cast<float>(after - before));
    ChooseLevelUp();
}

// ---- balls ----

int32_t HoleDiggingGameData::NextBallPrice() const {
    const auto& hole = cfg::Tables::Instance().TblHoleDigGameConfig();
    const std::vector<int32_t>& prices = hole.BuyballCoin();
    if (prices.empty() || _ballCount >= hole.MaxBallCount()) return -1;
    // With a BallCount of 3 and 5 balls owned the index is 2; once the list is used up the last
    // price repeats.
    const auto index = std::clamp<int32_t>(_ballCount - hole.BallCount(), 0,
                                           static_cast<int32_t>(prices.size()) - 1);
    return prices[static_cast<std::size_t>(index)];
}

// ---- handlers ----

void HoleDiggingGameData::OnPhaseChane(E_Phase, E_Phase current) {
    curPhase_ = current;
}

void HoleDiggingGameData::Jump() {
    curEnergy_ -= 1.0F;
}

void HoleDiggingGameData::BlockBoom(HoleBlock*) {
    progress_ += 1.0F;
}
