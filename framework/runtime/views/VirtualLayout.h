#pragma once
// VirtualLayout: a virtualised list inside a scroll view. Only the entries
// whose cells overlap the visible part of the content have an item object;
// items that scroll out go back to a pool of copies of the item template (10
// idle at most) and come out again for entries that scroll in. Which cells are
// visible, and where they sit, comes from an IOverlapsItem; a fresh item is
// filled through an IInitItem.
//
// An entry is a (position, data) pair; the data is the key of its item, so
// two visible cells with equal data share one item, placed at the later one.
// Items are placed by their anchored position (the cell's centre in the
// content's coordinates).
//
// The layout listens to the scroll view's value-changed event from Init to
// DeInit (or its destruction). TItem is a component kind of the item template;
// TData any value usable as a hash key.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ScrollRect.h"
#include "framework/runtime/PrefabPool.h"
#include "lang/Delegate.h"
#include "lang/Dictionary.h"
#include "lang/HashSet.h"
#include "lang/Trackable.h"

template <class T>
class IOverlapsItem {
public:
    virtual ~IOverlapsItem() = default;
    // The entries visible in `visibleRect` (content coordinates); the list
    // stays valid until the next call.
    virtual const std::vector<T>& Overlaps(const engine::Rect& visibleRect) = 0;
};

template <class TItem, class TData>
class VirtualLayout : public lang::Trackable {
public:
    using Entry = std::pair<engine::Vector2, TData>;

    class IInitItem {
    public:
        virtual ~IInitItem() = default;
        virtual void InitItem(TItem* item, const TData& data) = 0;
    };

    static constexpr int32_t kMaxIdleItems = 10;

    VirtualLayout() = default;
    VirtualLayout(const VirtualLayout&) = delete;
    VirtualLayout& operator=(const VirtualLayout&) = delete;
    virtual ~VirtualLayout() { StopListening(); }

    // Stores the scroll view, makes the pool (under the scroll view's content)
    // and the two interfaces, and listens to the scroll view's position changes.
    virtual void Init(engine::ScrollRect* scrollRect, TItem* prefab, IOverlapsItem<Entry>* overlapsItem,
                      IInitItem* initItem) {
        StopListening();
        scrollRect_ = scrollRect;
        engine::Transform* content = scrollRect != nullptr ? scrollRect->content.Get() : nullptr;
        prefabPool_ = std::make_shared<PrefabPool<TItem>>(prefab, content, kMaxIdleItems);
        overlapsItemI_ = overlapsItem;
        initItemI_ = initItem;
        if (scrollRect != nullptr) scrollRect->onValueChanged.Add(ScrollHandler());
    }

    // Stops listening, forgets the scroll view, clears the pool (its idle items
    // are destroyed) and the interfaces, and forgets what is shown. Items still
    // shown stay where they are, children of the content.
    virtual void DeInit() {
        StopListening();
        scrollRect_ = nullptr;
        if (prefabPool_) prefabPool_->Clear();
        prefabPool_.reset();
        overlapsItemI_ = nullptr;
        initItemI_ = nullptr;
        prevShowData_.Clear();
        curShowData_.Clear();
        showItem_.Clear();
    }

    // Gives every shown item back to the pool and forgets what is shown; the
    // visible rectangle stays.
    void ClearCurShow() {
        for (const auto& [data, item] : showItem_)
            if (prefabPool_) prefabPool_->Release(item.Get());
        curShowData_.Clear();
        prevShowData_.Clear();
        showItem_.Clear();
    }

    // Refreshes for the stored visible rectangle, or measures it first when
    // none was measured yet.
    void ForceRefreshCur() {
        if (visibleRect_ != engine::Rect())
            RefreshShow();
        else
            RefreshCur();
    }

