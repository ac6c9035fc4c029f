#pragma once
// UIModule: the game module that owns every page of the interface: the layer
// roots under the page root, the registry of loaded templates, open pages and
// kept (closed, inactive) instances, the current page type, and page opening
// and closing by page type. The game instance adds it third, after the game
// system and sound modules; everything else reaches it through Instance().
//
// Opening (OpenPage) is asynchronous: it may wait for the template's load over
// several frames. Each open: a single-instance type that is open already gives
// that instance back (no event, nothing displaced; its open step runs again);
// otherwise a kept instance is reused, or the template is loaded (behind the
// TopBlock click block, reason: the type's name) and instantiated under the
// layer's root; a page on a single-page layer closes the other pages of its
// layer and of higher layers (but those with ignoreLowLayerManage); the page
// is placed by z-index, registered, activated, FrameEvent::OpenPage is sent
// and the current page type recomputed; then the page's open step runs.
// Closing is immediate unless the page has a hide clip: removal from the open
// list, the page's close step, FrameEvent::ClosePage, recomputation; when the
// close has run to its end the page is kept (cached types) or destroyed and
// FrameEvent::AfterRealClosePage is sent (before ClosePage when there is no
// hide clip). Closing a layer or a type also withdraws the opens of it still
// waiting for their template: they finish with no page, so a page asked for just
// before a mode change empties its layer never appears in the next mode.
//
// Events carry the page type; ToString(E_UIPageType) gives its name as text
// (scripts wait for "Close_" + that name).

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/LogConsole.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/runtime/BaseGameModule.h"
#include "framework/runtime/EGameModeType.h"
#include "framework/runtime/E_UIPageType.h"
#include "framework/runtime/EnumComparers.h"
#include "framework/runtime/ui/UIConfig.h"
#include "framework/runtime/ui/UIPageBase.h"
#include "lang/Dictionary.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
}  // namespace engine

class UIModule : public BaseGameModule<UIModule> {
public:
    UIModule() = default;
    // A copy has the same settings and an empty registry.
    UIModule(const UIModule& other)
        : BaseGameModule<UIModule>(other),
          m_uiConfig(other.m_uiConfig),
          m_pageRoot(other.m_pageRoot),
          m_animationConfig(other.m_animationConfig),
          m_uiCanvas(other.m_uiCanvas) {}

    // ---- settings (set on the object) ----
    std::shared_ptr<::UIConfig> m_uiConfig;
    // Parent of the layer roots.
    engine::Ref<engine::RectTransform> m_pageRoot;
    std::shared_ptr<UIAnimationConfig> m_animationConfig;
    // Found on first use when unset.
    engine::Ref<engine::Canvas> m_uiCanvas;

    // ---- module ----

    // Empties the registry; with a configuration asset builds ConfigDic and the
    // layer roots under the page root (using a child of the layer's name when
    // there is one). Listens to game-mode changes to refresh the current page type.
    void InitGameModule() override;
    void ReleaseGameModule() override;

    // The page root arrived after start-up (the menu canvas is loaded by the
    // loading sequence): builds the layer roots under it.
    void SetPageRoot(engine::RectTransform* pageRoot);
    // Hands a menu canvas instance's "Content" to the running module as its page root.
    // False when there is no module or the object has no "Content" rect transform.
    static bool AttachMenuCanvas(engine::GameObject* menuCanvas);

    ::UIConfig* UIConfig() const { return m_uiConfig.get(); }
    // m_uiCanvas, or (when unset or gone) the canvas on the page root or its
    // nearest ancestor, remembered.
    engine::Canvas* UICanvas();
    // The first active camera on the canvas's object or below it, or null.
    engine::Camera* UICamera();

    // The current page type: the topmost open page (layers from the last, each
    // from its last child) that is active and counts as a page; else the current
    // game mode's page type; None without a world or mode. Cached: computed while
    // it holds Void, refreshed after opens, closes and game-mode changes.
    E_UIPageType CurUIPageType();

    // The oldest open page of class T, or null.
    template <class T>
    T* GetPage() const {
        for (const auto& p : m_pagesOpened)
            if (T* page = dynamic_cast<T*>(p.Get())) return page;
        return nullptr;
    }

    // Destroys every open instance of the type (no callback, no event) and, when
    // the configuration lists it, unloads its template. Kept instances stay reusable.
    void ReleasePage(E_UIPageType pageType);
    void ReleasePage(std::initializer_list<E_UIPageType> pageTypes);
    void ReleasePage(const std::vector<E_UIPageType>& pageTypes);
    // Does nothing.
    void ReleaseAllPage() {}
    // Closes the open pages of a layer, newest first.
    void CloseLayerAllPage(int32_t layer);
    // The same, destroying them instead of keeping them.
    void CloseAndDestroyLayerAllPage(int32_t layer);

    // The first animation entry with that id, or null.
    const UIAnimationConfigData* GetUIAnimationConfigById(int32_t id) const;

    // A screen point projected onto the rectangle's plane through the canvas's
    // camera (none for an overlay); the world point's x and y, or (0, 0) when the
    // projection fails. Without a canvas: UICanvas.
    engine::Vector2 ScreenPositionToUIPosition(engine::RectTransform* rect, engine::Vector2 screenPosition,
                                               engine::Canvas* canvas = nullptr);
    // The same for a world point, first seen through the main camera ((0, 0) without one).
    engine::Vector2 WorldPositionToUIPosition(engine::RectTransform* rect, engine::Vector3 worldPosition,
                                              engine::Canvas* canvas = nullptr);

    // ---- opening and closing ----

