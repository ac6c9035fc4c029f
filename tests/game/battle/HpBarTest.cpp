#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/battle/BattleSys_GameView.h"
#include "game/battle/BattleSys_SpawnEnemy.h"
#include "game/battle/CameraController.h"
#include "game/battle/HUD_HealthView.h"
#include "game/battle/UnitHpBar.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace {

// The conversion as it is defined: through the screen, onto the container's plane
// (the point itself when there is no camera or the plane cannot be reached).
engine::Vector3 Exact(const BattleSys_GameView& view, const engine::Vector3& world) {
    const engine::Camera* main = engine::Camera::main();
    engine::RectTransform* rect = view.container.Get();
    if (!main || !rect) return world;
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(main, world);
    const engine::Canvas* canvas = rect->gameObject()->GetComponentInParent<engine::Canvas>();
    const engine::Camera* eye = !canvas || canvas->renderMode() == engine::RenderMode::ScreenSpaceOverlay
                                    ? nullptr
                                    : canvas->worldCamera();
    engine::Vector3 on;
    return engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, screen, eye, on) ? on
                                                                                                    : world;
}

// Container points are canvas units (pixels on the overlay): a stale mapping is off
// by tens of them, rounding by far less than this.
constexpr float kNear = 0.01F;

void ExpectNear(const engine::Vector3& got, const engine::Vector3& want) {
    EXPECT_NEAR(got.x, want.x, kNear);
    EXPECT_NEAR(got.y, want.y, kNear);
    EXPECT_NEAR(got.z, want.z, kNear);
}

const std::vector<engine::Vector3>& Probes() {
    static const std::vector<engine::Vector3> probes = {{0.0F, 0.0F, 0.0F},
                                                        {1.5F, -2.0F, 0.0F},
                                                        {-3.25F, 7.5F, 0.0F},
                                                        {2.0F, 11.2F, 0.0F},
                                                        {0.5F, 0.5F, 3.0F}};
    return probes;
}

// A change made within the frame (by `apply`) moves the probes, and the next conversion of each
// is the exact one for the changed view.
template <class Apply>
void ExpectChangeSeenAtOnce(BattleSys_GameView& view, Apply&& apply) {
    const int32_t frame = engine::Time::frameCount();
    std::vector<engine::Vector3> before;
    for (const engine::Vector3& p : Probes())
        before.push_back(view.ToContainer(p));
    apply();
    ASSERT_EQ(engine::Time::frameCount(), frame);
    bool moved = false;
    for (std::size_t i = 0; i < Probes().size(); ++i) {
        SCOPED_TRACE(Probes()[i].ToString());
        const engine::Vector3 exact = Exact(view, Probes()[i]);
        moved = moved || (exact - before[i]).magnitude() > 1.0F;
        ExpectNear(view.ToContainer(Probes()[i]), exact);
    }
    EXPECT_TRUE(moved) << "the change should move the probes";
}

class HpBars : public battletest::BattleTest {
protected:
    void SetUp() override {
        battletest::BattleTest::SetUp();
        view = BattleSys_GameView::Instance();
        ASSERT_NE(view, nullptr);
        camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        screenWidth = engine::Screen::width();
        screenHeight = engine::Screen::height();
    }
    void TearDown() override {
        engine::Screen::SetResolution(screenWidth, screenHeight);
        battletest::BattleTest::TearDown();
    }

    UnitHpBar* BarOf(const UnitActor* unit) const {
        for (UnitHpBar* bar : view->container->gameObject()->GetComponentsInChildren<UnitHpBar>(true))
            if (bar->Unit() == unit) return bar;
        return nullptr;
    }
    engine::Vector3 Over(const UnitActor* unit) const {
        return unit->transform()->position() + engine::Vector3(0.0F, unit->hpBarHeight(), 0.0F);
    }

    BattleSys_GameView* view = nullptr;
    engine::Camera* camera = nullptr;
    int32_t screenWidth = 0;
    int32_t screenHeight = 0;
};

