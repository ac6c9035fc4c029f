/*
 * Turns ball contacts into direction changes, charge and shots. Init must run first, because it
 * stores the row, the openings and the picks that the other methods read, and starts the spawn of
 * the unit, which arrives later through a callback. A ball passing a neighbouring cell raises the
 * charge through a tween; each update copies the tween's value into _charge and lets CheckAction
 * spend it on shots. The tween's end, not _charge, says where the charge is heading, so spending
 * and gaining both work from that end while it runs.
 */
#include "game/modes/BonusBoard.h"

#include <span>

#include "config/gen/Tables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "framework/foundation/GameObjUitl.h"
#include "framework/foundation/geometry/VectorUtil.h"
#include "framework/runtime/AudioUtil.h"
#include "framework/runtime/MotionUtil.h"
#include "framework/runtime/World.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/battle/PropertyTypes.h"
#include "game/battle/UnitActor.h"
#include "game/battle/UnitMovement.h"
#include "game/core/TableUtil.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "game/modes/ModePhase.h"
#include "game/modes/BonusBall.h"
#include "game/modes/BonusMap.h"
#include "game/modes/Bonus_GameData.h"
#include "lang/Exceptions.h"
#include "library/ArrayUtil.h"
#include "library/Direction.h"
#include "library/RandomSource.h"

namespace {

using EngineExtensions::Tween::ArrivedAction;
using EngineExtensions::Tween::WrapMode;

constexpr std::size_t kPickCount = 4;
// The card-level property that is not scaled by the board's level.
constexpr int32_t kUnscaledProperty = 10;

engine::Vector2Int Opposite(engine::Vector2Int v) {
    return {-v.x, -v.y};
}

bool IsTestBall(const BonusBall& ball) {
    return ball.ballState == BallState::Test;
}

}  // namespace

UnitActor* BonusBoard::Unit() const {
    return _unit.Actor();
}

bool BonusBoard::InBattle() const {
    return CurModePhase() == E_Phase::Battle;
}

// A uniform draw in [0, 1] below the run's Double_Shot plus this board's.
bool BonusBoard::DrawDoubleShot() const {
    const Bonus_GameData* data = Bonus_GameData::Instance();
    const float chance =
        data ? data->GetChooseProperty(cfg::E_BonusChooseProperty::Double_Shot) +
                   data->GetBoardProperty(_param.config->Key, cfg::E_BonusBoardProperty::Double_Shot)
             : 0.0F;
    // The comparison is strict, so a chance of 0 fails even on a draw of exactly 0.
    return BattleRandom::Inclusive() < chance;
}

// ---- set-up and release ----

