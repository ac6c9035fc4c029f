/*
 * Feeds the shaft with a column of blocks and runs the monsters and bosses that fight from it. The
 * factory requests units, and its callback pairs each with the next table row and places it under
 * the last block; only the front block can be damaged. A Monster block spawns a monster when it
 * opens, mirrors its health and goes when it dies. A disabled block pays its gold, starts what its
 * type calls for and emits EnemyBlockDie, on which the factory adds and opens the next. The
 * attackers cycle through spawn, idle and attack states, each state choosing its successor.
 */
#include "game/modes/hole/HoleEnemies.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/World.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/battle/PropertyTypes.h"
#include "game/battle/UnitActor.h"
#include "game/battle/UnitCmpt_EmitterGroup.h"
#include "game/core/E_CustomEvent.h"
#include "game/modes/hole/GameMode_HoleDiggingGame.h"
#include "game/modes/hole/HoleBackGround.h"
#include "game/modes/hole/HoleDigGameLoop.h"
#include "game/modes/hole/HoleDiggingGameData.h"

namespace {

constexpr int32_t kEntryHpMax = 0;
constexpr int32_t kEntryArmour = 2;
constexpr int32_t kEntryScale = 14;
// The player's board carries exactly these tags.
constexpr auto kBoardTags =
    static_cast<cfg::E_TagType>(static_cast<int64_t>(cfg::E_TagType::Wall) | static_cast<int64_t>(cfg::E_TagType::Dragon));

// Plays an animation on the unit's skeleton; its length in seconds (0 without one).
float PlayAnimation(UnitActor* unit, const std::string& name, bool loop) {
    if (!unit) return 0.0F;
    auto* skeleton = unit->GetComponentInChildren<engine::SkeletonAnimation>();
    // Returning 0 lets the callers' timers run on without an animation.
    if (!skeleton || !skeleton->valid()) return 0.0F;
    engine::TrackEntry* entry = skeleton->state().SetAnimation(0, name, loop);
    return entry ? entry->AnimationEnd() : 0.0F;
}

UnitActor* UnitOf(const UnitFsmMgr* mgr) {
    return mgr ? mgr->Owner() : nullptr;
}

bool HasTag(cfg::E_TagType tags, cfg::E_TagType tag) {
    // True when any bit is shared, unlike the board test in HoleBulletAtkBoard, which wants the
    // whole mask equal.
    return (static_cast<int64_t>(tags) & static_cast<int64_t>(tag)) != 0;
}

// The break smoke: its "Attack" animation once, its alpha from 1 to 0 over a second (in real
// numbers), then it is destroyed.
class HoleBreakSmoke final : public engine::MonoBehaviour {
public:
    HoleBreakSmoke() = default;
    HoleBreakSmoke(const HoleBreakSmoke&) = default;
    void Play() {
        skeleton_ = GetComponentInChildren<engine::SkeletonAnimation>();
        if (skeleton_ && skeleton_->valid()) entry_ = skeleton_->state().SetAnimation(0, "Attack", false);
        elapsed_ = 0.0F;
    }

protected:
    void Update() override {
        elapsed_ += engine::Time::deltaTime();
        const float alpha = std::clamp(1.0F - elapsed_ / kFade, 0.0F, 1.0F);
        if (skeleton_) skeleton_->skeleton().SetA(alpha);
        // With an animation the smoke lasts until the track completes, whatever the fade has
        // reached; without one the fade time ends it.
        const bool done = entry_ ? entry_->IsComplete() : elapsed_ >= kFade;
        if (done) engine::Object::Destroy(gameObject());
    }

private:
    static constexpr float kFade = 1.0F;
    engine::SkeletonAnimation* skeleton_ = nullptr;
    engine::TrackEntry* entry_ = nullptr;
    float elapsed_ = 0.0F;
};

}  // namespace

std::unique_ptr<UnitFsm> MakeInertState() {
    return MakeNewFsm<MudBoardFsm>();
}

// First state of the monsters the blocks spawn; the block units themselves start in the inert
// state.
std::unique_ptr<UnitFsm> MakeHoleSpawnState() {
    return MakeNewFsm<EnemySpawnFsm>();
}

// ---- HoleEnemyFactory ----

HoleEnemyFactory::HoleEnemyFactory(const HoleEnemyFactory& other)
    : Actor(other), enemysParentTrans(other.enemysParentTrans), blockSprites(other.blockSprites), skele(other.skele) {}

