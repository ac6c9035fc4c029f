/*
 * Opens, stacks and closes interface pages over a few shared lists. Opens run through
 * OpenPageShared, which takes a page from m_pagePool or copies a template recorded in
 * m_uiPagesLoadedDic, makes room with CloseDisplacedBy and hands the page to PlaceAndRegister.
 * Closes by type, layer or displacement all end in ClosePage(page), after which
 * ClosePage_CallByFramework pools or destroys the page. New instances need the configuration and
 * the layer roots first. The module can be destroyed during a co_await, so the code after one
 * tests a reference to it before using members.
 */
#include "framework/runtime/ui/UIModule.h"

#include <algorithm>
#include <exception>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/FrameEvent.h"
#include "framework/runtime/GameModeBase.h"
#include "framework/runtime/TopBlock.h"
#include "framework/runtime/World.h"
#include "lang/Exceptions.h"

namespace {

// Holds a TopBlock reason for as long as it lives: a load that fails, throws or
// is abandoned still releases it.
class BlockScope {
public:
    BlockScope(bool block, std::string reason) : block_(block), reason_(std::move(reason)) {
        if (block_) TopBlock::AddBlock(reason_);
    }
    ~BlockScope() { Release(); }
    BlockScope(const BlockScope&) = delete;
    BlockScope& operator=(const BlockScope&) = delete;
    // Clearing block_ first makes a second call do nothing, so an explicit Release followed by the
    // destructor removes the reason once.
    void Release() {
        if (!block_) return;
        block_ = false;
        TopBlock::RemoveBlock(reason_);
    }

private:
    bool block_;
    std::string reason_;
};

}  // namespace

// ---- module ----

void UIModule::InitGameModule() {
    m_uiPagesLoadedDic.Clear();
    m_pageLayerRoots.clear();
    m_pagesOpened.clear();
    m_pagePool.clear();
    // The flag keeps a single subscription when the module is initialised again without a release
    // in between.
    if (!listening_) {
        KorvoEventSystem::On(FrameEvent::ChangeGameMode,
                             lang::Action<EGameModeType, EGameModeType>(this, &UIModule::OnChangeGameMode));
        listening_ = true;
    }
    if (!m_uiConfig) return;
    m_uiConfig->Init();
    BuildLayerRoots();
}

void UIModule::ReleaseGameModule() {
    if (listening_) {
        KorvoEventSystem::Off(FrameEvent::ChangeGameMode,
                              lang::Action<EGameModeType, EGameModeType>(this, &UIModule::OnChangeGameMode));
        listening_ = false;
    }
}

void UIModule::OnDestroy() {
    ReleaseGameModule();
    BaseGameModule<UIModule>::OnDestroy();
}

bool UIModule::AttachMenuCanvas(engine::GameObject* menuCanvas) {
    UIModule* module = Instance();
    engine::Transform* content = menuCanvas != nullptr ? menuCanvas->transform()->Find("Content") : nullptr;
    if (module == nullptr || content == nullptr || !content->isRectTransform()) return false;
    module->SetPageRoot(static_cast<engine::RectTransform*>(content));
    return true;
}

void UIModule::SetPageRoot(engine::RectTransform* pageRoot) {
    m_pageRoot = pageRoot;
    // Forgets the canvas found for the old root, so that UICanvas searches again from the new one.
    m_uiCanvas = nullptr;
    m_pageLayerRoots.clear();
    if (m_uiConfig) BuildLayerRoots();
}

