/*
 * Turns experience, gold and taken choices into the numbers the run is played with. Experience
 * collects through AddExp; once it reaches the next level's row, AddChoose records a taken choice,
 * applies its bonus and spends that level through ChooseLevelUp. AddChooseProperty is the
 * junction: it sums the value, then passes immediate effects on to SetGold, SetBallCount,
 * SetBallOverTime, the wall or the map. The world, wall, shop and map are looked up at each use
 * and their part is skipped when absent, so the stored state still changes without a scene.
 */
#include "game/modes/Bonus_GameData.h"

#include <algorithm>
#include <limits>
#include <string>

#include "config/gen/Tables.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/World.h"
#include "game/battle/BattleSys_PlayerWall.h"
#include "game/battle/UnitActor.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/SaveDataModule.h"
#include "game/modes/AddCoinInfo.h"
#include "game/modes/Bonus_ShopSystem.h"
#include "game/modes/IBonusMap.h"
#include "game/ui/AnalyticsManager.h"

namespace {

// Without a world the clock reads 0.
float WorldGameTime() {
    World* world = World::Current();
    return world ? world->GameTime() : 0.0F;
}

const cfg::TblGlobal& Global() {
    return cfg::Tables::Instance().TblGlobal();
}

}  // namespace

Bonus_GameData::Bonus_GameData() {
    IBattleRewards::SetCurrent(this);
}

Bonus_GameData::~Bonus_GameData() {
    // The check keeps a newer object's registration: if a second run's data has already taken the
    // slot, destroying the older one must not clear it.
    if (IBattleRewards::Current() == this) IBattleRewards::SetCurrent(nullptr);
}

void Bonus_GameData::OnRelease() {
    Korvo::InstanceClass<Bonus_GameData>::OnRelease();
    if (IBattleRewards::Current() == this) IBattleRewards::SetCurrent(nullptr);
}

// ---- set-up and the choose level ----

void Bonus_GameData::Init() {
    // Balls, experience and taken choices are not touched here; they start from the member
    // initialisers, so a second call on a used object does not reset them.
    _gold = Global().InitCoin();
    SetAdGoldCount(Global().AdsAddCount());
    SetChooseRefreshCount(Global().BonusAdChooseRefreshCount());
    SetChooseGetAllCount(Global().BonusAdChooseGetAllGCount());
}

bool Bonus_GameData::ChooseCanLevelUp() const {
    // Rows are keyed by the level to be reached, so a run starting at level 1 reads row 2 first.
    // The row's Exp is compared with what is left after earlier levels, not with a running total.
    const auto next = cfg::Tables::Instance().TblBonusChooseLv().GetOrDefault(_chooseLv + 1);
    return next && _exp >= next->Exp;
}

void Bonus_GameData::ChooseLevelUp() {
    const auto next = cfg::Tables::Instance().TblBonusChooseLv().GetOrDefault(_chooseLv + 1);
    if (!next || _exp < next->Exp) return;
    // Written directly because SetExp refuses to lower the value. The surplus carries over: with
    // 12 held and a row asking 10, 2 remain towards the following level.
    _exp -= next->Exp;
    _chooseLv += 1;
}

void Bonus_GameData::AddChoose(const cfg::BonusChooseConfig& choice, int32_t levels) {
    const int32_t before = GetChooseLv(choice.Key);
    // A negative MaxLv is no cap: the draw offers such a choice for good, so taking it must
    // count too, or the choose level it stands for is never spent.
    const int64_t wanted = static_cast<int64_t>(before) + levels;
    // The sum is taken in 64 bits so that a large `levels` cannot overflow before the cap. With 2
    // levels held, 3 wanted and MaxLv 4, `after` is 4 and 2 levels are gained.
    const int64_t capped = choice.MaxLv < 0 ? wanted : std::min<int64_t>(wanted, choice.MaxLv);
    const auto after = static_cast<int32_t>(std::min<int64_t>(capped, std::numeric_limits<int32_t>::max()));
    // Also covers zero or negative `levels`; returning here leaves the choose level unspent.
    if (after <= before) return;
    _chooseList[choice.Key] = after;
    // A property takes precedence: a choice that has both a property and a board applies just the
    // property.
    if (choice.Property != cfg::E_BonusChooseProperty::None) {
        AddChooseProperty(choice.Property, choice.Value * static_cast<float>(after - before));
    } else if (!choice.Board.empty()) {
        for (const auto& bonus : choice.BoardProperties)
            AddBoardProperty(choice.Board, bonus.Property, bonus.Value);
    }
    // Spends at most one choose level however many levels of the choice were gained, and nothing
    // when none is due, because ChooseLevelUp repeats the experience test itself.
    ChooseLevelUp();
}