    // Opens a page of the type and runs its argument-less open step; completes
    // with the page, or with no page (a type the configuration does not list:
    // the missing page is written to the exception log). A failed or throwing
    // template load ends the task with that error.
    engine::Task<UIPageBase<>*> OpenPage(E_UIPageType pageType, bool block = true);
    // Opens a page and hands it one to five arguments: when the page derives
    // UIPageBase<Ts...>, its open step with the arguments runs (a failure is
    // written to the exception log); a page of another kind stays open without
    // its open and show steps. Behind the click block.
    template <class... Ts, class = std::enable_if_t<(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 5)>>
    engine::Task<void> OpenPage(E_UIPageType pageType, Ts... args) {
        return OpenPageWithArgs<Ts...>(pageType, true, std::move(args)...);
    }
    // The same with the click block chosen.
    template <class... Ts, class = std::enable_if_t<(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 5)>>
    engine::Task<void> OpenPageWithBlock(E_UIPageType pageType, bool block, Ts... args) {
        return OpenPageWithArgs<Ts...>(pageType, block, std::move(args)...);
    }
    // Loads the type's template once (later calls wait for the same load) and
    // records its page; with autoInstance and a cached type, also makes one kept
    // instance. A type the configuration does not list: the error "UIConfig does
    // not have this page:<type>".
    engine::Task<void> LoadPageAsync(E_UIPageType pageType, bool autoInstance = false);
    // Closes an open (or closing) page; a missing or destroyed page logs
    // "试图关闭一个null的UIPage".
    void ClosePage(UIPageBase<>* page);
    void ClosePage(const engine::Ref<UIPageBase<>>& page) { ClosePage(page.Get()); }
    // Closes every open instance of the type, newest first (only the newest with onlyLast).
    void ClosePage(E_UIPageType pageType, bool onlyLast = false);
    // The page's close has run to its end: keep it (cached type, not raised to be
    // destroyed) or destroy it, then send AfterRealClosePage.
    void ClosePage_CallByFramework(UIPageBase<>* page);

    // ---- registry (read) ----
    const std::vector<engine::Ref<UIPageBase<>>>& PagesOpened() const { return m_pagesOpened; }
    const std::vector<engine::Ref<UIPageBase<>>>& PagePool() const { return m_pagePool; }
    const std::vector<engine::Ref<engine::RectTransform>>& PageLayerRoots() const { return m_pageLayerRoots; }
    bool IsPageLoaded(E_UIPageType pageType) const;

protected:
    void OnDestroy() override;

private:
    // Finds, reuses or creates the instance, displaces and places it (see the top).
    // withdrawn, when given, is set when a close withdrew the open while it waited.
    engine::Task<UIPageBase<>*> OpenPageShared(E_UIPageType pageType, bool block, bool* withdrawn = nullptr);
    template <class... Ts>
    engine::Task<void> OpenPageWithArgs(E_UIPageType pageType, bool block, Ts... args);

    void BuildLayerRoots();
    UIConfigInfo* FindInfo(E_UIPageType pageType) const;
    const UILayerSetting* FindLayer(int32_t layer) const;
    UIPageBase<>* FindOpened(E_UIPageType pageType) const;
    bool IsOpened(const UIPageBase<>* page) const;
    UIPageBase<>* TakeFromPool(E_UIPageType pageType);
    UIPageBase<>* CreateInstance(E_UIPageType pageType, const UIConfigInfo& info);
    void RecordTemplate(E_UIPageType pageType, UIConfigInfo& info, engine::GameObject* loaded,
                        bool autoInstance);
    void CloseDisplacedBy(int32_t layer);
    void PlaceAndRegister(UIPageBase<>* page, const UIConfigInfo& info);
    E_UIPageType ComputeCurUIPageType() const;
    void OnChangeGameMode(EGameModeType previous, EGameModeType next);
    // Logs the missing page of an argument-less open that produced none.
    static void LogMissingPage(E_UIPageType pageType);

    lang::Dictionary<E_UIPageType, engine::Ref<UIPageBase<>>, UIPageTypeComparer, UIPageTypeComparer>
        m_uiPagesLoadedDic;
    std::vector<engine::Ref<engine::RectTransform>> m_pageLayerRoots;
    std::vector<engine::Ref<UIPageBase<>>> m_pagesOpened;
    std::vector<engine::Ref<UIPageBase<>>> m_pagePool;
    // Opens waiting for their template. Closing a layer or a type also ends the
    // opens of it still waiting, so a page asked for before its layer was
    // emptied (a mode change) does not appear afterwards.
    struct PendingOpen {
        uint64_t id;
        E_UIPageType type;
        int32_t layer;
    };
    std::vector<PendingOpen> m_pendingOpens;
    uint64_t m_nextOpenId = 0;
    // Ends the waiting open; false when a close withdrew it meanwhile.
    bool EndPendingOpen(uint64_t id);
    // Withdraws waiting opens of the layer, or of the type (newest first; true
    // when one was withdrawn).
    void WithdrawPendingOpens(int32_t layer);
    bool WithdrawPendingOpens(E_UIPageType type, bool onlyLast);
    E_UIPageType curUIPageType = E_UIPageType::Void;
    bool listening_ = false;
};

template <class... Ts>
engine::Task<void> UIModule::OpenPageWithArgs(E_UIPageType pageType, bool block, Ts... args) {
    engine::Ref<UIModule> self(this);
    UIPageBase<>* opened = co_await OpenPageShared(pageType, block);
    if (!self || opened == nullptr) co_return;
    auto* page = dynamic_cast<UIPageBase<Ts...>*>(opened);
    if (page == nullptr) co_return;  // a page of another kind: placed, not opened
    try {
        page->OpenPage_CallByFramework(args...);
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    }
}