// The shipped view (orthographic camera, overlay canvas) maps world points by one
// affine map that agrees with the conversion through the screen.
TEST_F(HpBars, TheFramesMappingAgreesWithTheConversionThroughTheScreen) {
    ASSERT_TRUE(camera->orthographic());
    EXPECT_TRUE(view->Mapping().affine);
    for (const engine::Vector3& p : Probes()) {
        SCOPED_TRACE(p.ToString());
        ExpectNear(view->ToContainer(p), Exact(*view, p));
    }
}

// A change made to the shipped view within one frame, by name.
struct ViewChange {
    const char* name;
    std::function<void(BattleSys_GameView&, engine::Camera&)> apply;
    bool affine = true;  // what the mapping is after it
};

std::string NameOf(const ::testing::TestParamInfo<ViewChange>& info) {
    return info.param.name;
}
void PrintTo(const ViewChange& change, std::ostream* os) {
    *os << change.name;
}

void ToCameraCanvas(BattleSys_GameView& view, engine::Camera& camera) {
    auto* canvas = view.container->gameObject()->GetComponentInParent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(&camera);
    engine::Canvas::ForceUpdateCanvases();
}

class HpBarMapping : public HpBars, public ::testing::WithParamInterface<ViewChange> {};

// What the affine map cannot stand for keeps the exact conversion, point by point
// (a perspective camera; a camera canvas whose plane is tilted to its camera); an
// orthographic camera canvas facing its camera maps affinely.
class HpBarMappingKinds : public HpBarMapping {};