// ---- gold and adverts ----

void Bonus_GameData::SetGold(int32_t value) {
    _gold = value;
    KorvoEventSystem::Emit(E_CustomEvent::BonusGoldChange);
}

void Bonus_GameData::AddGoldAndPlayAnim(int32_t gold, engine::Vector2 screenPos) {
    // The balance changes first, so a listener of OnAddCoin already reads the new total.
    SetGold(_gold + gold);
    KorvoEventSystem::Emit(E_CustomEvent::OnAddCoin, AddCoinInfo{screenPos, gold});
}

void Bonus_GameData::AddGoldAndPlayAnim(int32_t gold, const engine::Vector3& screenPos) {
    AddGoldAndPlayAnim(gold, engine::Vector2(screenPos.x, screenPos.y));
}

void Bonus_GameData::AddGoldAndPlayAnim(int32_t gold) {
    AddGoldAndPlayAnim(gold, engine::Vector2(static_cast<float>(engine::Screen::width()) * 0.5F,
                                             static_cast<float>(engine::Screen::height()) * 0.5F));
}

void Bonus_GameData::SetAdGoldCount(int32_t value) {
    _adGoldCount = value;
    KorvoEventSystem::Emit(E_CustomEvent::BonusAdsGoldCountChange);
}

int32_t Bonus_GameData::AdsGoldReward() const {
    // With a base of 100, a step of 50 and 3 grants, the reward is 100 while 3 are left, 150 with
    // 2 left and 200 with 1 left.
    return Global().AdsAddCoinBase() + Global().AdsAddCoinStep() * (Global().AdsAddCount() - _adGoldCount);
}

void Bonus_GameData::SetChooseRefreshCount(int32_t value) {
    _chooseRefreshCount = value;
    KorvoEventSystem::Emit(E_CustomEvent::BonusChooseRefreshCountChange);
}

void Bonus_GameData::SetChooseGetAllCount(int32_t value) {
    _chooseGetAllCount = value;
    KorvoEventSystem::Emit(E_CustomEvent::BonusChooseGetAllCountChange);
}

// ---- shop offers ----

BonusBoardParam Bonus_GameData::GetShopParam(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(_shopRandomArray.size())) return {};
    return _shopRandomArray[static_cast<std::size_t>(index)];
}

void Bonus_GameData::RefreshShop() {
    if (Bonus_ShopSystem* shop = Bonus_ShopSystem::Instance()) shop->Random(_shopRandomArray);
}

void Bonus_GameData::AddGameShopBoard(const BonusBoardParam& param) {
    // With all three slots taken the offer is dropped without a sign to the caller.
    for (auto& slot : _shopRandomArray) {
        if (slot.IsEmpty()) {
            slot = param;
            return;
        }
    }
}

void Bonus_GameData::ClearShop() {
    _shopRandomArray.fill(BonusBoardParam{});
}

// ---- balls ----

void Bonus_GameData::SetBallCount(int32_t value) {
    value = std::max(value, 0);
    IBonusMap* map = IBonusMap::Current();
    const int32_t old = _ballCount;
    // From 0 to 3 balls: a head at 0, a body at 1 × interval, a tail at 2 × interval. From 0 to 1
    // the head is enough, since `last` (0) is below `next` (1). From 3 to 5 both new balls are
    // bodies, as the chain already has its tail.
    if (map && value > old) {
        const float interval = Global().BonusBallInterval();
        int32_t next = old;
        if (old == 0) {
            map->CreateBall(BallState::Head, 0.0F);
            next = 1;
        }
        for (int32_t i = next; i <= value - 2; ++i)
            map->CreateBall(BallState::Body, interval * static_cast<float>(i));
        const int32_t last = value - 1;
        if (last >= next)
            map->CreateBall(old < 2 ? BallState::Tail : BallState::Body, interval * static_cast<float>(last));
    } else if (map) {
        for (int32_t i = value; i < old; ++i)
            map->DestroyBall();
    }
    // Stored after the map calls, so code run by CreateBall or DestroyBall still reads the old
    // count. Without a map the count alone changes.
    _ballCount = value;
}

int32_t Bonus_GameData::GetBallCost() const {
    return Global().BonusBallCostMul() * (_ballCount - 1);
}

float Bonus_GameData::BallOverTime() const {
    // The field holds the moment of the end, not a duration; its initial -1 lies in the past and
    // gives 0 left.
    return std::max(_ballOverTime - WorldGameTime(), 0.0F);
}