void BonusBoard::Init(BonusMap& map, const BonusBoardParam& param, engine::Vector2Int location) {
    int32_t picks = 0;
    for (const auto& pick : cmptPicks)
        picks += pick.Get() ? 1 : 0;
    // The children are searched only when no pick at all is authored; two authored picks are not
    // topped up and fail the check below. The full number found is counted, so five children fail
    // just as three do.
    if (picks == 0) {
        const std::vector<BonusPickCmpt*> found = gameObject()->GetComponentsInChildren<BonusPickCmpt>(true);
        for (std::size_t i = 0; i < found.size() && i < kPickCount; ++i)
            cmptPicks[i] = engine::Ref<BonusPickCmpt>(found[i]);
        picks = static_cast<int32_t>(found.size());
    }
    if (picks != static_cast<int32_t>(kPickCount))
        throw lang::InvalidOperationException("Bonus board must have " + std::to_string(kPickCount) +
                                              " cmpts");
    if (!param.config) throw lang::ArgumentNullException("param.config");

    map_ = engine::Ref<BonusMap>(&map);
    // Cleared before SpawnUnit, whose callback destroys the arriving unit while this flag is set.
    released_ = false;
    _param = param;
    _location = location;
    const Korvo::Direction notch = Korvo::Direction::GetDirection(param.config->Notch);
    // The notch's offset is split by axis: (1, 1) gives _dir1 (1, 0) and _dir2 (0, 1), while (1,
    // 0) leaves _dir2 zero. A zero direction means no opening on that axis.
    _dir1 = engine::Vector2Int(notch.offset.x, 0);
    _dir2 = engine::Vector2Int(0, notch.offset.y);

    bgModel.Init(bgRenderer.Get());
    iconModel.Init(iconRenderer.Get());
    bgModel.SetResPath(_param.BgPath());
    iconModel.SetResPath(param.config->Icon);
    if (engine::SpriteRenderer* icon = iconRenderer.Get()) icon->SetEnabled(!param.config->Icon.empty());
    for (const auto& pick : cmptPicks)
        pick->Init(_param._lv);

    if (Cmpt_Freeze* ice = cmptFreeze.Get()) ice->Reset();
    if (Cmpt_AdLock* lock = cmptAdLock.Get()) {
        lock->Reset();
        // Set after Reset, so the picks are refreshed by later changes of the lock.
        lock->OnLockChange = lang::Action<bool>(this, [this](bool) { RefreshPick(); });
    }
    _charge = 0.0F;
    chargeTween = FloatTween();
    // Has to come after _param, _location and map_ are stored, since SpawnUnit and its callback
    // read them.
    if (param.config->Bullet.has_value() && !param.config->Bullet->empty()) SpawnUnit();
    if (!tweenPlayer.Get()) tweenPlayer = engine::Ref(GetComponent<EngineExtensions::Tween::TweenPlayer>());
    Recolour();
}

void BonusBoard::SpawnUnit() {
    BattleSys_Unit* units = BattleSys_Unit::Instance();
    const auto invisible = BattleSys_Unit::InvisibleConfig();
    if (!units || !invisible) return;
    UnitSpawnArgs args;
    args.config = invisible;
    const engine::Vector2 at = map_.Get() ? map_->LocToWorldPos(_location) : engine::Vector2::zero;
    args.spawnPos = engine::Vector3(at.x, at.y, 0.0F);
    args.player = Korvo::E_Player::P1;
    // A board gone before its unit arrives destroys the unit instead.
    args.callback = lang::Action<const ActorGuid<UnitActor>&>::Lambda(
        [self = engine::Ref<BonusBoard>(this)](const ActorGuid<UnitActor>& unit) {
            // The callback holds a Ref and checks it here, as the board may have been destroyed or
            // released while the unit was being spawned.
            BonusBoard* board = self.Get();
            if (board && !board->released_) {
                board->OnUnitSpawned(unit);
            } else if (UnitActor* orphan = unit.Actor()) {
                if (BattleSys_Unit* system = BattleSys_Unit::Instance()) system->DestroyUnit(orphan);
            }
        });
    units->SpawnUnit(std::move(args));
}

void BonusBoard::OnUnitSpawned(const ActorGuid<UnitActor>& handle) {
    UnitActor* unit = handle.Actor();
    if (!unit) return;
    _unit = handle;
    IBoardFiring::Current().Arm(*unit, _param.config->Bullet_Ref());
    unit->isFakeActor = true;
    // The board's unit stands where its board is: its body may sleep at rest, so that the
    // physics step does not solve it every step (whatever comes near or moves it wakes it,
    // and bullets find sleeping bodies too).
    if (UnitCmpt_Movement* movement = unit->movementCmpt())
        if (engine::Rigidbody2D* body = movement->Body())
            body->SetSleepMode(engine::RigidbodySleepMode2D::StartAwake);
    if (const auto level = TableUtil::GetBonusBoardLvConfig(*_param.config)) {
        for (const auto& entry : level->BulletProperty) {
            // With a FloatVal of 5 on a level 3 board the property changes by 15; the unscaled one
            // changes by 5 at every level.
            const float value = entry.Id == kUnscaledProperty
                                    ? entry.FloatVal
                                    : entry.FloatVal * static_cast<float>(_param._lv);
            unit->propertyCmpt.ChangeBaseProperty(entry.Id, value, false);
        }
    }
    unit->propertyCmpt.ChangeBattleFlag(E_BattleFlagType::Invincible, true);
    // Called last, so an override finds the unit armed and its properties set.
    OnUnitReady(*unit);
}

