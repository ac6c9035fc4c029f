#pragma once
// UITips: one floating tip: it appears (anim1), stays _stayTime seconds of
// scaled time, disappears (anim2) and goes back to the tips module's pool.

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "extensions/tween/TweenPlayer.h"
#include "library/IOnRelease.h"

class UITips : public engine::MonoBehaviour, public Korvo::IOnRelease {
public:
    UITips() = default;
    UITips(const UITips& other)
        : engine::MonoBehaviour(other),
          panel(other.panel),
          content(other.content),
          canvasGroup(other.canvasGroup),
          anim1(other.anim1),
          anim2(other.anim2) {}

    // Set on the template.
    engine::Ref<engine::Image> panel;
    engine::Ref<engine::Text> content;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<EngineExtensions::Tween::TweenPlayer> anim1;  // appear
    engine::Ref<EngineExtensions::Tween::TweenPlayer> anim2;  // disappear

    // Shows `text` for `stayTime` seconds: opaque again, appear animation from its start.
    void Init(const std::string& text, float stayTime);
    // Starts the disappear animation.
    void PlayAnim2();
    // Given back to the pool: both animations stop.
    void OnRelease() override;

    float stayTime() const { return _stayTime; }

protected:
    void Awake() override;

private:
    void OnAnim1End();
    void OnAnim2End();

    float _stayTime = 0.f;
};
