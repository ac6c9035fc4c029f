// Pointer input over a big canvas, and page opening from the cache.
//
// PointerTap: one finger down, then up (a click) over a screen-overlay canvas
// of 2,000 images in 200 nested canvas groups (20 chains of 10 groups, 10
// images each, tiling the screen so that a point lies on four of them), the
// whole frame path: simulated input, the event system's ray cast (the
// rectangle test of every graphic, the filters of the hits, their order) and
// the delivery of down, up and click. Against it, PlainHitTests holds the same
// 2,000 rectangles in screen space in a plain array and tests the point's
// containment directly, once for the down and once for the up, keeping the
// last hit. The ratio should stay within 3. Counter `allocations_per_tap`: heap
// allocations of the whole tap (both frames).
//
// CachedPageOpenClose: a cached page opened and closed again, 10,000 times in
// one run (the first open loads it outside the timing); reported per open.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/RatioReporter.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PointerInputModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/runtime/ui/UIModule.h"

namespace {

constexpr int kChains = 20;
constexpr int kDepth = 10;
constexpr int kImagesPerGroup = 10;
constexpr int kColumns = 40;  // 2,000 cells of 27 x 38.4 pixels on 1080 x 1920
constexpr float kCellW = 1080.f / kColumns;
constexpr float kCellH = 1920.f / 50.f;
const engine::Vector2 kTapPoint(540.f + 5.f, 960.f + 5.f);

engine::RectTransform* Stretch(engine::GameObject* go, engine::Transform* parent) {
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->SetParent(parent, false);
    rt->SetAnchorMin(engine::Vector2::zero);
    rt->SetAnchorMax(engine::Vector2::one);
    rt->SetSizeDelta(engine::Vector2::zero);
    return rt;
}

struct PointerScene {
    std::vector<engine::RectTransform*> rects;
    int clicks = 0;
    bool built = false;
};

PointerScene& Scene() {
    static PointerScene scene;
    return scene;
}

void BuildPointerScene() {
    PointerScene& s = Scene();
    if (s.built) return;
    engine::Engine::Reset();
    auto* es = engine::GameObject::Create("EventSystem");
    es->AddComponent<engine::EventSystem>();
    es->AddComponent<engine::StandaloneInputModule>();
    auto* canvas = engine::GameObject::Create("Canvas", true);
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    int cell = 0;
    for (int chain = 0; chain < kChains; ++chain) {
        engine::Transform* parent = canvas->transform();
        for (int depth = 0; depth < kDepth; ++depth) {
            auto* group = engine::GameObject::Create("group", true);
            Stretch(group, parent);
            group->AddComponent<engine::CanvasGroup>();
            for (int i = 0; i < kImagesPerGroup; ++i, ++cell) {
                auto* go = engine::GameObject::Create("image", true);
                auto* rt = static_cast<engine::RectTransform*>(go->transform());
                rt->SetParent(group->transform(), false);
                rt->SetAnchorMin(engine::Vector2::zero);
                rt->SetAnchorMax(engine::Vector2::zero);
                rt->SetPivot(engine::Vector2::zero);
                // Two cells wide and high: each point lies on four images.
                rt->SetSizeDelta(engine::Vector2(2.f * kCellW, 2.f * kCellH));
                rt->SetAnchoredPosition(engine::Vector2(static_cast<float>(cell % kColumns) * kCellW,
                                                        static_cast<float>(cell / kColumns) * kCellH));
                go->AddComponent<engine::Image>();
                auto* button = go->AddComponent<engine::Button>();
                button->onClick().AddListener(lang::Action<>::Lambda([] { ++Scene().clicks; }));
                s.rects.push_back(rt);
            }
            parent = group->transform();
        }
    }
    engine::Engine::Step(1.f / 60.f);
    s.built = true;
}

void PointerTap(benchmark::State& state) {
    korvo_bench::Stamp(state);
    BuildPointerScene();
    const int before = Scene().clicks;
    const long long allocationsBefore = korvo_bench::Allocations();
    for (auto _ : state) {
        engine::Input::SimulateTouchDown(0, kTapPoint);
        engine::Engine::Step(1.f / 60.f);
        engine::Input::SimulateTouchUp(0);
        engine::Engine::Step(1.f / 60.f);
    }
    const auto taps = static_cast<double>(state.iterations());
    state.counters["clicks_per_tap"] = benchmark::Counter(static_cast<double>(Scene().clicks - before) / taps);
    state.counters["allocations_per_tap"] =
        benchmark::Counter(static_cast<double>(korvo_bench::Allocations() - allocationsBefore) / taps);
}
BENCHMARK(PointerTap)->Unit(benchmark::kMicrosecond);

// The same 2,000 rectangles in screen space, in a plain array in the canvas's order.
struct PlainRect {
    float x0, y0, x1, y1;
};

const std::vector<PlainRect>& PlainRects() {
    static std::vector<PlainRect> plain;
    if (plain.empty())
        for (engine::RectTransform* rt : Scene().rects) {
            std::array<engine::Vector3, 4> corners;
            rt->GetWorldCorners(corners);
            plain.push_back(PlainRect{corners[0].x, corners[0].y, corners[2].x, corners[2].y});
        }
    return plain;
}

void PlainHitTests(benchmark::State& state) {
    korvo_bench::Stamp(state);
    BuildPointerScene();
    const std::vector<PlainRect>& rects = PlainRects();
    for (auto _ : state) {
        for (int pass = 0; pass < 2; ++pass) {
            engine::Vector2 point = kTapPoint;
            benchmark::DoNotOptimize(point);
            int last = -1;
            for (int i = 0; i < static_cast<int>(rects.size()); ++i) {
                const PlainRect& r = rects[static_cast<size_t>(i)];
                if (point.x >= r.x0 && point.x <= r.x1 && point.y >= r.y0 && point.y <= r.y1) last = i;
            }
            benchmark::DoNotOptimize(last);
        }
    }
    state.counters["hits"] = 0;
    for (const PlainRect& r : rects)
        if (kTapPoint.x >= r.x0 && kTapPoint.x <= r.x1 && kTapPoint.y >= r.y0 && kTapPoint.y <= r.y1)
            state.counters["hits"] += 1;
}
BENCHMARK(PlainHitTests)->Unit(benchmark::kMicrosecond);

class BenchPage : public UIPageBase<> {
public:
    BenchPage() = default;
    BenchPage(const BenchPage& other) : UIPageBase<>(other) {}
    E_UIPageType PageType() const override { return E_UIPageType::UI_ShopPage; }
    void OnOpen() override {}
    void OnShow() override {}
    void OnHide() override {}
    void OnClose() override {}
};

void CachedPageOpenClose(benchmark::State& state) {
    korvo_bench::Stamp(state);
    Scene().built = false;
    Scene().rects.clear();
    engine::Engine::Reset();
    UIModule::ResetInstance();
    engine::AssetDatabase::RegisterTemplate("BenchPage", [] {
        auto* go = engine::GameObject::CreateTemplate("BenchPage", true);
        go->AddComponent<engine::Animation>()->playAutomatically = false;
        go->AddComponent<BenchPage>();
        return go;
    });
    auto config = std::make_shared<UIConfig>();
    config->m_layerDef.push_back({"BaseLayer", false, false});
    auto info = std::make_shared<UIConfigInfo>();
    info->m_uiPageType = E_UIPageType::UI_ShopPage;
    info->m_pageReference = engine::AssetReference("BenchPage");
    info->m_cache = true;
    config->m_configs.push_back(info);
    auto* canvas = engine::GameObject::Create("Canvas", true);
    canvas->AddComponent<engine::Canvas>();
    auto* root = engine::GameObject::Create("Content", true);
    auto* module = engine::GameObject::Create("UIModule")->AddComponent<UIModule>();
    module->m_uiConfig = config;
    module->m_pageRoot = Stretch(root, canvas->transform());
    module->InitGameModule();
    module->OpenPage(E_UIPageType::UI_ShopPage);  // loads during the next frame
    engine::Engine::Step(1.f / 60.f);
    module->ClosePage(E_UIPageType::UI_ShopPage);

    int64_t reused = 0;
    for (auto _ : state) {
        engine::Task<UIPageBase<>*> open = module->OpenPage(E_UIPageType::UI_ShopPage);
        UIPageBase<>* page = open.GetResult();
        reused += page != nullptr && module->PagePool().empty() ? 1 : 0;
        module->ClosePage(page);
    }
    state.counters["reused"] =
        benchmark::Counter(static_cast<double>(reused) / static_cast<double>(state.iterations()));
}
BENCHMARK(CachedPageOpenClose)->Unit(benchmark::kMicrosecond)->Iterations(10000);

}  // namespace

int main(int argc, char** argv) {
    return korvo_bench::RunBenchmarks(argc, argv, [](const korvo_bench::RatioReporter& reporter) {
        reporter.PrintRatio("PointerTap", "PlainHitTests",
                            "pointer down, up and click over 2,000 graphics against a plain rectangle array",
                            "at most 3");
        const double open = reporter.Time("CachedPageOpenClose/iterations:10000");
        if (open >= 0) std::printf("cached page open and close: %.2f us per open\n", open);
    });
}