void BonusBoard::OnPreRelease() {
    // Set before anything else, so that a unit still on its way is destroyed by the spawn
    // callback; one already here is destroyed below.
    released_ = true;
    if (UnitActor* unit = _unit.Actor())
        if (BattleSys_Unit* units = BattleSys_Unit::Instance()) units->DestroyUnit(unit);
    _unit = {};
    chargeTween = FloatTween();
    Actor::OnPreRelease();
}

// ---- charge and shots ----

void BonusBoard::Recolour() {
    if (engine::SpriteRenderer* icon = iconRenderer.Get())
        icon->SetColor(engine::Color(_charge, 1.0F, 1.0F, 1.0F));
}

void BonusBoard::SetCharge(float value) {
    // A tween under way is not stopped, so its next update overwrites this value; ForceSetCharge
    // stops it first.
    _charge = value;
    CheckAction();
    Recolour();
}

void BonusBoard::ChangeCharge(float delta) {
    // Only gains are scaled. The -1 that pays for a shot must stay exactly 1, whatever the board's
    // Charge bonus.
    if (delta > 0.0F)
        if (const Bonus_GameData* data = Bonus_GameData::Instance())
            delta *= 1.0F + data->GetBoardProperty(_param.config->Key, cfg::E_BonusBoardProperty::Charge);
    const bool running = chargeTween.Running();
    const float from = running ? chargeTween.Value() : _charge;
    // The delta is added to the running tween's end, so quick hits add up without loss. With a
    // tween from 0.2 to 0.5 now at 0.3, a delta of 0.25 starts a new one from 0.3 to 0.75.
    const float to = (running ? chargeTween.end : _charge) + delta;
    chargeTween = FloatTween(from, to, kChargeTweenTime);
}

void BonusBoard::ForceSetCharge(float value) {
    chargeTween = FloatTween();
    // Stored before CheckAction, which itself calls this method with 0 for a row with a cool-down;
    // the nested check then sees no full unit and ends.
    _charge = value;
    CheckAction();
    Recolour();
}

void BonusBoard::OnUpdate(float delta) {
    if (!chargeTween.Running()) return;
    chargeTween.Update(delta);
    _charge = chargeTween.Value();
    CheckAction();
    Recolour();
}

void BonusBoard::CheckAction() {
    if (!InBattle() || !_param.config) return;
    const cfg::BonusBoardConfig& row = *_param.config;
    // _charge does not drop when a shot is paid for; only the tween's end does. With _charge at 1
    // and the end at 2.3, the first shot moves the end to 1.3 and the second to 0.3, where the
    // test below stops the loop.
    while (_charge >= 1.0F) {
        // The charge shown is still 1 or more, but it is on its way below 1, so the shots it
        // stands for are already paid. Without this test the same unit of charge would fire again
        // on each update.
        if (chargeTween.Running() && chargeTween.end < 1.0F) return;
        if (!row.Bullet.has_value() || row.Bullet->empty()) return;
        UnitActor* unit = _unit.Actor();
        if (!unit) return;
        UnitActor* target = IBoardFiring::Current().FindTarget(*unit, cfg::E_SearchTargetMode::None);
        // No target means no payment: the charge is kept and the next check tries again.
        if (!target) return;
        Fire(target);
        // The second shot costs no charge. The target is passed as a handle because it may die
        // during the delay.
        if (DrawDoubleShot()) FireAgainLater(ActorGuid<UnitActor>(target));
        TweenOneShot();
        if (row.Cd > 0.0F) {
            // A cool-down row loses everything above one unit too: a charge of 2.3 gives one shot
            // and drops to 0.
            ForceSetCharge(0.0F);
            return;
        }
        ChangeCharge(-1.0F);
    }
}

