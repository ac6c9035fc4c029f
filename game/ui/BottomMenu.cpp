/*
 * Runs the main menu's tab bar and the page around it, plus two texture scrollers that work on
 * their own. A press reaches Select, which swaps the tab looks, starts a width animation and
 * raises OnSelect; the page answers by closing its current sub-page and opening the one listed for
 * that tab. The shared state is m_index, the selected tab, and m_startX, the widths from which the
 * animation starts. OnSelect is raised at once, so the new page does not wait for the animation.
 */
#include "game/ui/BottomMenu.h"

#include <algorithm>

#include "channel/AnalyticsHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Motion.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/AudioUtil.h"
#include "framework/runtime/buttons/UITweenButton.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/SaveDataModule.h"

// ---- BottomMenu ----

void BottomMenu::Awake() {
    // Each child holding an active tweened button gets the next tab number.
    int32_t k = 0;
    engine::Transform* t = transform();
    for (int32_t c = 0; c < t->childCount(); ++c) {
        auto* button = t->GetChild(c)->GetComponentInChildren<UITweenButton>();
        if (!button) continue;
        // The number grows only when a button was found, so children without one leave no gap in
        // the tab numbers.
        const int32_t tab = k++;
        button->onClick().Add(lang::Action<>(this, [this, tab] { Select(tab); }));
    }
}

void BottomMenu::OnDestroy() {
    // The animation's callback writes to this menu, so it must not outlive it.
    motionHandle.Cancel();
}

int32_t BottomMenu::TabCount() const {
    // Each tab owns two children; an odd one left over is not counted, so 5 children make 2 tabs.
    return transform()->childCount() / 2;
}

// Tab 2 has its selected look at child 4 and its unselected look at child 5. Null comes back for a
// negative or too large index and for a child without a RectTransform; Width and SetWidth both
// accept that null.
engine::RectTransform* BottomMenu::GetRect(int32_t i, bool selected) const {
    const int32_t index = 2 * i + (selected ? 0 : 1);
    engine::Transform* t = transform();
    if (i < 0 || index >= t->childCount()) return nullptr;
    engine::Transform* child = t->GetChild(index);
    return child->isRectTransform() ? static_cast<engine::RectTransform*>(child) : nullptr;
}

float BottomMenu::Width(const engine::RectTransform* rect) {
    return rect ? rect->sizeDelta().x : 0.F;
}

void BottomMenu::SetWidth(engine::RectTransform* rect, float width) {
    if (rect) rect->SetSizeDelta(engine::Vector2(width, rect->sizeDelta().y));
}

// Takes the two target widths from the looks of tab 0, so the layout overrides the defaults of
// `on` and `off`; a missing look keeps the old value. If the default tab is already selected,
// SelectAtOnce returns early and OnSelect stays silent.
void BottomMenu::ResetButton() {
    m_startX.assign(static_cast<std::size_t>(TabCount()), 0.F);
    if (const engine::RectTransform* r = GetRect(0, true)) on = Width(r);
    if (const engine::RectTransform* r = GetRect(0, false)) off = Width(r);
    SelectAtOnce(defaultIdx);
}

void BottomMenu::UpdateActive(int32_t i) {
    for (int32_t j = 0; j < TabCount(); ++j) {
        if (engine::RectTransform* r = GetRect(j, true); r && r->gameObject()->activeSelf() != (j == i))
            r->gameObject()->SetActive(j == i);
        if (engine::RectTransform* r = GetRect(j, false); r && r->gameObject()->activeSelf() != (j != i))
            r->gameObject()->SetActive(j != i);
    }
}

void BottomMenu::SelectAtOnce(int32_t i) {
    if (i == m_index) return;
    const int32_t previous = m_index;
    UpdateActive(i);
    // Cancelled before the widths are written, or a running animation would overwrite them on its
    // next step.
    motionHandle.Cancel();
    for (int32_t j = 0; j < TabCount(); ++j)
        SetWidth(GetRect(j, j == previous), j == previous ? on : off);
    m_index = i;
    OnSelect.Invoke(i);
}

// Pressing the selected tab again does nothing, not even the sound. Before the first selection
// m_index is -1, so every tab then counts as unselected.
void BottomMenu::Select(int32_t i) {
    if (i == m_index) return;
    AudioUtil::PlayOneShot(kClickSound, kClickSoundInterval);
    motionHandle.Cancel();
    const int32_t previous = m_index;
    m_startX.resize(static_cast<std::size_t>(TabCount()), 0.F);
    for (int32_t j = 0; j < TabCount(); ++j) {
        // Reads the look that was visible until now, which may be in the middle of an animation. A
        // tab that changes its look hands this width to the other look, so the swap shows no jump.
        const float width = Width(GetRect(j, j == previous));
        m_startX[static_cast<std::size_t>(j)] = width;
        if ((j == previous) != (j == i)) SetWidth(GetRect(j, j == i), width);
    }
    // Set before the animation starts and before OnSelect is raised, because ApplyBlend and
    // listeners read the index.
    m_index = i;
    UpdateActive(i);
    motionHandle = engine::Motion::Create(0.F, 1.F, time).Bind(this, [](BottomMenu& menu, const float& factor) {
        menu.ApplyBlend(factor);
    });
    OnSelect.Invoke(i);
}