TEST_P(HpBarMappingKinds, TheMappingIsAffineOnlyWhereItIsExact) {
    GetParam().apply(*view, *camera);
    EXPECT_EQ(view->Mapping().affine, GetParam().affine);
    for (const engine::Vector3& p : Probes()) {
        SCOPED_TRACE(p.ToString());
        const engine::Vector3 exact = Exact(*view, p);
        if (GetParam().affine)
            ExpectNear(view->ToContainer(p), exact);
        else
            EXPECT_TRUE(view->ToContainer(p).Equals(exact));
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, HpBarMappingKinds,
                         ::testing::Values(ViewChange{"PerspectiveCamera",
                                                      [](BattleSys_GameView&, engine::Camera& c) {
                                                          c.SetOrthographic(false);
                                                      },
                                                      false},
                                           ViewChange{"CameraCanvasFacingItsCamera", ToCameraCanvas, true},
                                           ViewChange{"CameraCanvasTilted",
                                                      [](BattleSys_GameView& v, engine::Camera& c) {
                                                          ToCameraCanvas(v, c);
                                                          v.container->SetLocalRotation(
                                                              engine::Quaternion::Euler(0.0F, 20.0F, 0.0F));
                                                      },
                                                      false}),
                         NameOf);

// The mapping is rebuilt within a frame when anything it was built from changes:
// each change moves the probes' container points, and the next conversion of the
// same frame sees it.
class HpBarMappingChanges : public HpBarMapping {};

TEST_P(HpBarMappingChanges, AChangeWithinTheFrameIsSeenAtOnce) {
    ExpectChangeSeenAtOnce(*view, [&] { GetParam().apply(*view, *camera); });
}

INSTANTIATE_TEST_SUITE_P(
    Changes, HpBarMappingChanges,
    ::testing::Values(
        ViewChange{"CameraMoved",
                   [](BattleSys_GameView&, engine::Camera& c) {
                       c.transform()->SetPosition(c.transform()->position() +
                                                  engine::Vector3(0.75F, -0.5F, 0.0F));
                   }},
        ViewChange{"CameraZoomed",
                   [](BattleSys_GameView&, engine::Camera& c) {
                       c.SetOrthographicSize(c.orthographicSize() * 1.5F);
                   }},
        ViewChange{"ScreenResized",
                   [](BattleSys_GameView&, engine::Camera&) { engine::Screen::SetResolution(720, 1600); }},
        ViewChange{"AnotherMainCamera",
                   [](BattleSys_GameView&, engine::Camera& c) {
                       c.SetEnabled(false);
                       auto* other = engine::GameObject::Create("Other Camera");
                       other->SetTag("MainCamera");
                       auto* lens = other->AddComponent<engine::Camera>();
                       lens->SetOrthographic(true);
                       lens->SetOrthographicSize(3.0F);
                       other->transform()->SetPosition(engine::Vector3(2.0F, 1.0F, -10.0F));
                   }},
        ViewChange{"ContainerMovedOffItsPlane",
                   [](BattleSys_GameView& v, engine::Camera&) {
                       v.container->SetPosition(v.container->position() + engine::Vector3(0.0F, 0.0F, 40.0F));
                   }},
        ViewChange{"ContainerTilted",
                   [](BattleSys_GameView& v, engine::Camera&) {
                       v.container->SetLocalRotation(engine::Quaternion::Euler(25.0F, 0.0F, 0.0F));
                   }},
        ViewChange{"CanvasToCameraMode",
                   [](BattleSys_GameView& v, engine::Camera& c) {
                       auto* canvas = v.container->gameObject()->GetComponentInParent<engine::Canvas>();
                       canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
                       canvas->SetWorldCamera(&c);
                   }}),
    NameOf);

// On a camera canvas whose camera is not the main one, what the mapping reads of that
// camera (its placement, its lens) and which canvas is above the container are watched
// as well: a change within the frame is seen by the next conversion.
TEST_F(HpBars, ACameraCanvasOwnCameraAndTheCanvasAboveTheContainerAreWatched) {
    auto makeEye = [](const char* name, const engine::Vector3& at, float size) {
        auto* object = engine::GameObject::Create(name);
        auto* eye = object->AddComponent<engine::Camera>();
        eye->SetOrthographic(true);
        eye->SetOrthographicSize(size);
        object->transform()->SetPosition(at);
        return eye;
    };
    engine::Camera* eye = makeEye("Canvas Camera", engine::Vector3(1.0F, -2.0F, -10.0F), 6.0F);
    ToCameraCanvas(*view, *eye);
    const struct {
        const char* name;
        std::function<void()> apply;
    } changes[] = {
        {"the canvas camera moved",
         [&] { eye->transform()->SetPosition(eye->transform()->position() + engine::Vector3(3.0F, 2.0F, 0.0F)); }},
        {"the canvas camera zoomed", [&] { eye->SetOrthographicSize(eye->orthographicSize() * 1.25F); }},
        {"the container under another camera canvas",
         [&] {
             auto* other = engine::GameObject::Create("Other Canvas", true);
             auto* canvas = other->AddComponent<engine::Canvas>();
             canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
             canvas->SetWorldCamera(makeEye("Other Canvas Camera", engine::Vector3(-3.0F, 2.0F, -10.0F), 4.0F));
             engine::Canvas::ForceUpdateCanvases();
             view->container->SetParent(other->transform(), false);
         }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        ExpectChangeSeenAtOnce(*view, change.apply);
    }
}

// The look-up keeps the key it checked while the engine's counts stand, so every path that
// can change which camera is main or which canvas is above the container (and through which
// camera it is seen) must move one of them or end a handle the key keeps. Each change below
// touches nothing else the key reads: what was set up for it comes before the probes.
TEST_F(HpBars, EveryPathThatChangesTheMainCameraOrTheCanvasIsSeen) {
    auto makeCamera = [](const char* name, const engine::Vector3& at, float size) {
        auto* object = engine::GameObject::Create(name);
        auto* lens = object->AddComponent<engine::Camera>();
        lens->SetOrthographic(true);
        lens->SetOrthographicSize(size);
        object->transform()->SetPosition(at);
        return lens;
    };
    auto* canvas = view->container->gameObject()->GetComponentInParent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    {
        SCOPED_TRACE("a camera enabled before the main one is tagged as the main one");
        engine::Camera* other = makeCamera("Earlier Camera", engine::Vector3(3.0F, 2.0F, -10.0F), 3.0F);
        camera->SetEnabled(false);  // the main camera comes after it in the enabling order
        camera->SetEnabled(true);
        ASSERT_EQ(engine::Camera::main(), camera);
        ExpectChangeSeenAtOnce(*view, [&] { other->gameObject()->SetTag("MainCamera"); });
        ASSERT_EQ(engine::Camera::main(), other);
        SCOPED_TRACE("that camera untagged: the first main one again");
        ExpectChangeSeenAtOnce(*view, [&] { other->gameObject()->SetTag("Untagged"); });
        ASSERT_EQ(engine::Camera::main(), camera);
    }
    // A nested canvas between the container and the shipped one, the shipped one seen
    // through a camera of its own.
    engine::Camera* eye = makeCamera("Canvas Camera", engine::Vector3(1.0F, -2.0F, -10.0F), 6.0F);
    ToCameraCanvas(*view, *eye);
    auto* middle = engine::GameObject::Create("Middle", true);
    middle->transform()->SetParent(view->container->parent(), false);
    view->container->SetParent(middle->transform(), false);
    {
        SCOPED_TRACE("an overlay canvas attached between the container and the camera canvas");
        engine::Canvas* nested = nullptr;
        ExpectChangeSeenAtOnce(*view, [&] { nested = middle->AddComponent<engine::Canvas>(); });
        SCOPED_TRACE("that canvas destroyed: the camera canvas again");
        ExpectChangeSeenAtOnce(*view, [&] { engine::Object::DestroyImmediate(nested); });
    }
    {
        SCOPED_TRACE("the container moved out from under the camera canvas");
        auto* outside = engine::GameObject::Create("Outside", true);
        ExpectChangeSeenAtOnce(*view, [&] { view->container->SetParent(outside->transform(), false); });
        view->container->SetParent(middle->transform(), false);
    }
    {
        SCOPED_TRACE("the canvas's own camera, disabled, destroyed: the canvas acts as an overlay");
        eye->SetEnabled(false);
        ExpectChangeSeenAtOnce(*view, [&] { engine::Object::DestroyImmediate(eye->gameObject()); });
    }
}

// The world frame places each shown bar over its unit; a bar is written again when
// its unit moved, when something else moved the bar, and when its container moved.
TEST_F(HpBars, BarsFollowTheirUnitsAndArePutBackWhenMovedByAnythingElse) {
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2, engine::Vector3(1.0F, 6.0F, 0.0F));
    ASSERT_TRUE(goblin.IsValid());
    goblin->ReduceHealth(goblin->MaxHealth() * 0.5F);  // hurt: its bar shows
    UnitHpBar* bar = BarOf(goblin.Actor());
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->Listed());
    // The view places it: the world's frame walk passes the bar by.
    EXPECT_FALSE(bar->OnWorldWalk());
    engine::Transform* t = bar->transform();

    // The world frame runs the pass: the unit is placed far away, one frame later its bar is there.
    goblin->transform()->SetPosition(engine::Vector3(-2.0F, 3.0F, 0.0F));
    const engine::Vector3 target = view->ToContainer(Over(goblin.Actor()));
    Step();
    ExpectNear(t->position(), target);

    goblin->transform()->SetPosition(engine::Vector3(2.5F, -1.0F, 0.0F));
    view->PlaceHpBars();
    ExpectNear(t->position(), view->ToContainer(Over(goblin.Actor())));

    t->SetPosition(engine::Vector3(-500.0F, -500.0F, 0.0F));
    view->PlaceHpBars();
    ExpectNear(t->position(), view->ToContainer(Over(goblin.Actor())));

    // The bar is the container's child: moving the container carries it off the
    // point, which (on the overlay) stays the same.
    view->container->SetPosition(view->container->position() + engine::Vector3(120.0F, -80.0F, 0.0F));
    view->PlaceHpBars();
    ExpectNear(t->position(), view->ToContainer(Over(goblin.Actor())));

    // The unit stands while the view changes: its bar still moves with the map.
    camera->SetOrthographicSize(camera->orthographicSize() * 1.5F);
    view->PlaceHpBars();
    ExpectNear(t->position(), Exact(*view, Over(goblin.Actor())));
    camera->SetOrthographic(false);
    view->PlaceHpBars();
    ExpectNear(t->position(), Exact(*view, Over(goblin.Actor())));
    camera->SetOrthographic(true);

    // A bar taken out from under the container is still placed over its unit.
    t->SetParent(view->container->parent(), true);
    t->SetPosition(engine::Vector3(-500.0F, -500.0F, 0.0F));
    view->PlaceHpBars();
    ExpectNear(t->position(), view->ToContainer(Over(goblin.Actor())));
}