void BonusBoard::FireAgainLater(const ActorGuid<UnitActor>& target) {
    MotionUtil::SetManualTimeOut(lang::Action<>::Lambda([self = engine::Ref<BonusBoard>(this), target] {
                                     BonusBoard* board = self.Get();
                                     UnitActor* unit = target.Actor();
                                     // Both ends are checked again after the delay: the board must
                                     // still be in play and the target must still exist, or the
                                     // second shot is dropped.
                                     if (board && board->inited() && board->Runing() && unit)
                                         board->Fire(unit);
                                 }),
                                 kDoubleShotDelay);
}

void BonusBoard::Fire(UnitActor* target) {
    UnitActor* unit = _unit.Actor();
    if (!unit || !_param.config) return;
    const Bonus_GameData* data = Bonus_GameData::Instance();
    const std::string& key = _param.config->Key;
    // The array and the buff list are members reused by every shot, so they are emptied first;
    // otherwise bonuses would pile up from shot to shot.
    _exProperties.fill(0.0F);
    hitBuffs_.clear();
    const auto slot = [](cfg::E_PropertyType type) { return static_cast<std::size_t>(type); };
    float multiShot = 0.0F;
    if (data) {
        using C = cfg::E_BonusChooseProperty;
        _exProperties[slot(cfg::E_PropertyType::Attack)] += data->GetChooseProperty(C::ATTACK);
        _exProperties[slot(cfg::E_PropertyType::CRIT)] += data->GetChooseProperty(C::CRIT);
        _exProperties[slot(cfg::E_PropertyType::CRIT_DMG)] += data->GetChooseProperty(C::CRIT_DMG);
        _exProperties[slot(cfg::E_PropertyType::REBOUND)] += data->GetChooseProperty(C::Rebound);
        for (int32_t p = 0; p < Bonus_GameData::kBoardPropertyCount; ++p) {
            const auto property = static_cast<cfg::E_BonusBoardProperty>(p);
            const cfg::E_PropertyType linked = TableUtil::GetLinkPropertyType(property);
            // Board properties without a linked unit property are skipped here. Linked ones are
            // added to the run's bonuses, so 0.2 from the run and 0.1 from the board give 0.3.
            if (linked != cfg::E_PropertyType::None)
                _exProperties[slot(linked)] += data->GetBoardProperty(key, property);
        }
        for (const auto buff :
             {cfg::E_BonusBoardProperty::HIT_BUFF_1, cfg::E_BonusBoardProperty::HIT_BUFF_2}) {
            const float id = data->GetBoardProperty(key, buff);
            // The property's value is itself the buff's id, and 0 means no buff.
            if (id > 0.0F) hitBuffs_.push_back(engine::CheckedToInt(id));
        }
        multiShot = data->GetChooseProperty(C::Multi_Shot) +
                    data->GetBoardProperty(key, cfg::E_BonusBoardProperty::Multi_Shot);
    }
    IBoardFiring& firing = IBoardFiring::Current();
    firing.FireOneShot(*unit, target, _exProperties, hitBuffs_);
    // One draw decides, so a multiShot above 1 still gives a single extra shot. It uses the same
    // bonuses but searches for its own target at random.
    if (BattleRandom::Inclusive() < multiShot)
        if (UnitActor* extra = firing.FindTarget(*unit, cfg::E_SearchTargetMode::Random))
            firing.FireOneShot(*unit, extra, _exProperties, hitBuffs_);
}

// ---- balls ----

bool BonusBoard::IsFrozen() const {
    const Cmpt_Freeze* ice = cmptFreeze.Get();
    return ice && ice->IsFrozen();
}