    // Shows the items of the visible entries and gives back the others' (see the top).
    void RefreshShow() {
        std::swap(prevShowData_, curShowData_);
        curShowData_.Clear();
        if (overlapsItemI_ != nullptr && prefabPool_) {
            const std::vector<Entry>& visible = overlapsItemI_->Overlaps(visibleRect_);
            for (const Entry& entry : visible)
                Show(entry);
        }
        for (const TData& data : prevShowData_) {
            engine::Ref<TItem> item;
            if (showItem_.Remove(data, item) && prefabPool_) prefabPool_->Release(item.Get());
        }
        prevShowData_.Clear();
    }

    // Stores the visible rectangle and refreshes, unless it is unchanged.
    void RefreshVisibleRect(const engine::Rect& rect) {
        if (rect.x() == visibleRect_.x() && rect.y() == visibleRect_.y() &&
            rect.width() == visibleRect_.width() && rect.height() == visibleRect_.height())
            return;
        visibleRect_ = rect;
        RefreshShow();
    }

    // The item shown for `data`; false when it is not shown.
    bool TryGetItem(const TData& data, TItem*& item) const {
        engine::Ref<TItem> found;
        item = showItem_.TryGetValue(data, found) ? found.Get() : nullptr;
        return item != nullptr;
    }

    const engine::Rect& visibleRect() const { return visibleRect_; }
    engine::ScrollRect* scrollRect() const { return scrollRect_.Get(); }
    PrefabPool<TItem>* prefabPool() const { return prefabPool_.get(); }

protected:
    // Measures the viewport (the scroll view's own rectangle without one) in
    // the content's coordinates and passes it to RefreshVisibleRect.
    void RefreshCur() {
        engine::ScrollRect* scroll = scrollRect_.Get();
        if (scroll == nullptr) return;
        engine::RectTransform* content = scroll->content.Get();
        engine::RectTransform* view = scroll->viewport.Get();
        if (view == nullptr) view = dynamic_cast<engine::RectTransform*>(scroll->transform());
        if (content == nullptr || view == nullptr) return;
        const engine::Rect own = view->rect();
        const engine::Vector3 lo = content->InverseTransformPoint(
            view->TransformPoint(engine::Vector3(own.xMin(), own.yMin(), 0.F)));
        const engine::Vector3 hi = content->InverseTransformPoint(
            view->TransformPoint(engine::Vector3(own.xMax(), own.yMax(), 0.F)));
        RefreshVisibleRect(engine::Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y));
    }

    // The scroll position changed.
    void OnScroll(engine::Vector2 offset) {
        (void)offset;
        RefreshCur();
    }

private:
    lang::Action<engine::Vector2> ScrollHandler() {
        return lang::Action<engine::Vector2>(this, &VirtualLayout::OnScroll);
    }

    void StopListening() {
        if (engine::ScrollRect* scroll = scrollRect_.Get()) scroll->onValueChanged.Remove(ScrollHandler());
    }

    void Show(const Entry& entry) {
        const TData& data = entry.second;
        curShowData_.Add(data);
        prevShowData_.Remove(data);
        engine::Ref<TItem> shown;
        TItem* item = showItem_.TryGetValue(data, shown) ? shown.Get() : nullptr;
        if (item == nullptr) {
            item = prefabPool_->Get();
            if (item == nullptr) return;
            showItem_.Set(data, engine::Ref<TItem>(item));
            if (initItemI_ != nullptr) initItemI_->InitItem(item, data);
            engine::ScrollRect* scroll = scrollRect_.Get();
            if (scroll != nullptr) item->transform()->SetParent(scroll->content.Get(), false);
            item->gameObject()->SetActive(true);
        }
        if (auto* rt = dynamic_cast<engine::RectTransform*>(item->transform()))
            rt->SetAnchoredPosition(entry.first);
    }

    engine::Ref<engine::ScrollRect> scrollRect_;
    std::shared_ptr<PrefabPool<TItem>> prefabPool_;
    IOverlapsItem<Entry>* overlapsItemI_ = nullptr;
    IInitItem* initItemI_ = nullptr;
    lang::HashSet<TData> prevShowData_;
    lang::HashSet<TData> curShowData_;
    lang::Dictionary<TData, engine::Ref<TItem>> showItem_;
    engine::Rect visibleRect_;
};