HoleEnemyFactory::~HoleEnemyFactory() {
    StopListening();
    // Cleared only if it still points here, so a newer factory that has taken over stays
    // registered.
    if (instance_ == this) instance_ = nullptr;
}

void HoleEnemyFactory::OnInit() {
    Actor::OnInit();
    instance_ = this;
    auto& tables = cfg::Tables::Instance();
    spacing_ = tables.TblHoleDigGameConfig().BlockSpacing();
    // The rows become a queue that CreateBlockCallBack empties from the front, so the total is
    // stored separately for CreateBlock to compare with.
    allMonster_.clear();
    for (const auto& row : tables.TblHoleDigEnemyConfig().DataList())
        allMonster_.push_back(row);
    allMonsterNum_ = static_cast<int32_t>(allMonster_.size());
    monsterHisCount_ = 0;
    spawnNum_ = 0;
    enemyList_.clear();
    // The flag stays false through this branch, because the second branch below tests it too; it
    // is raised only when all three subscriptions are in place.
    if (!listening_) {
        KorvoEventSystem::On(E_CustomEvent::HoleDigPhaseChange,
                             lang::Action<E_Phase, E_Phase>(this, &HoleEnemyFactory::OnPhaseChange));
        KorvoEventSystem::On(E_CustomEvent::EnemyBlockDie,
                             lang::Action<HoleBlock*>(this, &HoleEnemyFactory::HoleBlockDestory));
    }
    ChackBlock();
    if (!listening_) {
        KorvoEventSystem::On(E_CustomEvent::EnemyBlockDie,
                             lang::Action<HoleBlock*>(this, &HoleEnemyFactory::BlockDieCall));
        listening_ = true;
    }
}

void HoleEnemyFactory::OnPreRelease() {
    Actor::OnPreRelease();
    StopListening();
    enemyList_.clear();
    if (instance_ == this) instance_ = nullptr;
}

void HoleEnemyFactory::StopListening() {
    if (!listening_) return;
    listening_ = false;
    KorvoEventSystem::Off(E_CustomEvent::HoleDigPhaseChange,
                          lang::Action<E_Phase, E_Phase>(this, &HoleEnemyFactory::OnPhaseChange));
    KorvoEventSystem::Off(E_CustomEvent::EnemyBlockDie,
                          lang::Action<HoleBlock*>(this, &HoleEnemyFactory::HoleBlockDestory));
    KorvoEventSystem::Off(E_CustomEvent::EnemyBlockDie, lang::Action<HoleBlock*>(this, &HoleEnemyFactory::BlockDieCall));
}

void HoleEnemyFactory::ChackBlock() {
    // When the table has fewer rows than kColumnSize, the surplus calls return without spawning.
    for (int32_t i = 0; i < kColumnSize; ++i)
        CreateBlock();
}

void HoleEnemyFactory::CreateBlock() {
    if (monsterHisCount_ >= allMonsterNum_) return;
    BattleSys_Unit* units = BattleSys_Unit::Instance();
    auto row = cfg::Tables::Instance().TblUnit().GetByKey(kBlockUnit);
    if (!units || !row) {
        engine::Debug::LogError(std::string("HoleEnemyFactory: no block can be spawned (unit row \"") + kBlockUnit +
                                "\" of tblunit" + (row ? "" : " is missing") + ")");
        return;
    }
    // Counts requests rather than finished units, so spawns whose callback is still to come cannot
    // push the number of requests past the number of rows. A failed lookup returns above and uses
    // up no row.
    monsterHisCount_ += 1;
    UnitSpawnArgs args;
    args.config = std::move(row);
    args.player = Korvo::E_Player::P2;
    args.startFSM = MakeInertState();
    args.callback = lang::Action<const ActorGuid<UnitActor>&>(this, &HoleEnemyFactory::CreateBlockCallBack);
    units->SpawnUnit(std::move(args));
}

