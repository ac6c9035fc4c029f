#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/BattleViewContent.h"
#include "engine/LogConsole.h"
#include "game/battle/BattleSys_PlayerWall.h"
#include "game/battle/BattleSys_SpawnEnemy.h"
#include "game/battle/BattleUtil.h"
#include "game/battle/RoadLine.h"
#include "game/battle/SnakeUnit.h"
#include "game/battle/UnitActor.h"
#include "game/battle/UnitStates.h"
#include "game/core/Phase.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace {

// A phase that only names itself.
class QuietPhase final : public Phase {
public:
    explicit QuietPhase(E_Phase type) : type_(type) {}
    E_Phase PhaseType() const override { return type_; }

private:
    E_Phase type_;
};

// The main loop a snake reads: the phase and the wave index, both set by the test.
class SnakeLoop final : public IBattleMainLoop {
public:
    SnakeLoop() {
        phases.AddPhase(std::make_unique<QuietPhase>(E_Phase::Battle));
        phases.AddPhase(std::make_unique<QuietPhase>(E_Phase::Choose));
        phases.ChangePhase(E_Phase::Battle);
        IBattleMainLoop::SetCurrent(this);
    }
    ~SnakeLoop() override {
        if (IBattleMainLoop::Current() == this) IBattleMainLoop::SetCurrent(nullptr);
    }
    std::shared_ptr<const cfg::GameLevelConfig1> LevelConfig() const override { return nullptr; }
    int32_t CurWaveIdx() const override { return wave; }
    int32_t CurLevel() const override { return 1; }
    E_GameResult GameResult() const override { return E_GameResult::Gaming; }
    PhaseSystem* Phases() const override { return const_cast<PhaseSystem*>(&phases); }

    PhaseSystem phases;
    int32_t wave = 0;
};

class Snakes : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        loop = std::make_unique<SnakeLoop>();
        Units()->Warmup("E_Goblin");
        Units()->Warmup("E_Orc");
        Step(3);
    }
    void TearDown() override {
        loop.reset();
        BattleTest::TearDown();
    }

    // Adds a snake row: `units` as (key, count) in order, alive for `waves` waves, held
    // below `maxDis` of its path meanwhile.
    void AddRow(const std::string& id, std::vector<std::pair<std::string, int32_t>> units, int32_t waves = 0,
                float maxDis = 1.0F) {
        if (rows.empty()) rows = cfgtest::ContentRows("tblgamelevelwave2");
        cfg::Json row = rows[0];
        row["id"] = id;
        row["IsLong"] = true;
        row["Head"] = KorvoContent::kSnakeAddress;
        row["Wave"] = waves;
        row["WaveMaxDis"] = maxDis;
        row["unitList"] = cfg::Json::array();
        for (const auto& [key, count] : units)
            row["unitList"].push_back({{"key", key}, {"intVal1", count}, {"intVal2", 0}, {"floatVal3", 0.5}});
        rows.push_back(row);
        cfg::Tables::Instance().InitTableJson("tblgamelevelwave2", rows);
    }
    static RoadLine* MiddlePath() {
        RoadLine* path = nullptr;
        EXPECT_TRUE(BattleSys_PathView::Instance()->TryPath(0, path));
        return path;
    }
    // A snake of row `id` on the middle path (from y 10 down to y 1.5), moving
    // `speed` of its path each second.
    SnakeUnit* Make(const std::string& id, float speed = 0.2F) {
        auto* prefab =
            engine::AssetDatabase::LoadAssetImmediate<engine::GameObject>(KorvoContent::kSnakeAddress);
        auto* object = engine::Object::Instantiate(prefab);
        auto* snake = object->GetComponent<SnakeUnit>();
        snake->Speed = speed;
        snake->sprintSpeed = speed;
        if (!snake->Init(id, 1, MiddlePath())) return nullptr;
        ref = engine::Ref<SnakeUnit>(snake);
        return snake;
    }
    static std::vector<std::string> SegmentKeys(const SnakeUnit* snake) {
        std::vector<std::string> keys;
        for (std::size_t i = 1; i < snake->headAndBodys.size(); ++i)
            if (UnitActor* unit = snake->headAndBodys[i]->Unit()) keys.push_back(unit->Config()->Key);
        return keys;
    }
    static void KillSegment(SnakeUnit* snake, std::size_t index) {
        BattleUtil::Kill(snake->headAndBodys[index]->Unit(), E_PropertyChangeReason::Damage);
    }

    std::unique_ptr<SnakeLoop> loop;
    engine::Ref<SnakeUnit> ref;
    cfg::Json rows;  // the batch rows with those the test added
};