bool BonusBoard::IsAdLocked() const {
    const Cmpt_AdLock* lock = cmptAdLock.Get();
    return lock && lock->Locked();
}

bool BonusBoard::CanMove() const {
    return _param.canMove && !IsFrozen() && !IsAdLocked();
}

bool BonusBoard::OnBallEnter(BonusBall& ball) {
    const engine::Vector2Int d = ball.Direction();
    const engine::Vector2Int back = Opposite(d);
    // An opening faces against the ball's movement: a ball moving (-1, 0) comes in by the opening
    // (1, 0). It is let in unturned here, and OnBallTouchCenter turns it later.
    if (back == _dir1 || back == _dir2) return false;
    ball.SetDirection(back);
    return Touched(ball, _param.BallGear());
}

bool BonusBoard::OnBallTouchCenter(BonusBall& ball) {
    const engine::Vector2Int d = ball.Direction();
    if (d == engine::Vector2Int::zero) return false;
    engine::Vector2Int turn;
    // With openings (1, 0) and (0, 1), a ball moving (-1, 0) leaves along (0, 1), and one moving
    // (0, -1) leaves along (1, 0).
    if (d == Opposite(_dir1) && _dir1 != engine::Vector2Int::zero)
        turn = _dir2;
    else if (d == Opposite(_dir2) && _dir2 != engine::Vector2Int::zero)
        turn = _dir1;
    else
        return false;
    // A notch of one direction opens on one side only: back out the way the ball came.
    if (turn == engine::Vector2Int::zero) turn = Opposite(d);
    ball.SetDirection(turn);
    return Touched(ball, _param._lv);
}

bool BonusBoard::Touched(BonusBall& ball, int32_t gear) {
    if (!IsFrozen()) {
        ball.SetGear(gear);
        ball.SetCharge(_param.BallCharge());
        // The test ball takes gear and charge but returns before the bump, the ice and the sound,
        // so it leaves no mark on the board.
        if (IsTestBall(ball)) return true;
        TweenOneShot();
    } else {
        if (IsTestBall(ball)) return true;
        if (InBattle()) cmptFreeze->ReduceFreeze();
    }
    PlayTouchSE();
    return true;
}

bool BonusBoard::OnBallTouchAdjacent(BonusBall& ball, engine::Vector2Int side) {
    if (ball.ballState == BallState::Tail || IsTestBall(ball)) return false;
    const float c = TableUtil::GetCharge(*_param.config);
    BonusPickCmpt* pick = GetPick(side);
    // A charge of 0 or less, a side without an enabled pick or a closed lock makes the board
    // ignore the ball, even when it is frozen.
    if (!(c > 0.0F) || !pick || pick->Type() != BonusPickCmpt::PickType::Enable || IsAdLocked()) return false;
    if (InBattle()) {
        if (IsFrozen()) {
            cmptFreeze->ReduceFreeze();
            PlayTouchSE();
            return true;
        }
        // Outside battle this step is skipped, yet the animation and sound below still play. In
        // battle a row charge of 0.1 and a ball charge of 2 add 0.2 before the board's bonus.
        ChangeCharge(c * ball.Charge());
    } else if (IsFrozen()) {
        PlayTouchSE();
        return true;
    }
    if (engine::SkeletonAnimation* spine = skeleton.Get()) {
        const engine::TrackEntry* current = spine->state().GetCurrent(0);
        const bool playing =
            current && current->AnimationName() == PickSpine::Charge && !current->IsComplete();
        // A charge still playing goes on as it is; otherwise it starts (again) towards the ball.
        if (!playing) {
            spine->state().SetAnimation(0, PickSpine::Charge, false);
            const int32_t index = Korvo::Engine::VectorUtil::GetV2IntCrossIdx(side);
            spine->transform()->SetLocalRotation(
                engine::Quaternion::Euler(0.0F, 0.0F, static_cast<float>(index) * -90.0F));
        }
    }
    pick->OnTouch();
    PlayTouchSE();
    return true;
}