// A walking unit's transform is written every frame by the walk pass and, when nothing
// else reads it, stays marked stale with the same stamp: the pass tells from the unit's
// point, not its stamp, that it moved. The point goes through the unit's parent, so a
// move of the parent carries the bar too.
TEST_F(HpBars, ABarFollowsItsWalkingUnitThoughItsStampStaysAndThroughItsParent) {
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2, BattleSys_SpawnEnemy::Instance()->StartPos());
    ASSERT_TRUE(goblin.IsValid());
    goblin->ReduceHealth(goblin->MaxHealth() * 0.5F);
    UnitHpBar* bar = BarOf(goblin.Actor());
    ASSERT_NE(bar, nullptr);
    engine::Transform* t = bar->transform();
    engine::Transform* unit = goblin->transform();
    Step(3);
    ASSERT_GE(Units()->WalkerCount(), 1);
    // The walk pass and the bars' pass alone, as in a frame where nothing else reads the
    // unit: after one write it keeps its stamp while it walks.
    (void)unit->position();
    Units()->ApplyUnitMovement(0.05F, 1.0F);
    const uint64_t stamp = unit->worldStamp();
    view->PlaceHpBars();
    engine::Vector3 last = t->position();
    for (int frame = 0; frame < 4; ++frame) {
        Units()->ApplyUnitMovement(0.05F, 1.0F);
        view->PlaceHpBars();
        const engine::Vector3 placed = t->position();
        EXPECT_FALSE(placed.Equals(last)) << "frame " << frame << ": the bar stood while its unit walked";
        last = placed;
        EXPECT_EQ(unit->worldStamp(), stamp) << "the fixture means a unit nobody else reads";
    }
    ExpectNear(t->position(), view->ToContainer(Over(goblin.Actor())));

    // Under a parent that moves: the bar follows the unit's world point.
    engine::Transform* holder = engine::GameObject::Create("holder")->transform();
    unit->SetParent(holder, true);
    view->PlaceHpBars();
    ExpectNear(t->position(), view->ToContainer(Over(goblin.Actor())));
    holder->SetPosition(holder->position() + engine::Vector3(1.5F, -0.75F, 0.0F));
    view->PlaceHpBars();
    ExpectNear(t->position(), view->ToContainer(Over(goblin.Actor())));
    holder->SetLocalScale(engine::Vector3(2.0F, 2.0F, 1.0F));
    view->PlaceHpBars();
    ExpectNear(t->position(), view->ToContainer(Over(goblin.Actor())));
    unit->SetParent(nullptr, true);
}