// Moves each tab from its recorded width towards its target. A tab that starts at 256 and is now
// selected with `on` at 320 is 288 wide at factor 0.5. The second loop bound keeps the index
// inside m_startX if tabs were added since the last Select.
void BottomMenu::ApplyBlend(float factor) {
    for (int32_t j = 0; j < TabCount() && j < static_cast<int32_t>(m_startX.size()); ++j) {
        const float start = m_startX[static_cast<std::size_t>(j)];
        const float target = j == m_index ? on : off;
        SetWidth(GetRect(j, j == m_index), start + factor * (target - start));
    }
}

// ---- UIMainBottomMenuPage ----

void UIMainBottomMenuPage::Listen(bool add) {
    // The flag keeps adding and removing paired, however often OnOpen, OnClose and OnDestroy call
    // this.
    if (add == _listening) return;
    KorvoEventSystem::Set(E_CustomEvent::OnAdShowSuccess,
                          lang::Action<bool>(this, &UIMainBottomMenuPage::OnAdShowSuccess), add);
    if (bottomMenu) {
        const lang::Action<int32_t> handler(this, &UIMainBottomMenuPage::OnSelect);
        if (add)
            bottomMenu->OnSelect.Add(handler);
        else
            bottomMenu->OnSelect.Remove(handler);
    }
    _listening = add;
}

void UIMainBottomMenuPage::OnOpen() {
    if (!bottomMenu) bottomMenu = GetComponentInChildren<BottomMenu>();
    // Must come before ResetButton, or the selection made by the reset would reach no handler and
    // open no page.
    Listen(true);
    if (!bottomMenu) return;
    const int32_t before = bottomMenu->Index();
    bottomMenu->ResetButton();
    // A bar still on its default tab selects nothing: its page opens all the same.
    if (bottomMenu->Index() == before) OnSelect(before);
}

// An index beyond pagePaths, or an entry of None, leaves the current page as it is. Otherwise the
// old page is closed before curPage takes the new type, since curPage is the only note of what to
// close.
void UIMainBottomMenuPage::OnSelect(int32_t i) {
    if (i < 0 || i >= static_cast<int32_t>(pagePaths.size())) return;
    const E_UIPageType type = pagePaths[static_cast<std::size_t>(i)];
    if (type == E_UIPageType::None) return;
    UIModule* ui = UIModule::Instance();
    if (!ui) return;
    if (curPage != E_UIPageType::None) ui->ClosePage(curPage, true);
    curPage = type;
    ui->OpenPage(type, true).Forget();
}

void UIMainBottomMenuPage::OnAdShowSuccess(bool success) {
    if (success)
        SuccessNumber += 1;
    else
        FailNumber += 1;
}

void UIMainBottomMenuPage::OnHide() {
    if (curPage == E_UIPageType::None) return;
    if (UIModule* ui = UIModule::Instance()) ui->ClosePage(curPage, true);
}

void UIMainBottomMenuPage::OnClose() {
    Listen(false);
    SendHomeLevelADNumber();
}

void UIMainBottomMenuPage::OnDestroy() {
    Listen(false);
}

void UIMainBottomMenuPage::SendHomeLevelADNumber() {
    const GameSaveData* save = SaveDataModule::GameSave();
    AnalyticsHelper::SendHomeLevelADNumber(save ? save->playerUnlockedLv : 0, SuccessNumber, FailNumber);
    // Zeroed after sending, so the next report counts only adverts seen since this one. Without a
    // record the level is sent as 0.
    SuccessNumber = 0;
    FailNumber = 0;
}

// ---- UVscroll ----

void UVscroll::Start() {
    rend = GetComponent<engine::Renderer>();
}

void UVscroll::Update() {
    // A renderer has one material: number 0.
    if (!rend || materialId != 0) return;
    engine::Material* material = rend->material();
    if (!material) return;
    // The offset comes from absolute time, not from a running sum: at 4 seconds and speed 0.5 it
    // is 2.0. Changing a speed while running therefore makes the texture jump.
    const float t = engine::Time::time();
    material->SetMainTextureOffset(engine::Vector2(t * scrollSpeedX, t * scrollSpeedY));
}

// ---- UITillingTween ----

void UITillingTween::Start() {
    imgComp = GetComponent<engine::Image>();
    if (!imgComp) return;
    // The image gets its own copy of the material, so scrolling does not move other images that
    // share the original. This component owns the copy and hands the image a bare pointer.
    const engine::Material* shared = imgComp->material();
    _material = shared ? std::make_shared<engine::Material>(*shared)
                       : std::make_shared<engine::Material>("UI/Default", "UITillingTween");
    imgComp->SetMaterial(_material.get());
}

void UITillingTween::Update() {
    if (!imgComp || !_material) return;
    const float dt = engine::Time::deltaTime();
    // Summed up frame by frame, so a changed speed takes effect from the current offset without a
    // jump.
    m_OffsetUV.x += dt * x;
    m_OffsetUV.y += dt * y;
    _material->SetVector(kOffsetProperty, m_OffsetUV);
}