// Appends one root per entry of m_layerDef in the same order, so a page's m_layer indexes both
// lists: layer 2 is m_layerDef[2] and m_pageLayerRoots[2]. It does not clear, so callers must
// empty m_pageLayerRoots first or the indexes shift.
void UIModule::BuildLayerRoots() {
    engine::RectTransform* pageRoot = m_pageRoot.Get();
    if (pageRoot == nullptr) return;  // built when the page root arrives (SetPageRoot)
    for (const UILayerSetting& layer : m_uiConfig->m_layerDef) {
        engine::Transform* found = pageRoot->Find(layer.m_layerName);
        if (found != nullptr && found->isRectTransform()) {
            m_pageLayerRoots.emplace_back(static_cast<engine::RectTransform*>(found));
            continue;
        }
        auto* go = engine::GameObject::Create(layer.m_layerName, true);
        auto* root = static_cast<engine::RectTransform*>(go->transform());
        root->SetParent(pageRoot, false);
        root->SetAnchoredPosition(engine::Vector2::zero);
        root->SetLocalScale(engine::Vector3::one);
        root->SetAnchorMin(engine::Vector2::zero);
        root->SetAnchorMax(engine::Vector2::one);
        root->SetSizeDelta(engine::Vector2::zero);
        root->SetAsLastSibling();
        m_pageLayerRoots.emplace_back(root);
    }
}

engine::Canvas* UIModule::UICanvas() {
    if (!m_uiCanvas) {
        if (engine::RectTransform* root = m_pageRoot.Get())
            m_uiCanvas = root->GetComponentInParent<engine::Canvas>(true);
    }
    return m_uiCanvas.Get();
}

engine::Camera* UIModule::UICamera() {
    engine::Canvas* canvas = UICanvas();
    return canvas != nullptr ? canvas->GetComponentInChildren<engine::Camera>() : nullptr;
}

UIConfigInfo* UIModule::FindInfo(E_UIPageType pageType) const {
    return m_uiConfig ? m_uiConfig->Find(pageType) : nullptr;
}

const UILayerSetting* UIModule::FindLayer(int32_t layer) const {
    if (!m_uiConfig || layer < 0 || layer >= static_cast<int32_t>(m_uiConfig->m_layerDef.size()))
        return nullptr;
    return &m_uiConfig->m_layerDef[static_cast<size_t>(layer)];
}

bool UIModule::IsPageLoaded(E_UIPageType pageType) const {
    engine::Ref<UIPageBase<>> page;
    return m_uiPagesLoadedDic.TryGetValue(pageType, page) && page;
}

// ---- current page type ----

E_UIPageType UIModule::CurUIPageType() {
    // Void marks an empty cache, while None is a real result; a cached None is therefore returned
    // without another walk.
    if (curUIPageType == E_UIPageType::Void) curUIPageType = ComputeCurUIPageType();
    return curUIPageType;
}

bool UIModule::IsOpened(const UIPageBase<>* page) const {
    return std::any_of(m_pagesOpened.begin(), m_pagesOpened.end(),
                       [page](const engine::Ref<UIPageBase<>>& p) { return p.Get() == page; });
}

// Walks the sibling order under the layer roots, not m_pagesOpened, because stacking decides which
// page is on top: a page opened earlier with a higher z-index still wins over a newer one below
// it.
E_UIPageType UIModule::ComputeCurUIPageType() const {
    for (auto layer = m_pageLayerRoots.rbegin(); layer != m_pageLayerRoots.rend(); ++layer) {
        const engine::RectTransform* root = layer->Get();
        if (root == nullptr) continue;
        for (int32_t i = root->childCount() - 1; i >= 0; --i) {
            engine::Transform* child = root->GetChild(i);
            if (!child->gameObject()->activeSelf()) continue;
            auto* page = child->gameObject()->GetComponent<UIPageBase<>>();
            if (page == nullptr) continue;
            const UIConfigInfo* info = FindInfo(page->PageType());
            // A page with a hide clip can still be active after ClosePage took it off the open
            // list; IsOpened keeps it from counting as current.
            if (info == nullptr || !info->m_isPage || !IsOpened(page)) continue;
            return page->PageType();
        }
    }
    World* world = World::Current();
    GameModeBase<>* mode = world != nullptr ? world->CurGameMode() : nullptr;
    return mode != nullptr ? mode->PageType() : E_UIPageType::None;
}

