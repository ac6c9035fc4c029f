#pragma once
// TweenButtonBase: the base of buttons that play a press animation through a
// data-driven tween player: pointer down (while interactable) plays it forward
// from the start; pointer up after a press clicks (Click, then the click sound
// through AudioUtil's 0.15 s gate) and plays it back; pointer exit plays it
// back without a click. One press at a time, by any pointer. A button without a
// tween player still clicks.

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Graphic.h"
#include "extensions/tween/TweenPlayer.h"

class TweenButtonBase : public engine::MonoBehaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerExitHandler {
public:
    // The graphic of the button (its own object's when not set at creation).
    engine::Ref<engine::Graphic> target;
    // The press animation (its own object's when not set at creation).
    engine::Ref<EngineExtensions::Tween::TweenPlayer> tweenPlayer;
    // The clip played on click; empty plays "SFX_Btn".
    std::string clickSound;

    bool Interactable() const { return interactable; }
    // While false, presses are ignored.
    void SetInteractable(bool value) { interactable = value; }
    // A press is in progress.
    bool Press() const { return press; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

protected:
    TweenButtonBase() = default;
    TweenButtonBase(const TweenButtonBase& other)
        : engine::MonoBehaviour(other),
          target(other.target),
          tweenPlayer(other.tweenPlayer),
          clickSound(other.clickSound),
          interactable(other.interactable) {}

    void Awake() override;
    // The deriving button's click.
    virtual void Click() = 0;
    // Ends a press: clears it and plays the animation back from where it is.
    void Cancel();

    bool interactable = true;
    bool press = false;
};
