/*
 * Keeps the wall's hit points and picks the animation of the unit that stands for it. Damage and
 * healing both go through SetHp, which clamps the value and announces it. A hit also raises a flag
 * that the next OnUpdate reads once when it chooses a state; ChangeState then decides whether the
 * centre unit may switch to it. The centre unit arrives through a spawn callback, so the code that
 * uses it copes with its absence.
 */
#include "game/battle/BattleSys_PlayerWall.h"

#include <algorithm>

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "engine/math/Mathf.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "game/battle/BattleEffects.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/BattleSeams.h"
#include "game/battle/BattleSys_SpawnEnemy.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/battle/DamageInfo.h"
#include "game/battle/UnitActor.h"
#include "game/battle/UnitCmpt_Model.h"
#include "game/core/E_CustomEvent.h"

// These names are passed to PlayAnimation, so each must match an animation of the centre unit's
// model.
const char* ToString(BattleSys_PlayerWall::E_State state) {
    switch (state) {
        case BattleSys_PlayerWall::E_State::Idle:
            return "Idle";
        case BattleSys_PlayerWall::E_State::Afraid:
            return "Afraid";
        case BattleSys_PlayerWall::E_State::BeHit:
            return "BeHit";
        case BattleSys_PlayerWall::E_State::Death:
            return "Death";
        case BattleSys_PlayerWall::E_State::Win:
            return "Win";
        default:
            return "None";
    }
}

int32_t BattleSys_PlayerWall::MaxHp() {
    return cfg::Tables::Instance().TblGlobal().PlayerWallHp();
}

void BattleSys_PlayerWall::OnInit() {
    curWallHp = MaxHp();
    _beHit = false;
    _state = E_State::None;
    _centerWall = ActorGuid<UnitActor>();
    BattleSys_Unit* units = BattleSys_Unit::Instance();
    BattleSys_SpawnEnemy* road = BattleSys_SpawnEnemy::Instance();
    auto row = cfg::Tables::Instance().TblUnit().GetByKey(kCenterUnitKey);
    if (!units || !row) {
        engine::Debug::LogError(!row ? std::string("The player wall's centre unit row \"") + kCenterUnitKey +
                                           "\" is missing"
                                     : std::string("The player wall needs the battle unit system"));
        return;
    }
    UnitSpawnArgs args;
    args.config = std::move(row);
    args.player = Korvo::E_Player::P1;
    args.spawnPos = road ? road->EndPos() : engine::Vector3::zero;
    // The callback holds a Ref instead of a bare this, and stores the unit only if the wall can
    // still be reached when it runs.
    engine::Ref<BattleSys_PlayerWall> self(this);
    args.callback =
        lang::Action<const ActorGuid<UnitActor>&>::Lambda([self](const ActorGuid<UnitActor>& unit) {
            if (BattleSys_PlayerWall* wall = self.Get()) wall->_centerWall = unit;
        });
    units->SpawnUnit(std::move(args));
}

void BattleSys_PlayerWall::OnRelease() {
    _centerWall = ActorGuid<UnitActor>();
    _state = E_State::None;
}

void BattleSys_PlayerWall::SetHp(int64_t value) {
    // The sum arrives in 64 bits, so 50 minus a saturated 2147483647 stays a plain negative number
    // and clamps to 0. The inner max keeps the upper bound from falling below the lower one, which
    // std::clamp requires.
    curWallHp = static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::max(MaxHp(), 0)));
    KorvoEventSystem::Emit(E_CustomEvent::PlayerWallHpChange, static_cast<float>(curWallHp),
                           static_cast<float>(MaxHp()));
}