void UIModule::OnChangeGameMode(EGameModeType previous, EGameModeType next) {
    (void)previous;
    (void)next;
    // The mode's page type is the fallback when no page counts, so the cached value can be stale
    // even though no page opened or closed.
    curUIPageType = ComputeCurUIPageType();
}

// ---- release and layers ----

void UIModule::ReleasePage(E_UIPageType pageType) {
    // Testing before decrementing lets the unsigned index reach 0 without wrapping, and going
    // backwards keeps the unvisited indexes valid after an erase. References whose page is gone
    // are dropped on the way, whatever their type was.
    for (size_t i = m_pagesOpened.size(); i-- > 0;) {
        UIPageBase<>* page = m_pagesOpened[i].Get();
        if (page != nullptr && page->PageType() != pageType) continue;
        if (page != nullptr) engine::Object::Destroy(page->gameObject());
        m_pagesOpened.erase(m_pagesOpened.begin() + static_cast<std::ptrdiff_t>(i));
    }
    UIConfigInfo* info = FindInfo(pageType);
    if (info == nullptr) return;
    const std::string address = info->m_pageReference.address();
    info->m_pageReference.ReleaseAsset();
    engine::AssetDatabase::Unload(address);
    // With the record gone IsPageLoaded answers false, so the next open that finds no kept
    // instance loads the template again.
    m_uiPagesLoadedDic.Remove(pageType);
}

void UIModule::ReleasePage(std::initializer_list<E_UIPageType> pageTypes) {
    for (E_UIPageType t : pageTypes)
        ReleasePage(t);
}

void UIModule::ReleasePage(const std::vector<E_UIPageType>& pageTypes) {
    for (E_UIPageType t : pageTypes)
        ReleasePage(t);
}

// The waiting entry doubles as the permission to open: a withdrawal erases it, so a missing id
// tells the resumed open to stop. The id is needed because two opens of one type can wait at once.
bool UIModule::EndPendingOpen(uint64_t id) {
    const auto it = std::find_if(m_pendingOpens.begin(), m_pendingOpens.end(),
                                 [id](const PendingOpen& p) { return p.id == id; });
    if (it == m_pendingOpens.end()) return false;
    m_pendingOpens.erase(it);
    return true;
}

// Only the entry goes; the load itself is not cancelled, and its template can still be recorded.
void UIModule::WithdrawPendingOpens(int32_t layer) {
    std::erase_if(m_pendingOpens, [layer](const PendingOpen& p) { return p.layer == layer; });
}

bool UIModule::WithdrawPendingOpens(E_UIPageType type, bool onlyLast) {
    bool withdrew = false;
    for (size_t i = m_pendingOpens.size(); i-- > 0;) {
        if (m_pendingOpens[i].type != type) continue;
        m_pendingOpens.erase(m_pendingOpens.begin() + static_cast<std::ptrdiff_t>(i));
        withdrew = true;
        if (onlyLast) break;
    }
    return withdrew;
}

void UIModule::CloseLayerAllPage(int32_t layer) {
    WithdrawPendingOpens(layer);
    for (int32_t i = static_cast<int32_t>(m_pagesOpened.size()) - 1; i >= 0; --i) {
        UIPageBase<>* page = m_pagesOpened[static_cast<size_t>(i)].Get();
        const UIConfigInfo* info = page != nullptr ? FindInfo(page->PageType()) : nullptr;
        if (info == nullptr || info->m_layer != layer) continue;
        // With five open pages, if closing index 4 also closes two others, the size is 2, so i
        // becomes min(4, 2) = 2 and the loop goes on at 1.
        ClosePage(page);
        // Closing may close further pages; the next step lands on the page below.
        i = std::min(i, static_cast<int32_t>(m_pagesOpened.size()));
    }
}