// While the units report their health changes, the pass reads a unit's health only
// after a report (UnitHealthChanged); the full-bar setting needs none.
TEST_F(HpBars, ReportedHealthRedrawsOnlyAfterAReport) {
    view->SetHealthReported(true);
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2, engine::Vector3(0.0F, 6.0F, 0.0F));
    UnitHpBar* bar = BarOf(goblin.Actor());
    ASSERT_NE(bar, nullptr);
    HUD_HealthView* health = bar->healthView.Get();
    view->PlaceHpBars();
    ASSERT_FLOAT_EQ(health->m_LastHP, 1.0F);

    goblin->ReduceHealth(goblin->MaxHealth() * 0.5F);
    if (!BattleSys_GameView::kUnitsReportHealth) {
        // The change alone (the unit does not report it yet) is not read.
        view->PlaceHpBars();
        EXPECT_FLOAT_EQ(health->m_LastHP, 1.0F) << "no report, no read";
    }
    view->UnitHealthChanged(*goblin.Actor());
    view->PlaceHpBars();
    EXPECT_FLOAT_EQ(health->m_LastHP, 0.5F);
    EXPECT_TRUE(health->gameObject()->activeSelf());

    goblin->SetHealth(goblin->MaxHealth());
    view->UnitHealthChanged(*goblin.Actor());
    view->PlaceHpBars();
    EXPECT_FALSE(health->gameObject()->activeSelf());
    auto config = std::make_shared<CombatFeedbackConfig>(*view->config);
    config->fullHPShowBar = true;
    view->config = config;
    view->PlaceHpBars();
    EXPECT_TRUE(health->gameObject()->activeSelf());
}

