#pragma once
// GridVirtualLayout: a VirtualLayout whose cells form a grid described by a
// GridLayoutWeight. SetData gives it the entries (the list is shared, not
// copied: changes show at the next refresh); the content rectangle is sized
// to the grid. Cells past the last entry (a partly filled last row or column)
// have no item.
//
// The content's pivot, and the anchors of the item template, belong at the
// start corner of the weight (see GridLayoutWeight): cell positions are
// measured from there.

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/RectTransform.h"
#include "framework/runtime/views/GridLayoutWeight.h"
#include "framework/runtime/views/VirtualLayout.h"

template <class TItem, class TData>
class GridVirtualLayout : public VirtualLayout<TItem, TData>,
                          public IOverlapsItem<typename VirtualLayout<TItem, TData>::Entry>,
                          public VirtualLayout<TItem, TData>::IInitItem {
    using Base = VirtualLayout<TItem, TData>;

public:
    using Entry = typename Base::Entry;
    using InitFunc = std::function<void(TItem*, const TData&)>;

    // The base form does nothing here: a grid starts with a weight.
    void Init(engine::ScrollRect* scrollRect, TItem* prefab, IOverlapsItem<Entry>* overlapsItem,
              typename Base::IInitItem* initItem) override {
        (void)scrollRect;
        (void)prefab;
        (void)overlapsItem;
        (void)initItem;
    }

    // Stores the weight (and derives its values) and the fill function, then
    // the base Init with this grid as both interfaces.
    void Init(engine::ScrollRect* scrollRect, TItem* prefab, const GridLayoutWeight& weight,
              InitFunc initFunc) {
        weight_ = weight;
        weight_.Calc();
        funcInit_ = std::move(initFunc);
        Base::Init(scrollRect, prefab, this, this);
    }

    // Stores the entries; a changed count re-derives the grid and sizes the
    // content to it; then refreshes.
    void SetData(std::shared_ptr<const std::vector<TData>> datas) {
        listData_ = std::move(datas);
        const auto count = static_cast<int32_t>(listData_ ? listData_->size() : 0);
        if (count != weight_.rectChildrenCount) {
            weight_.rectChildrenCount = count;
            weight_.Calc();
            engine::ScrollRect* scroll = this->scrollRect();
            if (engine::RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr)
                content->SetSizeDelta(weight_.size);
        }
        this->ForceRefreshCur();
    }

    void DeInit() override {
        Base::DeInit();
        listData_.reset();
        funcInit_ = nullptr;
        listTemp_.clear();
    }

    // The cells overlapping `visibleRect` that hold an entry, each with its
    // centre: columns innermost with startAxis Horizontal, rows innermost with
    // Vertical.
    const std::vector<Entry>& Overlaps(const engine::Rect& visibleRect) override {
        listTemp_.clear();
        if (!listData_) return listTemp_;
        const auto [x0, x1] = weight_.VisibleRange(visibleRect, 0);
        const auto [y0, y1] = weight_.VisibleRange(visibleRect, 1);
        const bool vertical = weight_.startAxis == GridLayoutWeight::Axis::Vertical;
        const int32_t outerEnd = vertical ? x1 : y1;
        const int32_t innerBegin = vertical ? y0 : x0;
        const int32_t innerEnd = vertical ? y1 : x1;
        for (int32_t outer = vertical ? x0 : y0; outer < outerEnd; ++outer) {
            for (int32_t inner = innerBegin; inner < innerEnd; ++inner) {
                const int32_t x = vertical ? outer : inner;
                const int32_t y = vertical ? inner : outer;
                const int32_t index = weight_.V2ToIdx(x, y);
                if (index < 0 || static_cast<std::size_t>(index) >= listData_->size()) continue;
                const engine::Rect cell = weight_.GetRect(x, y);
                listTemp_.emplace_back(cell.center(), (*listData_)[static_cast<std::size_t>(index)]);
            }
        }
        return listTemp_;
    }

    // Parents the item to the content (keeping its local placement) and fills it.
    void InitItem(TItem* item, const TData& data) override {
        engine::ScrollRect* scroll = this->scrollRect();
        if (scroll != nullptr) item->transform()->SetParent(scroll->content.Get(), false);
        if (funcInit_) funcInit_(item, data);
    }

    GridLayoutWeight Weight() const { return weight_; }

private:
    GridLayoutWeight weight_;
    std::shared_ptr<const std::vector<TData>> listData_;
    InitFunc funcInit_;
    std::vector<Entry> listTemp_;
};
