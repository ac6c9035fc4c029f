#pragma once
// The enemies of the hole-digging game: the column of blocks below the pipe map, the unit
// states of its monsters and boss, and the bullet component that hurts the player.
//
// HoleEnemyFactory (a world actor, Instance while it lives) keeps at most 12 blocks alive,
// one per row of the hole-enemy table in table order (the last row is the boss's), spaced
// `spacing` apart below each other. Only the top block is active (hit points shown, hurtable,
// its monster spawned); when it breaks the next one becomes the top and one more block is
// requested while rows are left.
//
// HoleBlock (on each block unit): a monster block's hit points follow its monster's; a block
// removed (its unit destroyed) pays its gold with the coin animation, announces EnemyBlockDie
// and, by type, sends the game to the shop (monster), the choose phase (choose) or brings the
// boss (boss), always through the loop (ignored once the game has ended). A block that
// touches the pipe map ("GearGrid") hurts the player.
//
// States (all interruptible): EnemySpawnFsm (the "Show" animation; a boss climbs 10 units)
// → IdleFsm (waits ATK_CD) → HoleMonsterFsm / HoleBossFsm (only in the battle phase: wind-up
// of AtkDelay, one shot of emitter group 0 at the player's board, the animation's length) →
// IdleFsm …; MudBoardFsm and IornBoardFSM end on their first update (the unit keeps no state).

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "config/gen/Battle.h"
#include "config/gen/Modes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "framework/runtime/Actor.h"
#include "game/battle/UnitFsmKinds.h"
#include "game/core/E_Phase.h"
#include "game/core/actor/ActorGuid.h"
#include "lang/Delegate.h"

class UnitActor;
class HoleBlock;
class HoleDiggingGameData;

// The state a block or the player's board starts with: it ends at once.
std::unique_ptr<UnitFsm> MakeInertState();
// The state a monster or the boss starts with.
std::unique_ptr<UnitFsm> MakeHoleSpawnState();

class HoleEnemyFactory : public Actor {
public:
    // Blocks alive at most (requested at the start, one more per block broken).
    static constexpr int32_t kColumnSize = 12;
    static constexpr const char* kBlockUnit = "UN_HoleEnemyBoard";
    static constexpr const char* kMonsterUnit = "UN_HoleMonster";

    HoleEnemyFactory() = default;
    HoleEnemyFactory(const HoleEnemyFactory& other);
    ~HoleEnemyFactory() override;

    static HoleEnemyFactory* Instance() { return instance_; }

    // ---- template settings ----
    engine::Ref<engine::Transform> enemysParentTrans;
    // Block sprites by E_BlockType.
    std::vector<std::shared_ptr<engine::Sprite>> blockSprites;
    // The smoke shown where a block breaks (its "Attack" animation, then gone).
    engine::Ref<engine::GameObject> skele;

    float Spacing() const { return spacing_; }
    int32_t SpawnNum() const { return spawnNum_; }
    int32_t AllMonsterNum() const { return allMonsterNum_; }
    int32_t MonsterHisCount() const { return monsterHisCount_; }
    // The blocks alive, top first.
    const std::vector<HoleBlock*>& EnemyList() const { return enemyList_; }

    // A block spawn while rows are left.
    void CreateBlock();
    // Requests 12 blocks, like the start.
    void ChackBlock();
    // The spawned block unit: the next row, numbered, placed below the last block.
    void CreateBlockCallBack(const ActorGuid<UnitActor>& unit);
    // EnemyBlockDie: the block leaves the column, one more is requested, the top activates.
    void HoleBlockDestory(HoleBlock* block);
    // The top block activates; the blocks get the sorting orders −1, −2, … in order.
    void UpdateBlock();
    // EnemyBlockDie: the break smoke at the block's place.
    void BlockDieCall(HoleBlock* block);
    void OnPhaseChange(E_Phase, E_Phase) {}

protected:
    void OnInit() override;
    void OnPreRelease() override;

private:
    void StopListening();

