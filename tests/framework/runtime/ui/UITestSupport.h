#pragma once
// Fixtures of the UI module tests: a reset runtime, a page root on a canvas, a
// UI module with a configuration built in code, test pages that record their
// callbacks, and a record of the page events on the bus.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/FrameEvent.h"
#include "framework/runtime/TopBlock.h"
#include "framework/runtime/ui/UIConfig.h"
#include "framework/runtime/ui/UIModule.h"
#include "framework/runtime/ui/UIPageBase.h"
#include "tests/framework/runtime/RuntimeTestSupport.h"

namespace uitest {

using runtimetest::Events;

// A page that records its callbacks as "<what> <type>" in Events().
class TestPage : public UIPageBase<> {
public:
    TestPage() = default;
    TestPage(const TestPage& other) : UIPageBase<>(other), type(other.type), failOpen(other.failOpen) {}

    E_UIPageType type = E_UIPageType::None;
    bool failOpen = false;
    bool failHide = false;

    E_UIPageType PageType() const override { return type; }
    void OnAwake() override { Record("awake"); }
    void OnOpen() override {
        Record("open");
        if (failOpen) throw std::runtime_error("open failed");
    }
    void OnShow() override { Record("show"); }
    void OnHide() override {
        Record("hide");
        if (failHide) throw std::runtime_error("hide failed");
    }
    void OnClose() override { Record("close"); }
    void OnAnimationFinish(const std::string& clip) override { Record("finished " + clip); }

private:
    void Record(const std::string& what) const { Events().push_back(what + " " + ToString(type)); }
};

// A page of two open arguments.
class ArgPage : public UIPageBase<int32_t, std::string> {
public:
    ArgPage() = default;
    ArgPage(const ArgPage& other) : UIPageBase<int32_t, std::string>(other), type(other.type) {}
    E_UIPageType type = E_UIPageType::None;

    E_UIPageType PageType() const override { return type; }
    void OnOpen(const int32_t& n, const std::string& text) override {
        Events().push_back("open " + std::to_string(n) + " " + text);
    }
    void OnShow() override { Events().push_back("show"); }
    void OnHide() override {}
    void OnClose() override {}
};

// A page template at `address`: a rectangle with an animation (clips "Show" and
// "Hide" of `clipLength` seconds when given) and a T of that type.
template <class T = TestPage>
void RegisterPage(const std::string& address, E_UIPageType type, float clipLength = 0.f) {
    engine::AssetDatabase::RegisterTemplate(address, [address, type, clipLength] {
        auto* go = engine::GameObject::CreateTemplate(address, true);
        auto* anim = go->AddComponent<engine::Animation>();
        anim->playAutomatically = false;
        auto* page = go->AddComponent<T>();
        page->type = type;
        if (clipLength > 0.f) {
            anim->AddClip({"Show", clipLength});
            anim->AddClip({"Hide", clipLength});
            page->m_animOnShow = "Show";
            page->m_animOnHide = "Hide";
        }
        return go;
    });
}

struct PageEntry {
    E_UIPageType type;
    const char* address;
    int32_t layer;
    bool multi = true;
    bool cache = false;
    bool isPage = true;
    int32_t zIndex = UIConfigInfo::IndexMax;
};

struct LayerEntry {
    const char* name;
    bool multi;
    bool ignoreLow;
};

inline std::shared_ptr<UIConfig> MakeConfig(const std::vector<LayerEntry>& layers,
                                            const std::vector<PageEntry>& pages) {
    auto config = std::make_shared<UIConfig>();
    for (const LayerEntry& l : layers)
        config->m_layerDef.push_back({l.name, l.multi, l.ignoreLow});
    for (const PageEntry& p : pages) {
        auto info = std::make_shared<UIConfigInfo>();
        info->m_uiPageType = p.type;
        info->m_pageReference = engine::AssetReference(p.address);
        info->m_layer = p.layer;
        info->m_multiPages = p.multi;
        info->m_cache = p.cache;
        info->m_isPage = p.isPage;
        info->m_zIndex = p.zIndex;
        config->m_configs.push_back(info);
    }
    return config;
}

// The page events of the bus, recorded as "<Event> <type>" in Events().
inline void OnOpenPage(E_UIPageType t) {
    Events().push_back("OpenPage " + ToString(t));
}
inline void OnClosePage(E_UIPageType t) {
    Events().push_back("ClosePage " + ToString(t));
}
inline void OnAfterRealClose(E_UIPageType t) {
    Events().push_back("AfterRealClosePage " + ToString(t));
}

class UIModuleTest : public runtimetest::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        KorvoEventSystem::On(FrameEvent::OpenPage, &OnOpenPage);
        KorvoEventSystem::On(FrameEvent::ClosePage, &OnClosePage);
        KorvoEventSystem::On(FrameEvent::AfterRealClosePage, &OnAfterRealClose);
        auto* canvasGo = engine::GameObject::Create("MenuCanvas", true);
        canvasGo->AddComponent<engine::Canvas>();
        auto* content = engine::GameObject::Create("Content", true);
        pageRoot = static_cast<engine::RectTransform*>(content->transform());
        pageRoot->SetParent(canvasGo->transform(), false);
        pageRoot->SetAnchorMin(engine::Vector2::zero);
        pageRoot->SetAnchorMax(engine::Vector2::one);
        pageRoot->SetSizeDelta(engine::Vector2::zero);
    }

    // The module on its own object, initialised with `config`.
    UIModule* StartModule(std::shared_ptr<UIConfig> config) {
        auto* go = engine::GameObject::Create("UIModule");
        module = go->AddComponent<UIModule>();
        module->m_uiConfig = std::move(config);
        module->m_pageRoot = pageRoot;
        module->InitGameModule();
        return module;
    }
    // Opens without arguments, fire and forget, and runs frames until the open is done.
    UIPageBase<>* Open(E_UIPageType type, int frames = 3) {
        engine::Task<UIPageBase<>*> task = module->OpenPage(type);
        for (int i = 0; i < frames && !task.IsCompleted(); ++i)
            Step();
        EXPECT_TRUE(task.IsCompleted());
        return task.IsCompletedSuccessfully() ? task.GetResult() : nullptr;
    }
    static std::vector<std::string> TakeEvents() {
        std::vector<std::string> out = Events();
        Events().clear();
        return out;
    }
    // The names of the layer root's children, in sibling order.
    std::vector<std::string> ChildNames(int32_t layer) const {
        std::vector<std::string> names;
        engine::Transform* root = module->PageLayerRoots()[static_cast<size_t>(layer)].Get();
        for (int32_t i = 0; i < root->childCount(); ++i)
            names.push_back(root->GetChild(i)->name());
        return names;
    }

    engine::RectTransform* pageRoot = nullptr;
    UIModule* module = nullptr;
};

}  // namespace uitest