void UIModule::CloseAndDestroyLayerAllPage(int32_t layer) {
    WithdrawPendingOpens(layer);
    // Gathered first, because each close changes m_pagesOpened; the references read null for a
    // page that went away before its turn.
    std::vector<engine::Ref<UIPageBase<>>> collected;
    for (size_t i = m_pagesOpened.size(); i-- > 0;) {
        UIPageBase<>* page = m_pagesOpened[i].Get();
        const UIConfigInfo* info = page != nullptr ? FindInfo(page->PageType()) : nullptr;
        if (info != nullptr && info->m_layer == layer) collected.push_back(m_pagesOpened[i]);
    }
    for (const auto& ref : collected) {
        // Must precede ClosePage: without a hide clip the close runs to its end inside that call,
        // and ClosePage_CallByFramework reads the mark there.
        if (UIPageBase<>* page = ref.Get()) page->SetDestroyOnClose(true);
        ClosePage(ref.Get());
    }
}

const UIAnimationConfigData* UIModule::GetUIAnimationConfigById(int32_t id) const {
    return m_animationConfig ? m_animationConfig->Find(id) : nullptr;
}

// ---- positions ----

engine::Vector2 UIModule::ScreenPositionToUIPosition(engine::RectTransform* rect,
                                                     engine::Vector2 screenPosition, engine::Canvas* canvas) {
    if (canvas == nullptr) canvas = UICanvas();
    const engine::Camera* cam =
        canvas == nullptr || canvas->renderMode() == engine::RenderMode::ScreenSpaceOverlay
            ? nullptr
            : canvas->worldCamera();
    engine::Vector3 world;
    if (rect == nullptr ||
        !engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, screenPosition, cam, world))
        return engine::Vector2::zero;
    return engine::Vector2(world.x, world.y);
}

engine::Vector2 UIModule::WorldPositionToUIPosition(engine::RectTransform* rect,
                                                    engine::Vector3 worldPosition, engine::Canvas* canvas) {
    const engine::Camera* main = engine::Camera::main();
    if (main == nullptr) return engine::Vector2::zero;
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(main, worldPosition);
    return ScreenPositionToUIPosition(rect, screen, canvas);
}

// ---- opening ----

void UIModule::LogMissingPage(E_UIPageType pageType) {
    engine::Debug::LogException(
        lang::NullReferenceException("No page of type " + ToString(pageType) + " could be opened."));
}

engine::Task<UIPageBase<>*> UIModule::OpenPage(E_UIPageType pageType, bool block) {
    // The module can be destroyed while the open waits, so this reference is tested before the
    // result is used.
    engine::Ref<UIModule> self(this);
    bool withdrawn = false;
    UIPageBase<>* page = co_await OpenPageShared(pageType, block, &withdrawn);
    if (!self) co_return nullptr;
    if (page == nullptr) {
        if (!withdrawn) LogMissingPage(pageType);
        co_return nullptr;
    }
    // The page's open step may close and destroy it; the reference then yields null instead of a
    // dangling pointer.
    engine::Ref<UIPageBase<>> kept(page);
    page->OpenPage_CallByFramework();
    co_return kept.Get();
}

UIPageBase<>* UIModule::FindOpened(E_UIPageType pageType) const {
    for (auto it = m_pagesOpened.rbegin(); it != m_pagesOpened.rend(); ++it)
        if (UIPageBase<>* page = it->Get(); page != nullptr && page->PageType() == pageType) return page;
    return nullptr;
}

UIPageBase<>* UIModule::TakeFromPool(E_UIPageType pageType) {
    for (auto it = m_pagePool.begin(); it != m_pagePool.end(); ++it) {
        UIPageBase<>* page = it->Get();
        if (page == nullptr || page->PageType() != pageType) continue;
        m_pagePool.erase(it);
        return page;
    }
    return nullptr;
}

