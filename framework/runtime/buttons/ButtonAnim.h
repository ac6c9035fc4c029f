#pragma once
// ButtonAnim: only the press animation of a tween button: pointer down plays
// the tween player forward from the start, pointer up or exit plays it back.
// It never clicks.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "extensions/tween/TweenPlayer.h"

class ButtonAnim : public engine::MonoBehaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerExitHandler {
public:
    ButtonAnim() = default;
    ButtonAnim(const ButtonAnim& other) : engine::MonoBehaviour(other), tweenPlayer(other.tweenPlayer) {}

    // Its own object's player when not set at creation.
    engine::Ref<EngineExtensions::Tween::TweenPlayer> tweenPlayer;
    bool press = false;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    void Cancel();
};
