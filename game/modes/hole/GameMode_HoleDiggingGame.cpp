/*
 * Sets up and tears down the hole-digging mode around one live mode object. Initialisation builds
 * the run's data, its systems and the game loop, and installs the spawn hooks. The late step then
 * loads the scene, opens the pages, and creates the shaft, the enemy column and the board unit, so
 * whatever it spawns already meets those hooks. The board arrives through a callback, while the
 * shaft and column are kept as object references and looked up on demand. Pre-release undoes the
 * global effects and drops those two references.
 */
#include "game/modes/hole/GameMode_HoleDiggingGame.h"

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/runtime/AssetModule.h"
#include "framework/runtime/SoundModule.h"
#include "framework/runtime/World.h"
#include "framework/runtime/ui/UIConfig.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/battle/PropertyUtil.h"
#include "game/battle/UnitActor.h"
#include "game/core/GameDragEventMgr.h"
#include "game/core/GearDragParams.h"
#include "game/modes/hole/HoleBackGround.h"
#include "game/modes/hole/HoleDigDraws.h"
#include "game/modes/hole/HoleDigGameLoop.h"
#include "game/modes/hole/HoleDiggingGameData.h"
#include "game/modes/hole/HoleEnemies.h"

// Does nothing for a null unit or one without a 2D body, so callers need not check first.
void FreezeUnitBody(UnitActor* unit) {
    if (!unit) return;
    if (auto* body = unit->GetComponent<engine::Rigidbody2D>()) {
        body->SetConstraints(engine::RigidbodyConstraints2D_FreezeAll);
        body->SetIsKinematic(true);
    }
}

GameMode_HoleDiggingGame::GameMode_HoleDiggingGame() = default;

GameMode_HoleDiggingGame::GameMode_HoleDiggingGame(const GameMode_HoleDiggingGame& other)
    : GameMode_GamePlay(other), holeBack(other.holeBack), enemyFactoryPre(other.enemyFactoryPre) {}

// The hooks pointer refers to a member of this object and would dangle once it is destroyed. It is
// cleared only while it is still ours, so hooks installed by another mode survive.
GameMode_HoleDiggingGame::~GameMode_HoleDiggingGame() {
    if (IBattleSpawnHooks::Current() == &spawnFollowers_) IBattleSpawnHooks::SetCurrent(nullptr);
}

// The cast yields null when there is no world or when another mode is current, so callers must
// check the result.
GameMode_HoleDiggingGame* GameMode_HoleDiggingGame::Instance() {
    World* world = World::Current();
    return world ? dynamic_cast<GameMode_HoleDiggingGame*>(world->CurGameMode()) : nullptr;
}

// Resolved from the object reference on each call: null before LateInit has spawned the shaft and
// again after OnPreRelease.
HoleBackGround* GameMode_HoleDiggingGame::HoleBackInGame() const {
    engine::GameObject* object = holeBackInGame_.Get();
    return object ? object->GetComponent<HoleBackGround>() : nullptr;
}

HoleEnemyFactory* GameMode_HoleDiggingGame::EnemyFactory() const {
    engine::GameObject* object = enemyFactoryInGame_.Get();
    return object ? object->GetComponent<HoleEnemyFactory>() : nullptr;
}

void GameMode_HoleDiggingGame::OnInit() {
    GameModeBase<GameMode_GamePlay>::OnInit();
    PropertyUtil::RefreshAllDefaultEntries();
    gameData = std::make_unique<HoleDiggingGameData>();
    gameData->Init();
    shop_ = std::make_unique<HoleDigShopMgr>();
    choose_ = std::make_unique<HoleDigChooseMgr>();
    boardDrag_ = std::make_unique<GameDragEventMgr<DragBoardEventParam>>();
    loop_ = std::make_unique<HoleDigGameLoop>();
    // The component list gets a raw pointer; loop_ keeps the ownership, so the entry is valid only
    // as long as this mode holds the loop.
    _components.push_back(loop_.get());
    IBattleSpawnHooks::SetCurrent(&spawnFollowers_);
}