// A change of what a unit's bar shows, by name.
struct HealthChange {
    const char* name;
    std::function<void(BattleSys_GameView&, UnitActor&)> apply;
    bool shown;  // the health view's object afterwards
};

void PrintTo(const HealthChange& change, std::ostream* os) {
    *os << change.name;
}

// What a unit does on every change of its health or maximum once the units report
// them (BattleSys_GameView::kUnitsReportHealth); until then the test reports for it.
void Report(BattleSys_GameView& view, const UnitActor& unit) {
    if (!BattleSys_GameView::kUnitsReportHealth) view.UnitHealthChanged(unit);
}

// A change, and whether the pass relies on the units' reports (else it compares).
class HpBarHealth : public HpBars, public ::testing::WithParamInterface<std::tuple<HealthChange, bool>> {};

// Every way the shown health can change reaches the bar's health view in the next
// pass, whether the pass compares every unit's health or waits for reports.
TEST_P(HpBarHealth, EveryChangeShowsInTheNextPass) {
    const HealthChange& change = std::get<0>(GetParam());
    view->SetHealthReported(std::get<1>(GetParam()));
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2, engine::Vector3(0.0F, 6.0F, 0.0F));
    ASSERT_TRUE(goblin.IsValid());
    UnitHpBar* bar = BarOf(goblin.Actor());
    ASSERT_NE(bar, nullptr);
    HUD_HealthView* health = bar->healthView.Get();
    view->PlaceHpBars();
    ASSERT_FALSE(health->gameObject()->activeSelf());  // full health hides it
    ASSERT_FLOAT_EQ(health->m_LastHP, 1.0F);

    change.apply(*view, *goblin.Actor());
    const float drawn = health->m_LastHP;
    const bool wasShown = health->gameObject()->activeSelf();
    view->PlaceHpBars();
    // Each change alters what the bar must show: a pass that missed it would leave both.
    EXPECT_TRUE(health->m_LastHP != drawn || health->gameObject()->activeSelf() != wasShown);
    EXPECT_EQ(health->gameObject()->activeSelf(), change.shown);
    EXPECT_FLOAT_EQ(health->m_LastHP, goblin->Health() / goblin->MaxHealth());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, HpBarHealth,
    ::testing::Combine(::testing::Values(HealthChange{"Damage",
                                                      [](BattleSys_GameView& v, UnitActor& u) {
                                                          u.ReduceHealth(u.MaxHealth() * 0.25F);
                                                          Report(v, u);
                                                      },
                                                      true},
                                         HealthChange{"HealedToFull",
                                                      [](BattleSys_GameView& v, UnitActor& u) {
                                                          u.ReduceHealth(u.MaxHealth() * 0.5F);
                                                          Report(v, u);
                                                          v.PlaceHpBars();
                                                          u.SetHealth(u.MaxHealth());
                                                          Report(v, u);
                                                      },
                                                      false},
                                         // Health kept, maximum lowered (a raise scales health with it).
                                         HealthChange{"MaximumLowered",
                                                      [](BattleSys_GameView& v, UnitActor& u) {
                                                          u.ReduceHealth(u.MaxHealth() * 0.25F);
                                                          Report(v, u);
                                                          v.PlaceHpBars();
                                                          const float health = u.Health();
                                                          u.propertyCmpt.ChangeBaseProperty(
                                                              0, -u.MaxHealth() * 0.2F, false);
                                                          Report(v, u);
                                                          ASSERT_FLOAT_EQ(u.Health(), health);
                                                      },
                                                      true},
                                         HealthChange{"FullBarsConfigured",
                                                      [](BattleSys_GameView& v, UnitActor&) {
                                                          auto config =
                                                              std::make_shared<CombatFeedbackConfig>(
                                                                  *v.config);
                                                          config->fullHPShowBar = true;
                                                          v.config = config;
                                                      },
                                                      true}),
                       ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<HealthChange, bool>>& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "Reported" : "Compared");
    });

