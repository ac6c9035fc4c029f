/*
 * Both handlers compare the configured event with their own, so a component plays for one kind of
 * event.
 */
#include "framework/runtime/sound/UISoundEffect.h"

#include "framework/runtime/AudioUtil.h"

void UISoundEffect::OnEnable() {
    if (m_playEvent == EUISoundEffectEvent::OnEnable) AudioUtil::PlayOneShot(mID, 0.15F);
}

void UISoundEffect::OnPointerClick(engine::PointerEventData&) {
    if (m_playEvent == EUISoundEffectEvent::OnClick) AudioUtil::PlayOneShot(mID, 0.15F);
}