UIPageBase<>* UIModule::CreateInstance(E_UIPageType pageType, const UIConfigInfo& info) {
    engine::Ref<UIPageBase<>> prefab;
    m_uiPagesLoadedDic.TryGetValue(pageType, prefab);
    if (!prefab)
        throw lang::NullReferenceException("The template of page " + ToString(pageType) + " is missing.");
    // Also catches an open that comes before the page root: the list is then empty, so even layer
    // 0 meets 0 >= 0 and throws.
    if (info.m_layer < 0 || info.m_layer >= static_cast<int32_t>(m_pageLayerRoots.size()) ||
        !m_pageLayerRoots[static_cast<size_t>(info.m_layer)])
        throw lang::NullReferenceException("The layer root of page " + ToString(pageType) + " is missing.");
    engine::RectTransform* root = m_pageLayerRoots[static_cast<size_t>(info.m_layer)].Get();
    engine::GameObject* copy = engine::Object::Instantiate(prefab->gameObject(), root, false);
    return copy->GetComponent<UIPageBase<>>();
}

engine::Task<UIPageBase<>*> UIModule::OpenPageShared(E_UIPageType pageType, bool block, bool* withdrawn) {
    engine::Ref<UIModule> self(this);
    UIConfigInfo* info = FindInfo(pageType);
    if (info == nullptr) co_return nullptr;
    const UILayerSetting* layer = FindLayer(info->m_layer);
    if (layer == nullptr) co_return nullptr;
    // Either side can force one instance: a type that allows several is still single on a layer
    // that does not.
    const bool single = !info->m_multiPages || !layer->m_multiPages;
    if (single) {
        if (UIPageBase<>* open = FindOpened(pageType)) co_return open;
    }

    UIPageBase<>* page = TakeFromPool(pageType);
    if (page == nullptr && !IsPageLoaded(pageType)) {
        const uint64_t openId = ++m_nextOpenId;
        // Registered before the wait, so that a close of the type or layer made during the load
        // can find and withdraw it.
        m_pendingOpens.push_back({openId, pageType, info->m_layer});
        {
            // The inner braces end the click block as soon as the load returns or throws, before
            // the page is placed.
            BlockScope blocking(block, ToString(pageType));
            try {
                co_await LoadPageAsync(pageType, false);
            } catch (const std::exception& e) {
                // A leftover entry would be taken for a live open: a later ClosePage with onlyLast
                // would withdraw it and leave the open page standing.
                if (self) EndPendingOpen(openId);
                engine::Debug::LogException(e);
                throw;
            }
        }
        if (!self) co_return nullptr;
        if (!EndPendingOpen(openId)) {
            engine::Debug::Log("Page " + ToString(pageType) + " was closed while it loaded, so it does not open.");
            if (withdrawn != nullptr) *withdrawn = true;
            co_return nullptr;
        }
        // Another open may have placed an instance while this one waited.
        info = FindInfo(pageType);
        // The configuration may have changed during the wait, so the pointers taken earlier are
        // looked up again.
        layer = info != nullptr ? FindLayer(info->m_layer) : nullptr;
        if (info == nullptr || layer == nullptr) co_return nullptr;
        if (single) {
            if (UIPageBase<>* open = FindOpened(pageType)) co_return open;
        }
        page = TakeFromPool(pageType);
    }
    // LoadPageAsync can return normally after a load that did not succeed; the template is then
    // missing and CreateInstance throws.
    if (page == nullptr) page = CreateInstance(pageType, *info);

    engine::Ref<UIPageBase<>> kept(page);
    // Runs before the new page enters m_pagesOpened, so the page cannot displace itself. The close
    // steps it triggers may destroy that page, hence the check after it.
    if (!layer->m_multiPages) CloseDisplacedBy(info->m_layer);
    if (!kept) co_return nullptr;
    PlaceAndRegister(page, *info);
    co_return kept.Get();
}