    static inline HoleEnemyFactory* instance_ = nullptr;
    std::vector<HoleBlock*> enemyList_;
    int32_t spawnNum_ = 0;
    std::deque<std::shared_ptr<const cfg::HoleEnemyConfig>> allMonster_;
    float spacing_ = 1.5F;
    int32_t allMonsterNum_ = 0;
    int32_t monsterHisCount_ = 0;
    bool listening_ = false;
};

class HoleBlock : public engine::MonoBehaviour {
public:
    HoleBlock() = default;
    HoleBlock(const HoleBlock& other);
    ~HoleBlock() override;

    // ---- template settings ----
    engine::Ref<engine::SpriteRenderer> blockSprite;
    engine::Ref<engine::Text> hpText;
    engine::Ref<engine::Transform> spawnTrans;

    // ---- set in code ----
    cfg::E_BlockType type = cfg::E_BlockType::Normal;
    int32_t layerNum = 0;
    int32_t sortingOrder = 0;
    std::shared_ptr<const cfg::HoleEnemyConfig> config;

    UnitActor* Unit() const;
    UnitActor* Monster() const { return boardMonster_.Actor(); }
    bool Active() const { return active_; }

    // The block's row: hit points, armour and invincibility, frozen body, sprite; it follows
    // the shaft; the first block of the game activates at once.
    void Init(std::shared_ptr<const cfg::HoleEnemyConfig> row);
    // The number shows, invincibility ends, a monster row spawns its monster.
    void BlockActive();
    void CreateMonsterCallBack(const ActorGuid<UnitActor>& unit);
    // UnitDead: this block's monster died, so the block breaks.
    void MonsterDie(UnitActor* unit);
    // The board was reached: the player is hurt.
    void HurtBoard();
    // The shaft's step (registered with HoleBackGround).
    void MoveY(engine::Vector3 step);

protected:
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    void Removed();
    void StopListening();

    ActorGuid<UnitActor> boardMonster_;
    bool listenMonster_ = false;
    bool listening_ = false;
    bool followsMap_ = false;
    bool active_ = false;
    bool removed_ = false;
};

// On every bullet a monster or the boss fires in this mode (HoleSpawnFollowers switches it
// on): while on, touching the player's board (a unit tagged exactly Wall | Dragon) hurts the
// player. The battle gives the board no damage from such a bullet and counts it a hit.
class HoleBulletAtkBoard : public engine::MonoBehaviour {
public:
    HoleBulletAtkBoard() = default;
    HoleBulletAtkBoard(const HoleBulletAtkBoard&) = default;

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// ---- unit states ----

class EnemySpawnFsm final : public UnitFsm {
public:
    void Start(UnitFsmMgr* mgr) override;
    bool Update(UnitFsmMgr* mgr, float dt) override;

private:
    float animTime = 0.0F;
    float alltime = 0.0F;
    cfg::E_TagType ownerTag = cfg::E_TagType::None;
};

class IdleFsm final : public UnitFsm {
public:
    void Start(UnitFsmMgr* mgr) override;
    bool Update(UnitFsmMgr* mgr, float dt) override;

private:
    float wait = 0.0F;
};

class HoleAttackFsm : public UnitFsm {
public:
    void Start(UnitFsmMgr* mgr) override;
    bool Update(UnitFsmMgr* mgr, float dt) override;

protected:
    virtual bool IsBoss() const = 0;

private:
    void StartAtk(UnitActor* owner);
    void Atk(UnitActor* owner);

    ActorGuid<UnitActor> targetBoard;
    float atkAnimCoolTime = 0.0F;
    bool isAtking = false;
    bool atked = false;
    float interpolation = 0.0F;
};

class HoleMonsterFsm final : public HoleAttackFsm {
protected:
    bool IsBoss() const override { return false; }
};

class HoleBossFsm final : public HoleAttackFsm {
protected:
    bool IsBoss() const override { return true; }
};

class MudBoardFsm final : public UnitFsm {
public:
    bool Update(UnitFsmMgr*, float) override { return true; }
};

class IornBoardFSM final : public UnitFsm {
public:
    bool Update(UnitFsmMgr*, float) override { return true; }
};