TEST_F(Snakes, SegmentsComeInTheRowsOrderOneSpacingApart) {
    AddRow("T_Snake", {{"E_Goblin", 3}, {"E_Orc", 2}});
    SnakeUnit* snake = Make("T_Snake");
    ASSERT_NE(snake, nullptr);
    EXPECT_FLOAT_EQ(snake->pathLength, 8.5F);
    Step(200, 0.02F);  // 4 s at 1.7 units a second
    EXPECT_EQ(SegmentKeys(snake),
              (std::vector<std::string>{"E_Goblin", "E_Goblin", "E_Goblin", "E_Orc", "E_Orc"}));
    for (std::size_t i = 1; i < snake->headAndBodys.size(); ++i) {
        EXPECT_NEAR(snake->headAndBodys[i]->CurrentProgress(),
                    snake->currentProgress - snake->progressInterval * static_cast<float>(i), 1e-5F);
        EXPECT_TRUE(snake->headAndBodys[i]->Unit()->IsLongBody);
    }
    // The head is not a unit: only the segments can be shot.
    EXPECT_EQ(snake->headAndBodys[0]->Unit(), nullptr);
}

TEST_F(Snakes, TwoKillsRetreatItByTwoSpacingsAndTheLastKillEndsIt) {
    AddRow("T_Snake", {{"E_Goblin", 3}, {"E_Orc", 2}});
    SnakeUnit* snake = Make("T_Snake");
    ASSERT_NE(snake, nullptr);
    Step(200, 0.02F);
    ASSERT_EQ(snake->headAndBodys.size(), 6u);
    KillSegment(snake, 2);
    KillSegment(snake, 4);
    // The deaths are heard once the dying units report them.
    float at = snake->currentProgress;
    for (int i = 0; i < 10 && !snake->isRetreat; ++i) {
        at = snake->currentProgress;
        Step();
    }
    ASSERT_TRUE(snake->isRetreat);
    EXPECT_NEAR(snake->retreatDistance, (at - 2.0F * snake->progressInterval) * snake->pathLength, 1e-4F);
    EXPECT_EQ(snake->headAndBodys.size(), 4u);
    // Back at a path a second: it stops within one frame's step past the target.
    for (int i = 0; i < 40 && snake->isRetreat; ++i)
        Step(1, 0.02F);
    EXPECT_FALSE(snake->isRetreat);
    EXPECT_LE(snake->currentDistance, snake->retreatDistance + 1e-4F);
    EXPECT_GT(snake->currentDistance, snake->retreatDistance - snake->pathLength * 0.02F - 1e-4F);
    // Killing the rest (the head never dies) removes the snake.
    for (std::size_t i = 1; i < snake->headAndBodys.size(); ++i)
        KillSegment(snake, i);
    for (int i = 0; i < 10 && ref; ++i)
        Step();
    EXPECT_FALSE(ref);
}

// A state that counts its updates and never ends.
class CountingFsm final : public UnitFsm {
public:
    bool Update(UnitFsmMgr*, float) override {
        ++updates;
        return false;
    }
    int updates = 0;
};