void HoleEnemyFactory::CreateBlockCallBack(const ActorGuid<UnitActor>& guid) {
    UnitActor* unit = guid.Actor();
    if (!unit || allMonster_.empty()) return;
    auto* block = unit->GetComponent<HoleBlock>();
    if (!block) {
        engine::Debug::LogError(std::string("HoleEnemyFactory: the unit of \"") + kBlockUnit + "\" has no HoleBlock");
        return;
    }
    // Layers count from 1 in the order the units arrive, and the rows are handed out in that same
    // order.
    spawnNum_ += 1;
    auto row = allMonster_.front();
    allMonster_.pop_front();
    block->layerNum = spawnNum_;
    if (engine::SpriteRenderer* sprite = block->blockSprite.Get()) sprite->SetFlipX(enemyList_.size() % 2 == 0);
    const bool first = enemyList_.empty();
    // Read before the new block joins the list, while back() is still the block above it. The
    // first block sits at local y -2 under the parent, later ones at a world height: with the last
    // at -2 and a spacing of 3, the next goes to -5.
    const float lastY = first ? 0.0F : enemyList_.back()->transform()->position().y;
    engine::Transform* parent = enemysParentTrans.Get() ? enemysParentTrans.Get() : transform();
    unit->transform()->SetParent(parent, false);
    if (first)
        unit->transform()->SetLocalPosition(engine::Vector3(0.0F, -2.0F, 0.0F));
    else
        unit->transform()->SetPosition(engine::Vector3(0.0F, lastY - spacing_, 0.0F));
    enemyList_.push_back(block);
    // Has to come last: Init opens layer 1 at once, which needs the layer number, and a monster
    // spawned by that takes its position from the block.
    block->Init(std::move(row));
}

void HoleEnemyFactory::HoleBlockDestory(HoleBlock* block) {
    // The broken block must leave first, so that UpdateBlock finds its successor at the front. One
    // block is then requested for each one broken, until the rows run out.
    enemyList_.erase(std::remove(enemyList_.begin(), enemyList_.end(), block), enemyList_.end());
    CreateBlock();
    UpdateBlock();
}

void HoleEnemyFactory::UpdateBlock() {
    if (!enemyList_.empty() && !enemyList_.front()->Active()) enemyList_.front()->BlockActive();
    int32_t order = -1;
    // Renumbers from the top: the front block gets -1, the next -2 and so on, replacing the value
    // Init derived from the row's Id.
    for (HoleBlock* block : enemyList_)
        block->sortingOrder = order--;
}

void HoleEnemyFactory::BlockDieCall(HoleBlock* block) {
    engine::GameObject* smokeTemplate = skele.Get();
    if (!smokeTemplate || !block) return;
    // The smoke is created at the block's position but not under it, so it can outlive the block.
    engine::GameObject* smoke = engine::Object::Instantiate(smokeTemplate, block->transform()->position(),
                                                            engine::Quaternion::identity);
    smoke->SetActive(true);
    auto* fade = smoke->GetComponent<HoleBreakSmoke>();
    if (!fade) fade = smoke->AddComponent<HoleBreakSmoke>();
    fade->Play();
}

// ---- HoleBlock ----

HoleBlock::HoleBlock(const HoleBlock& other)
    : engine::MonoBehaviour(other), blockSprite(other.blockSprite), hpText(other.hpText), spawnTrans(other.spawnTrans) {}

HoleBlock::~HoleBlock() {
    StopListening();
}

UnitActor* HoleBlock::Unit() const {
    return GetComponent<UnitActor>();
}

void HoleBlock::Init(std::shared_ptr<const cfg::HoleEnemyConfig> row) {
    config = std::move(row);
    removed_ = false;
    active_ = false;
    // Without a row the block stays unsubscribed and closed, and OnDisable will not treat it as a
    // removal either.
    if (!config) return;
    sortingOrder = -config->Id;
    type = config->BlockType;
    if (engine::Text* text = hpText.Get()) text->gameObject()->SetActive(false);
    UnitActor* unit = Unit();
    if (unit) {
        // The maximum goes in first, because the next line fills the health from MaxHealth.
        unit->propertyCmpt.SetBaseProperty(kEntryHpMax, static_cast<float>(config->Hp), false);
        unit->SetHealth(unit->MaxHealth());
        unit->propertyCmpt.ChangeBattleFlag(E_BattleFlagType::SuperArmor, true);
        // Keeps a waiting block from being damaged before its turn; BlockActive lifts this flag,
        // while SuperArmor stays on.
        unit->propertyCmpt.ChangeBattleFlag(E_BattleFlagType::Invincible, true);
        FreezeUnitBody(unit);
        unit->propertyCmpt.SetBaseProperty(kEntryScale, cfg::Tables::Instance().TblHoleDigGameConfig().EnemyBlockScale(),
                                           false);
    }
    if (HoleEnemyFactory* factory = HoleEnemyFactory::Instance()) {
        // The block type is the sprite index. As an unsigned value, even a negative type fails the
        // range check below and leaves the sprite as it was.
        const auto index = static_cast<std::size_t>(type);
        if (engine::SpriteRenderer* sprite = blockSprite.Get(); sprite && index < factory->blockSprites.size())
            sprite->SetSprite(factory->blockSprites[index]);
    }
    if (!listening_) {
        KorvoEventSystem::On(E_CustomEvent::UnitDead, lang::Action<UnitActor*>(this, &HoleBlock::MonsterDie));
        listening_ = true;
    }
    // Tracked by its own flag, since the background may be absent when the event subscription
    // succeeds.
    if (HoleBackGround* back = HoleBackGround::Instance(); back && !followsMap_) {
        back->RegisterMapMove(HoleBackGround::MoveHandler(this, &HoleBlock::MoveY));
        followsMap_ = true;
    }
    // UpdateBlock opens blocks only after one has been broken, so the very first block has to open
    // itself.
    if (layerNum == 1) BlockActive();
}