void Bonus_GameData::SetBallOverTime(float seconds) {
    const float end = WorldGameTime() + seconds;
    // Overloads overlap instead of adding up: 8 seconds taken at time 10 and again at time 12 end
    // at 20, not at 26.
    if (end > _ballOverTime) _ballOverTime = end;
}

// ---- the choose level ----

void Bonus_GameData::SetExp(int32_t value) {
    if (value > _exp) _exp = value;
}

void Bonus_GameData::AddExp(int32_t amount) {
    if (amount > 0) SetExp(_exp + amount);
}

int32_t Bonus_GameData::GetChooseLv(const std::string& key) const {
    const auto it = _chooseList.find(key);
    return it == _chooseList.end() ? 0 : it->second;
}

// ---- bonuses ----

float Bonus_GameData::GetChooseProperty(cfg::E_BonusChooseProperty property) const {
    const auto index = static_cast<int32_t>(property);
    if (index < 0 || index >= kChoosePropertyCount) return 0.0F;
    return _properties[static_cast<std::size_t>(index)];
}

void Bonus_GameData::AddChooseProperty(cfg::E_BonusChooseProperty property, float value) {
    const auto index = static_cast<int32_t>(property);
    if (index < 0 || index >= kChoosePropertyCount) return;
    // One-off effects are summed too, so GetChooseProperty(AddGold) gives the total of the values
    // added, not gold still to be paid.
    _properties[static_cast<std::size_t>(index)] += value;
    using P = cfg::E_BonusChooseProperty;
    switch (property) {
        case P::BaseRecover:
            if (BattleSys_PlayerWall* wall = BattleSys_PlayerWall::Instance()) wall->AddHp(0, value);
            break;
        case P::BallOverload:
            SetBallOverTime(value);
            break;
        case P::AddGold:
            SetGold(_gold + engine::CheckedToInt(value));
            break;
        case P::AddBall:
            SetBallCount(_ballCount + engine::CheckedToInt(value));
            break;
        case P::UpgradeNumBoard:
        case P::UpgradeWpnBoard:
            if (IBonusMap* map = IBonusMap::Current())
                map->UpgradeRandomBoard(property == P::UpgradeNumBoard);
            break;
        default:
            break;
    }
}

Bonus_GameData::BoardProperties& Bonus_GameData::GetBoardProperties(const std::string& boardKey) {
    // The reference stays valid while other keys are added, because std::map does not move its
    // entries.
    return _boardProperties.try_emplace(boardKey).first->second;
}

float Bonus_GameData::GetBoardProperty(const std::string& boardKey,
                                       cfg::E_BonusBoardProperty property) const {
    // Uses find so that a mere read does not store an empty set for the key.
    const auto it = _boardProperties.find(boardKey);
    const auto index = static_cast<int32_t>(property);
    if (it == _boardProperties.end() || index < 0 || index >= kBoardPropertyCount) return 0.0F;
    return it->second[static_cast<std::size_t>(index)];
}

void Bonus_GameData::AddBoardProperty(const std::string& boardKey, cfg::E_BonusBoardProperty property,
                                      float value) {
    const auto index = static_cast<int32_t>(property);
    // Tested before GetBoardProperties, so an invalid property leaves no entry behind.
    if (index < 0 || index >= kBoardPropertyCount) return;
    float& slot = GetBoardProperties(boardKey)[static_cast<std::size_t>(index)];
    // Ids cannot be summed: buff 3 followed by buff 5 must give 5, not 8.
    if (property == cfg::E_BonusBoardProperty::HIT_BUFF_1 ||
        property == cfg::E_BonusBoardProperty::HIT_BUFF_2)
        slot = value;
    else
        slot += value;
}

// ---- the battle's rewards ----

void Bonus_GameData::RecordWaveReached(int32_t level, int32_t waveIndex) {
    GameSaveData* save = SaveDataModule::GameSave();
    if (!save || save->playerSelectedLv < 0) return;
    const auto selected = static_cast<std::size_t>(save->playerSelectedLv);
    // Fills the record with zeros up to the selected level, which makes the index below valid for
    // levels not played before.
    while (save->levelWave.size() <= selected)
        save->levelWave.push_back(0);
    // The record holds index + 1, so a stored 3 means that indexes 0 to 2 are done: index 2
    // returns here, while index 3 passes and stores 4.
    if (waveIndex < save->levelWave[selected]) return;
    if (save->playerSelectedLv <= 20)
        Korvo::Analytics::Manager::SendLunvikEvent(
            Korvo::Analytics::LunvikEvent::Level,
            "success_lv_" + std::to_string(level) + "_" + std::to_string(waveIndex + 1));
    save->levelWave[selected] = waveIndex + 1;
}