TEST_F(Snakes, ASegmentsStillStateSleepsUntilAStateOrAnOrderComes) {
    AddRow("T_Snake", {{"E_Goblin", 2}});
    SnakeUnit* snake = Make("T_Snake");
    ASSERT_NE(snake, nullptr);
    Step(200, 0.02F);
    ASSERT_EQ(snake->headAndBodys.size(), 3u);
    UnitActor* first = snake->headAndBodys[1]->Unit();
    UnitActor* second = snake->headAndBodys[2]->Unit();
    for (UnitActor* segment : {first, second}) {
        EXPECT_TRUE(segment->fsmMgr.Asleep());
        EXPECT_NE(dynamic_cast<UnitNoneFSM*>(segment->fsmMgr.FSM()), nullptr);
    }
    // Another state wakes the manager, and it runs from the next frame.
    auto counting = std::make_unique<CountingFsm>();
    CountingFsm* state = counting.get();
    ASSERT_TRUE(first->fsmMgr.ChangeFSM(std::move(counting), E_FsmInterruptPriority::Always));
    EXPECT_FALSE(first->fsmMgr.Asleep());
    Step(3, 0.02F);
    EXPECT_EQ(state->updates, 3);
    // Clearing the other's state and orders wakes it too.
    second->fsmMgr.Clear();
    EXPECT_FALSE(second->fsmMgr.Asleep());
    // The snake still places both.
    for (std::size_t i = 1; i < snake->headAndBodys.size(); ++i)
        EXPECT_NEAR(snake->headAndBodys[i]->CurrentProgress(),
                    snake->currentProgress - snake->progressInterval * static_cast<float>(i), 1e-5F);
}

TEST_F(Snakes, WhileInItsWavesTheSnakeStopsAtWaveMaxDisAndLaterGoesOn) {
    AddRow("T_Young", {{"E_Goblin", 2}}, 2, 0.3F);
    SnakeUnit* snake = Make("T_Young");
    ASSERT_NE(snake, nullptr);
    EXPECT_TRUE(snake->InWave());
    Step(300, 0.02F);
    EXPECT_LT(snake->currentProgress, 0.3F);
    EXPECT_GT(snake->currentProgress, 0.3F - 0.2F * 0.02F - 1e-5F);
    loop->wave = 2;  // two waves lived
    EXPECT_FALSE(snake->InWave());
    Step(20, 0.02F);
    EXPECT_GT(snake->currentProgress, 0.3F);
}

TEST_F(Snakes, OutsideTheBattlePhaseItIsFrozen) {
    AddRow("T_Snake", {{"E_Goblin", 2}});
    SnakeUnit* snake = Make("T_Snake");
    ASSERT_NE(snake, nullptr);
    Step(10, 0.02F);
    const float at = snake->currentProgress;
    EXPECT_GT(at, 0.0F);
    loop->phases.ChangePhase(E_Phase::Choose);
    Step(50, 0.02F);
    EXPECT_EQ(snake->currentProgress, at);
    loop->phases.ChangePhase(E_Phase::Battle);
    Step(1, 0.02F);
    EXPECT_GT(snake->currentProgress, at);
}

TEST_F(Snakes, ItSprintsOnlyAfterMoreThanItsIntervalInsideTheWindow) {
    AddRow("T_Snake", {{"E_Goblin", 2}});
    SnakeUnit* snake = Make("T_Snake", 0.001F);
    ASSERT_NE(snake, nullptr);
    snake->sprintStartProgress = 0.0F;
    snake->sprintEndProgress = 1.0F;
    int32_t starts = 0;
    const auto count = lang::Action<>::Lambda([&starts] { ++starts; });
    KorvoEventSystem::On(SnakeEvent::StartSprint, count);
    Step(40, 0.25F);  // 10 s
    EXPECT_FALSE(snake->isSprint);
    Step(2, 0.25F);
    EXPECT_TRUE(snake->isSprint);
    EXPECT_EQ(starts, 1);
    KorvoEventSystem::Off(SnakeEvent::StartSprint, count);
}

TEST_F(Snakes, ReachingTheEndBreaksTheWallToExactlyZero) {
    AddRow("T_Snake", {{"E_Goblin", 1}});
    BattleSys_PlayerWall* wall = BattleSys_PlayerWall::Instance();
    ASSERT_NE(wall, nullptr);
    ASSERT_GT(wall->CurWallHp(), 0);
    SnakeUnit* snake = Make("T_Snake", 0.5F);
    ASSERT_NE(snake, nullptr);
    Step(150, 0.02F);
    EXPECT_EQ(wall->CurWallHp(), 0);
}