// A bar at full health is hidden (its health view off) and shows nothing, so the
// pass does not place it while its unit walks; the pass that shows it again places
// it over its unit at once, and full bars configured are placed at full health.
TEST_F(HpBars, AHiddenBarIsPlacedOnlyWhileItShows) {
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2, engine::Vector3(1.0F, 6.0F, 0.0F));
    UnitHpBar* bar = BarOf(goblin.Actor());
    ASSERT_NE(bar, nullptr);
    HUD_HealthView* health = bar->healthView.Get();
    engine::Transform* t = bar->transform();
    view->PlaceHpBars();
    ASSERT_FALSE(health->gameObject()->activeSelf());
    const engine::Vector3 hidden = t->localPosition();
    goblin->transform()->SetPosition(engine::Vector3(-2.0F, 3.0F, 0.0F));
    view->PlaceHpBars();
    EXPECT_TRUE(t->localPosition().Equals(hidden)) << "a hidden bar stays where it was";

    goblin->ReduceHealth(goblin->MaxHealth() * 0.5F);
    Report(*view, *goblin.Actor());
    view->PlaceHpBars();
    EXPECT_TRUE(health->gameObject()->activeSelf());
    ExpectNear(t->position(), view->ToContainer(Over(goblin.Actor())));

    goblin->SetHealth(goblin->MaxHealth());
    Report(*view, *goblin.Actor());
    view->PlaceHpBars();
    ASSERT_FALSE(health->gameObject()->activeSelf());
    const engine::Vector3 left = t->localPosition();
    goblin->transform()->SetPosition(engine::Vector3(2.5F, -1.0F, 0.0F));
    view->PlaceHpBars();
    EXPECT_TRUE(t->localPosition().Equals(left));

    auto config = std::make_shared<CombatFeedbackConfig>(*view->config);
    config->fullHPShowBar = true;
    view->config = config;
    view->PlaceHpBars();
    EXPECT_TRUE(health->gameObject()->activeSelf());
    ExpectNear(t->position(), view->ToContainer(Over(goblin.Actor())));
}

// A pass with nothing changed leaves the health view alone: a fill set by hand stays.
TEST_F(HpBars, AnUnchangedUnitIsNotDrawnAgain) {
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2, engine::Vector3(0.0F, 6.0F, 0.0F));
    UnitHpBar* bar = BarOf(goblin.Actor());
    ASSERT_NE(bar, nullptr);
    goblin->ReduceHealth(goblin->MaxHealth() * 0.5F);
    view->PlaceHpBars();
    HUD_HealthView* health = bar->healthView.Get();
    ASSERT_FLOAT_EQ(health->m_LastHP, 0.5F);
    health->m_LastHP = 0.25F;
    view->PlaceHpBars();
    EXPECT_FLOAT_EQ(health->m_LastHP, 0.25F);
}

// A bar leaves the view's list with its unit and comes back from the pool for the
// next unit as a new bar: listed, full, no tween of its last unit's health.
TEST_F(HpBars, APooledBarServesTheNextUnitAfresh) {
    auto first = Spawn("E_Goblin", Korvo::E_Player::P2, engine::Vector3(0.0F, 6.0F, 0.0F));
    UnitHpBar* bar = BarOf(first.Actor());
    ASSERT_NE(bar, nullptr);
    const int32_t listed = view->ListedHpBarCount();
    first->ReduceHealth(first->MaxHealth() * 0.75F);
    Step(80, 0.02F);  // both fills settle at a quarter
    HUD_HealthView* health = bar->healthView.Get();
    ASSERT_NEAR(health->_historyHealthImage->fillAmount(), 0.25F, 1e-4F);

    Units()->DestroyUnit(first.Actor());
    EXPECT_FALSE(bar->Listed());
    EXPECT_EQ(view->ListedHpBarCount(), listed - 1);
    Step();

    auto second = Spawn("E_Goblin", Korvo::E_Player::P2, engine::Vector3(1.0F, 6.0F, 0.0F));
    ASSERT_EQ(BarOf(second.Actor()), bar) << "the pool hands the same bar out again";
    EXPECT_TRUE(bar->Listed());
    EXPECT_EQ(view->ListedHpBarCount(), listed);
    EXPECT_FLOAT_EQ(health->m_LastHP, 1.0F);
    EXPECT_FLOAT_EQ(health->_healthImage->fillAmount(), 1.0F);
    EXPECT_FLOAT_EQ(health->_historyHealthImage->fillAmount(), 1.0F);
    second->ReduceHealth(second->MaxHealth() * 0.5F);
    Step(3, 0.02F);
    // The new hurt tweens down from full.
    EXPECT_LT(health->_healthImage->fillAmount(), 1.0F);
    EXPECT_GT(health->_healthImage->fillAmount(), 0.5F);
}