void BattleSys_PlayerWall::OnWallBeDamage(float value) {
    UnitActor* center = CenterWall();
    const IBattleRewards* rewards = IBattleRewards::Current();
    const float evade = rewards ? rewards->BaseEvade() : 0.0F;
    // With an evade of 0.25, a draw below 0.25 avoids the hit. Without rewards, or with an evade
    // of 0, no number is drawn.
    if (evade > 0.0F && evade > BattleRandom::Inclusive()) {
        if (IBattleView* view = IBattleView::Current(); view && center)
            view->ShowTips(center, "WallMiss", 0.0F);
        // Leaving here skips both the hit point change and the _beHit flag, so an evaded hit never
        // triggers the hurt state.
        return;
    }
    // Rounded with saturation: a 2^31 "kill the wall" hit takes the whole wall, no more.
    SetHp(static_cast<int64_t>(curWallHp) - engine::Mathf::RoundToInt(value));
    if (IBattleView* view = IBattleView::Current()) view->Vibrate();
    if (center) {
        if (UnitCmpt_Model* model = center->modelCmpt()) model->PlayHurtAnimation();
        KorvoEventSystem::Emit(E_CustomEvent::DamageOrHeal, DamageInfo{center, nullptr, value, false});
    }
    _beHit = true;
}

void BattleSys_PlayerWall::AddHp(int32_t fixedValue, float rateValue) {
    // With MaxHp 200, a rate of 0.1 and a fixed value of 5, the amount is 25. At 190 hit points
    // the wall stops at 200, while the event below still reports 25.
    const int32_t amount =
        engine::Mathf::RoundToInt(static_cast<float>(MaxHp()) * rateValue + static_cast<float>(fixedValue));
    SetHp(static_cast<int64_t>(curWallHp) + amount);
    UnitActor* center = CenterWall();
    if (!center) return;
    // Damage and healing share this event and differ by sign: a heal is sent as a negative value.
    KorvoEventSystem::Emit(E_CustomEvent::DamageOrHeal,
                           DamageInfo{center, nullptr, -static_cast<float>(amount), false});
    if (IBattleEffects* effects = IBattleEffects::Current()) {
        EffectSpawnArgs fx;
        fx.key = "WallRecover";
        fx.position = center->transform()->position();
        fx.autoRecycle = true;
        fx.lifeTime = 3.0F;
        effects->Spawn(fx);
    }
}

void BattleSys_PlayerWall::RecoverHp() {
    SetHp(MaxHp());
}

void BattleSys_PlayerWall::OnUpdate(float) {
    const IBattleMainLoop* loop = IBattleMainLoop::Current();
    const E_GameResult result = loop ? loop->GameResult() : E_GameResult::None;
    E_State state = E_State::Idle;
    if (result == E_GameResult::Lose) {
        state = E_State::Death;
    } else if (result == E_GameResult::Win) {
        state = E_State::Win;
    } else if (_beHit) {
        state = E_State::BeHit;
    } else if (BattleSys_Unit* units = BattleSys_Unit::Instance()) {
        // The unit system counts its enemies by line: one number, not a scan of them all.
        const int32_t afraidLine = cfg::Tables::Instance().TblGlobal().BonusBaseAfraidLineCount();
        if (units->EnemiesFromLine(afraidLine) > 0) state = E_State::Afraid;
    }
    ChangeState(state);
    // The flag is cleared even when ChangeState kept the old state, so a hit counts for one update
    // only.
    _beHit = false;
}

void BattleSys_PlayerWall::ChangeState(E_State state) {
    UnitActor* center = CenterWall();
    // _state is left alone while there is no centre unit, so the first update after it arrives
    // still counts as a change and plays its animation.
    if (!center) return;
    // The hurt animation has to finish before another state may replace it, Death and Win
    // included. Nothing is queued: OnUpdate works the state out again each time, so the switch
    // happens on the first update after completion. BeHit is the one state that does not loop.
    if (_state == E_State::BeHit) {
        if (state == E_State::BeHit) {
            PlayState(state);  // another hit restarts the hit animation
            return;
        }
        const BaseAnimModel* model = center->model();
        if (!model || !model->AnimationComplete()) return;
    } else if (state == _state) {
        return;
    }
    _state = state;
    PlayState(state);
}

void BattleSys_PlayerWall::PlayState(E_State state) {
    if (UnitActor* center = CenterWall())
        if (BaseAnimModel* model = center->model()) model->PlayAnimation(ToString(state), IsLoop(state));
}
