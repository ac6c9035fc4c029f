#pragma once
// The board game in battle at its busiest, for the benchmarks that time a frame of it or
// draw it: the shipped map with a board on every board cell (archer boards and charge
// boards taking turns, picks all round) and a chain of balls out of the start pipe and round
// the ring, driven by a loop without a level row whose phases the bench moves.

#include <memory>

#include "bench/ShippedTables.h"
#include "config/gen/Tables.h"
#include "content/BattleContent.h"
#include "content/RuntimeContent.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "framework/runtime/GameModeBase.h"
#include "framework/runtime/PrefabPoolModule.h"
#include "framework/runtime/World.h"
#include "game/battle/EmitterConfig.h"
#include "game/core/GameDragEventMgr.h"
#include "game/core/GearDragParams.h"
#include "game/core/PhaseSystem.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "game/gears/Gear_Phase.h"
#include "game/modes/BonusBoardParam.h"
#include "game/modes/BonusMap.h"
#include "game/modes/Bonus_GameData.h"
#include "tests/game/modes/AnnouncedPhase.h"

namespace korvo_bench {

class WorldDriver : public engine::MonoBehaviour {
public:
    void Update() override {
        if (World* world = World::Current()) world->OnUpdate(engine::Time::deltaTime());
    }
};

using phasetest::AnnouncedPhase;

// A loop without a level row (no start boards) whose phases the bench moves.
class BenchLoop final : public GameSys_GearMainLoop {
public:
    bool NextWave() override { return false; }
    void Attach() {
        InitBeginComponent_CallByActor(nullptr);
        InitComponent_CallByActor();
        InitEndComponent_CallByActor();
    }
    void Release() { ReleaseComponent_CallByActor(); }
};

struct BusyBoard {
    std::unique_ptr<Bonus_GameData> data;
    std::unique_ptr<GameDragEventMgr<DragBoardEventParam>> drag;
    std::shared_ptr<BenchLoop> loop;
    BonusMap* map = nullptr;
};

inline constexpr const char* kBusyBoardMap = "BonusMaps/Forest";

// A fresh engine with the shipped tables, content and emitters, a world and the board
// game's mode in it, one frame of `frame` seconds stepped.
struct GamePlayWorld {
    World* world = nullptr;
    GameModeBase<>* mode = nullptr;
};
inline GamePlayWorld StartGamePlayWorld(float frame) {
    engine::Engine::Reset();
    engine::Random::InitState(11);
    cfg::Tables::Instance().Reset();
    cfg::Tables::Instance().InitTables(ShippedTableSet());
    KorvoContent::RegisterRuntimeContent();
    EmitterConfig::Clear();
    EmitterConfig::LoadNow(EmitterConfig::kAddress);
    auto* host = engine::GameObject::Create("GameInstance");
    engine::Object::DontDestroyOnLoad(host);
    host->AddComponent<PrefabPoolModule>();
    auto* worldObject = engine::GameObject::Create("World");
    engine::Object::DontDestroyOnLoad(worldObject);
    World* world = worldObject->AddComponent<World>();
    worldObject->AddComponent<WorldDriver>();
    auto* modeTemplate =
        engine::AssetDatabase::LoadAssetImmediate<engine::GameObject>(KorvoContent::kGamePlayModeAddress);
    auto* mode = world->SpawnActor<GameModeBase<>>(modeTemplate->GetComponent<GameModeBase<>>());
    engine::Engine::Step(frame);
    return {world, mode};
}

// The board game's world (StartGamePlayWorld), the map of `kBusyBoardMap` filled with boards
// and `balls` balls, in battle after `warmFrames` frames of `frame` seconds.
inline void BuildBusyBoard(BusyBoard& b, int balls, float frame, int warmFrames = 500) {
    const auto [world, mode] = StartGamePlayWorld(frame);

    b.data = std::make_unique<Bonus_GameData>();
    b.drag = std::make_unique<GameDragEventMgr<DragBoardEventParam>>();
    b.loop = std::make_shared<BenchLoop>();
    for (E_Phase type : {E_Phase::TurnStart, E_Phase::Main, E_Phase::CreateApple, E_Phase::Battle,
                         E_Phase::Victory, E_Phase::TurnEnd})
        b.loop->Phases()->AddPhase(std::make_unique<AnnouncedPhase>(type));
    b.loop->Attach();
    auto* source = engine::AssetDatabase::LoadAssetImmediate<engine::GameObject>(kBusyBoardMap);
    auto* copy = engine::Object::Instantiate(source, mode->transform());
    for (int i = 0; i < 5 && world->IsPause(); ++i)
        engine::Engine::Step(frame);
    b.map = copy->GetComponent<BonusMap>();

    auto& tables = cfg::Tables::Instance();
    const auto archer = tables.TblBonusBoard().GetByKey("BB_Arrow");
    const auto charge = tables.TblBonusBoard().GetByKey("BB_Charge");
    b.loop->Phases()->ChangePhase(E_Phase::Main);
    for (int x = 1; x < b.map->Width() - 1; ++x)
        for (int y = 1; y < b.map->Height() - 1; ++y)
            b.map->PlaceBoard(
                BonusBoardParam((x + y) % 2 ? archer : charge, 1, {true, true, true, true}, true), {x, y});
    b.data->SetBallCount(balls);
    b.loop->Phases()->ChangePhase(E_Phase::CreateApple);
    b.loop->Phases()->ChangePhase(E_Phase::Battle);
    for (int i = 0; i < warmFrames; ++i)
        engine::Engine::Step(frame);
}

// Releases the loop and every singleton the board left, then the engine.
inline void ReleaseBusyBoard(BusyBoard& b) {
    if (b.loop) b.loop->Release();
    b = BusyBoard{};
    IBonusMap::SetCurrent(nullptr);
    GameSys_GearMainLoop::ResetInstance();
    PhaseSystem::ResetInstance();
    engine::Engine::Reset();
}

}  // namespace korvo_bench