// ---- picks ----

BonusPickCmpt* BonusBoard::GetPick(engine::Vector2Int side) const {
    const int32_t index = Korvo::Engine::VectorUtil::GetV2IntCrossIdx(side);
    // A vector that is not one of the four sides has no index and so no pick.
    if (index < 0) return nullptr;
    return cmptPicks[static_cast<std::size_t>(index)].Get();
}

bool BonusBoard::PickIsEnabled(engine::Vector2Int side) const {
    const BonusPickCmpt* pick = GetPick(side);
    return pick && pick->Type() == BonusPickCmpt::PickType::Enable && !IsAdLocked();
}

bool BonusBoard::OpenToward(engine::Vector2Int direction) const {
    return direction != engine::Vector2Int::zero && (_dir1 == direction || _dir2 == direction);
}

void BonusBoard::RefreshPick() {
    BonusMap* map = map_.Get();
    for (std::size_t i = 0; i < kPickCount; ++i) {
        BonusPickCmpt* pick = cmptPicks[i].Get();
        if (!pick) continue;
        const engine::Vector2Int d = Korvo::Engine::VectorUtil::V2IntCross[i];
        if (!_param.pick[i]) {
            pick->SetType(BonusPickCmpt::PickType::None);
            continue;
        }
        // The neighbour is asked about the side facing this board: from (2, 3) towards (0, 1),
        // cell (2, 4) is asked about (0, -1). Without a map every side counts as open.
        const bool open = !map || map->GetPickActive(_location + d, Opposite(d));
        pick->SetType(open && !IsAdLocked() ? BonusPickCmpt::PickType::Enable
                                            : BonusPickCmpt::PickType::Disable);
    }
}

std::array<bool, 4> BonusBoard::CreateRandomPick(const cfg::BonusBoardConfig& row, int32_t level) {
    std::array<bool, 4> picks{};
    if (!(TableUtil::GetCharge(row) > 0.0F)) return picks;
    // The first `level` entries are set and then shuffled, so the number of picks is fixed and
    // only their sides are random: level 2 gives two, level 6 gives four, level 0 none.
    for (int32_t i = 0; i < level && i < static_cast<int32_t>(picks.size()); ++i)
        picks[static_cast<std::size_t>(i)] = true;
    Korvo::ArrayUtil::ShuffleSelf(std::span<bool, 4>(picks));
    return picks;
}

// ---- looks and sound ----

void BonusBoard::TweenOneShot() {
    EngineExtensions::Tween::TweenPlayer* player = tweenPlayer.Get();
    // An enabled player is still animating, so a new hit neither restarts the bump nor cuts a loop
    // short.
    if (!player || player->enabled()) return;
    player->wrapMode = WrapMode::PingPong;
    player->arrivedAction = ArrivedAction::StopOnBackArrived;
    player->ForwardRestart();
}

void BonusBoard::TweenLoop() {
    EngineExtensions::Tween::TweenPlayer* player = tweenPlayer.Get();
    if (!player) return;
    player->wrapMode = WrapMode::PingPong;
    player->arrivedAction = ArrivedAction::KeepPlaying;
    // A bump already under way is not restarted; the new arrivedAction simply turns it into a
    // loop.
    if (!player->enabled()) player->ForwardRestart();
}

void BonusBoard::TweenEndLoop() {
    if (EngineExtensions::Tween::TweenPlayer* player = tweenPlayer.Get())
        player->arrivedAction = ArrivedAction::StopOnBackArrived;
}

void BonusBoard::PlayTouchSE() {
    // The upper bound of Range is exclusive, hence the + 1 that lets the last sound be picked.
    AudioUtil::PlayOneShot(TouchSound(Korvo::detail::RandomSource::Range(1, kTouchSounds + 1)), 0.15F);
}
