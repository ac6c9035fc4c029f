#pragma once
// GridView: fills a content rectangle with one item object per data entry,
// re-using the items it made before (surplus ones are only deactivated, never
// destroyed) and spreading the making of new ones over frames, so that a long
// list opens without a frame spike:
//   InitGridView       makes one new item per frame; re-used items are
//                      refreshed in the same frame;
//   InitGridViewDelay  makes up to 7 new items per frame, or with IsDelay
//                      pauses 0.03 s after every entry (0.33 s for the entries
//                      `delayMoreFunc` picks).
// Items are copies of the template under GridContentTrans, named "CommonIcon"
// and their index. A fill copies the entries it is given: start a new fill to
// show changed data. An update function that throws is logged and the fill
// goes on. Disabling the component stops its fills.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "engine/LogConsole.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class GridView : public engine::MonoBehaviour {
public:
    GridView() = default;
    // A copy keeps the settings, not the items or a fill.
    GridView(const GridView& other)
        : engine::MonoBehaviour(other), GridContentTrans(other.GridContentTrans), IsDelay(other.IsDelay) {}

    // New items before the delayed fill yields a frame; back to 7 at each yield.
    int32_t num = 7;
    // Parent of the made items.
    engine::Ref<engine::RectTransform> GridContentTrans;
    // Whether the delayed fill pauses after each entry.
    bool IsDelay = false;

    // Every item made so far, in the order made (index = entry index).
    const std::vector<engine::Ref<engine::Component>>& ElementInstances() const { return m_elementInstances; }
    // The delayed fill started last, until it ends (or StopDelayCoroutine).
    const engine::Coroutine& Coroutine() const { return m_coroutine; }

    // The plain fill; only while the view is active in the hierarchy, after
    // stopping every fill of this view. `updateViewFunc` may be empty.
    template <class TItem, class TData>
    void InitGridView(TItem* prefab, std::vector<TData> customDatas,
                      std::function<void(const TData&, TItem*)> updateViewFunc) {
        if (!gameObject()->activeInHierarchy()) return;
        StopAllCoroutines();
        StartCoroutine(InitGridViewCoroutine<TItem, TData>(engine::Ref<TItem>(prefab), std::move(customDatas),
                                                           std::move(updateViewFunc)));
    }

    // The delayed fill, started as it is (a running fill goes on as well).
    template <class TItem, class TData>
    void InitGridViewDelay(TItem* prefab, std::vector<TData> customDatas,
                           std::function<void(const TData&, TItem*)> updateViewFunc,
                           std::function<bool(const TData&)> delayMoreFunc) {
        m_coroutine = StartCoroutine(
            InitGridViewDelayCoroutine<TItem, TData>(engine::Ref<TItem>(prefab), std::move(customDatas),
                                                     std::move(updateViewFunc), std::move(delayMoreFunc)));
        if (!m_coroutine.IsRunning()) m_coroutine = engine::Coroutine();
    }

    // Stops the delayed fill started last, if any, and forgets it.
    void StopDelayCoroutine();

protected:
    void OnDisable() override { StopAllCoroutines(); }

    // A new copy of the template under GridContentTrans, named "CommonIcon<i>".
    engine::Component* InstanceItem(engine::Component* prefab, int32_t i);

private:
    // Deactivates the items from index `count` on, the last first.
    void DeactivateSurplus(std::size_t count);
    static void LogUpdateFailure(const std::exception& e);

    // Refreshes the live item of slot i; false when there is none to refresh.
    template <class TItem, class TData>
    bool RefreshExisting(std::size_t i, const TData& data,
                         const std::function<void(const TData&, TItem*)>& update) {
        if (i >= m_elementInstances.size()) return false;
        engine::Component* existing = m_elementInstances[i].Get();
        if (existing == nullptr) return false;
        if (!existing->gameObject()->activeSelf()) existing->gameObject()->SetActive(true);
        CallUpdate(update, data, dynamic_cast<TItem*>(existing));
        return true;
    }

    // Makes the item of slot i (appended, or in place of one destroyed from outside).
    template <class TItem, class TData>
    void MakeItem(std::size_t i, TItem* prefab, const TData& data,
                  const std::function<void(const TData&, TItem*)>& update) {
        const bool append = i >= m_elementInstances.size();
        const auto index = static_cast<int32_t>(append ? m_elementInstances.size() : i);
        engine::Component* made = InstanceItem(prefab, index);
        if (append)
            m_elementInstances.emplace_back(made);
        else
            m_elementInstances[i] = engine::Ref<engine::Component>(made);
        CallUpdate(update, data, dynamic_cast<TItem*>(made));
    }

    template <class TItem, class TData>
    static void CallUpdate(const std::function<void(const TData&, TItem*)>& update, const TData& data,
                           TItem* item) {
        if (!update) return;
        try {
            update(data, item);
        } catch (const std::exception& e) {
            LogUpdateFailure(e);
        }
    }

    template <class TItem, class TData>
    engine::Routine InitGridViewCoroutine(engine::Ref<TItem> prefab, std::vector<TData> datas,
                                          std::function<void(const TData&, TItem*)> update) {
        DeactivateSurplus(datas.size());
        for (std::size_t i = 0; i < datas.size(); ++i) {
            if (RefreshExisting(i, datas[i], update)) continue;
            TItem* source = prefab.Get();
            if (source == nullptr) {
                engine::Debug::LogError("GridView: the item template is gone; the fill stops.");
                co_return;
            }
            MakeItem(i, source, datas[i], update);
            co_await engine::NextFrame{};
        }
    }

    template <class TItem, class TData>
    engine::Routine InitGridViewDelayCoroutine(engine::Ref<TItem> prefab, std::vector<TData> datas,
                                               std::function<void(const TData&, TItem*)> update,
                                               std::function<bool(const TData&)> delayMore) {
        DeactivateSurplus(datas.size());
        for (std::size_t i = 0; i < datas.size(); ++i) {
            if (!RefreshExisting(i, datas[i], update)) {
                TItem* source = prefab.Get();
                if (source == nullptr) {
                    engine::Debug::LogError("GridView: the item template is gone; the fill stops.");
                    break;
                }
                MakeItem(i, source, datas[i], update);
                --num;
            }
            if (IsDelay) {
                if (delayMore && delayMore(datas[i])) co_await _waitMoreForSeconds;
                co_await _waitForSeconds;
            }
            if (num == 0) {
                num = 7;
                co_await engine::NextFrame{};
            }
        }
        m_coroutine = engine::Coroutine();
    }

    static inline engine::WaitForSeconds _waitForSeconds{0.03F};
    static inline engine::WaitForSeconds _waitMoreForSeconds{0.3F};

    std::vector<engine::Ref<engine::Component>> m_elementInstances;
    engine::Coroutine m_coroutine;
};
