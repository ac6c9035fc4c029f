// Drawing the level at its busiest into an off-screen software target: the shipped 9 x 7
// map with a board on every board cell, the chain of 30 balls running, 500 enemies and
// 2,000 bullets, all drawn by the presenter from the engine's state (the world's sprites
// through the main camera, then the canvases), against the same number of textured quads
// (the very triangles the presenter drew, at their places and sizes) drawn straight
// through SDL's renderer in one batch with one texture, on the same target. The level's state is frozen while
// the clock runs: only the drawing is measured. Prints both, their ratio (target 3), the
// draw calls and triangles of a frame, and the heap allocations of 100 warm frames.
//
// The software target is an SDL surface: no display is needed.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BusyBoard.h"
#include "bench/RatioReporter.h"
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
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "framework/runtime/GameModeBase.h"
#include "framework/runtime/PrefabPoolModule.h"
#include "framework/runtime/World.h"
#include "game/battle/BattleSys_BulletActor.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/battle/BulletActor.h"
#include "game/battle/EmitterConfig.h"
#include "game/battle/LaunchBulletArgs.h"
#include "game/battle/UnitActor.h"
#include "game/battle/UnitSpawnArgs.h"
#include "game/core/GameDragEventMgr.h"
#include "game/core/GearDragParams.h"
#include "game/core/PhaseSystem.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "game/gears/Gear_Phase.h"
#include "game/modes/BonusBoardParam.h"
#include "game/modes/BonusMap.h"
#include "game/modes/Bonus_GameData.h"
#include "present/Presenter.h"

namespace {

constexpr float kFrame = 0.02F;
constexpr int kBalls = 30;
constexpr int kEnemies = 500;
constexpr int kBullets = 2000;
constexpr int kWidth = 540, kHeight = 960;  // the window's default: the game's screen at half size

struct Level : korvo_bench::BusyBoard {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<present::Presenter> presenter;
    // The peer's batch: one texture and the triangles' vertices.
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Vertex> vertices;
    int64_t triangles = 0;
    int64_t batches = 0;
};

std::unique_ptr<Level> level;

void Teardown() {
    if (!level) return;
    level->presenter.reset();
    if (level->texture != nullptr) SDL_DestroyTexture(level->texture);
    if (level->renderer != nullptr) SDL_DestroyRenderer(level->renderer);
    if (level->surface != nullptr) SDL_FreeSurface(level->surface);
    korvo_bench::ReleaseBusyBoard(*level);
    level.reset();
}

// A world point of the main camera's view: `fx`, `fy` are fractions of the screen.
engine::Vector3 InView(float fx, float fy) {
    const engine::Camera* cam = engine::Camera::main();
    const engine::Vector3 p = cam->ScreenToWorldPoint(engine::Vector3(
        fx * static_cast<float>(engine::Screen::width()), fy * static_cast<float>(engine::Screen::height()), 0.0F));
    return engine::Vector3(p.x, p.y, 0.0F);
}

// The peer's batch: the very triangles the presenter drew in a frame (the same places, sizes
// and colours), through one texture in one call.
void BuildPeer(Level& l) {
    l.presenter->RecordTriangles(&l.vertices);
    l.presenter->DrawFrame();
    l.presenter->RecordTriangles(nullptr);
    // A 64 x 64 picture with soft edges (blended as the sprites' pictures are).
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* pixels = static_cast<uint32_t*>(picture->pixels);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const int edge = std::min({x, y, 63 - x, 63 - y});
            const uint32_t alpha = edge >= 8 ? 255U : static_cast<uint32_t>(edge * 32);
            pixels[y * (picture->pitch / 4) + x] = (alpha << 24) | (static_cast<uint32_t>(x * 4) << 16) |
                                                    (static_cast<uint32_t>(y * 4) << 8) | 0x80U;
        }
    l.texture = SDL_CreateTextureFromSurface(l.renderer, picture);
    SDL_FreeSurface(picture);
    SDL_SetTextureBlendMode(l.texture, SDL_BLENDMODE_BLEND);
}