void UIModule::CloseDisplacedBy(int32_t layer) {
    for (int32_t i = static_cast<int32_t>(m_pagesOpened.size()) - 1; i >= 0; --i) {
        UIPageBase<>* open = m_pagesOpened[static_cast<size_t>(i)].Get();
        const UIConfigInfo* openInfo = open != nullptr ? FindInfo(open->PageType()) : nullptr;
        if (openInfo == nullptr) continue;
        const UILayerSetting* openLayer = FindLayer(openInfo->m_layer);
        // For a new page on layer 1, open pages on layer 1 and layer 3 close, while one on layer 0
        // stays, and so does one on layer 3 when that layer sets m_ignoreLowLayerManage.
        const bool displaced =
            openInfo->m_layer == layer ||
            (openInfo->m_layer > layer && openLayer != nullptr && !openLayer->m_ignoreLowLayerManage);
        if (!displaced) continue;
        ClosePage(open);
        i = std::min(i, static_cast<int32_t>(m_pagesOpened.size()));
    }
}

void UIModule::PlaceAndRegister(UIPageBase<>* page, const UIConfigInfo& info) {
    if (engine::RectTransform* rt = page->RectTransform()) {
        rt->SetAnchoredPosition(engine::Vector2::zero);
        rt->SetLocalScale(engine::Vector3::one);
    }
    engine::Transform* t = page->transform();
    engine::Transform* root = t->parent();
    if (info.m_zIndex >= UIConfigInfo::IndexMax || root == nullptr) {
        t->SetAsLastSibling();
    } else {
        // Looks from the top for the first sibling whose z-index is not higher and puts the page
        // right above it, so among equals the newer page is on top. passed records whether the
        // page itself sits above that sibling. With children [A, P, B] and z-indexes 1, 3, 5, P is
        // passed before A at 0, so it gets index 1; with [P, A, B] it is not passed, so A's own
        // index 1 is used and A slides down to 0.
        bool passed = false;
        bool placed = false;
        for (int32_t i = root->childCount() - 1; i >= 0; --i) {
            engine::Transform* child = root->GetChild(i);
            auto* other = child->gameObject()->GetComponent<UIPageBase<>>();
            if (other == nullptr) continue;
            if (other == page) {
                passed = true;
                continue;
            }
            const UIConfigInfo* otherInfo = FindInfo(other->PageType());
            if (otherInfo == nullptr || otherInfo->m_zIndex > info.m_zIndex) continue;
            // Moving the page shifts the children after its old place down by one.
            t->SetSiblingIndex(passed ? i + 1 : i);
            placed = true;
            break;
        }
        if (!placed) t->SetAsFirstSibling();
    }
    m_pagesOpened.emplace_back(page);
    page->gameObject()->SetActive(true);
    KorvoEventSystem::Emit(FrameEvent::OpenPage, page->PageType());
    // Comes last, because ComputeCurUIPageType counts only pages that are both registered and
    // active.
    curUIPageType = ComputeCurUIPageType();
}

engine::Task<void> UIModule::LoadPageAsync(E_UIPageType pageType, bool autoInstance) {
    engine::Ref<UIModule> self(this);
    UIConfigInfo* info = FindInfo(pageType);
    if (info == nullptr) {
        engine::Debug::LogError("UIConfig does not have this page:" + ToString(pageType));
        co_return;
    }
    std::shared_ptr<UIConfigInfo> keep;  // the entry outlives a configuration swapped meanwhile
    m_uiConfig->ConfigDic()->TryGetValue(pageType, keep);
    engine::AssetReference& reference = info->m_pageReference;
    // An invalid reference means no load is held, so this call starts one; a valid one belongs to
    // an earlier call, whose load is awaited or, when done, used at once.
    if (!reference.IsValid()) {
        engine::AssetHandle<engine::GameObject> handle = reference.LoadAssetAsync<engine::GameObject>();
        co_await handle.WhenDone();
        if (!self) co_return;
        if (handle.Status() != engine::AsyncOperationStatus::Succeeded) {
            // Forget the failed load, so that a later open tries again.
            reference.ReleaseAsset();
            co_return;
        }
        RecordTemplate(pageType, *info, handle.Result(), autoInstance);
        co_return;
    }
    if (!reference.IsDone()) {
        co_await reference.OperationHandle<engine::GameObject>().WhenDone();
        if (!self) co_return;
    }
    RecordTemplate(pageType, *info, dynamic_cast<engine::GameObject*>(reference.Asset()), autoInstance);
}

