/*
 * Answers the hooks of the base board from the hole mode's own state: the loop's current phase
 * decides whether the board is in battle, and the run's chosen property alone sets the chance of a
 * second shot.
 */
#include "game/modes/hole/HoleBoard.h"

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "extensions/tween/TweenPlayer.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/UnitActor.h"
#include "game/core/TableUtil.h"
#include "game/modes/hole/HoleDigGameLoop.h"
#include "game/modes/hole/HoleDiggingGameData.h"

void HoleBoard::Init(BonusMap& map, const BonusBoardParam& param, engine::Vector2Int location) {
    BonusBoard::Init(map, param, location);
    engine::Debug::Log(Config().Name);
}

bool HoleBoard::InBattle() const {
    return HoleDigGameLoop::CurPhase() == E_Phase::Battle;
}

bool HoleBoard::DrawDoubleShot() const {
    const HoleDiggingGameData* data = HoleDiggingGameData::Current();
    // Without run data the chance is 0; the draw is at least 0, so the strict comparison below
    // then fails.
    const float chance = data ? data->GetChooseProperty(cfg::E_BonusChooseProperty::Double_Shot) : 0.0F;
    return chance > BattleRandom::Exclusive();
}

void HoleBoard::OnUnitReady(UnitActor& unit) {
    if (TableUtil::GetBonusBoardLvConfig(Config()))
        unit.propertyCmpt.ChangeBaseProperty(kUnitBonusProperty, kUnitBonus, false);
}

void HoleBoard::TweenOneShot() {
    EngineExtensions::Tween::TweenPlayer* player = tweenPlayer.Get();
    // A bump during a running tween is dropped, so the tween plays to its end.
    if (player && !player->enabled()) player->ForwardRestart();
}
