/*
 * Holds the steps of a fill that need no item type: copying the template, hiding leftover items,
 * logging a failed update and cancelling the delayed fill.
 */
#include "framework/runtime/views/GridView.h"

#include "engine/core/Object.h"

void GridView::StopDelayCoroutine() {
    if (m_coroutine.IsEmpty()) return;
    StopCoroutine(m_coroutine);
    m_coroutine = engine::Coroutine();
}

engine::Component* GridView::InstanceItem(engine::Component* prefab, int32_t i) {
    engine::Component* item = engine::Object::Instantiate(prefab, GridContentTrans.Get(), false);
    item->gameObject()->SetName("CommonIcon" + std::to_string(i));
    return item;
}

void GridView::DeactivateSurplus(std::size_t count) {
    // The unsigned index runs one above the slot it reads, so it can stop at zero without
    // wrapping.
    for (std::size_t i = m_elementInstances.size(); i > count; --i)
        if (engine::Component* item = m_elementInstances[i - 1].Get()) item->gameObject()->SetActive(false);
}

void GridView::LogUpdateFailure(const std::exception& e) {
    const std::string text = e.what();
    engine::Debug::LogError("InitGridViewCoroutine 异常: " + text + "堆栈:" + text);
}