void GameMode_HoleDiggingGame::LateInit() {
    AssetModule::LoadSceneWithBlock("GamePlay", lang::Action<>());
    if (UIModule* ui = UIModule::Instance()) {
        ui->OpenPage(E_UIPageType::UI_GameMode_HoleDig).Forget();
        ui->OpenPage(E_UIPageType::UI_Template).Forget();
    }
    World* world = World::Current();
    if (world) {
        if (auto* back = world->SpawnActor<HoleBackGround>(holeBack.Get())) holeBackInGame_ = back->gameObject();
        // The column is instantiated by hand under the mode's transform, so it has to be added to
        // the world separately. A missing template, or one without the factory component, leaves
        // EnemyFactory() null.
        if (auto* factoryTemplate = enemyFactoryPre.Get() ? enemyFactoryPre->GetComponent<HoleEnemyFactory>() : nullptr) {
            auto* factory = engine::Object::Instantiate(factoryTemplate, transform());
            factory->transform()->SetLocalPosition(engine::Vector3::zero);
            world->AddActor(factory, false);
            enemyFactoryInGame_ = factory->gameObject();
        }
    }
    if (BattleSys_Unit* units = BattleSys_Unit::Instance()) {
        units->Warmup("UN_HoleMonster");
        units->Warmup("UN_HoleBoss");
        if (auto row = cfg::Tables::Instance().TblUnit().GetByKey(kBoardUnit)) {
            UnitSpawnArgs args;
            args.config = std::move(row);
            args.spawnPos = engine::Vector3(0.0F, 5.62F, 0.0F);
            args.player = Korvo::E_Player::P1;
            args.startFSM = MakeInertState();
            // The board member is filled only when this callback runs; until then it holds an
            // empty guid.
            args.callback = lang::Action<const ActorGuid<UnitActor>&>(this, &GameMode_HoleDiggingGame::CreateBlockCallBack);
            units->SpawnUnit(std::move(args));
        } else {
            engine::Debug::LogError(std::string("GameMode_HoleDiggingGame: no unit row \"") + kBoardUnit +
                                    "\" in tblunit; the game runs without the player's board");
        }
    }
    if (SoundModule* sound = SoundModule::Instance()) sound->ChangeBGM(kMusic, 0.7F);
}

void GameMode_HoleDiggingGame::CreateBlockCallBack(const ActorGuid<UnitActor>& unit) {
    FreezeUnitBody(unit.Actor());
    board = unit;
}

// Hooks go first, so nothing spawned during the teardown reaches the followers. The systems are
// released but not destroyed here: GameData() and Loop() stay non-null until the mode itself is
// destroyed.
void GameMode_HoleDiggingGame::OnPreRelease() {
    if (IBattleSpawnHooks::Current() == &spawnFollowers_) IBattleSpawnHooks::SetCurrent(nullptr);
    if (boardDrag_) boardDrag_->OnRelease();
    if (shop_) shop_->OnRelease();
    if (choose_) choose_->OnRelease();
    if (gameData) gameData->OnRelease();
    if (UIModule* ui = UIModule::Instance())
        if (const UIConfig* config = ui->UIConfig())
            ui->CloseAndDestroyLayerAllPage(config->GetLayerByName("BaseLayer"));
    if (World* world = World::Current()) {
        // The time scale belongs to the world and outlives the mode, so a pause or slowdown left
        // by the run must not carry over.
        world->SetTimeScale(1.0F);
        if (HoleBackGround* back = HoleBackInGame()) world->RemoveActor(back);
        if (HoleEnemyFactory* factory = EnemyFactory()) world->RemoveActor(factory);
    }
    // Cleared last, because the two lookups above still resolve through these references.
    holeBackInGame_ = {};
    enemyFactoryInGame_ = {};
}