void HoleBlock::BlockActive() {
    active_ = true;
    if (engine::Text* text = hpText.Get()) text->gameObject()->SetActive(true);
    if (UnitActor* unit = Unit()) unit->propertyCmpt.ChangeBattleFlag(E_BattleFlagType::Invincible, false);
    // Other types are worn down through their own health; a Monster block stands for the monster
    // it now requests.
    if (type != cfg::E_BlockType::Monster) return;
    BattleSys_Unit* units = BattleSys_Unit::Instance();
    auto row = cfg::Tables::Instance().TblUnit().GetByKey(HoleEnemyFactory::kMonsterUnit);
    if (!units || !row) {
        engine::Debug::LogError(std::string("HoleBlock: the monster of block ") + std::to_string(layerNum) +
                                " cannot be spawned (unit row \"" + HoleEnemyFactory::kMonsterUnit + "\" of tblunit" +
                                (row ? "" : " is missing") + ")");
        return;
    }
    UnitSpawnArgs args;
    args.config = std::move(row);
    args.player = Korvo::E_Player::P2;
    args.spawnPos = transform()->position();
    args.startFSM = MakeHoleSpawnState();
    args.callback = lang::Action<const ActorGuid<UnitActor>&>(this, &HoleBlock::CreateMonsterCallBack);
    units->SpawnUnit(std::move(args));
}

void HoleBlock::CreateMonsterCallBack(const ActorGuid<UnitActor>& guid) {
    UnitActor* monster = guid.Actor();
    if (!monster) return;
    boardMonster_ = guid;
    FreezeUnitBody(monster);
    monster->propertyCmpt.SetBaseProperty(kEntryArmour, 0.0F, false);
    // The monster gets the same row health as its block, so the number shown does not jump when
    // mirroring starts.
    if (config) monster->propertyCmpt.SetBaseProperty(kEntryHpMax, static_cast<float>(config->Hp), false);
    monster->SetHealth(monster->MaxHealth());
    monster->propertyCmpt.ChangeBattleFlag(E_BattleFlagType::SuperArmor, true);
    engine::Transform* at = spawnTrans.Get() ? spawnTrans.Get() : transform();
    monster->transform()->SetParent(at, false);
    monster->transform()->SetLocalPosition(engine::Vector3::zero);
    UnitActor* unit = Unit();
    // Removed ran before the monster existed and could not destroy it, so it has to be done here
    // or the monster would outlive its block.
    if (removed_ || !unit || !unit->isActiveAndEnabled()) {
        // The block went away while its monster was being made.
        if (BattleSys_Unit* units = BattleSys_Unit::Instance()) units->DestroyUnit(monster);
        boardMonster_ = {};
        return;
    }
    listenMonster_ = true;
}

void HoleBlock::Update() {
    UnitActor* unit = Unit();
    if (listenMonster_ && unit) {
        if (UnitActor* monster = boardMonster_.Actor()) {
            // Maximum and health both follow the monster, so damage done to the block itself is
            // overwritten on the next frame.
            unit->propertyCmpt.SetBaseProperty(kEntryHpMax, monster->Health(), false);
            unit->SetHealth(monster->Health());
        }
    }
    // The fraction is cut off: 37.6 shows as 37, and anything between 0 and 1 shows as 0.
    if (engine::Text* text = hpText.Get(); text && unit)
        text->SetText(std::to_string(static_cast<int32_t>(unit->Health())));
}

void HoleBlock::MonsterDie(UnitActor* dead) {
    // UnitDead is raised for any unit and heard by each listening block, so only the block's own
    // monster may pass.
    if (!dead || dead != boardMonster_.Target()) return;
    // Forgotten before the block's unit is destroyed, so that Removed finds no monster left to
    // destroy a second time.
    boardMonster_ = {};
    listenMonster_ = false;
    if (BattleSys_Unit* units = BattleSys_Unit::Instance())
        if (UnitActor* unit = Unit()) units->DestroyUnit(unit);
}