// A bar that leaves the list hands its place to the last one: that bar keeps what it
// drew and whether it shows, so it redraws on its own unit's next change and follows
// its unit, and a hidden bar left behind stays unplaced.
TEST_F(HpBars, ABarMovedUpTheListKeepsWhatItDrew) {
    auto a = Spawn("E_Goblin", Korvo::E_Player::P2, engine::Vector3(0.0F, 6.0F, 0.0F));
    auto b = Spawn("E_Goblin", Korvo::E_Player::P2, engine::Vector3(1.0F, 6.0F, 0.0F));
    auto c = Spawn("E_Goblin", Korvo::E_Player::P2, engine::Vector3(2.0F, 6.0F, 0.0F));
    UnitHpBar* barB = BarOf(b.Actor());
    UnitHpBar* barC = BarOf(c.Actor());
    ASSERT_NE(barB, nullptr);
    ASSERT_NE(barC, nullptr);
    a->ReduceHealth(a->MaxHealth() * 0.5F);
    Report(*view, *a.Actor());
    c->ReduceHealth(c->MaxHealth() * 0.5F);
    Report(*view, *c.Actor());
    view->PlaceHpBars();
    HUD_HealthView* healthC = barC->healthView.Get();
    ASSERT_TRUE(healthC->gameObject()->activeSelf());
    ASSERT_FALSE(barB->healthView->gameObject()->activeSelf());
    const engine::Vector3 hiddenB = barB->transform()->localPosition();

    Units()->DestroyUnit(a.Actor());  // the last bar (c's) takes the first place
    c->ReduceHealth(c->MaxHealth() * 0.25F);
    Report(*view, *c.Actor());
    c->transform()->SetPosition(engine::Vector3(-1.5F, 4.0F, 0.0F));
    b->transform()->SetPosition(engine::Vector3(3.0F, 2.0F, 0.0F));
    view->PlaceHpBars();
    EXPECT_FLOAT_EQ(healthC->m_LastHP, 0.25F) << "the moved bar hears its own unit's change";
    ExpectNear(barC->transform()->position(), view->ToContainer(Over(c.Actor())));
    EXPECT_FALSE(barB->healthView->gameObject()->activeSelf());
    EXPECT_TRUE(barB->transform()->localPosition().Equals(hiddenB)) << "a hidden bar stays where it was";
}

// A bar destroyed outright, and every bar when the view is released, leave the
// list; the pass never reaches them again.
TEST_F(HpBars, DestroyedBarsAndAReleasedViewEmptyTheList) {
    auto a = Spawn("E_Goblin", Korvo::E_Player::P2, engine::Vector3(0.0F, 6.0F, 0.0F));
    auto b = Spawn("E_Goblin", Korvo::E_Player::P2, engine::Vector3(1.0F, 6.0F, 0.0F));
    UnitHpBar* barA = BarOf(a.Actor());
    UnitHpBar* barB = BarOf(b.Actor());
    ASSERT_NE(barA, nullptr);
    ASSERT_NE(barB, nullptr);
    const int32_t listed = view->ListedHpBarCount();
    engine::Object::DestroyImmediate(barA->gameObject());
    EXPECT_EQ(view->ListedHpBarCount(), listed - 1);
    view->PlaceHpBars();
    Step();
    // A unit destroyed outright: the pass never reaches its freed transform again.
    auto c = Spawn("E_Goblin", Korvo::E_Player::P2, engine::Vector3(2.0F, 6.0F, 0.0F));
    ASSERT_NE(BarOf(c.Actor()), nullptr);
    engine::Object::DestroyImmediate(c->gameObject());
    view->PlaceHpBars();
    Step();

    engine::Ref<UnitHpBar> kept(barB);
    StopMode();
    if (UnitHpBar* left = kept.Get()) {
        EXPECT_FALSE(left->Listed());
    }
}

}  // namespace
