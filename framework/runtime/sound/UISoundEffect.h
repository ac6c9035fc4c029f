#pragma once
// UISoundEffect: plays a clip when its UI element is shown (enabled) or
// clicked, whichever its event says, through AudioUtil with the 0.15 s gate.

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/input/PointerHandlers.h"

enum class EUISoundEffectEvent : int32_t { OnEnable = 0, OnClick = 1 };

class UISoundEffect : public engine::MonoBehaviour, public engine::IPointerClickHandler {
public:
    UISoundEffect() = default;
    UISoundEffect(const UISoundEffect&) = default;

    EUISoundEffectEvent PlayEvent() const { return m_playEvent; }
    void SetPlayEvent(EUISoundEffectEvent value) { m_playEvent = value; }
    // The clip's address.
    const std::string& id() const { return mID; }
    void SetId(std::string value) { mID = std::move(value); }

    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    EUISoundEffectEvent m_playEvent = EUISoundEffectEvent::OnEnable;
    std::string mID;
};
