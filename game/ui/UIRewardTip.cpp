/*
 * Opening copies the rewards, fills the bubble with pooled icons and then places it against the
 * target widget. The icons are borrowed: ReleaseIcons returns them on hide, on disable and before
 * each refill, and clears the list so that a repeated call does nothing. The mode-change listener
 * lives between OnEnable and OnDisable, guarded by a flag against double registration.
 */
#include "game/ui/UIRewardTip.h"

#include "engine/core/Time.h"
#include "engine/input/BaseInputModule.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/foundation/pools/GameObjectPoolUtility.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/GameSaveData.h"
#include "game/core/UIUtil.h"

using KorvoCommon::GameObjectPoolUtility;

void UIRewardTip::OnOpen(const std::vector<ResSave>& resSaves, const engine::Ref<engine::RectTransform>& trans) {
    m_ResSaveList = resSaves;
    _openFrame = engine::Time::frameCount();
    ShowRewardTip();
    engine::RectTransform* self = RectTransform();
    if (!self || !trans) return;
    self->SetPosition(trans->position());
    engine::Vector2 at = self->anchoredPosition();
    at.y += trans->sizeDelta().y * 0.5F;
    // Subtracting the pointer's offset puts the pointer, not the bubble's own origin, on the edge.
    // A widget at y 100 with sizeDelta.y 40 and a pointer at y -30 gives 100 + 20 + 30 = 150.
    if (PinPoint) at = at - PinPoint->anchoredPosition();
    self->SetAnchoredPosition(at);
    UIUtil::ClampInScreen(*self);
    // Clamping may have shifted the bubble sideways and its pointer with it, so the pointer's x is
    // set again afterwards; its y is kept.
    if (PinPoint) {
        engine::Vector3 pin = PinPoint->position();
        pin.x = trans->position().x;
        PinPoint->SetPosition(pin);
    }
}

void UIRewardTip::ReleaseIcons() {
    for (engine::Ref<CmptRes>& icon : m_ResList)
        GameObjectPoolUtility::SafeReleaseToPool(icon);
    m_ResList.clear();
}

void UIRewardTip::ShowRewardTip() {
    ReleaseIcons();
    if (!Template) return;
    for (const ResSave& res : m_ResSaveList) {
        CmptRes* icon = GameObjectPoolUtility::GetFromPool(Template.Get());
        if (!icon) continue;
        // Passing false keeps the local transform instead of the world one; the scale is then set
        // explicitly, as a pooled icon may carry another.
        if (Parent) icon->transform()->SetParent(Parent.Get(), false);
        icon->transform()->SetLocalScale(engine::Vector3(0.6F, 0.6F, 0.6F));
        icon->Init(ResInfo(res, -1));
        icon->Show();
        m_ResList.emplace_back(icon);
    }
}

void UIRewardTip::ChangeGameMode(EGameModeType oldMode, EGameModeType newMode) {
    (void)oldMode;
    (void)newMode;
    CloseSelf();
}

void UIRewardTip::OnEnable() {
    if (_listening) return;
    KorvoEventSystem::On(E_CustomEvent::ChangeGameMode,
                         lang::Action<EGameModeType, EGameModeType>(this, &UIRewardTip::ChangeGameMode));
    _listening = true;
}

void UIRewardTip::OnDisable() {
    ReleaseIcons();
    if (!_listening) return;
    KorvoEventSystem::Off(E_CustomEvent::ChangeGameMode,
                          lang::Action<EGameModeType, EGameModeType>(this, &UIRewardTip::ChangeGameMode));
    _listening = false;
}

void UIRewardTip::Update() {
    if (engine::Time::frameCount() == _openFrame) return;
    const bool tapped = engine::Input::GetMouseButtonDown(0) ||
                        (engine::Input::touchCount() == 1 &&
                         engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended);
    if (!tapped) return;
    engine::EventSystem* events = engine::EventSystem::current();
    // A tap does not close the tip while the tip itself is the event system's selected object.
    if (events && events->currentSelectedGameObject() == gameObject()) return;
    CloseSelf();
}