void UIModule::RecordTemplate(E_UIPageType pageType, UIConfigInfo& info, engine::GameObject* loaded,
                              bool autoInstance) {
    // Several callers can wait for one load; the first records the template and the rest stop
    // here, so a later caller's autoInstance makes no instance.
    if (IsPageLoaded(pageType) || loaded == nullptr) return;
    auto* page = loaded->GetComponent<UIPageBase<>>();
    if (page == nullptr) {
        engine::Debug::LogError("UI page template '" + info.m_pageReference.address() + "' of " +
                                ToString(pageType) + " carries no page component.");
        return;
    }
    if (page->PageType() != pageType)
        engine::Debug::LogError("UI page template '" + info.m_pageReference.address() + "' reports " +
                                ToString(page->PageType()) + ", but UIConfig lists it as " +
                                ToString(pageType) + ".");
    // Filed under the type the component reports. If type A is requested and the template reports
    // B, A stays unloaded and CreateInstance throws for A.
    m_uiPagesLoadedDic.Set(page->PageType(), engine::Ref<UIPageBase<>>(page));
    if (autoInstance && info.m_cache && IsPageLoaded(pageType)) {
        // CreateInstance throws without a layer root, so making a kept instance ahead of time
        // needs the page root to be there already.
        UIPageBase<>* instance = CreateInstance(pageType, info);
        instance->gameObject()->SetActive(false);
        m_pagePool.emplace_back(instance);
    }
}

// ---- closing ----

void UIModule::ClosePage(UIPageBase<>* page) {
    if (page == nullptr || !page->IsTrackedAlive()) {
        engine::Debug::LogError("试图关闭一个null的UIPage");
        return;
    }
    // Read now, because the page may be destroyed by the time the event is sent.
    const E_UIPageType type = page->PageType();
    // Removed before the close step, so that step and the type recomputation no longer see the
    // page as open. For a page already closing there is no entry left, and nothing is erased.
    std::erase_if(m_pagesOpened, [page](const engine::Ref<UIPageBase<>>& p) { return p.Get() == page; });
    page->ClosePage_CallByFramework();
    KorvoEventSystem::Emit(FrameEvent::ClosePage, type);
    curUIPageType = ComputeCurUIPageType();
}

// With one page open and another of its type loading, a first call with onlyLast withdraws the
// load and a second closes the open page; without onlyLast one call does both.
void UIModule::ClosePage(E_UIPageType pageType, bool onlyLast) {
    // The newest instance is one still loading, when there is one.
    if (WithdrawPendingOpens(pageType, onlyLast) && onlyLast) return;
    for (int32_t i = static_cast<int32_t>(m_pagesOpened.size()) - 1; i >= 0; --i) {
        UIPageBase<>* page = m_pagesOpened[static_cast<size_t>(i)].Get();
        if (page == nullptr || page->PageType() != pageType) continue;
        ClosePage(page);
        if (onlyLast) return;
        i = std::min(i, static_cast<int32_t>(m_pagesOpened.size()));
    }
}

void UIModule::ClosePage_CallByFramework(UIPageBase<>* page) {
    if (page == nullptr || !page->IsTrackedAlive()) return;
    const E_UIPageType type = page->PageType();
    const UIConfigInfo* info = FindInfo(type);
    if (!page->DestroyOnClose() && info != nullptr && info->m_cache) {
        page->gameObject()->SetActive(false);
        m_pagePool.emplace_back(page);
    } else {
        engine::Object::Destroy(page->gameObject());
    }
    KorvoEventSystem::Emit(FrameEvent::AfterRealClosePage, type);
}
