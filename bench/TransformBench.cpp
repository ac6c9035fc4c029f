// The engine's transform path as the battle uses it, against plain loops over arrays of
// points doing the same arithmetic in the same run. Reports only; never fails.
//
// UnitMoves: 500 unit-like transforms (a root under a moved-never "units" parent, with 6
// children and a grandchild under the first child) each moved and read every frame, the
// way the movement pass does it: t->SetPosition(t->position() + step). PlainUnitMoves: the
// same products on arrays: world = parent * local, + step, local = parent^-1 * world.
//
// BarPlacement: 500 RectTransforms under a screen-space-camera canvas placed over 500
// world points each frame, the way a health bar follows its unit: the main camera's world
// to screen, the screen point onto the canvas container's plane through the UI camera,
// and the bar's SetPosition (a RectTransform write). PlainBarPlacement: the same
// projection, ray and plane arithmetic and the same position write on arrays.
//
// Both count heap allocations in the timed frames (steady state: none).

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/RatioReporter.h"

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

constexpr int kUnits = 500;
constexpr int kParts = 6;
const Vector3 kStep(0.001F, -0.0005F, 0.0F);

struct Scene {
    bool built = false;
    engine::Transform* unitsRoot = nullptr;
    std::vector<engine::Transform*> units;
    engine::Camera* mainCamera = nullptr;
    engine::Camera* uiCamera = nullptr;
    engine::RectTransform* container = nullptr;
    std::vector<engine::RectTransform*> bars;
    std::vector<Vector3> barTargets;  // the world points the bars follow
};
Scene scene;

engine::Transform* Child(const char* name, engine::Transform* parent) {
    engine::Transform* t = engine::GameObject::Create(name)->transform();
    t->SetParent(parent, false);
    return t;
}

void Build() {
    if (scene.built) return;
    scene.built = true;
    engine::Engine::Reset();
    // The units' parent: placed and scaled once, as the battle's unit holder is.
    scene.unitsRoot = engine::GameObject::Create("Units")->transform();
    scene.unitsRoot->SetPosition({0.0F, 1.5F, 0.0F});
    scene.unitsRoot->SetLocalScale({0.5F, 0.5F, 0.5F});
    for (int i = 0; i < kUnits; ++i) {
        engine::Transform* unit = Child("Unit", scene.unitsRoot);
        unit->SetLocalPosition({static_cast<float>(i % 25) * 0.4F, static_cast<float>(i / 25) * 0.3F, 0.0F});
        engine::Transform* first = nullptr;
        for (int p = 0; p < kParts; ++p) {
            engine::Transform* part = Child("Part", unit);
            part->SetLocalPosition({0.0F, 0.1F * static_cast<float>(p), 0.0F});
            if (!first) first = part;
        }
        Child("Grandchild", first)->SetLocalRotation(Quaternion::Euler(0, 0, 30));
        scene.units.push_back(unit);
    }

    // The battle's two cameras: a perspective world camera and an orthographic UI camera.
    auto* mainObject = engine::GameObject::Create("Main Camera");
    mainObject->SetTag("MainCamera");
    scene.mainCamera = mainObject->AddComponent<engine::Camera>();
    mainObject->transform()->SetPosition({2.0F, 3.0F, -10.0F});
    mainObject->transform()->SetRotation(Quaternion::Euler(10, 0, 0));
    auto* uiObject = engine::GameObject::Create("UI Camera");
    scene.uiCamera = uiObject->AddComponent<engine::Camera>();
    scene.uiCamera->SetOrthographic(true);
    uiObject->transform()->SetPosition({100.0F, 0.0F, 0.0F});

    auto* canvasObject = engine::GameObject::Create("Canvas", true);
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(scene.uiCamera);
    auto* container =
        static_cast<engine::RectTransform*>(engine::GameObject::Create("Bars", true)->transform());
    container->SetParent(canvasObject->transform(), false);
    container->SetAnchorMin(Vector2::zero);
    container->SetAnchorMax(Vector2::one);
    container->SetSizeDelta(Vector2::zero);
    scene.container = container;
    for (int i = 0; i < kUnits; ++i) {
        auto* bar = static_cast<engine::RectTransform*>(engine::GameObject::Create("Bar", true)->transform());
        bar->SetParent(container, false);
        bar->SetSizeDelta({80.0F, 10.0F});
        auto* fill =
            static_cast<engine::RectTransform*>(engine::GameObject::Create("Fill", true)->transform());
        fill->SetParent(bar, false);
        scene.bars.push_back(bar);
        scene.barTargets.push_back(scene.units[static_cast<size_t>(i)]->position());
    }
    engine::Engine::Step(1.0F / 60.0F);  // the canvas lays out its root
}

void CountAllocations(benchmark::State& state, long long before) {
    const long long made = korvo_bench::Allocations() - before;
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
}

// ---- units ----

void UnitMoves(benchmark::State& state) {
    korvo_bench::Stamp(state);
    Build();
    float sign = 1.0F;
    const long long before = korvo_bench::Allocations();
    for (auto _ : state) {
        const Vector3 step = kStep * sign;
        for (engine::Transform* t : scene.units)
            t->SetPosition(t->position() + step);
        sign = -sign;  // back and forth, so the units stay where they are
        benchmark::ClobberMemory();
    }
    CountAllocations(state, before);
}
BENCHMARK(UnitMoves)->Unit(benchmark::kMicrosecond)->Iterations(5000);

struct PlainUnits {
    Matrix4x4 parent, inverse;
    std::vector<Vector3> local;
};