// In the frame the head reaches the end every part still moves to its place, also
// when the end-point handler empties the snake's list under the move; the handler
// hears the parts that reached the end, head first.
TEST_F(Snakes, InTheFrameTheHeadReachesTheEndEveryPartStillMoves) {
    AddRow("T_Snake", {{"E_Goblin", 3}});
    SnakeUnit* snake = Make("T_Snake", 0.5F);
    ASSERT_NE(snake, nullptr);
    for (int i = 0; i < 400 && snake->headAndBodys.size() < 4; ++i)
        Step(1, 0.02F);
    ASSERT_EQ(snake->headAndBodys.size(), 4u);
    const std::vector<engine::Ref<SnakePart>> parts = snake->headAndBodys;
    std::vector<SnakePart*> heard;
    bool emptied = false;
    const auto listener = lang::Action<SnakeUnit*, SnakePart*>::Lambda([&](SnakeUnit* s, SnakePart* part) {
        heard.push_back(part);
        if (!emptied) {
            emptied = true;
            s->headAndBodys.clear();
        }
    });
    snake->OnToEndPointEvent += listener;
    for (int i = 0; i < 400 && !emptied; ++i)
        Step(1, 0.02F);
    snake->OnToEndPointEvent -= listener;
    ASSERT_TRUE(emptied);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), parts[0].Get());
    for (std::size_t k = 0; k < parts.size(); ++k) {
        SnakePart* part = parts[k].Get();
        ASSERT_NE(part, nullptr);
        const float progress = snake->currentProgress - snake->progressInterval * static_cast<float>(k);
        EXPECT_FLOAT_EQ(part->CurrentProgress(), progress) << k;
        EXPECT_EQ(part->PartIndex, static_cast<int32_t>(k));
        EXPECT_TRUE((part->transform()->position() - snake->path->EvaluatePosition(progress)).magnitude() <
                    1e-4F)
            << k;
    }
}

// A part destroyed while its snake goes on is passed over from then on (the snake keeps no
// hold on the part's storage); the others keep their places one spacing apart.
TEST_F(Snakes, APartDestroyedUnderwayIsPassedOverAndTheRestKeepTheirPlaces) {
    AddRow("T_Snake", {{"E_Goblin", 3}});
    SnakeUnit* snake = Make("T_Snake", 0.2F);
    ASSERT_NE(snake, nullptr);
    for (int i = 0; i < 400 && snake->headAndBodys.size() < 4; ++i)
        Step(1, 0.02F);
    ASSERT_EQ(snake->headAndBodys.size(), 4u);
    engine::Object::Destroy(snake->headAndBodys[2].Get());
    Step(1, 0.02F);
    ASSERT_EQ(snake->headAndBodys[2].Get(), nullptr);
    Step(10, 0.02F);
    for (std::size_t k : {0u, 1u, 3u}) {
        SnakePart* part = snake->headAndBodys[k].Get();
        ASSERT_NE(part, nullptr) << k;
        const float progress = snake->currentProgress - snake->progressInterval * static_cast<float>(k);
        EXPECT_FLOAT_EQ(part->CurrentProgress(), progress) << k;
        EXPECT_LT((part->transform()->position() - snake->path->EvaluatePosition(progress)).magnitude(),
                  1e-4F)
            << k;
    }
}