Level& Build() {
    if (level) return *level;
    auto l = std::make_unique<Level>();
    korvo_bench::BuildBusyBoard(*l, kBalls, kFrame);
    auto& tables = cfg::Tables::Instance();

    // The enemies on a grid over the upper half of the view, then the bullets among them,
    // standing (a bullet without a collider and speed lives for ever).
    BattleSys_Unit* units = BattleSys_Unit::Instance();
    const auto goblin = tables.TblUnit().GetByKey("E_Goblin");
    units->Warmup("E_Goblin");
    engine::Engine::Step(kFrame);
    for (int i = 0; i < kEnemies; ++i) {
        UnitSpawnArgs args;
        args.config = goblin;
        args.player = Korvo::E_Player::P2;
        args.hp = 1.0e9F;
        args.spawnPos = InView(0.05F + 0.9F * static_cast<float>(i % 25) / 24.0F,
                               0.55F + 0.4F * static_cast<float>(i / 25) / 19.0F);
        units->SpawnUnit(std::move(args));
    }
    for (int i = 0; i < 10 && units->GetAllUnitsByPlayer(Korvo::E_Player::P2).size() < kEnemies; ++i)
        engine::Engine::Step(kFrame);
    UnitActor* owner = units->GetAllUnitsByPlayer(Korvo::E_Player::P2).front().Actor();
    for (const auto& ref : units->GetAllUnitsByPlayer(Korvo::E_Player::P2))
        ref.Actor()->fsmMgr.Clear();
    auto still = std::make_shared<EmitterConfig>("RenderBenchStill");
    still->lifeCycle = -1.0F;
    still->bulletType = E_BulletColliderType::NoCollider;
    still->targetType = E_BulletTargetType::DirectionTarget;
    still->trackType = E_BulletTrackType::Line;
    still->startParam.linearVelocity = 0.0F;
    still->paramList.push_back(EmitterParam{1, {}, 0.0F, 0.0F, 0.0F, 0.0F});
    EmitterConfig::Register(still);
    const auto arrow = tables.TblBullet().GetByKey("BL_Arrow");
    for (int i = 0; i < kBullets; ++i) {
        LaunchBulletArgs args;
        args.emitterConfig = EmitterConfig::Get("RenderBenchStill");
        args.bulletConfig = arrow;
        args.param = args.emitterConfig->startParam;
        args.owner = ActorGuid<UnitActor>(owner);
        args.player = owner->Player();
        args.startPos = InView(0.02F + 0.96F * static_cast<float>(i % 50) / 49.0F,
                               0.5F + 0.48F * static_cast<float>(i / 50) / 39.0F);
        args.rotation = engine::Quaternion::Euler(0.0F, 0.0F, 9.0F * static_cast<float>(i % 40));
        args.propertySnapshot = SnapshotHandle(owner->propertyCmpt.Snapshot());
        BattleSys_BulletActor::Instance()->LaunchBullet(std::move(args));
    }
    for (int i = 0; i < 3; ++i)
        engine::Engine::Step(kFrame);

    l->surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    l->renderer = SDL_CreateSoftwareRenderer(l->surface);
    SDL_SetRenderDrawBlendMode(l->renderer, SDL_BLENDMODE_BLEND);
    std::string error;
    l->presenter = present::Presenter::Create(l->renderer, error);
    if (!l->presenter) {
        std::fprintf(stderr, "RenderBench: %s\n", error.c_str());
        std::exit(1);
    }
    for (int i = 0; i < 3; ++i)  // the pictures and glyphs arrive
        l->presenter->DrawFrame();
    l->triangles = l->presenter->lastFrameTriangles();
    l->batches = l->presenter->lastFrameBatches();
    BuildPeer(*l);
    level = std::move(l);
    return *level;
}

int LiveBullets() {
    int n = 0;
    for (Actor* a : World::Current()->AllActors())
        if (dynamic_cast<BulletActor*>(a) != nullptr) ++n;
    return n;
}

int LiveOf(Korvo::E_Player player) {
    return static_cast<int>(BattleSys_Unit::Instance()->GetAllUnitsByPlayer(player).size());
}

void LevelDrawn(benchmark::State& state) {
    korvo_bench::Stamp(state);
    Level& l = Build();
    for (auto _ : state)
        l.presenter->DrawFrame();
    state.counters["triangles"] = static_cast<double>(l.presenter->lastFrameTriangles());
    state.counters["batches"] = static_cast<double>(l.presenter->lastFrameBatches());
}
BENCHMARK(LevelDrawn)->Unit(benchmark::kMillisecond);

void PlainQuadBatch(benchmark::State& state) {
    korvo_bench::Stamp(state);
    Level& l = Build();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(l.renderer, 28, 32, 44, 255);
        SDL_RenderClear(l.renderer);
        SDL_RenderGeometry(l.renderer, l.texture, l.vertices.data(), static_cast<int>(l.vertices.size()), nullptr,
                           0);
    }
    state.counters["triangles"] = static_cast<double>(l.vertices.size() / 3);
}
BENCHMARK(PlainQuadBatch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return korvo_bench::RunBenchmarks(argc, argv, [](const korvo_bench::RatioReporter& reporter) {
        reporter.PrintRatio("LevelDrawn", "PlainQuadBatch",
                            "the busiest level drawn (software) against as many quads in one batch", "3");
        Level& l = Build();
        std::printf("the level drawn: %d enemies, %d bullets, %zu balls; %lld triangles in %lld draw calls\n",
                    LiveOf(Korvo::E_Player::P2), LiveBullets(), l.map->Balls().size(),
                    static_cast<long long>(l.triangles), static_cast<long long>(l.batches));
        const long long before = korvo_bench::Allocations();
        for (int i = 0; i < 100; ++i)
            l.presenter->DrawFrame();
        std::printf("heap allocations in 100 warm frames drawn: %lld\n", korvo_bench::Allocations() - before);
        Teardown();
    });
}