PlainUnits MakePlainUnits() {
    Build();
    PlainUnits u;
    u.parent = scene.unitsRoot->localToWorldMatrix();
    u.inverse = scene.unitsRoot->worldToLocalMatrix();
    for (engine::Transform* t : scene.units)
        u.local.push_back(t->localPosition());
    return u;
}

void PlainUnitMoves(benchmark::State& state) {
    korvo_bench::Stamp(state);
    PlainUnits u = MakePlainUnits();
    float sign = 1.0F;
    for (auto _ : state) {
        const Vector3 step = kStep * sign;
        for (Vector3& local : u.local)
            local = u.inverse.MultiplyPoint3x4(u.parent.MultiplyPoint3x4(local) + step);
        sign = -sign;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PlainUnitMoves)->Unit(benchmark::kMicrosecond)->Iterations(5000);

// ---- health-bar placement ----

void BarPlacement(benchmark::State& state) {
    korvo_bench::Stamp(state);
    Build();
    const long long before = korvo_bench::Allocations();
    for (auto _ : state) {
        for (size_t i = 0; i < scene.bars.size(); ++i) {
            const Vector2 screen =
                engine::RectTransformUtility::WorldToScreenPoint(scene.mainCamera, scene.barTargets[i]);
            Vector3 on;
            if (engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*scene.container, screen,
                                                                                 scene.uiCamera, on))
                scene.bars[i]->SetPosition(on);
        }
        benchmark::ClobberMemory();
    }
    CountAllocations(state, before);
}
BENCHMARK(BarPlacement)->Unit(benchmark::kMicrosecond)->Iterations(5000);

// The same conversions on plain values: the view matrices, the target size and the plane
// taken once, as a hand-written loop would.
struct PlainBars {
    Matrix4x4 worldToMain, uiToWorld, containerInverse;
    float mainTanHalfFov = 0.0F, mainAspect = 1.0F, uiHalfHeight = 5.0F, uiAspect = 1.0F;
    float width = 0.0F, height = 0.0F, uiNear = 0.3F, uiFar = 1000.0F;
    Vector3 planePoint, planeNormal;
    Vector2 anchorReference;
    std::vector<Vector3> targets;
    std::vector<Vector3> local;
    std::vector<Vector2> anchored;
};

PlainBars MakePlainBars() {
    Build();
    PlainBars b;
    b.worldToMain = scene.mainCamera->worldToCameraMatrix();
    b.uiToWorld = scene.uiCamera->cameraToWorldMatrix();
    b.containerInverse = scene.container->worldToLocalMatrix();
    b.mainTanHalfFov = std::tan(scene.mainCamera->fieldOfView() * 0.5F * engine::Mathf::Deg2Rad);
    b.mainAspect = scene.mainCamera->aspect();
    b.uiHalfHeight = scene.uiCamera->orthographicSize();
    b.uiAspect = scene.uiCamera->aspect();
    b.width = static_cast<float>(scene.mainCamera->pixelWidth());
    b.height = static_cast<float>(scene.mainCamera->pixelHeight());
    b.uiNear = scene.uiCamera->nearClipPlane();
    b.uiFar = scene.uiCamera->farClipPlane();
    b.planePoint = scene.container->position();
    b.planeNormal = scene.container->rotation() * Vector3::back;
    b.targets = scene.barTargets;
    b.local.assign(b.targets.size(), Vector3::zero);
    b.anchored.assign(b.targets.size(), Vector2::zero);
    return b;
}

Vector3 PlainScreenToWorld(const PlainBars& b, float sx, float sy, float distance) {
    const float halfW = b.uiHalfHeight * b.uiAspect;
    const Vector3 view(((sx / b.width) * 2.0F - 1.0F) * halfW,
                       ((sy / b.height) * 2.0F - 1.0F) * b.uiHalfHeight, -distance);
    return b.uiToWorld.MultiplyPoint3x4(view);
}

void PlainBarPlacement(benchmark::State& state) {
    korvo_bench::Stamp(state);
    PlainBars b = MakePlainBars();
    for (auto _ : state) {
        for (size_t i = 0; i < b.targets.size(); ++i) {
            const Vector3 view = b.worldToMain.MultiplyPoint3x4(b.targets[i]);
            const float distance = -view.z;
            const float halfH = b.mainTanHalfFov * distance, halfW = halfH * b.mainAspect;
            const float sx = (view.x / halfW * 0.5F + 0.5F) * b.width;
            const float sy = (view.y / halfH * 0.5F + 0.5F) * b.height;
            const Vector3 nearPoint = PlainScreenToWorld(b, sx, sy, b.uiNear);
            const Vector3 direction = (PlainScreenToWorld(b, sx, sy, b.uiFar) - nearPoint).normalized();
            const float denom = Vector3::Dot(direction, b.planeNormal);
            if (std::fabs(denom) < 1e-12F) continue;
            const float t = Vector3::Dot(b.planePoint - nearPoint, b.planeNormal) / denom;
            if (t < 0.0F) continue;
            const Vector3 local = b.containerInverse.MultiplyPoint3x4(nearPoint + direction * t);
            b.local[i] = local;
            b.anchored[i] = Vector2(local.x - b.anchorReference.x, local.y - b.anchorReference.y);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PlainBarPlacement)->Unit(benchmark::kMicrosecond)->Iterations(5000);

}  // namespace

int main(int argc, char** argv) {
    return korvo_bench::RunBenchmarks(argc, argv, [](const korvo_bench::RatioReporter& r) {
        r.PrintRatios({{"UnitMoves/iterations:5000", "PlainUnitMoves/iterations:5000",
                        "500 unit transforms moved and read", "-"},
                       {"BarPlacement/iterations:5000", "PlainBarPlacement/iterations:5000",
                        "500 health-bar rects placed from world points", "-"}});
    });
}