void HoleBlock::MoveY(engine::Vector3 step) {
    // A monster parented under the block is carried along by this move.
    transform()->SetPosition(transform()->position() + step);
}

void HoleBlock::HurtBoard() {
    if (HoleDiggingGameData* data = HoleDiggingGameData::Current()) data->Hurt();
}

void HoleBlock::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other && other->CompareTag("GearGrid")) HurtBoard();
}

void HoleBlock::OnDisable() {
    engine::MonoBehaviour::OnDisable();
    // Disabling counts as the block's end. The removed_ flag makes that happen once per Init, and
    // a block that never received a row is skipped.
    if (config && !removed_) Removed();
}

void HoleBlock::StopListening() {
    // If the background is already gone there is nothing to cancel, but the flag still drops so a
    // later Init can register again.
    if (followsMap_) {
        if (HoleBackGround* back = HoleBackGround::Instance())
            back->CancelMapMove(HoleBackGround::MoveHandler(this, &HoleBlock::MoveY));
        followsMap_ = false;
    }
    if (listening_) {
        KorvoEventSystem::Off(E_CustomEvent::UnitDead, lang::Action<UnitActor*>(this, &HoleBlock::MonsterDie));
        listening_ = false;
    }
}

void HoleBlock::Removed() {
    // Set before the calls below, so a repeated OnDisable or a monster callback that arrives late
    // sees the block as gone.
    removed_ = true;
    listenMonster_ = false;
    StopListening();
    HoleDigGameLoop* loop = HoleDigGameLoop::Instance();
    if (!loop || !HoleEnemyFactory::Instance()) {
        // The mode is ending: nothing is paid or announced.
        if (World* world = World::Current())
            if (UnitActor* unit = Unit()) world->RemoveActor(unit);
        return;
    }
    switch (type) {
        case cfg::E_BlockType::Monster:
            // Still alive when the block was removed by something other than its monster's death.
            if (UnitActor* monster = boardMonster_.Actor())
                if (BattleSys_Unit* units = BattleSys_Unit::Instance()) units->DestroyUnit(monster);
            boardMonster_ = {};
            loop->ChangePhase(E_Phase::Main);
            break;
        case cfg::E_BlockType::Choose:
            loop->ChangePhase(E_Phase::Choose);
            break;
        case cfg::E_BlockType::Boss:
            loop->CreateBoss();
            break;
        default:
            break;
    }
    if (HoleDiggingGameData* data = HoleDiggingGameData::Current(); data && config) {
        engine::Vector3 screen = transform()->position();
        // The gold animation gets a screen point; without a main camera the world position is
        // passed on instead.
        if (engine::Camera* camera = engine::Camera::main()) screen = camera->WorldToScreenPoint(screen);
        data->AddGoldAndPlayAnim(config->GoldNum, screen);
    }
    // Sent last, after the type's effect and the gold. The factory answers by dropping this block,
    // requesting another and placing smoke at this position, and the run data counts it.
    KorvoEventSystem::Emit(E_CustomEvent::EnemyBlockDie, this);
}

// ---- HoleBulletAtkBoard ----

void HoleBulletAtkBoard::OnTriggerEnter2D(engine::Collider2D* other) {
    // Physics reaches disabled behaviours too: a pooled bullet of another owner has it off.
    if (!other || !enabled()) return;
    // Searches upward because the collider may sit on a child of the unit.
    const UnitActor* unit = other->GetComponentInParent<UnitActor>();
    // The tags must match exactly: a unit with Wall, Dragon and one more tag does not count as the
    // board.
    if (unit && unit->Tags() == kBoardTags)
        if (HoleDiggingGameData* data = HoleDiggingGameData::Current()) data->Hurt();
}

// ---- states ----

void EnemySpawnFsm::Start(UnitFsmMgr* mgr) {
    UnitActor* owner = UnitOf(mgr);
    // The added 0.2 keeps alltime above 0 even when there is no animation, and Update divides by
    // it. A 0.8 second animation gives 1 second in this state.
    animTime = alltime = PlayAnimation(owner, "Show", false) + 0.2F;
    ownerTag = owner ? owner->Tags() : cfg::E_TagType::None;
    // The boss starts 6 units low, and Update raises it by about 10 over alltime, so it comes to
    // rest roughly 4 units above its spawn point.
    if (owner && HasTag(ownerTag, cfg::E_TagType::Boss))
        owner->transform()->SetPosition(owner->transform()->position() + engine::Vector3(0.0F, -6.0F, 0.0F));
}