// Off the axes a part tilts toward its turn angle, back on an axis it eases upright; an
// object under the part (as a segment's model and colliders hang under it, read every
// frame) follows the part's rotation and position in every frame.
TEST_F(Snakes, APartTiltsOffTheAxesAndWhatHangsUnderItFollows) {
    AddRow("T_Snake", {{"E_Goblin", 1}});
    auto* prefab = engine::AssetDatabase::LoadAssetImmediate<engine::GameObject>(KorvoContent::kSnakeAddress);
    auto* snake = engine::Object::Instantiate(prefab)->GetComponent<SnakeUnit>();
    snake->Speed = 0.1F;
    snake->sprintSpeed = 0.1F;
    // Down to the right, then straight down.
    const std::vector<engine::Vector3> knots{{-6.0F, 8.0F, 0.0F}, {0.0F, 2.0F, 0.0F}, {0.0F, -6.0F, 0.0F}};
    ASSERT_TRUE(snake->Init("T_Snake", 1, std::make_shared<engine::Spline>(knots)));
    engine::Transform* head = snake->head->transform();
    auto* hanging = engine::GameObject::Create("Hanging");
    hanging->transform()->SetParent(head, false);
    hanging->transform()->SetLocalPosition(engine::Vector3(0.5F, 0.0F, 0.0F));
    auto tiltOf = [](const engine::Transform* t) {
        const float z = t->eulerAngles().z;
        return z > 180.0F ? z - 360.0F : z;
    };
    float mostTilt = 0.0F;
    for (int i = 0; i < 500 && snake->currentProgress < 0.98F; ++i) {
        Step(1, 0.02F);
        const engine::Quaternion r = head->rotation();
        ASSERT_TRUE(engine::Quaternion::Angle(hanging->transform()->rotation(), r) < 0.01F) << i;
        ASSERT_TRUE(
            (hanging->transform()->position() - (head->position() + r * engine::Vector3(0.5F, 0.0F, 0.0F)))
                .magnitude() < 1e-4F)
            << i;
        if (snake->currentProgress < 0.4F) mostTilt = std::max(mostTilt, tiltOf(head));
    }
    EXPECT_GT(mostTilt, 10.0F);
    EXPECT_LE(mostTilt, 15.0F);
    ASSERT_GE(snake->currentProgress, 0.98F);
    EXPECT_LT(std::fabs(tiltOf(head)), 1.0F);
}

// A row without segments would never die, and a path without length has no
// fractions: both are refused, naming the row.
TEST_F(Snakes, InitRefusesARowWithoutSegmentsAndAPathWithoutLength) {
    AddRow("T_Empty", {{"E_Goblin", 0}});
    AddRow("T_Snake", {{"E_Goblin", 2}});
    auto* prefab = engine::AssetDatabase::LoadAssetImmediate<engine::GameObject>(KorvoContent::kSnakeAddress);
    struct Case {
        const char* row;
        std::shared_ptr<const engine::Spline> path;
        const char* why;
    };
    const auto line = std::make_shared<engine::Spline>(
        std::vector<engine::Vector3>{{0.0F, 10.0F, 0.0F}, {0.0F, 0.0F, 0.0F}});
    const auto point = std::make_shared<engine::Spline>(std::vector<engine::Vector3>{{1.0F, 1.0F, 0.0F}});
    const Case cases[] = {{"T_Empty", line, "no segments"},
                          {"T_Snake", point, "no length"},
                          {"T_Snake", nullptr, "no length"},
                          {"T_Missing", line, "no such row"}};
    for (const Case& c : cases) {
        engine::LogCapture log;
        auto* snake = engine::Object::Instantiate(prefab)->GetComponent<SnakeUnit>();
        const engine::Ref<SnakeUnit> made(snake);
        EXPECT_FALSE(snake->Init(c.row, 1, c.path)) << c.row;
        EXPECT_TRUE(log.Contains(engine::LogType::Error, std::string("\"") + c.row + "\"")) << c.row;
        EXPECT_TRUE(log.Contains(engine::LogType::Error, c.why)) << c.row;
        Step();
        EXPECT_FALSE(made) << c.row;
    }
}

