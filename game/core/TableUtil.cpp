/*
 * Finds the table values that apply to a card or board at the player's current level. For boards
 * the calls form a chain: SavedCardLevel reads the game record, GetCardLv hides the level of
 * boards not shown, GetBonusBoardLvConfig picks the row and GetCharge reads it. GetGear uses the
 * saved level directly. Levels and tables are read again on each call, so a level-up takes effect
 * at the next one.
 */
#include "game/core/TableUtil.h"

#include <algorithm>

#include "game/core/SaveDataModule.h"

int32_t TableUtil::SavedCardLevel(int32_t cardId) {
    const GameSaveData* game = SaveDataModule::GameSave();
    return game ? game->GetRes(cfg::E_ResType::BoardCard, cardId).lv : 0;
}

std::shared_ptr<const cfg::GearConfig> TableUtil::GetGear(const cfg::GearCardConfig& gearCard) {
    const auto& gears = gearCard.Gear_Ref();
    // Levels count from 1 and the list from 0: levels 0 and 1 both give entry 0, level 3 gives
    // entry 2. The max comes before the cast, since -1 would become a huge index.
    const std::size_t index = static_cast<std::size_t>(std::max(0, SavedCardLevel(gearCard.Id) - 1));
    return index < gears.size() ? gears[index] : nullptr;
}

float TableUtil::PowerGearBaseSpeed() {
    const auto& times = cfg::Tables::Instance().TblGlobal().PowerGearTime();
    const float minutes = times.size() > 0 ? times[0] : 0.0F;
    const float seconds = times.size() > 1 ? times[1] : 0.0F;
    // Times of 2 and 5 give 2 x 3 + 5 = 11.
    return minutes * 3.0F + seconds;
}

bool TableUtil::IsRect(const cfg::BonusBoardConfig& board) {
    return board.Notch == cfg::E_Direction::Mid;
}

float TableUtil::GetBallSpeed(int32_t level) {
    const auto& speeds = cfg::Tables::Instance().TblGlobal().BonusBallSpeed();
    // Must precede the fallback below, which needs an element at index 0.
    if (speeds.empty()) return 0.0F;
    if (level < 0 || static_cast<std::size_t>(level) >= speeds.size()) level = 0;
    return speeds[static_cast<std::size_t>(level)];
}

int32_t TableUtil::GetCardLv(const cfg::BonusBoardConfig& board) {
    return board.IsShow ? SavedCardLevel(board.Id) : 0;
}

std::shared_ptr<const cfg::BonusBoardCardLvConfig> TableUtil::GetBonusBoardLvConfig(
    const cfg::BonusBoardConfig& board) {
    // A hidden or not yet obtained board has level 0 and uses the row of level 1.
    return cfg::Tables::Instance().TblBonusBoardCardLv().Get(board.Key, std::max(1, GetCardLv(board)));
}

float TableUtil::GetCharge(const cfg::BonusBoardConfig& board) {
    const auto row = GetBonusBoardLvConfig(board);
    return row ? row->Charge : 0.0F;
}

bool TableUtil::IsNumber(const cfg::BonusBoardConfig& board) {
    return board.BallCharge > 0.0F;
}

cfg::E_PropertyType TableUtil::GetLinkPropertyType(cfg::E_BonusBoardProperty property) {
    using B = cfg::E_BonusBoardProperty;
    using P = cfg::E_PropertyType;
    // Built once, on the first call. Every slot starts as None, so a property without a link here
    // raises nothing. Attack_Interval and Duration lead to the Bullet_ properties, not to ones of
    // the same name.
    static const std::array<P, static_cast<std::size_t>(B::Max)> links = [] {
        std::array<P, static_cast<std::size_t>(B::Max)> table{};
        table.fill(P::None);
        auto link = [&table](B from, P to) { table[static_cast<std::size_t>(from)] = to; };
        link(B::ATTACK, P::Attack);
        link(B::CRIT, P::CRIT);
        link(B::CRIT_DMG, P::CRIT_DMG);
        link(B::Rebound, P::REBOUND);
        link(B::HIT_COUNT, P::HIT_COUNT);
        link(B::Trajectory, P::Trajectory);
        link(B::Flight_Speed, P::Flight_Speed);
        link(B::Volume, P::Volume);
        link(B::Repel, P::Repel);
        link(B::Blaze, P::Blaze);
        link(B::Explosion, P::Explosion);
        link(B::Bullet, P::Bullet);
        link(B::Attack_Interval, P::Bullet_Attack_Interval);
        link(B::Duration, P::Bullet_Duration);
        return table;
    }();
    const auto index = static_cast<std::size_t>(property);
    // A negative property turns into a huge index in the cast, so this one test covers both ends.
    return index < links.size() ? links[index] : P::None;
}

std::optional<std::array<bool, 4>> TableUtil::ToPick(cfg::E_Direction direction) {
    // Mid is answered apart from the bit tests. Otherwise a mask of Up and Left, for example,
    // gives {true, false, false, true}.
    if (direction == cfg::E_Direction::Mid) return std::nullopt;
    const auto has = [direction](cfg::E_Direction bit) {
        return (static_cast<int32_t>(direction) & static_cast<int32_t>(bit)) != 0;
    };
    return std::array<bool, 4>{has(cfg::E_Direction::Up), has(cfg::E_Direction::Right),
                               has(cfg::E_Direction::Down), has(cfg::E_Direction::Left)};
}