bool EnemySpawnFsm::Update(UnitFsmMgr* mgr, float dt) {
    UnitActor* owner = UnitOf(mgr);
    if (owner && HasTag(ownerTag, cfg::E_TagType::Boss) && alltime > 0.0F)
        owner->transform()->SetPosition(owner->transform()->position() +
                                        engine::Vector3(0.0F, 10.0F / alltime * dt, 0.0F));
    animTime -= dt;
    // Only units tagged Boss or Little move on; one with neither tag stays in this state.
    if (animTime < 0.0F && (HasTag(ownerTag, cfg::E_TagType::Boss) || HasTag(ownerTag, cfg::E_TagType::Little))) {
        mgr->ChangeFSM(MakeNewFsm<IdleFsm>(), E_FsmInterruptPriority::Always);
    }
    return false;
}

void IdleFsm::Start(UnitFsmMgr* mgr) {
    UnitActor* owner = UnitOf(mgr);
    PlayAnimation(owner, "Idle", true);
    // The attack cooldown is spent idling; without an owner it is 0 and the state ends on its
    // first update.
    wait = owner ? owner->Get(cfg::E_PropertyType::ATK_CD) : 0.0F;
}

bool IdleFsm::Update(UnitFsmMgr* mgr, float dt) {
    wait -= dt;
    if (wait > 0.0F) return false;
    UnitActor* owner = UnitOf(mgr);
    // Whatever is not tagged Little takes the boss attack.
    if (owner && HasTag(owner->Tags(), cfg::E_TagType::Little))
        mgr->ChangeFSM(MakeNewFsm<HoleMonsterFsm>(), E_FsmInterruptPriority::Always);
    else
        mgr->ChangeFSM(MakeNewFsm<HoleBossFsm>(), E_FsmInterruptPriority::Always);
    return false;
}

void HoleAttackFsm::Start(UnitFsmMgr*) {
    if (const GameMode_HoleDiggingGame* mode = GameMode_HoleDiggingGame::Instance()) targetBoard = mode->board;
    atkAnimCoolTime = 0.0F;
    interpolation = 0.0F;
    isAtking = false;
    atked = false;
}

bool HoleAttackFsm::Update(UnitFsmMgr* mgr, float dt) {
    // Outside the battle phase the countdown stands still, so an attack under way resumes where it
    // stopped.
    if (HoleDigGameLoop::CurPhase() != E_Phase::Battle) return false;
    UnitActor* owner = UnitOf(mgr);
    if (!owner) return false;
    if (isAtking) {
        atkAnimCoolTime -= dt;
        // One countdown serves twice, first for the delay before the shot and then, running below
        // 0, for the rest of the animation. With a delay of 0.3 and an animation of 1 second, the
        // shot comes at 0.3 and the return to idle just after 1.3.
        if (atkAnimCoolTime <= 0.0F) {
            if (!atked)
                Atk(owner);
            else if (atkAnimCoolTime < -interpolation)
                mgr->ChangeFSM(MakeNewFsm<IdleFsm>(), E_FsmInterruptPriority::Always);
        }
        return false;
    }
    // The time is kept on the unit, so it carries over when a new attack state replaces this one.
    if (engine::Time::time() > owner->attackTime) StartAtk(owner);
    return false;
}

void HoleAttackFsm::StartAtk(UnitActor* owner) {
    isAtking = true;
    std::string name = "Attack";
    if (IsBoss()) name += std::to_string(BattleRandom::Range(1, 3));
    // Despite its name this holds the animation's length in seconds, which Update uses as the wait
    // after the shot.
    interpolation = PlayAnimation(owner, name, false);
    const float delay = owner->Config() ? owner->Config()->AtkDelay : 0.0F;
    atkAnimCoolTime = delay;
    owner->attackTime = engine::Time::time() + delay;
}

void HoleAttackFsm::Atk(UnitActor* owner) {
    if (UnitCmpt_EmitterGroup* weapons = owner->emitterCmpt()) weapons->Fire(0, targetBoard.Actor());
    // Restarting from 0 measures that wait from the shot itself. A unit without an emitter group
    // also gets here, so it still returns to idle.
    atkAnimCoolTime = 0.0F;
    atked = true;
}