// The scene-only snake: plain parts from templates, no units, no phase, no wall.
TEST_F(Snakes, TheSceneSnakeGrowsFromItsTemplatesAndTurnsBackWithoutHarm) {
    loop->phases.ChangePhase(E_Phase::Choose);  // it does not read the phase
    auto* part = engine::GameObject::CreateTemplate("Test/SnakePart");
    part->AddComponent<SnakePart>();
    auto* object = engine::GameObject::Create("SceneSnake");
    auto* snake = object->AddComponent<Snake>();
    snake->headPrefab = engine::Ref<engine::GameObject>(part);
    snake->bodyPrefab = engine::Ref<engine::GameObject>(part);
    snake->maxBodyCount = 3;
    snake->Speed = 0.5F;
    snake->path = std::make_shared<engine::Spline>(
        std::vector<engine::Vector3>{{0.0F, 10.0F, 0.0F}, {0.0F, 0.0F, 0.0F}});
    const int32_t wall = BattleSys_PlayerWall::Instance()->CurWallHp();
    bool retreated = false;
    for (int i = 0; i < 150; ++i) {
        Step(1, 0.02F);
        retreated = retreated || snake->isRetreat;
    }
    EXPECT_EQ(snake->parts.size(), 4u);  // the head and three segments
    for (const auto& p : snake->parts)
        EXPECT_EQ(p->Unit(), nullptr);
    EXPECT_TRUE(retreated);
    EXPECT_EQ(BattleSys_PlayerWall::Instance()->CurWallHp(), wall);
}

}  // namespace

// The tilt's axis test settles most movements on two kept cosines; it must answer as the
// angle to the nearest axis compared with the limit does, at the limit's edge as well.
TEST(SnakeTilt, TheAxisTestAnswersAsTheAngleToTheNearestAxisDoes) {
    auto reference = [](const engine::Vector2& m, float limit) {
        const engine::Vector2& axis = std::fabs(m.x) > std::fabs(m.y)
                                          ? (m.x > 0.0F ? engine::Vector2::right : engine::Vector2::left)
                                          : (m.y >= 0.0F ? engine::Vector2::up : engine::Vector2::down);
        return engine::Vector2::Angle(m, axis) < limit;
    };
    std::vector<engine::Vector2> moves{{0.0F, 0.0F},   {1e-9F, 0.0F},  {0.0F, -3.0F}, {2.0F, 2.0F},
                                       {-2.0F, 2.0F},  {1.0F, -1e-3F}, {-5.0F, 0.4F}, {0.3F, 7.0F},
                                       {std::nanf(""), 1.0F}, {1.0F, std::nanf("")}};
    const float limits[] = {15.0F, 0.5F, 1.0F, 45.0F, 90.0F, 179.0F, 179.5F, 0.0F, -3.0F};
    for (const float limit : limits) {
        // Movements within a few ulps of the limit's edge on every side of every axis.
        const double edge = static_cast<double>(limit) * 3.14159265358979323846 / 180.0;
        for (const double dx : {-1.0, 1.0})
            for (const double step : {-3e-7, -1e-7, -1e-8, 0.0, 1e-8, 1e-7, 3e-7}) {
                const double a = edge + step;
                moves.emplace_back(static_cast<float>(dx * std::cos(a)), static_cast<float>(std::sin(a)));
                moves.emplace_back(static_cast<float>(std::sin(a)), static_cast<float>(dx * std::cos(a)));
            }
        // One kept cache for every movement of the limit, and a fresh one for each.
        SnakePart::TiltCache kept;
        for (const engine::Vector2& m : moves) {
            SnakePart::TiltCache fresh;
            EXPECT_EQ(SnakePart::NearAnAxis(m, limit, kept), reference(m, limit))
                << "limit " << limit << " move (" << m.x << ", " << m.y << ")";
            EXPECT_EQ(SnakePart::NearAnAxis(m, limit, fresh), reference(m, limit));
        }
        moves.resize(10);
    }
    // A cache kept across a change of the limit answers for the new one.
    SnakePart::TiltCache cache;
    const engine::Vector2 twenty(std::cos(0.349F), std::sin(0.349F));
    EXPECT_FALSE(SnakePart::NearAnAxis(twenty, 15.0F, cache));
    EXPECT_TRUE(SnakePart::NearAnAxis(twenty, 25.0F, cache));
    EXPECT_FALSE(SnakePart::NearAnAxis(twenty, 15.0F, cache));
}
